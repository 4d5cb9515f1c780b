#pragma once

// Colour marking in the main window: the text colour bar (Shift+F12,
// "Farbfuellung") and the highlighter bar (Shift+F11), MarkierungFaerben,
// FarbeMitStrg on the release of Ctrl while the text colour bar is open,
// and TextMarkierungHG after every mouse release in a text area while the
// highlighter is on. Palettes, stored colours, occurrence colouring and
// captions live in km_core (texttools/farbmarkierung).

#include "texttools/farbmarkierung.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace km {

class MarkiererLeiste;
class Rahmen;
class RichTextBox;
class TextfarbLeiste;

class FarbController : public QObject
{
    Q_OBJECT
public:
    explicit FarbController(Rahmen &form);
    ~FarbController() override;

    // The desktop's colour dialog (start colour number, title) -> colour
    // number, nullopt when cancelled; and the choice by colour names.
    using Farbdialog = std::function<std::optional<qint64>(qint64, const QString &)>;
    void setFarbdialog(Farbdialog f) { m_farbdialog = std::move(f); }
    void setNamenwahl(Farbdialog f) { m_namenwahl = std::move(f); }

    // Farbfueller: the text colour bar is open.
    bool Farbfueller() const;
    Markiermodus TextmarkierungHGAn() const { return m_modus; }

    void textleisteUmschalten();
    void markiererUmschalten();
    void textleisteSchliessen();
    // MarkierungFaerben: the selection (text "") or every occurrence of
    // `text` in it takes the current colour.
    void MarkierungFaerben(const QString &text);
    void FarbeMitStrg();
    void TextMarkierungHG();
    void modusSetzen(Markiermodus m);

    TextfarbLeiste *textleiste() const;
    MarkiererLeiste *markierer() const;
    // The highlighter colour.
    QColor markierfarbe() const;

private:
    void befehleSetzen();
    void textleisteOeffnen();
    void markiererOeffnen();
    void leisteUmschalten(Farbleiste art, bool vonLeiste);
    void textknopfLinks(int index);
    void knopfRechts(Farbleiste art, int index);
    void markiererKnopfLinks(int index);
    void markierfarbeSetzen(const QColor &farbe, bool alsPlus);
    void zuruecksetzen(Farbleiste art, bool fragen);
    void textHilfe(bool links);
    void markKnopf(bool textleiste);
    void platzieren(QWidget *leiste, bool unten);
    void markiererZustand();
    void erinnern(bool an);
    RichTextBox *letztesFeld() const;
    QColor textfarbe() const;

    Rahmen &m_form;
    bool m_erinnert = false;   // the main window shows the highlighter colour
    Farbdialog m_farbdialog;
    Farbdialog m_namenwahl;
    QPointer<TextfarbLeiste> m_text;
    QPointer<MarkiererLeiste> m_hg;
    Markiermodus m_modus = Markiermodus::Neutral;
};

} // namespace km
