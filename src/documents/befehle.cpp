/*
 * Builds the command-table rows that belong to documents as Befehl values. DokumentBefehle lists
 * the three command words first and then the "&Datei" groups: load, the "Sicherungskopie" submenu
 * rows, the lists, save and the open list, followed by the external preview in "&Ansicht". Only
 * the first row of each group gets a `nach` anchor naming the menu, separator or entry it follows.
 * SicherungskopieBefehle derives its rows from the captions of SicherungsMenueCaptions, and
 * AbsatzBefehle places its two rows with `vor` anchors instead.
 */
#include "documents/befehle.h"

#include "app/befehlsids.h"
#include "documents/sicherungskopie.h"

namespace km {

QList<Befehl> DokumentBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    // The command words (no menu: they go to the end of the table).
    z << befehlsZeile(ids::Neu, ids::Neu, {}, T::Laden) << befehlsZeile(ids::Speichern, ids::Speichern, {}, T::Laden)
      << befehlsZeile(ids::Merken, ids::Merken, {}, T::Listen);

    // "&Datei": load at the top, the lists after the start file, save
    // after the lists, the open list at the bottom.
    Befehl neu = befehlsZeile(ids::mnuNeu, "&Neu", ids::mnuDatei, T::Laden, ids::Neu, "Ctrl+N", "Strg+N");
    neu.nach = ids::mnuDatei;
    z << neu << befehlsZeile(ids::mnuOeffnen, "Ö&ffnen...", ids::mnuDatei, T::Laden, {}, "Ctrl+O", "Strg+O")
      << befehlsZeile(ids::mnuOeffnenZweitfenster, "Öffnen im Zweitfenster...", ids::mnuDatei, T::Laden);

    // The submenu rows come from SicherungskopieBefehle, and only the first is anchored at the
    // submenu. With no captions, nothing is added.
    QList<Befehl> kopien = SicherungskopieBefehle();
    if (!kopien.isEmpty())
        kopien.first().nach = ids::mnuSicherungskopie;
    z << kopien;

    // The lists group starts after the lists separator of "&Datei".
    Befehl ordnerListe = befehlsZeile(ids::mnuOrdnerListe, "Ordner-Liste", ids::mnuDatei, T::Listendialog);
    ordnerListe.nach = ids::mnuDateiTrennerListen;
    z << ordnerListe << befehlsZeile(ids::mnuOrdnerMerken, "Ordner merken", ids::mnuDatei, T::Listen)
      << befehlsZeile(ids::mnuDateienListe, "Dateien-Liste", ids::mnuDatei, T::Listendialog)
      << befehlsZeile(ids::mnuDateiMerken, "Datei merken", ids::mnuDatei, T::Listen, ids::Merken);

    // The save group starts after the save separator.
    Befehl speichern = befehlsZeile(ids::mnuSpeichern, "&Speichern", ids::mnuDatei, T::Laden, ids::Speichern,
                                    "Ctrl+S", "Strg+S");
    speichern.nach = ids::mnuDateiTrennerSpeichern;
    z << speichern << befehlsZeile(ids::mnuSpeichernUnter, "Speichern &unter...", ids::mnuDatei, T::Laden)
      << befehlsZeile(ids::mnuAuslagern, "Auslagern...", ids::mnuDatei, T::Laden);

    // The open list starts after its separator at the bottom of "&Datei".
    Befehl liste = befehlsZeile(ids::mnuOeffnenListe, "Öffnen-Liste...", ids::mnuDatei, T::Listendialog);
    liste.nach = ids::mnuDateiTrennerOeffnenListe;
    z << liste << befehlsZeile(ids::mnuMerkListeDatei, "Merk-Liste als Datei öffnen", ids::mnuDatei, T::Listen);

    // The preview row goes to "&Ansicht", after the source-text page entry.
    Befehl vorschau =
        befehlsZeile(ids::mnuVorschauExtern, "Vorschau   (im externen Programm)...", ids::mnuAnsicht, T::Laden);
    vorschau.nach = ids::mnuQuelltextSeite;
    z << vorschau;
    return z;
}

// Captions and handler names are matched by index: rows 0-2 load a backup copy, 3 opens the
// folder, 4 the undo page, 5 the backup page and 6 the remember list.
QList<Befehl> SicherungskopieBefehle()
{
    static const char *const griffe[] = {"sicherungskopieLaden", "sicherungskopieLaden", "sicherungskopieLaden",
                                         "sicherungsordner", "absatzspeicherSeite", "backupSeite", "merkliste"};
    const QStringList texte = SicherungsMenueCaptions();
    QList<Befehl> z;
    // The bound of 7 keeps i inside griffe; fewer captions give fewer rows.
    for (int i = 0; i < texte.size() && i < 7; ++i) {
        Befehl b;
        b.id = QStringLiteral("mnuSicherungskopieX(%1)").arg(i);
        b.text = texte.at(i);
        b.menue = QStringLiteral("mnuSicherungskopie");
        // Only row 4 belongs to the paragraph store; the others belong to the backup copies.
        b.teil = i == 4 ? Teil::Absatzspeicher : Teil::Sicherungskopien;
        b.slot = QString::fromLatin1(griffe[i]);
        z << b;
    }
    return z;
}

// Both rows are placed with `vor`: the undo page before the backup page, the maximum setting
// before "delete all settings".
QList<Befehl> AbsatzBefehle()
{
    Befehl seite = befehlsZeile(ids::mnuUndoSeite, "Undo-Seite  (Absatzkopie)", ids::mnuAnsicht, Teil::Absatzspeicher);
    seite.vor = ids::mnuBackupSeite;
    Befehl maximum =
        befehlsZeile(ids::mnuUndoEinstellung, "Undo...  (max. Anzahl, Absätze)", ids::mnuEinstellungen, Teil::Absatzspeicher);
    maximum.vor = ids::mnuAlleEinstellungenLoeschen;
    return {seite, maximum};
}

} // namespace km
