#pragma once

// What the two colour bars share: a small window that stays on top of the
// main window, 20 colour buttons (left click: choose, right click: change
// the colour), Esc to close, Shift+F11 / Shift+F12 for the highlighter and
// the text colour bar, and the time it has been open.

#include "texttools/farbmarkierung.h"

#include <QElapsedTimer>
#include <QList>
#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace km {

class FarbleisteFenster : public QWidget
{
    Q_OBJECT
public:
    FarbleisteFenster(Farbleiste art, QWidget *eltern);

    Farbleiste art() const { return m_art; }
    void setFarben(const QList<Knopffarbe> &farben);
    Knopffarbe farbe(int index) const { return m_farben.value(index); }
    void setFarbe(int index, const Knopffarbe &farbe);
    void waehlen(int index);
    int gewaehlt() const;
    QToolButton *knopf(int index) const { return m_knoepfe.value(index); }
    // Seconds since the bar was shown.
    qint64 sekundenOffen() const { return m_offen.isValid() ? m_offen.elapsed() / 1000 : 0; }

signals:
    void knopfLinks(int index);
    void knopfRechts(int index);
    // Shift+F11 (highlighter) or Shift+F12 (text colour bar) inside the bar.
    void leisteUmschalten(km::Farbleiste art);
    void geschlossen();

protected:
    // The colour buttons in a row (the caller adds them to its layout).
    QList<QToolButton *> knoepfeBauen();
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    Farbleiste m_art;
    QList<QToolButton *> m_knoepfe;
    QList<Knopffarbe> m_farben;
    QButtonGroup *m_gruppe = nullptr;
    QElapsedTimer m_offen;
};

// A small button of a bar with its caption, tooltip and name.
QToolButton *leistenKnopf(QWidget *eltern, const QString &text, const QString &tipp, const QString &name);

// A button that shows a colour as its face (none: the usual button face).
void KnopfFaerben(QWidget *knopf, const Knopffarbe &farbe);

} // namespace km
