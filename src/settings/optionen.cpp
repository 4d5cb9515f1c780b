/*
 * Keeps the table of the options section's keys with their defaults, and reads and writes those
 * options through SettingsStore. Keys are looked up case-insensitively through a hash of
 * case-folded names that is built once and points into the table. Defaults marked by a Vorgabeart
 * are computed at read time from the documents folder or the application's palette or font.
 * Without a GUI application, fixed fallbacks are used instead. The list of 27 section names for
 * the settings page is kept here too, turned into strings once on first use.
 */
#include "settings/optionen.h"

#include "base/pfade.h"
#include "settings/settingsstore.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

namespace km {

namespace {

using A = Vorgabeart;

// Section "Optionen": key -> default when the key is missing.
const Option kTabelle[] = {
    // Start-up, window and shutdown
    {"PfadProgramm", ""},
    {"Programm_gestartet", ""},
    {"Startzeit", "0"},
    {"Laufzeitheute", "0"},
    {"Startdatei", "0"},
    {"StartdateiVerzeichnis", "", A::Aufrufer},
    {"Notizdatei", "", A::Dokumentenordner},
    {"FensterPositionEinschalten", "0"},
    {"FensterPosLinks", "0"},
    {"FensterPosOben", "0"},
    {"FensterPosRechts", "12000"},
    {"FensterPosUnten", "12000"},
    {"EinstellungenimPCbeimBeendenLoeschen", "0"},
    {"EinstellungeninDateiAutomatisch", ""},
    {"Schaltertöne", "1"},
    // Main window layout and commands
    {"Symbolleiste", "1"},
    {"SymbolleistemitText", "1"},
    {"SymbolleisteIcongroesse", "32x32"},
    {"Reiterleiste", "1"},
    {"UntereSchalterleisteEinAus", "1"},
    {"Minirandschalter", "1"},
    {"SucheErsetzeLeiste", "0"},
    {"Zwischenraumfenster", "0"},
    {"GehezumTextende", "1"},
    {"Design", "1"},
    // Documents
    {"Speichern_Erinnerung_nach_Minuten", "1"},
    {"HinweisGroßeDateiMax", "70000000"},
    {"ListeSicherungskopie", ""},
    {"UndoMaxAbsätze", "20"},
    {"UndoZählerinDatei", "0"},
    {"Undo_lesen_Fehler", "0"},
    // Text tools
    {"EinfügenFilter", "<,>,,"},
    {"EinfügenFilter2", "\\cell\\row,\\row\\cell,,"},
    {"EinfügenFilter3", "{\\pict,},,"},
    {"EinfügenplusZeitstempel", "0"},
    {"ErgänzungDatum", "ddd dd.mm.yyyy"},
    {"AnzahlEinfügeTexte", "20"},
    {"Standardschrift_Name", "", A::Schriftname},
    {"Standardschrift_Size", "", A::Schriftgroesse},
    {"Standardschrift_Bold", "0"},
    {"Standardschrift_Italic", "0"},
    {"Standardschrift_Underline", "0"},
    {"Standardschrift_StrikeThru", "0"},
    {"Standardschrift_Color", "0"},
    {"Zitatschrift_Name", "", A::Schriftname},
    {"Zitatschrift_Size", "", A::Schriftgroesse},
    {"Zitatschrift_Bold", "0"},
    {"Zitatschrift_Italic", "0"},
    {"Zitatschrift_Underline", "0"},
    {"Zitatschrift_StrikeThru", "0"},
    {"Zitatschrift_Color", "0"},
    {"LabelSchriftkopie", ""},
    {"Farbe_festlegen", "255"},
    {"DIALOGFARBE", "", A::Menueleistenfarbe},
    {"Farbmarkierungstopf", "0"},
    {"FarbmarkierungstopfHG", "0"},
    {"FarbmarkierungstopfFarbe", ""},
    {"FarbmarkierungstopfFarbeHG", "65535"},
    {"BilderBxHEinstellung", "400x300"},
    {"HilfsprogrammBild", "mspaint"},
    // Designs
    {"FFARBE", "12632256"},
    {"FHINTERGRUNDBILD", ""},
    {"FarbeAndere", "", A::Knopffarbe},
    {"DesignDIRizadeduEinAus", "0"},
    // Web page
    {"InternetSperreIstOffen", "1"},
    {"AdresssperreOffen", "1"},
    {"InternetStartseite", "file://C:/Kalendoro/meinehomepage.htm"},
    {"Suchmaschine", "https://duckduckgo.com/"},
    {"letzteWebOrdnerDatei", ""},
    {"BrowserStartseite", ""},
    // Two-folder file manager
    {"RecentAnzahlmax", "20"},
    {"LetzerDIRizadeduOrdner1", "", A::Aufrufer},
    {"LetzerDIRizadeduOrdner1b", "", A::Aufrufer},
    {"LetzeABKopierVerschiebeTaste", "1"},
    {"HilfsprogrammAB", ""},
    // Album and slide show
    {"AlbumbilderproSeite", "30"},
    {"AlbumrahmenHxB", "120x90"},
    {"Albumhintergrundfarbe", "16777215"},
    {"LetzerAlbumOrdner", "", A::Aufrufer},
    {"LetzerAlbumFilter", "*.*"},
    {"LetzerAlbumFilterSchalter", "0"},
    {"LetzterDiaOrdnerAbbrechen", "", A::Aufrufer},
    {"letzteAlbumWebTitel", "", A::Aufrufer},
    {"AlbumDia_Dauer", "4"},
    {"AlbumDia_Diaschaudatei", "diaschau001.htm"},
    {"AlbumDia_Zurückdatei", "index.htm"},
    {"AlbumDia_HintergrundFarbe", "weiss"},
    {"AlbumDia_TextFarbe", "8421504"},
    {"AlbumDia_BreitevomFenster", "100"},
    {"AlbumDia_HöhevomFenster", "80"},
    {"AlbumDia_Überschrift", ""},
    {"AlbumDia_Unterschrift", ""},
    {"DiaFensterDauerSekunden", "4"},
    {"DiaFensterÜbergangseffekt", "33"},
    {"letzteDiaMusik", ""},
    // Lists, search and accessories
    {"RecentAnzahl", "12"},
    {"SucheOrdnerDateienLetzteEingabe", ""},
    {"Hilfsprogramm", ""},
    {"NeuesUpdate", "0"},
    {"Updateprüfung", ""},
    {"UpdateAngebotDatum", ""},
    {"automUpdatedateiladen", "1"},
    // The maker's addresses: the update page, the folder of the package, the web site.
    {"UpdateSeitenAdresse", "https://kritzmappe3.example.org/update/update_info.htm"},
    {"UpdatePaketOrdner", "https://kritzmappe3.example.org/update/"},
    {"HerstellerSeite", "https://kritzmappe3.example.org/"},
};

// Einstellungsabschnitte converts these names once and keeps this order.
const char *const kAbschnitte[] = {
    "Recent_Ordner", "Recent_Dateien", "Recent_Liste", "Optionen", "Recent_Suche", "Recent_Ersetze",
    "Recent_SucheListe", "Recent_Undo", "Recent_Webseiten", "Recent_WebMerker", "Recent_Einfügen",
    "Recent_ListeAlbum", "Recent_OrdnerMerkenAlbum", "Recent_FilterAlbum", "Recent_OrdnerAB1",
    "Recent_OrdnerAB1b", "Recent_OrdnerMerkerAB", "Recent_FilterDIRizadedu", "Recent_MarkierungAB",
    "Recent_FilterMerkerDIRizadedu", "Recent_Farbmarkierungen", "Recent_Hilfsprogramm",
    "Recent_OrdnerDateienSuche", "Recent_EinfuegenFilter1", "Recent_EinfuegenFilter2", "Recent_FarbenNamen",
    "Recent_FarbmarkierungenHG",
};

const QHash<QString, const Option *> &verzeichnis()
{
    // Built once on first use. Case-folded keys make "design" and "Design" find the same entry,
    // and the pointers into the static kTabelle stay valid for the whole run.
    static const QHash<QString, const Option *> v = [] {
        QHash<QString, const Option *> h;
        for (const Option &o : kTabelle)
            h.insert(QString::fromUtf8(o.schluessel).toCaseFolded(), &o);
        return h;
    }();
    return v;
}

const QGuiApplication *guiApp()
{
    // This is null when the application object is no QGuiApplication, and the colour and font
    // defaults check for that before touching the palette.
    return qobject_cast<const QGuiApplication *>(QCoreApplication::instance());
}

QString farbe(QPalette::ColorRole rolle)
{
    // Without a window system the light grey of the old desktop is used.
    QColor c(240, 240, 240);
    if (guiApp())
        c = QGuiApplication::palette().color(QPalette::Active, rolle);
    // The colour is stored as the decimal text of Farbnummer's result for its red, green and blue
    // parts.
    return QString::number(Farbnummer(c.red(), c.green(), c.blue()));
}

QFont standardschrift()
{
    // A default QFont stands in when no GUI application exists.
    return guiApp() ? QGuiApplication::font() : QFont();
}

QString vorgabeVon(const Option &o)
{
    switch (o.art) {
    case A::Text:
        return QString::fromUtf8(o.vorgabe);
    case A::Dokumentenordner:
        return Dokumentenordner();
    case A::Knopffarbe:
        return farbe(QPalette::Button);
    case A::Menueleistenfarbe:
        return farbe(QPalette::Window);
    case A::Schriftname:
        return standardschrift().family();
    case A::Schriftgroesse: {
        const qreal pt = standardschrift().pointSizeF();
        // A font sized in pixels reports a point size of -1, so 10 is used then; otherwise the
        // size is rounded, so 9.75 gives "10".
        return QString::number(pt > 0 ? qRound(pt) : 10);
    }
    case A::Aufrufer:
        // Aufrufer entries default to an empty string.
        return QString();
    }
    return QString();
}

QString optionen()
{
    return QString::fromLatin1(kOptionen);
}

} // namespace

const QList<Option> &Optionen()
{
    // A copy of the table in its written order, built once.
    static const QList<Option> liste(std::begin(kTabelle), std::end(kTabelle));
    return liste;
}

bool istOption(const QString &schluessel)
{
    // The key is case-folded like the hash keys, so any capitalisation of an option's name
    // matches.
    return verzeichnis().contains(schluessel.toCaseFolded());
}

QString optionVorgabe(const QString &schluessel)
{
    const Option *o = verzeichnis().value(schluessel.toCaseFolded());
    // An unknown key gives an empty default, the same as a known key with an empty text default.
    return o ? vorgabeVon(*o) : QString();
}

QString optionLesen(const SettingsStore &store, const QString &schluessel)
{
    // The default is computed only for a missing key (it may ask the desktop).
    if (store.contains(optionen(), schluessel))
        return store.read(optionen(), schluessel);
    return optionVorgabe(schluessel);
}

long long optionZahl(const SettingsStore &store, const QString &schluessel)
{
    // Stored values and defaults alike go through SettingsStore::leadingNumber.
    return SettingsStore::leadingNumber(optionLesen(store, schluessel));
}

bool optionSchalter(const SettingsStore &store, const QString &schluessel)
{
    // Only exactly 1 switches on; any other number, such as 2, counts as off.
    return optionZahl(store, schluessel) == 1;
}

QString schalterSchluessel(Schalter schalter)
{
    switch (schalter) {
    case Schalter::Symbolleiste: return QStringLiteral("Symbolleiste");
    case Schalter::SymbolleistemitText: return QStringLiteral("SymbolleistemitText");
    case Schalter::Reiterleiste: return QStringLiteral("Reiterleiste");
    case Schalter::UntereSchalterleiste: return QStringLiteral("UntereSchalterleisteEinAus");
    case Schalter::Minirandschalter: return QStringLiteral("Minirandschalter");
    case Schalter::GehezumTextende: return QStringLiteral("GehezumTextende");
    case Schalter::Schaltertoene: return QStringLiteral("Schaltertöne");
    case Schalter::Startdatei: return QStringLiteral("Startdatei");
    case Schalter::FensterPositionEinschalten: return QStringLiteral("FensterPositionEinschalten");
    }
    // This is reached only for a value outside the enum; an empty key then reads as the empty
    // default.
    return QString();
}

long long optionZahl(const SettingsStore &store, Schalter schalter)
{
    // The Schalter overloads only map the enum to its key and reuse the string versions.
    return optionZahl(store, schalterSchluessel(schalter));
}

bool optionSchalter(const SettingsStore &store, Schalter schalter)
{
    return optionSchalter(store, schalterSchluessel(schalter));
}

bool optionSchreiben(SettingsStore &store, const QString &schluessel, const QString &wert)
{
    // Writes go to the options section for any key, whether it is in the table or not, and the
    // store's result is passed on.
    return store.write(optionen(), schluessel, wert);
}

const QStringList &Einstellungsabschnitte()
{
    static const QStringList liste = [] {
        QStringList l;
        for (const char *a : kAbschnitte)
            l << QString::fromUtf8(a);
        return l;
    }();
    return liste;
}

QString NotizdateiStandard()
{
    // The folder is the table's default of "Notizdatei".
    return optionVorgabe(QStringLiteral("Notizdatei")) + QString::fromLatin1(kProdukt) + QStringLiteral(" Notizen.rft");
}

QString Notizdatei(const SettingsStore &store)
{
    const QString schluessel = QStringLiteral("Notizdatei");
    // A stored value wins over the standard name, even when it is empty. The raw store is read
    // instead of optionLesen, whose default would be the folder alone.
    return store.contains(optionen(), schluessel) ? store.read(optionen(), schluessel) : NotizdateiStandard();
}

} // namespace km
