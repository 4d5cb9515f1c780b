// km3 album ORDNER / km3 slideshow ORDNER: the album and slide-show pages
// of a folder, as the album window saves them - every picture of the folder
// in name order, the pages into the folder unless --out names another one.

#include "km3.h"

#include "album/albumfilter.h"
#include "album/albumlauf.h"
#include "album/bilderordner.h"
#include "album/diaschaulauf.h"
#include "album/seitennamen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Questions are answered as a user who started the command would: go on.
// Messages go to stderr. Existing pages are checked before the run.
class Km3Dialoge : public km::Dialoge
{
public:
    // A question whose only button is OK is a message: its lines are joined with newlines and
    // printed to stderr. Yes/no and yes/no/cancel questions get Ja. Any other set of buttons gets
    // OK.
    km::Antwort frage(const km::Frage &f) override
    {
        if (f.knoepfe == km::Knoepfe::OK) {
            km3::err() << f.zeilen.join(QLatin1Char('\n')) << Qt::endl;
            return km::Antwort::OK;
        }
        return f.knoepfe == km::Knoepfe::JaNein || f.knoepfe == km::Knoepfe::JaNeinAbbrechen ? km::Antwort::Ja : km::Antwort::OK;
    }
    // Text input is declined (false), and the file and folder choosers return an empty string. So
    // no step of a run can get such an input from the user.
    bool eingabe(const QString &, const QString &, QString &) override { return false; }
    QString datei(const km::DateiFrage &) override { return {}; }
    QString ordner(const QString &, const QString &) override { return {}; }
};

// Holds the options that both commands share. lesen fills it from the arguments, and vorbereiten
// then turns ordner and aus into absolute paths that end in '/'.
struct Gemeinsam
{
    QString ordner;
    QString aus;
    // Without --filter, the picture list is read with the filter that km::AlbumAlleBilder returns.
    QString filter = km::AlbumAlleBilder();
    QString titel;
    // Tells an explicit --title, even an empty one, apart from no --title at all. Only album looks
    // at it, and builds its own title when it is false.
    bool titelGesetzt = false;
    // Set by --overwrite. vorhandenPruefen then skips its check for existing pages.
    bool ueberschreiben = false;
};

// An option of one command: how many values it took (0 or 1), -1 when unknown.
using EigeneOption = std::function<int(const QString &, const QString *)>;

// Reads the options both commands share; the others go to `eigene`.
// Returns false on a usage error.
bool lesen(const QStringList &args, Gemeinsam &g, const EigeneOption &eigene)
{
    // Value options take the next argument even if it starts with "--". For example, "--out
    // --overwrite" makes "--overwrite" the output folder.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // Points to the following argument, or is null for the last one. The command's own handler
        // gets the same pointer.
        const QString *wert = i + 1 < args.size() ? &args.at(i + 1) : nullptr;
        // A value option given as the last argument has no value. It falls through to the "--"
        // branch, where both commands' handlers see a null value and return -1.
        if (a == QLatin1String("--out") && wert) {
            g.aus = *wert;
            ++i;
        } else if (a == QLatin1String("--title") && wert) {
            g.titel = *wert;
            g.titelGesetzt = true;
            ++i;
        } else if (a == QLatin1String("--filter") && wert) {
            g.filter = *wert;
            ++i;
        } else if (a == QLatin1String("--overwrite")) {
            g.ueberschreiben = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            // The handler returns how many arguments it used: 0 for a switch, 1 for a value, -1
            // for an unknown option or a missing value. Adding that count to i skips the consumed
            // value.
            const int werte = eigene(a, wert);
            if (werte < 0)
                return false;
            i += werte;
        } else if (g.ordner.isEmpty()) {
            g.ordner = a;
        } else {
            return false;
        }
    }
    // A run without a folder argument is also a usage error.
    return !g.ordner.isEmpty();
}

// Returns the absolute path with a trailing '/', so callers can append file names directly. For
// example, "pics" in the working folder /home/a becomes "/home/a/pics/".
QString mitSchraegstrich(const QString &ordner)
{
    const QString o = QFileInfo(ordner).absoluteFilePath();
    return o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/');
}

