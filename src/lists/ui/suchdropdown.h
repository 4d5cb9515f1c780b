#pragma once

// The drop-down list under a search field (lists 4, 5 and 6): the entries
// of its stored list, then "Öffnen-Liste..." and "[Abbrechen]". Reusable by
// every search field of the program:
//
//     auto *d = new SuchDropdown(feld, form.store(), form.dialoge(),
//                                QStringLiteral("Recent_Suche"), feld->window());
//     connect(pfeilKnopf, &QToolButton::clicked, d, &SuchDropdown::umschalten);
//     connect(d, &SuchDropdown::gewaehlt, this, [](const QString &text) { ... });
//     // right click on the arrow: d->oeffnenListe();
//     // after a new entry was stored (RecentHinzufuegen): d->neuLesen();
//
// umschalten() shows the list when hidden (re-reading the section) and hides
// it when shown; it lies over the window just below the field, as wide as
// the field and its arrow button (setBreitenPartner), down to the bottom of
// setUnterkante()'s widget (else of the window). A chosen entry is emitted
// by gewaehlt() and the list closes (the field itself is left to the owner);
// "Öffnen-Liste..." and a right click open the open-list dialog on the
// section (the list stays); "[Abbrechen]" and Esc only close it.

#include <QPointer>
#include <QTreeWidget>

class QLineEdit;

namespace km {

class Dialoge;
class SettingsStore;

// The window's keys act on key release: a drop-down that closes on Esc
// swallows that key's release, so the Esc does not also toggle the scratch pad.
void naechstesEscLoslassenSchlucken();

class SuchDropdown : public QTreeWidget
{
    Q_OBJECT
public:
    SuchDropdown(QLineEdit *feld, SettingsStore &store, Dialoge &dialoge, const QString &abschnitt,
                 QWidget *fenster);

    QString abschnitt() const { return m_abschnitt; }
    // The widget whose right edge is the list's right edge (the arrow button).
    void setBreitenPartner(QWidget *w) { m_partner = w; }
    // The widget whose bottom edge is the list's bottom edge.
    void setUnterkante(QWidget *w) { m_unten = w; }

    // The shown rows' texts in order (tests and the owner read them).
    QStringList zeilenTexte() const;

public slots:
    void umschalten();
    void oeffnen();
    void schliessen();
    // Re-reads the stored list (only while shown; a hidden list is read when it opens).
    void neuLesen();
    // The open-list dialog on the section.
    void oeffnenListe();
    // Chooses row `i` as a click does.
    void waehlen(int i);

signals:
    void gewaehlt(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private slots:
    void uebernommen(const QString &abschnitt);

private:
    void fuellen();
    void platzieren();

    QPointer<QLineEdit> m_feld;
    QPointer<QWidget> m_partner;
    QPointer<QWidget> m_unten;
    SettingsStore &m_store;
    Dialoge &m_dialoge;
    QString m_abschnitt;
    int m_nummer = 0;
};

} // namespace km
