#pragma once

// The font formats of the main window: the toolbar words "Fett", "Kursiv",
// "Unter", "Durch", "Standard", "Zitat", "Farbe", "Striche", "Punkte",
// "Links" ... "Rechtszug", "Schriftanpassen", "DoppelteAbsaetze",
// "Schriftformat", the menu "Schrif&t", the selection entries of
// "&Bearbeiten" and the keys F10 and Ctrl with the numeric-pad minus and
// plus. What the commands do to a selection lives in km_core
// (texttools/schriftformate, schriftgroesse, anfuehrungszeichen,
// doppelteabsaetze, absatzformat); this side finds the text area, asks
// the questions and writes back.

#include "texttools/schriftformate.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace km {

class Rahmen;
class RichTextBox;
class SchriftDialog;

class SchriftController : public QObject
{
    Q_OBJECT
public:
    explicit SchriftController(Rahmen &form);
    ~SchriftController() override;

    // The desktop's colour dialog (start colour number, title) -> colour
    // number, nullopt when cancelled; tests script it.
    using Farbdialog = std::function<std::optional<qint64>(qint64, const QString &)>;
    void setFarbdialog(Farbdialog f) { m_farbdialog = std::move(f); }
    // The desktop's font dialog (start format) -> the chosen font, nullopt when cancelled.
    using Schriftwahl = std::function<std::optional<QFont>(const QFont &)>;
    void setSchriftwahl(Schriftwahl f) { m_schriftwahl = std::move(f); }

    // The text area the commands work on: the focused one of the text areas,
    // else the one that had the focus last; nullptr when none is shown.
    RichTextBox *ziel() const;

    void schalter(Schriftschalter s);
    void schriftAufMarkierung(bool standard);
    // Standardschrift: the caret (or selection) format of the active area.
    void Standardschrift(bool standard);
    void standardfarbe();
    void standardfarbeEinstellen();
    void groesseSchritt(int halbpunkte);
    void anfuehrungszeichen();
    void schreibweise(bool gross);
    void formatKopieren();
    void formatEinfuegen();
    void formatAnpassen(bool erstesZeichen);
    void formatAnpassenFragen();
    void ausrichten(int ausrichtung, bool allesZurueck);
    void zug(bool rechts);
    void Aufzaehlung();
    void doppelteAbsaetze(bool mitFragen, bool entfernen);
    void Schriftdialog();
    void schriftdialogUmschalten();
    void sonderzeichen();
    void markierungLoeschen();
    void allesMarkieren();
    void eingabePositionZeigen();
    void AbsatzVorMarkierung();

    SchriftDialog *dialog() const;

private:
    void befehleSetzen();
    bool zurTextseite();
    // The guard, then the text area; nullptr when refused or there is none.
    RichTextBox *zielNachWache();
    bool abbrechenGefragt();

    Rahmen &m_form;
    Farbdialog m_farbdialog;
    Schriftwahl m_schriftwahl;
    QColor m_gemerkteFarbe = Qt::black;   // the text colour of LabelSchriftkopie
    QPointer<SchriftDialog> m_dialog;
};

} // namespace km
