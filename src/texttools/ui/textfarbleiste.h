#pragma once

// The text colour bar FarbM ("Text markieren und färben mit [Strg]-Taste"):
// 20 colour buttons, "S", "?", the insert button, the field of the text to
// colour, " Ersetze", the clear button and ">Mark.<". The controller
// listens to its signals and colours.

#include "texttools/ui/farbleiste.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace km {

class TextfarbLeiste : public FarbleisteFenster
{
    Q_OBJECT
public:
    explicit TextfarbLeiste(QWidget *eltern);

    QLineEdit *feld() const { return m_feld; }
    QLabel *ersetze() const { return m_ersetze; }
    QToolButton *markKnopf() const { return m_mark; }
    // The field's text in the current colour.
    void feldFaerben(const Knopffarbe &farbe);
    // ">Mark.<" in the highlight colour (true) or its normal colour.
    void markHervorheben(bool an);
    bool markHervorgehoben() const { return m_markAn; }

signals:
    void zuruecksetzen();     // "S"
    void hilfe(bool links);   // "?"
    void einfuegen();         // the insert button
    void ersetzen();          // " Ersetze" or Enter in the field
    void markieren();         // ">Mark.<"

private:
    void feldGeaendert();

    QLineEdit *m_feld = nullptr;
    QLabel *m_ersetze = nullptr;
    QToolButton *m_leeren = nullptr;
    QToolButton *m_mark = nullptr;
    bool m_markAn = false;
};

} // namespace km
