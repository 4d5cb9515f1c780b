#pragma once

// The highlighter bar FarbMHG ("Textmarkierer"): the labels ">",
// "Markieren" (the current colour) and "<", the switch "Ein" / "Aus" / "0"
// with its lamp, 20 colour buttons, " G " (yellow), "S ", ">Mark.<" and "?".

#include "texttools/ui/farbleiste.h"

class QLabel;
class QToolButton;

namespace km {

class Klicklabel;

class MarkiererLeiste : public FarbleisteFenster
{
    Q_OBJECT
public:
    explicit MarkiererLeiste(QWidget *eltern);

    // The lamp: green insert, grey remove, red neutral.
    void setModus(Markiermodus m);
    // "Markieren" in the highlighter colour, its text in the selection's colour.
    void setMarkierfarbe(const QColor &hintergrund, const QColor &schrift);
    QLabel *markierenLabel() const;
    QToolButton *schalter(Markiermodus m) const;
    QLabel *lampe() const { return m_lampe; }

signals:
    void modusGewaehlt(km::Markiermodus m);
    void markierenGeklickt(bool links);
    void gelb();
    void zuruecksetzen();
    void markieren();
    void hilfe();
    // Minimised, maximised or back to normal.
    void zustandGeaendert();

protected:
    void changeEvent(QEvent *e) override;

private:
    Klicklabel *m_markieren = nullptr;
    QLabel *m_lampe = nullptr;
    QToolButton *m_schalter[3] = {};
};

} // namespace km
