/*
 * Checks a maker web page for newer versions, and offers, downloads and shows update packages.
 * versionPruefen fetches the page into a temp file, falls back to the old copy when the new text
 * is empty, and evaluates it with UpdateSeiteAuswerten. It then stores the version difference and
 * the check time as options. angebot uses that stored difference to ask the user, reuse or fetch
 * the package, check it against the checksum taken from the page file, and show it in the file
 * manager. Menu handlers and two frame signals drive these steps, and updateStarten and vonHand
 * can close the main window afterwards.
 */
#include "accessories/ui/updatecontroller.h"

#include "accessories/updateablauf.h"
#include "accessories/updatebefehle.h"
#include "accessories/updatepaket.h"
#include "accessories/updateseite.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/textformat.h"
#include "base/uhr.h"
#include "documents/anzeige.h"
#include "platform/herunterladen.h"
#include "platform/onlinestatus.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

namespace km {

namespace {

QString produkt() { return QString::fromLatin1(kProdukt); }

// store() is non-const, so the const frame is cast in order to read an option by name.
QString option(const Rahmen &r, const char *schluessel)
{
    return optionLesen(const_cast<Rahmen &>(r).store(), QString::fromUtf8(schluessel));
}

// A file that cannot be opened reads as empty text, which callers treat as no page.
QString dateiLesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return TextDekodieren(f.readAll());
}

} // namespace

UpdateController::UpdateController(Rahmen &rahmen) : QObject(rahmen.fenster()), m_r(rahmen)
{
    setObjectName(QStringLiteral("UpdateController"));
    Befehlstabelle &t = m_r.befehle();
    // Rows are registered with their handlers. Labels and check state are then set as lambdas that
    // read the options each time, and the menus are rebuilt so the new rows appear.
    t.registriere(UpdateBefehle(paketName()), {{ids::mnuUpdateSeite, [this] { updateSeite(); }},
                                               {ids::mnuUpdateAutomatisch, [this] { automatischUmschalten(); }},
                                               {ids::mnuUpdatePaket, [this] { vonHand(); }}});
    t.setzeHandler(ids::mnuHerstellerSeite, [this] { herstellerSeite(); });
    t.setzeBeschriftung(ids::mnuHerstellerSeite, [this] { return option(m_r, "HerstellerSeite") + QStringLiteral("   Neue Versionen"); });
    // The item shows as checked when the option reads as a non-zero number.
    t.setzeMarkiert(ids::mnuUpdateAutomatisch, [this] { return optionZahl(m_r.store(), QStringLiteral("automUpdatedateiladen")) != 0; });
    t.setzeBeschriftung(ids::mnuUpdatePaket, [this] {
        return QStringLiteral("Update: ") + paketName() + QStringLiteral("...   Diff.=") + option(m_r, "NeuesUpdate");
    });
    t.setzeVorhanden(Teil::Update);
    m_r.menuesNeuAufbauen();
    connect(&m_r.signale(), &RahmenSignale::updatePruefungVerlangt, this, [this](bool erzwungen) { versionPruefen(erzwungen); });
    connect(&m_r.signale(), &RahmenSignale::updateStartenVerlangt, this, &UpdateController::updateStarten);
}

QString UpdateController::paketName() const { return UpdatePaketName(produkt()); }
QString UpdateController::seitenDatei() const { return TempOrdner() + QStringLiteral("update_info.htm"); }
QString UpdateController::paketDatei() const { return TempOrdner() + paketName(); }

bool UpdateController::online() const
{
    // When m_online is set it decides instead of the system check.
    return m_online ? m_online() : IstOnline();
}

bool UpdateController::laden(const QString &adresse, const QString &ziel)
{
    // When m_lader is set it replaces the real download.
    if (m_lader)
        return m_lader(adresse, ziel);
    // No address set: nothing to fetch.
    if (adresse.isEmpty())
        return false;
    Herunterladen h;
    // A local event loop waits for Herunterladen::fertig. The lambda stores the result and quits
    // the loop, so the call blocks until the download ends while events are still processed.
    QEventLoop schleife;
    bool ok = false;
    QString meldung;
    connect(&h, &Herunterladen::fertig, &schleife, [&](bool erfolg, const QString &m) {
        ok = erfolg;
        meldung = m;
        schleife.quit();
    });
    // If starting fails, the error is reported and the loop is never entered.
    if (const Ergebnis<> r = h.starten(QUrl(adresse), ziel); !r) {
        m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Update_download")));
        return false;
    }
    schleife.exec();
    if (!ok)
        m_r.Fehlerliste(Fehlerliste::meldung(0, meldung, QStringLiteral("Update_download")));
    return ok;
}

