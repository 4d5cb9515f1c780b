/*
 * Builds the command-table rows for the paste and insert-text commands. A local helper wraps
 * befehlsZeile for edit-menu rows and attaches a handler name. EinfuegeBefehle yields the seven
 * rows mnuEinfuegenX(0) to mnuEinfuegenX(6); EinfuegefilterBefehle puts the toolbar word and the
 * control's own paste in front of them; EinfuegetexteBefehle lists the rows for keys, panel
 * buttons and the settings entries. A row that must stand after a given entry sets its `nach`
 * field to that entry's id.
 */
#include "texttools/befehle.h"

#include "app/befehlsids.h"

namespace km {

namespace {
// Every row made here goes into the edit menu; the key, the key caption and the toolbar word
// default to empty strings and are converted from UTF-8.
Befehl zeile(const QString &id, const QString &text, Teil teil, const char *slot, const char *taste = "",
             const char *tasteText = "", const char *wort = "")
{
    Befehl b = befehlsZeile(id, text, ids::mnuBearbeiten, teil, QString::fromUtf8(wort), QString::fromUtf8(taste),
                            QString::fromUtf8(tasteText));
    b.slot = QString::fromUtf8(slot);
    return b;
}

QString x(int i)
{
    // The index becomes part of the id: x(3) gives "mnuEinfuegenX(3)".
    return QStringLiteral("mnuEinfuegenX(%1)").arg(i);
}
} // namespace

QList<Befehl> EinfuegeBefehle()
{
    QList<Befehl> z;
    z << zeile(x(0), QStringLiteral("Einfügen als Nur-Text   "), Teil::Einfuegefilter, "einfuegenNurText", "Ctrl+T", "Strg+T")
      // F2 itself is a window key of the table (it runs "Einfuegen" unless the list page is shown)
      << zeile(x(1), QStringLiteral("E&infügen 1"), Teil::Einfuegefilter, "einfuegenFilter1", "", "", "Einfuegen")
      << zeile(x(2), QStringLiteral("     - Einstellung: Filter1 ändern..."), Teil::Filterdialog, "filterDialog1")
      << zeile(x(3), QStringLiteral("Einfügen 2"), Teil::Einfuegefilter, "einfuegenFilter2")
      << zeile(x(4), QStringLiteral("     -Einstellung:  Filter2 ändern..."), Teil::Filterdialog, "filterDialog2")
      << zeile(x(5), QStringLiteral("Einfügen 3       ohne Bilder"), Teil::Einfuegefilter, "einfuegenFilter3")
      << zeile(x(6), QStringLiteral("Einfügen 4       ohne <HTML-Tags>"), Teil::HtmlText, "einfuegenOhneHtml");
    return z;
}

QList<Befehl> EinfuegefilterBefehle()
{
    QList<Befehl> z;
    // The toolbar word row uses ids::Einfuegen as both its id and its caption, and has no menu.
    z << befehlsZeile(ids::Einfuegen, ids::Einfuegen, {}, Teil::Einfuegefilter);
    // The control's own paste after the copy entry, then the filtered ones.
    Befehl einfuegen = befehlsZeile(ids::mnuEinfuegen, "Einfügen        Strg+V", ids::mnuBearbeiten, Teil::Einfuegefilter);
    einfuegen.nach = ids::mnuKopieren;
    z << einfuegen << EinfuegeBefehle();
    return z;
}

QList<Befehl> EinfuegetexteBefehle()
{
    QList<Befehl> z;
    // Rows that keys and the side panel's buttons run.
    for (int i = 1; i <= 9; ++i)
        z << befehlsZeile(QStringLiteral("Einfuegetext%1").arg(i), QStringLiteral("Einfügetext %1").arg(i), {},
                          Teil::Einfuegetexte);
    // Like the nine numbered rows, these five rows carry no menu id.
    z << befehlsZeile(ids::Quellzeile, "Quelle einfügen", {}, Teil::Einfuegetexte)
      << befehlsZeile(ids::Label15_TextPlus, " Text+ ", {}, Teil::Einfuegetexte)
      << befehlsZeile(ids::Label15_Kopieren, " [F1] Kopi.+", {}, Teil::Einfuegetexte)
      << befehlsZeile(ids::Label15_Einfuegen, " [F2] Einf.+", {}, Teil::Einfuegetexte)
      << befehlsZeile(ids::Label15_Quelle, " [F3] Quelle", {}, Teil::Einfuegetexte);
    // "Einstellungen" of "&Datei" and "&Ansicht".
    Befehl anzahl = befehlsZeile(ids::mnuAnzahlEinfuegetexte, "Anzahl der Einfügetexte", ids::mnuEinstellungen,
                                 Teil::Einfuegetexte);
    // `nach` places this entry after the settings-editing entry of mnuEinstellungen; bearbeiten
    // below follows mnuBackupSeite in mnuAnsicht in the same way.
    anzahl.nach = ids::mnuEinstellungenBearbeiten;
    Befehl bearbeiten = befehlsZeile(ids::mnuEinfuegenBearbeiten, ">Einfügen< bearbeiten...", ids::mnuAnsicht,
                                     Teil::Einfuegetexte);
    bearbeiten.nach = ids::mnuBackupSeite;
    z << anzahl
      << befehlsZeile(ids::mnuEinfuegetexteBearbeiten, "Einfügetexte bearbeiten...", ids::mnuEinstellungen,
                      Teil::Einfuegetexte)
      << bearbeiten;
    return z;
}

QString einfuegeTitel(const QString &beschriftung)
{
    QString c = beschriftung;
    c.remove(u'&');
    // Ampersands and outer spaces are dropped: "Einfügen als Nur-Text   " gives "Kritzmappe3 -
    // Einfügen als Nur-Text".
    return QStringLiteral("Kritzmappe3 - ") + c.trimmed();
}

QStringList ohneAuswahlZeilen()
{
    return {QStringLiteral("Ohne Auswahl?"), QString(), QStringLiteral("Tipp: In ein Textfeld klicken.")};
}

} // namespace km
