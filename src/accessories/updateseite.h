#pragma once

// The maker's update page: scanned for the program entries
// ("==" name "=" executable "=" version, up to the next "<"), annotated with
// the versions installed on this computer (markers name + "=@" and the
// summary "@@@") and turned into the page shown on the web page.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace km {

struct UpdateUmgebung
{
    QString produkt;               // the running program's name ("Kritzmappe3")
    QString laufendeDatei;         // path of the running executable
    QString laufendeVersion;       // its version ("3.0.0")
    QString tempOrdner;            // the work folder, with a trailing "/"
    QString seitenDatei;           // path of "update_info.htm"
    QString paketName;             // "kritzmappe3_entpacken_.zip"
    std::optional<QDate> paketDatum; // file date of the package in the work folder, if there
    QDateTime jetzt;
    bool webseiteSichtbar = false; // the main window shows its web page
    // The installed executable of a program of the page ("" when it is not
    // installed here) and the version text of an executable.
    std::function<QString(const QString &name, const QString &datei)> installierteDatei;
    std::function<QString(const QString &pfad)> dateiVersion;
};

struct UpdateAuswertung
{
    bool verwendbar = false;        // the page names the product
    QString text;                   // the annotated page
    // The running program's difference value; empty when the page has no
    // comparable entry of this program.
    std::optional<qint64> differenz;
};

// Reads at most this many entries of one page.
inline constexpr int kUpdateHoechstEintraege = 10000;

UpdateAuswertung UpdateSeiteAuswerten(const QString &seite, const UpdateUmgebung &u);

// The package's SHA-256 the page lists in a line "<produkt>=sha256:<64 hex>"
// (lower case), or "" when the page lists none.
QString UpdatePaketPruefsumme(const QString &seite, const QString &produkt);

// The package name: the product name in lower case + "_entpacken_.zip".
QString UpdatePaketName(const QString &produkt);

} // namespace km
