/*
 * Builds the command-table rows for the font and colour commands: toolbar command words, entries
 * of the font and edit menus, menu separators and window keys. Small helpers in the anonymous
 * namespace fill befehlsZeile for each kind of row. SchriftBefehle and FarbBefehle return the rows
 * as lists in a fixed order. Key rows point at a command word through ziel, and some menu rows
 * name a neighbouring row by id through vor or nach, so those ids must match rows that exist in
 * the table. The two caption functions return tab-separated labels that put a key into the
 * shortcut column.
 */
#include "texttools/schriftbefehle.h"

#include "app/befehlsids.h"

namespace km {

namespace {

// A bare command-word row: the same string is passed as both id and text, and the menu argument
// stays empty.
Befehl wort(const char *w, Teil teil)
{
    return befehlsZeile(QString::fromUtf8(w), QString::fromUtf8(w), QString(), teil);
}

// A window-key row. Its id is "key:" followed by the portable key name, e.g. "key:F10", and ziel
// names the command word the key triggers. The portable and display key names are also passed on
// alongside the display text.
Befehl taste(const char *portabel, const char *anzeige, const char *ziel, Teil teil)
{
    Befehl b = befehlsZeile(QStringLiteral("key:") + QString::fromUtf8(portabel), QString::fromUtf8(anzeige), QString(),
                            teil, QString(), QString::fromUtf8(portabel), QString::fromUtf8(anzeige));
    b.ziel = QString::fromUtf8(ziel);
    b.art = Art::Taste;
    return b;
}

// A separator row has no text of its own; only its id and the menu it belongs to are set, and
// every separator built below gets a different id.
Befehl trenner(const QString &id, const QString &menue)
{
    Befehl b = befehlsZeile(id, QString(), menue, Teil::Befehle);
    b.art = Art::Trenner;
    return b;
}

// An entry of the font menu. w, portabel and anzeige default to empty, so entries without a
// command word or key can leave them out; the empty strings arrive as empty QStrings.
Befehl schrift(const char *id, const char *text, const char *w = "", const char *portabel = "", const char *anzeige = "")
{
    return befehlsZeile(QString::fromUtf8(id), QString::fromUtf8(text), ids::mnuSchrift, Teil::Schriftformate,
                        QString::fromUtf8(w), QString::fromUtf8(portabel), QString::fromUtf8(anzeige));
}

// An entry of the edit menu, in the Schriftformate part unless told otherwise. It passes no key
// arguments, so any key shown for these entries exists only in the caption text.
Befehl bearbeiten(const char *id, const char *text, const char *w = "", Teil teil = Teil::Schriftformate)
{
    return befehlsZeile(QString::fromUtf8(id), QString::fromUtf8(text), ids::mnuBearbeiten, teil, QString::fromUtf8(w));
}

} // namespace

QList<Befehl> SchriftBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    // Each word becomes a bare row. Several of them (Zitat, Standard, Farbe, Fett, Unter, Striche,
    // Punkte and the alignment words) are referred to again below, as a menu entry's command-word
    // argument or as a key's target.
    for (const char *w : {ids::Standard, ids::Zitat, ids::Fett, ids::Kursiv, ids::Unter, ids::Durch, ids::Farbe,
                          ids::Schriftanpassen, ids::Striche, ids::Punkte, ids::Links, ids::Mittig, ids::Rechts,
                          ids::Linkszug, ids::Rechtszug, ids::DoppelteAbsaetze, ids::Schriftformat})
        z << wort(w, T::Schriftformate);
    // The two size steps get rows built directly, with id equal to text, in the same way as the
    // words in the loop.
    z << befehlsZeile(ids::ZweiPunktKleiner, ids::ZweiPunktKleiner, QString(), T::Schriftformate)
      << befehlsZeile(ids::ZweiPunktGroesser, ids::ZweiPunktGroesser, QString(), T::Schriftformate);

