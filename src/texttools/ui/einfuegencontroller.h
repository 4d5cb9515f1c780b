#pragma once

// The paste commands of the main window: "Einfügen als Nur-Text" (Ctrl+T),
// the filtered pastes 1-3 (F2 and the toolbar word "Einfuegen" run filter
// list 1), "Einfügen 4 ohne <HTML-Tags>", the clipboard word in the caption
// of "E&infügen 1" and the filter dialog of lists 1 and 2. The filtering
// itself runs in km_core (texttools/einfuegen); this class picks the target,
// asks the questions and inserts the result.

#include <QObject>
#include <QPointer>

#include <functional>

class QMimeData;
class QWidget;

namespace km {

class DialogFilter;
class Rahmen;
class RichTextBox;
struct Zwischenablage;

class EinfuegenController : public QObject
{
    Q_OBJECT
public:
    explicit EinfuegenController(Rahmen &form);
    ~EinfuegenController() override;

    // Filtered paste. filter: 0 none, 1 / 2 the stored lists, 3 fixed filter
    // "ohne Bilder". ziel: 0 the selection of the focused control (or of
    // `feld` when given), 1 the end of the note (after two line breaks).
    // Returns false when nothing was inserted.
    bool EinfuegenGefiltert(int filter, int ziel = 0, QWidget *feld = nullptr);
    // "Einfügen als Nur-Text" (Ctrl+T).
    bool einfuegenNurText();
    // "Einfügen 4 ohne <HTML-Tags>".
    bool einfuegenOhneHtml();
    // "- Einstellung: Filter1/2 ändern...": the filter dialog on list 1 or 2.
    DialogFilter *filterDialogOeffnen(int liste);
    DialogFilter *filterDialog() const;

    // The control a paste goes to: the focused text control of the window,
    // else the one that had the focus last; nullptr when none.
    QWidget *zielFeld() const;

    // The paste snapshot of the paragraph undo store: called once after a
    // filtered paste into a selection, with the control and the input kind
    // "Einfügen". The undo store sets it when it exists; until then nothing
    // is recorded.
    void setEinfuegeSchnappschuss(std::function<void(QWidget *feld, const QString &art)> f)
    {
        m_schnappschuss = std::move(f);
    }

    // Where the clipboard comes from (tests may give their own); nullptr =
    // the system clipboard.
    void setZwischenablageQuelle(std::function<const QMimeData *()> f) { m_quelle = std::move(f); }

private:
    const QMimeData *mimeDaten() const;
    // A picture format on the clipboard: pasted as it is.
    void bildEinfuegen(RichTextBox &box);
    Zwischenablage ablage() const;
    // "Umschalten zur Textseite?" while the web page is shown; false = stop.
    bool zurTextseite(const QString &befehlsId);
    // Target of Ctrl+T and "Einfügen 4": the web page question, then the
    // focused control ("Ohne Auswahl?" when none); nullptr = stop.
    QWidget *zielOderFrage(const QString &befehlsId);
    bool abbrechenGefragt();
    void fokusMerken(QWidget *jetzt);

    Rahmen &m_form;
    QPointer<QWidget> m_letztesFeld;
    QPointer<DialogFilter> m_dialog;
    std::function<void(QWidget *, const QString &)> m_schnappschuss;
    std::function<const QMimeData *()> m_quelle;
    bool m_laeuft = false;
    qint64 m_letztePruefung = 0;
    int m_bilder = 0;
};

} // namespace km