// Folder check, output folder and the picture list; "" or the message.
QString vorbereiten(Gemeinsam &g, km::Bilderordner &bilder)
{
    // Existence is checked on the path exactly as given, before it is made absolute.
    if (!QFileInfo(g.ordner).isDir())
        return QStringLiteral("Ordner nicht gefunden: ") + g.ordner;
    g.ordner = mitSchraegstrich(g.ordner);
    // Without --out the pages go into the picture folder itself.
    g.aus = g.aus.isEmpty() ? g.ordner : mitSchraegstrich(g.aus);
    // mkpath also creates missing parent folders. The output folder is therefore created before
    // the pictures are listed, even when that list then turns out empty.
    if (!QDir().mkpath(g.aus))
        return QStringLiteral("Ordner kann nicht angelegt werden: ") + g.aus;
    bilder = km::BilderordnerLesen(g.ordner, g.filter);
    // A folder that exists but cannot be read is reported separately from one that holds no
    // matching pictures.
    if (!bilder.lesbar)
        return QStringLiteral("Ordner kann nicht gelesen werden: ") + g.ordner;
    if (bilder.zeilen.isEmpty())
        return QStringLiteral("Leer oder keine Auswahl: keine Bilder im Ordner ") + g.ordner;
    return {};
}

// Without --overwrite existing pages stop the command before anything is written.
QString vorhandenPruefen(const QStringList &seiten, bool ueberschreiben)
{
    // With --overwrite nothing is checked, and the save step may replace existing pages.
    if (ueberschreiben)
        return {};
    qsizetype n = 0;
    for (const QString &s : seiten)
        if (QFileInfo::exists(s))
            ++n;
    // From here on n is at least 1, so seiten is not empty and first() is valid.
    if (n == 0)
        return {};
    // For example, 2 existing pages out of 5 give "2 von 5 Seiten schon vorhanden, z. B. "
    // followed by the first page of the list.
    return QString::number(n) + QStringLiteral(" von ") + QString::number(seiten.size())
           + QStringLiteral(" Seiten schon vorhanden, z. B. ") + seiten.first() + QStringLiteral(" (--overwrite überschreibt)");
}

int album(const QStringList &args)
{
    Gemeinsam g;
    km::AlbumAuftrag a;
    // Set by the option handler when it checks a value. lesen itself only reports unknown options
    // and missing values, so this flag catches bad values.
    bool ok = true;
    const bool gelesen = lesen(args, g, [&](const QString &opt, const QString *wert) {
        // Both album options need a value, so a missing one is a usage error.
        if (!wert)
            return -1;
        if (opt == QLatin1String("--per-page")) {
            bool zahl = false;
            const int n = wert->toInt(&zahl);
            // Accepts whole numbers from 1 to 100000. For text that is no number, toInt yields 0
            // and zahl stays false.
            ok = zahl && n >= 1 && n <= 100000;
            a.einstellungen.proSeite = n;
        } else if (opt == QLatin1String("--frame")) {
            // Accepts "x", "FxF", or width x height with 1 to 5 digits each, such as "640x480".
            // Being static, the pattern is compiled only once.
            static const QRegularExpression rahmen(QStringLiteral("^(x|FxF|\\d{1,5}x\\d{1,5})$"));
            ok = rahmen.match(*wert).hasMatch();
            a.einstellungen.rahmen = *wert;
        } else {
            return -1;
        }
        return 1;
    });
    if (!gelesen || !ok)
        return km3::usage("album");
    km::Bilderordner bilder;
    const QString fehler = vorbereiten(g, bilder);
    if (!fehler.isEmpty())
        return km3::fail(fehler);
    // One clock serves both the default title's year and the save step.
    km::Uhr uhr;
    a.ordner = g.ordner;
    a.seitenOrdner = g.aus;
    a.basis = km::AlbumStandardname();
    a.zeilen = bilder.zeilen;
    // Without --title the title is kProdukt, then " - Album ", then the current year taken from
    // uhr.
    a.titel = g.titelGesetzt ? g.titel
                             : QString::fromLatin1(km::kProdukt) + QStringLiteral(" - Album ") + QString::number(uhr.jetzt().date().year());
    // The page names are derived from the filled-in job a, so every field they may depend on is
    // set above first.
    const QString vorhanden = vorhandenPruefen(km::AlbumSeitendateien(a), g.ueberschreiben);
    if (!vorhanden.isEmpty())
        return km3::fail(vorhanden);
    Km3Dialoge dialoge;
    const km::AlbumErgebnis e = km::speichernunterAlbumDia(a, dialoge, uhr);
    if (!e.fehler.isEmpty())
        return km3::fail(e.fehler);
    // A run that reports no error but names no first page still counts as a failure.
    if (e.ersteSeite.isEmpty())
        return km3::fail(QStringLiteral("Keine Albumseite geschrieben."));
    // For example, "3 Albumseiten mit 25 Bildern: " followed by the first page. The singular forms
    // are used for a count of 1.
    km3::out() << e.geschrieben << (e.geschrieben == 1 ? " Albumseite" : " Albumseiten") << " mit " << a.zeilen.size()
               << (a.zeilen.size() == 1 ? " Bild" : " Bildern") << ": " << e.ersteSeite << '\n';
    return km3::Ok;
}

