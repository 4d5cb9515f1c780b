#pragma once

// The search line over the address line: the search half (Picture1) and the
// replace half (Picture1b), each with its insert button, field, drop-down
// button, label and close glyph, and the two drop-downs (ComboListView2,
// ComboListView2b) that open below their fields. The widget only shows and
// reports; SuchController decides.

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QWidget>

class QLineEdit;

class QListWidgetItem;

namespace km {

struct DropdownZeile;

// A label that reports left and right clicks (the search line's buttons,
// labels and glyphs are labels, as in the window they came from).
class Klicklabel : public QLabel
{
    Q_OBJECT
public:
    explicit Klicklabel(const QString &text, QWidget *parent = nullptr);

signals:
    void geklickt(Qt::MouseButton knopf);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

class Suchleiste : public QWidget
{
    Q_OBJECT
public:
    enum Haelfte { Suche = 0, Ersetze = 1 };

    explicit Suchleiste(QWidget *parent = nullptr);
    ~Suchleiste() override;

    QLineEdit *feld(Haelfte h) const { return m_feld[h]; }
    Klicklabel *einfuegeKnopf(Haelfte h) const { return m_einfuegen[h]; }
    Klicklabel *pfeil(Haelfte h) const { return m_pfeil[h]; }
    Klicklabel *label(Haelfte h) const { return m_label[h]; }
    Klicklabel *aus(Haelfte h) const { return m_aus[h]; }
    QLabel *zeilenLabel() const { return m_zeile; }
    QWidget *haelfte(Haelfte h) const { return m_haelfte[h]; }
    QListWidget *dropdown(Haelfte h) const { return m_dropdown[h]; }

    QString text(Haelfte h) const;
    // Sets a field's text as code does (no "typed" report).
    void setText(Haelfte h, const QString &text);

    // The replace half shown (right half of the line) or hidden.
    void setErsetzenGezeigt(bool an);
    bool ersetzenGezeigt() const;

    // "in Zeile n" in front of the field; "" hides it.
    void setZeilenText(const QString &text);

    // Drop-downs: filled with rows, placed below the field in the window,
    // as wide as field and button, `hoehe` high.
    void dropdownZeigen(Haelfte h, const QList<DropdownZeile> &zeilen, int hoehe);
    void dropdownVerbergen(Haelfte h);
    bool dropdownGezeigt(Haelfte h) const;

signals:
    void suchtextGetippt();
    void enter(int haelfte);
    void einfuegenGeklickt(int haelfte, bool links);
    void pfeilGeklickt(int haelfte, bool links);
    void labelGeklickt(int haelfte, bool links);
    void ausGeklickt(int haelfte, bool links);
    void dropdownRechtsklick(int haelfte);
    void zeileGewaehlt(int haelfte, const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *haelfteBauen(Haelfte h);

    QWidget *m_haelfte[2] = {nullptr, nullptr};
    QLineEdit *m_feld[2] = {nullptr, nullptr};
    Klicklabel *m_einfuegen[2] = {nullptr, nullptr};
    Klicklabel *m_pfeil[2] = {nullptr, nullptr};
    Klicklabel *m_label[2] = {nullptr, nullptr};
    Klicklabel *m_aus[2] = {nullptr, nullptr};
    QPointer<QListWidget> m_dropdown[2];
    QLabel *m_zeile = nullptr;
};

} // namespace km
