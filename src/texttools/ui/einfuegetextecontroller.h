#pragma once

// Insert texts, date stamps and the source line in the main window: the
// ">&Einfügen<" menu (up to 40 texts, F3, F4, F5, Ctrl+1 .. Ctrl+9), the
// count submenu under Datei > Einstellungen, the page ">Einfügen<
// bearbeiten" (page 6) and the side-panel commands " Text+ ", " [F1] Kopi.+",
// " [F2] Einf.+", " [F3] Quelle" and the quotation-mark button (Label15).

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace km {

class EinfuegeSeiteWidget;
class Rahmen;
class Klicklabel;
class RichTextBox;

class EinfuegeTexteController : public QObject
{
    Q_OBJECT
public:
    explicit EinfuegeTexteController(Rahmen &form);
    ~EinfuegeTexteController() override;

    // EinfuegetexteEinlesen: the ">&Einfügen<" menu from the stored insert
    // texts (migrating the older keys first).
    void menueAufbauen();

    // The insert commands. Each returns false when nothing went in.
    bool EinfuegetextEinfuegen(int n);
    bool DatumEinfuegen();
    bool QuelleEinfuegen();
    // The source line into the shown scratch pad or reading room box.
    bool QuelleInsZweitfenster();
    // " Text+ " (Ctrl+F12): the scratch pad's or reading room's content to
    // the end of the note.
    bool TextPlus();
    // What " Text+ " moves is first recorded in the paragraph undo store:
    // called with the input kind ("[Zwischenraum]", "[Leseraum]") and the
    // box's content as RTF. The undo store sets it when it exists.
    void setTextPlusSchnappschuss(std::function<void(const QString &art, const QString &inhalt)> f)
    {
        m_textPlusSchnappschuss = std::move(f);
    }
    // " [F2] Einf.+": filter list 1 (left button) or 2 into that box.
    bool einfPlus(bool linkeMaustaste);

    // The date-stamp switch with its question; the count of insert texts.
    void zeitstempelUmschalten();
    void anzahlSetzen(int v);

    // ">Einfügen< bearbeiten...": prepares the page and opens page 6.
    void seiteOeffnen();
    EinfuegeSeiteWidget *seite() const { return m_seite; }
    QWidget *panelBefehle() const { return m_panel; }
    QMenu *menue() const;
    QMenu *anzahlMenue() const { return m_anzahlMenue; }

private:
    void befehleSetzen();
    void menueZeigen();
    void panelBauen();
    void panelAbgleichen();
    bool zurTextseite();
    RichTextBox *zielFeld() const;
    RichTextBox *zweitfensterFeld() const;
    bool einfuegenIn(RichTextBox *ziel, const QString &text);
    // The source line: the shown web address (or the last loaded) and the date.
    QString quellzeile() const;

    Rahmen &m_form;
    EinfuegeSeiteWidget *m_seite = nullptr;   // owned by the page area
    QWidget *m_panel = nullptr;
    Klicklabel *m_zitatKnopf = nullptr;
    QMenu *m_anzahlMenue = nullptr;
    std::function<void(const QString &, const QString &)> m_textPlusSchnappschuss;
};

} // namespace km