QString UpdateController::pruefsumme() const
{
    return UpdatePaketPruefsumme(dateiLesen(seitenDatei()), produkt());
}

std::optional<qint64> UpdateController::versionPruefen(bool erzwungen)
{
    // Returns nullopt when offline, 0 when the check is not due or the page is unusable, and
    // otherwise the page's version difference.
    if (!online())
        return std::nullopt;
    SettingsStore &s = m_r.store();
    const QDateTime jetzt = m_r.uhr().jetzt();
    if (!UpdatePruefungFaellig(UpdateTageSeitPruefung(optionLesen(s, QStringLiteral("Updateprüfung")), jetzt, erzwungen)))
        return 0;
    // The old page is read before the download overwrites it. The download result is not checked;
    // an empty new page falls back to the old text.
    const QString alt = dateiLesen(seitenDatei());
    laden(option(m_r, "UpdateSeitenAdresse"), seitenDatei());
    QCoreApplication::processEvents();
    QString text = dateiLesen(seitenDatei());
    if (text.isEmpty())
        text = alt;

    UpdateUmgebung u;
    u.produkt = produkt();
    u.laufendeDatei = QCoreApplication::applicationFilePath();
    u.laufendeVersion = QCoreApplication::applicationVersion();
    u.tempOrdner = TempOrdner();
    u.seitenDatei = seitenDatei();
    u.paketName = paketName();
    if (QFileInfo(paketDatei()).isFile())
        u.paketDatum = QFileInfo(paketDatei()).lastModified().date();
    u.jetzt = jetzt;
    u.webseiteSichtbar = m_r.seiteaktuell() == Seite::Web;
    // Installed here: the running program itself, or a program of the maker
    // that stored its path under its own name.
    u.installierteDatei = [this](const QString &name, const QString &) -> QString {
        if (name.compare(produkt(), Qt::CaseInsensitive) == 0)
            return QCoreApplication::applicationFilePath();
        // For any other product name, that program's settings database is opened in a folder named
        // after the product under the generic config location. Its PfadProgramm option is returned
        // only if that file exists.
        SettingsStore andere(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + name
                             + QLatin1Char('/') + name + QStringLiteral(".sqlite"));
        const QString pfad = andere.read(QString::fromLatin1(km::kOptionen), QStringLiteral("PfadProgramm"));
        return QFileInfo(pfad).isFile() ? pfad : QString();
    };
    // Only the running program's version is known; any other path gives an empty version.
    u.dateiVersion = [](const QString &pfad) {
        return pfad == QCoreApplication::applicationFilePath() ? QCoreApplication::applicationVersion() : QString();
    };
    const UpdateAuswertung a = UpdateSeiteAuswerten(text, u);
    if (!a.verwendbar)
        return 0;
    // QSaveFile replaces the page only on commit, so a failed write leaves the old page in place.
    // A CR LF is appended after the text.
    QSaveFile f(seitenDatei());
    if (!f.open(QIODevice::WriteOnly) || f.write(a.text.toUtf8() + "\r\n") < 0 || !f.commit())
        m_r.Fehlerliste(Fehlerliste::meldung(0, f.errorString(), QStringLiteral("Update_VersionsNrprüfen")));
    // The web view loads the page again only on a forced check while the web page is showing.
    if (u.webseiteSichtbar && erzwungen)
        if (WebView *v = m_r.webView())
            v->navigieren(seitenDatei());
    // When there is no difference, an empty option is stored.
    optionSchreiben(s, QStringLiteral("NeuesUpdate"), a.differenz ? QString::number(*a.differenz) : QString());
    optionSchreiben(s, QStringLiteral("Updateprüfung"), ZeitSpeichertext(jetzt));
    emit m_r.signale().updateGeprueft();
    return a.differenz;
}