    // Schrif&t
    Befehl erste = schrift(ids::mnuFormatKopieren, "Format kopieren               (Nur Schrift-Formate in Markierung)",
                           "", "Ctrl+F7", "Strg+F7");
    // Only the first font entry gets a nach value, and that value is the menu's own id.
    erste.nach = ids::mnuSchrift;
    // Keys written after runs of blanks in these captions, such as "Strg+Subtraktion(-)" or "F10",
    // are part of the text only. Entries that really carry a shortcut pass it as the portable and
    // display arguments, e.g. Ctrl+F7 shown as Strg+F7.
    z << erste << schrift(ids::mnuFormatEinfuegen, "Format einfügen", "", "Ctrl+F8", "Strg+F8")
      << schrift(ids::mnuFormatLinks, "Format links<    aNPASSEN ")
      << schrift(ids::mnuFormatRechts, "Format rechts> ANPASSEn") << trenner(QStringLiteral("mnuSchriftTrenner1"), ids::mnuSchrift)
      << schrift(ids::mnuZweiPunktKleiner, "2p kleiner                            Strg+Subtraktion(-)", ids::ZweiPunktKleiner)
      << schrift(ids::mnuZweiPunktGroesser, "2p größer                            Strg+Addition(+)", ids::ZweiPunktGroesser)
      << schrift(ids::mnuAnfuehrungszeichen, "''Anführungszeichen''  Einfügen/Entfernen", ids::Striche, "F9", "F9")
      << schrift(ids::mnuGrossbuchstaben, "GROSSBUCHSTABEN") << schrift(ids::mnuKleinbuchstaben, "kleinbuchstaben")
      << trenner(QStringLiteral("mnuSchriftTrenner2"), ids::mnuSchrift)
      << schrift(ids::mnuZitatschrift, "Zitatschrift  \"Z\"", ids::Zitat, "F6", "F6")
      << schrift(ids::mnuStandardschrift, "Standardschrift  \"S\"", ids::Standard)
      << schrift(ids::mnuStandardFarbe, "Standard-Farbe einfügen", ids::Farbe, "F11", "F11")
      << schrift(ids::mnuStandardFarbeEinstellung, "    - Einstellung...")
      << trenner(QStringLiteral("mnuSchriftTrenner3"), ids::mnuSchrift)
      << schrift(ids::mnuFett, "Fett", ids::Fett, "F12", "F12")
      << schrift(ids::mnuSchriftFormate, "Schrift-Formate", "", "F8", "F8")
      << schrift(ids::mnuUnterstrichen, "Unterstrichen                        F10", ids::Unter)
      << trenner(QStringLiteral("mnuSchriftTrenner4"), ids::mnuSchrift)
      << schrift(ids::mnuSonderzeichen, "Sonderzeichen, Symbole...");

    // &Bearbeiten: after the paste entries, before search and replace.
    Befehl t = trenner(QStringLiteral("mnuBearbeitenTrennerMarkierung"), ids::mnuBearbeiten);
    t.vor = ids::mnuBearbeitenTrennerSuchen;
    // These edit entries take no key arguments, so Entf or Strg+A appear only inside the caption.
    // The alignment, indent and bullet entries carry the matching command word from the loop
    // above.
    z << t << bearbeiten(ids::mnuMarkierungLoeschen, "Markierung lös&chen                    Entf")
      << bearbeiten(ids::mnuAllesMarkieren, "&Alles markieren               Strg+A")
      << bearbeiten(ids::mnuEingabePosition, "zeige Eingabe-Position ''|'' (Cursor) im Text       [Esc]")
      << bearbeiten(ids::mnuAbsatzVorMarkierung, "Absatz einfügen vor der Markierung ''|''")
      << bearbeiten(ids::mnuBuendigLinks, "Markierung bündig Links -- --", ids::Links)
      << bearbeiten(ids::mnuBuendigMittig, "Markierung bündig  -- Mittig --", ids::Mittig)
      << bearbeiten(ids::mnuBuendigRechts, "Markierung bündig  -- -- Rechts", ids::Rechts)
      << bearbeiten(ids::mnuMarkierungLinkszug, "Markierung Linkszug <--", ids::Linkszug)
      << bearbeiten(ids::mnuMarkierungRechtszug, "Markierung Rechtszug -->", ids::Rechtszug)
      << bearbeiten(ids::mnuDoppelteMarkieren, "Markierung Doppelte Text-Absätze farblich markieren ")
      << bearbeiten(ids::mnuDoppelteEntfernen, "Markierung Doppelte Text-Absätze entfernen")
      << bearbeiten(ids::mnuSchriftformatAnpassen, "Markierung Schriftformat <aNPASSEn>")
      << bearbeiten(ids::mnuAufzaehlung, "o Punkte vor markierten Zeilen (Unterpunkte)    Ein/Aus", ids::Punkte);