int slideshow(const QStringList &args)
{
    Gemeinsam g;
    km::DiaschauAuftrag a;
    km::DiaschauFelder &f = a.felder;
    bool ok = true;
    const bool gelesen = lesen(args, g, [&](const QString &opt, const QString *wert) {
        // Maps the four switches to their fields. Switches take no value, so the handler returns 0
        // for them.
        bool *schalter = opt == QLatin1String("--loop")        ? &f.endlos
                         : opt == QLatin1String("--random")    ? &f.zufall
                         : opt == QLatin1String("--no-soft")   ? &f.weich
                         : opt == QLatin1String("--no-credit") ? &f.programmzeile
                                                               : nullptr;
        if (schalter) {
            *schalter = !opt.startsWith(QLatin1String("--no-"));
            return 0;
        }
        if (!wert)
            return -1;
        if (opt == QLatin1String("--name")) {
            f.ersteSeite = *wert;
            // The name must be a bare file name without '/', with an extension that
            // DiaschauNameZerlegen finds, such as "diaschau001.htm".
            ok = !wert->contains(QLatin1Char('/')) && !km::DiaschauNameZerlegen(*wert).endung.isEmpty();
        } else if (opt == QLatin1String("--seconds")) {
            bool zahl = false;
            // Accepts any number of at least 0, including fractions. The text itself is stored,
            // not the parsed number.
            ok = wert->toDouble(&zahl) >= 0 && zahl;
            f.sekunden = *wert;
        } else if (opt == QLatin1String("--subtitle"))
            f.untertitel = *wert;
        else if (opt == QLatin1String("--target"))
            f.ziel = *wert;
        else
            return -1;
        return 1;
    });
    if (!gelesen || !ok)
        return km3::usage("slideshow");
    km::Bilderordner bilder;
    const QString fehler = vorbereiten(g, bilder);
    if (!fehler.isEmpty())
        return km3::fail(fehler);
    // Unlike album, no default title is built here: without --title the field gets an empty
    // string.
    f.titel = g.titel;
    a.ordner = g.ordner;
    a.seitenOrdner = g.aus;
    a.tempOrdner = km::TempOrdner();
    a.zeilen = bilder.zeilen;
    // Runs the slide show in its saving mode, the same as album's save path.
    a.art = km::DiaschauArt::Speichern;
    // Same check for existing pages as album, with the page names derived from the finished job.
    const QString vorhanden = vorhandenPruefen(km::DiaschauSeitendateien(a), g.ueberschreiben);
    if (!vorhanden.isEmpty())
        return km3::fail(vorhanden);
    Km3Dialoge dialoge;
    km::Uhr uhr;
    const km::DiaschauErgebnis e = km::DiaschauErstellen(a, dialoge, uhr);
    if (!e.fehler.isEmpty())
        return km3::fail(e.fehler);
    if (e.ersteSeite.isEmpty())
        return km3::fail(QStringLiteral("Keine Diaschau-Seite geschrieben."));
    km3::out() << e.geschrieben << (e.geschrieben == 1 ? " Diaschau-Seite" : " Diaschau-Seiten") << ": " << e.ersteSeite << '\n';
    return km3::Ok;
}

// Registers the command with its name, usage line, description and handler.
const km3::Register kAlbum({"album", "ORDNER [--per-page N] [--frame WxH|x|FxF] [--title T] [--filter F] [--out DIR] [--overwrite]",
                            "Albumseiten der Bilder eines Ordners schreiben (wie \"Speichern...\" im Album-Fenster)", album});
const km3::Register kDiaschau({"slideshow",
                               "ORDNER [--name diaschau001.htm] [--seconds N] [--title T] [--subtitle T] [--target index.htm] "
                               "[--loop] [--no-soft] [--random] [--no-credit] [--filter F] [--out DIR] [--overwrite]",
                               "Diaschau-Seiten der Bilder eines Ordners schreiben (eine Seite je Bild)", slideshow});

} // namespace