void UpdateController::paketZeigen(const QString &paket)
{
    // The offer date is set to -1 before the package is shown in the file manager.
    optionSchreiben(m_r.store(), QStringLiteral("UpdateAngebotDatum"), QStringLiteral("-1"));
    m_r.fenster()->setWindowTitle(produkt() + QStringLiteral(" - Update-Installation starten..."));
    if (const Ergebnis<> r = m_r.shell().imDateimanagerZeigen(paket); !r)
        m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Update_Programmdatei")));
}

// Returns 0 when the package was shown, nothing newer exists, or the user chose to look by hand.
// Returns 2 when offline, cancelled, or the package is missing or broken. ende restores the window
// title and hides the progress on every exit.
int UpdateController::angebot()
{
    const QString titel = m_r.fenster()->windowTitle();
    const QString paket = paketDatei();
    int ergebnis = 0;
    const auto ende = [&](int e) {
        m_r.fenster()->setWindowTitle(titel);
        m_r.fortschrittVerbergen();
        return e;
    };
    const bool istOnline = online();
    // Offline, a package already in the temp folder can still be offered, but it is shown only
    // when its checksum matches.
    if (!istOnline && QFileInfo(paket).isFile()) {
        if (m_r.dialoge().frage(UpdatePaketGefundenFrage()) == Antwort::OK) {
            if (UpdatePaketPruefen(paket, pruefsumme()) == Paketpruefung::Stimmt) {
                paketZeigen(paket);
                return ende(0);
            }
            m_r.dialoge().frage(UpdatePruefsummeFehler(produkt(), paketName()));
        }
    }
    if (!istOnline)
        return ende(2);
    // The difference comes from the last versionPruefen; 0 means there is nothing to offer.
    const qint64 diff = optionZahl(m_r.store(), QStringLiteral("NeuesUpdate"));
    if (diff == 0)
        return ende(0);
    const QString adresse = option(m_r, "UpdatePaketOrdner") + paketName();
    const Antwort a = m_r.dialoge().frage(UpdateAngebotFrage(produkt(), diff, adresse, paketName(), QFileInfo(paket).isFile()));
    // Both Abbrechen and Nein record the offer time. Nein then shows the package if it exists,
    // else the temp folder, else the documents folder.
    if (a == Antwort::Abbrechen || a == Antwort::Nein) {
        optionSchreiben(m_r.store(), QStringLiteral("UpdateAngebotDatum"), ZeitSpeichertext(m_r.uhr().jetzt()));
        if (a == Antwort::Abbrechen)
            return ende(2);
        const Ergebnis<> r = QFileInfo(paket).isFile() ? m_r.shell().imDateimanagerZeigen(paket)
                             : QFileInfo(TempOrdner()).isDir() ? m_r.shell().imDateimanagerZeigen(TempOrdner())
                                                               : m_r.shell().imDateimanagerZeigen(Dokumentenordner());
        if (!r)
            m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Update_Programmdatei")));
        return ende(0);
    }
    m_r.Fortschrittsanzeige(10);
    if (m_r.statusleiste())
        m_r.statusleiste()->showMessage(UpdateVorbereitetHinweis().simplified());
    QCoreApplication::processEvents();
    const QString summe = pruefsumme();
    // A package kept from before is reused only when young and intact.
    std::optional<QDate> datum;
    if (QFileInfo(paket).isFile())
        datum = QFileInfo(paket).lastModified().date();
    // The || means the checksum is tested only for a package young enough to reuse. A package that
    // is too old, or fails the checksum, is deleted and fetched again.
    if (!UpdatePaketWiederverwenden(datum, m_r.uhr().jetzt().date())
        || UpdatePaketPruefen(paket, summe) != Paketpruefung::Stimmt) {
        m_r.fenster()->setWindowTitle(produkt() + QStringLiteral(" - Updatedatei wird geladen. Bitte warten..."));
        if (m_r.statusleiste())
            m_r.statusleiste()->showMessage(UpdateLaedtHinweis(option(m_r, "HerstellerSeite"), paketName()).simplified());
        QCoreApplication::processEvents();
        QFile::remove(paket);
        m_r.Fortschrittsanzeige(20);
        laden(adresse, paket);
        m_r.Fortschrittsanzeige(70);
        const Paketpruefung p = UpdatePaketPruefen(paket, summe);
        // Only a failed check that deleted or could not delete the file aborts here; other results
        // go on to the existence test below.
        if (p == Paketpruefung::Geloescht || p == Paketpruefung::NichtGeloescht) {
            m_r.dialoge().frage(UpdatePruefsummeFehler(produkt(), paketName()));
            return ende(2);
        }
    }
    // A download that left no file ends here with 2.
    if (!QFileInfo(paket).isFile()) {
        m_r.dialoge().frage(UpdateDownloadFehler(produkt()));
        return ende(2);
    }
    paketZeigen(paket);
    ergebnis = 0;
    return ende(ergebnis);
}