    // These are window keys, not menu shortcuts: F10 triggers the underline word, and Ctrl with
    // the numeric-pad minus or plus triggers the size steps, which is why those menu captions
    // spell the keys out.
    z << taste("F10", "F10", ids::Unter, T::Schriftformate)
      << taste("Num+Ctrl+-", "Strg+Minus (Ziffernblock)", ids::ZweiPunktKleiner, T::Schriftformate)
      << taste("Num+Ctrl++", "Strg+Plus (Ziffernblock)", ids::ZweiPunktGroesser, T::Schriftformate);
    return z;
}

QList<Befehl> FarbBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    // The fill word and the Ctrl and Esc rows carry no menu; they belong to the Farbmarkierung
    // part only.
    z << wort(ids::Farbfuellung, T::Farbmarkierung)
      << befehlsZeile(ids::FarbeMitStrg, QStringLiteral("Markierung mit Textfarbe färben"), QString(), T::Farbmarkierung)
      << befehlsZeile(ids::FarbleistenEsc, QStringLiteral("Farbfenster schließen [Esc]"), QString(), T::Farbmarkierung);
    Befehl textfarbe = befehlsZeile(ids::mnuTextfarbe,
                                    QStringLiteral("Textfarbe... Vordergrund bunt markieren mit [Strg]   Fenster Ein/Aus"),
                                    ids::mnuSchrift, T::Farbmarkierung, ids::Farbfuellung, QStringLiteral("Shift+F12"),
                                    QStringLiteral("Umschalt+F12"));
    // vor names the Sonderzeichen entry built in SchriftBefehle, so the text-colour entry is
    // placed in relation to that row of the font menu.
    textfarbe.vor = ids::mnuSonderzeichen;
    z << textfarbe
      << befehlsZeile(ids::mnuTextmarkierer,
                      QStringLiteral("Textmarkierer... Hintergrund                                        Fenster Ein/Aus"),
                      ids::mnuSchrift, T::Farbmarkierung, QString(), QStringLiteral("Shift+F11"),
                      QStringLiteral("Umschalt+F11"));
    Befehl faerben = befehlsZeile(ids::mnuSuchenFaerben, QStringLiteral("Markierung Suchen und färben"), ids::mnuBearbeiten,
                                  T::Farbmarkierung, ids::Farbfuellung);
    // In the same way, the colour-search entry names the Schriftformat-anpassen entry of the edit
    // menu as its neighbour.
    faerben.vor = ids::mnuSchriftformatAnpassen;
    // The Ctrl key row targets the FarbeMitStrg word; its display text says the key counts when
    // released.
    z << faerben << taste("Ctrl", "Strg (loslassen)", ids::FarbeMitStrg, T::Farbmarkierung);
    return z;
}

// Tab-separated counterpart of the blank-padded caption that SchriftBefehle gives the underline
// entry.
QString UnterstrichenBeschriftung()
{
    return QStringLiteral("Unterstrichen\tF10");
}

// groesser picks the plus caption; both captions use the same tab-separated form as the underline
// caption.
QString GroessenBeschriftung(bool groesser)
{
    return groesser ? QStringLiteral("2p größer\tStrg+Addition(+)") : QStringLiteral("2p kleiner\tStrg+Subtraktion(-)");
}

} // namespace km