void UpdateController::updateStarten()
{
    if (m_r.dialoge().frage(UpdateStartenFrage(produkt(), option(m_r, "HerstellerSeite"))) != Antwort::OK)
        return;
    const QString text = QStringLiteral("...Update laden und ") + produkt() + QStringLiteral(" beenden. Bitte warten...");
    m_r.fenster()->setWindowTitle(text);
    if (m_r.statusleiste())
        m_r.statusleiste()->showMessage(text);
    m_r.Fortschrittsanzeige(10);
    // The check is forced. Both nullopt and 0 count as no newer version, and the dialog shows the
    // number only when there is one.
    const std::optional<qint64> d = versionPruefen(true);
    if (d.value_or(0) == 0) {
        m_r.dialoge().frage(UpdateKeineNeuere(d ? QString::number(*d) : QString()));
        m_r.fortschrittVerbergen();
        return;
    }
    m_r.Fortschrittsanzeige(50);
    // setUpdateFragen(1) is set before the offer; any result other than 2 closes the main window.
    m_r.setUpdateFragen(1);
    if (angebot() != 2)
        m_r.fenster()->close();
}

void UpdateController::updateSeite()
{
    // Away from the web page the user is asked: Abbrechen stops, Ja switches to the web page, Nein
    // keeps the current page and still checks.
    if (m_r.seiteaktuell() != Seite::Web) {
        const Antwort a = m_r.dialoge().frage(UpdateSeiteFrage());
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja)
            m_r.Umschalten(Seite::Web);
    }
    versionPruefen(true);
    // updateGeprueft is emitted here even when versionPruefen returned early.
    emit m_r.signale().updateGeprueft();
}

void UpdateController::herstellerSeite()
{
    const QString seite = option(m_r, "HerstellerSeite");
    const Antwort a = m_r.dialoge().frage(UpdateHerstellerFrage(seite));
    // Ja opens the page through the shell. Nein switches to the web page and runs a forced check.
    // Any other answer does nothing.
    if (a == Antwort::Ja) {
        if (const Ergebnis<> r = m_r.shell().oeffnen(seite); !r)
            m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Internetseite")));
        return;
    }
    if (a != Antwort::Nein)
        return;
    if (m_r.seiteaktuell() != Seite::Web)
        m_r.Umschalten(Seite::Web);
    versionPruefen(true);
    emit m_r.signale().updateGeprueft();
}

void UpdateController::automatischUmschalten()
{
    const bool an = optionZahl(m_r.store(), QStringLiteral("automUpdatedateiladen")) != 0;
    const Antwort a = m_r.dialoge().frage(
        UpdateAutomatischFrage(produkt(), an, QCoreApplication::applicationVersion(), paketName()));
    // Ja stores 1, Nein stores 0, and any other answer leaves the option as it was.
    if (a == Antwort::Ja)
        optionSchreiben(m_r.store(), QStringLiteral("automUpdatedateiladen"), QStringLiteral("1"));
    else if (a == Antwort::Nein)
        optionSchreiben(m_r.store(), QStringLiteral("automUpdatedateiladen"), QStringLiteral("0"));
}

void UpdateController::vonHand()
{
    const Frage f = UpdateVonHandFrage(produkt(), QCoreApplication::applicationFilePath(), QCoreApplication::applicationVersion(),
                                       paketName(), m_r.uhr().jetzt().date().year());
    if (m_r.dialoge().frage(f) != Antwort::OK)
        return;
    // Both actions run, opening the package address and showing the documents folder, and each
    // failure is reported on its own before the main window closes.
    for (const Ergebnis<> &r : {m_r.shell().oeffnen(option(m_r, "UpdatePaketOrdner") + paketName()),
                                m_r.shell().imDateimanagerZeigen(Dokumentenordner())})
        if (!r)
            m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Update_Programmdatei")));
    m_r.setUpdateFragen(1);
    m_r.fenster()->close();
}

} // namespace km
