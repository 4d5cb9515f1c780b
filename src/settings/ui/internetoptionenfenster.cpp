/*
 * A dialog with one row per IoZeile: a field, an action button and an "Öffnen..." link. Non-cache
 * rows also get "A" and "Z" buttons that fill the field from the address line or the clipboard.
 * laden fills each field from the store and records the loaded text in the "geladen" property, and
 * feldGeaendert and wiederherstellen compare against it. The row button saves an address row
 * through IoSpeichern or deletes a cache folder. The links are handled in eventFilter, and each
 * opens a file or folder through the shell, falling back to the file manager.
 */
#include "settings/ui/internetoptionenfenster.h"

#include "app/kleinbefehle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "documents/anzeige.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace km {

namespace {

const QColor kHellrot(255, 192, 192);    // 12632319: edited, differs from the loaded text
const QColor kHellgruen(192, 255, 192);  // &HC0FFC0: after a row button

// Sets only Base, the background of a line edit.
void hintergrund(QLineEdit *f, const QColor &farbe)
{
    QPalette p = f->palette();
    p.setColor(QPalette::Base, farbe);
    f->setPalette(p);
}

// Each row's int value is its index into the field, button and link arrays and gives its grid row
// 2*i, with its link on 2*i+1. For example, value 2 takes grid rows 4 and 5.
constexpr IoZeile kZeilen[] = {IoZeile::BrowserStartseite, IoZeile::Startseite, IoZeile::Suchseite, IoZeile::Cache,
                               IoZeile::BrowserCache};

bool istCache(IoZeile z) { return z == IoZeile::Cache || z == IoZeile::BrowserCache; }

QLabel *neuerLink(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setCursor(Qt::PointingHandCursor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    return l;
}

} // namespace

QString InternetoptionenFenster::browserCacheOrdner()
{
    return WebView::cacheOrdner();
}

InternetoptionenFenster::InternetoptionenFenster(Rahmen &rahmen) : QDialog(rahmen.fenster()), m_r(rahmen)
{
    setObjectName(QStringLiteral("IO"));
    setWindowTitle(QStringLiteral("Internetoptionen - ") + QString::fromLatin1(kProdukt));
    setWindowIcon(rahmen.fenster()->windowIcon());
    setPalette(rahmen.fenster()->palette());
    auto *spalte = new QVBoxLayout(this);
    auto *raster = new QGridLayout;
    for (IoZeile z : kZeilen) {
        const int i = int(z);
        auto *beschriftung = new QLabel(IoBeschriftung(z), this);
        raster->addWidget(beschriftung, 2 * i, 0);
        // Cache rows are read-only, have no A or Z buttons, and their action button reads "..."
        // instead of "&OK".
        if (!istCache(z)) {
            auto *adresse = new QPushButton(QStringLiteral("A"), this);
            adresse->setObjectName(QStringLiteral("Adresse_%1").arg(i));
            adresse->setToolTip(QStringLiteral("Text der Adresszeile einfügen"));
            auto *ablage = new QPushButton(QStringLiteral("Z"), this);
            ablage->setObjectName(QStringLiteral("Ablage_%1").arg(i));
            ablage->setToolTip(QStringLiteral("Text der Zwischenablage einfügen"));
            for (QPushButton *k : {adresse, ablage})
                k->setFixedWidth(24);
            connect(adresse, &QPushButton::clicked, this, [this, z] {
                // Without an input field in the frame, the text stays as it was, but feldGeaendert
                // still runs.
                if (const QLineEdit *a = m_r.Eingabefeld())
                    m_feld[int(z)]->setText(a->text());
                feldGeaendert(z);
            });
            connect(ablage, &QPushButton::clicked, this, [this, z] {
                m_feld[int(z)]->setText(QApplication::clipboard()->text());
                feldGeaendert(z);
            });
            raster->addWidget(adresse, 2 * i, 1);
            raster->addWidget(ablage, 2 * i, 2);
        }
        m_feld[i] = new QLineEdit(this);
        m_feld[i]->setObjectName(QStringLiteral("Text_%1").arg(i));
        m_feld[i]->setMinimumWidth(380);
        m_feld[i]->setReadOnly(istCache(z));
        connect(m_feld[i], &QLineEdit::textEdited, this, [this, z] { feldGeaendert(z); });
        raster->addWidget(m_feld[i], 2 * i, 3);
        m_knopf[i] = new QPushButton(istCache(z) ? QStringLiteral("...") : QStringLiteral("&OK"), this);
        m_knopf[i]->setObjectName(QStringLiteral("Knopf_%1").arg(i));
        connect(m_knopf[i], &QPushButton::clicked, this, [this, z] { zeilenKnopfKlick(z); });
        raster->addWidget(m_knopf[i], 2 * i, 4);
        m_link[i] = neuerLink(QStringLiteral("Öffnen..."), this);
        m_link[i]->setObjectName(QStringLiteral("Link_%1").arg(i));
        m_link[i]->installEventFilter(this);
        raster->addWidget(m_link[i], 2 * i + 1, 3);
    }
    spalte->addLayout(raster);

    auto *links = new QHBoxLayout;
    auto *cookies = neuerLink(QStringLiteral("Cookies-Ordner..."), this);
    cookies->setObjectName(QStringLiteral("LinkCookies"));
    auto *speicher = neuerLink(QStringLiteral("Ordner öffnen...    (Registrierungen, regedit)"), this);
    speicher->setObjectName(QStringLiteral("LinkRegedit"));
    for (QLabel *l : {cookies, speicher}) {
        l->installEventFilter(this);
        links->addWidget(l);
    }
    links->addStretch(1);
    m_wieder = new QPushButton(QStringLiteral("Wiederherstellen"), this);
    m_wieder->setObjectName(QStringLiteral("Wiederherstellen"));
    m_wieder->setToolTip(QStringLiteral("Geänderte Felder zurücksetzen"));
    connect(m_wieder, &QPushButton::clicked, this, [this] { wiederherstellen(); });
    links->addWidget(m_wieder);
    spalte->addLayout(links);

    auto *reihe = new QHBoxLayout;
    auto *optionen = new QPushButton(QStringLiteral("IE-Internetoptionen: Startseite, Sicherheit, Cache, Loeschen..."), this);
    connect(optionen, &QPushButton::clicked, this, [this] { internetoptionen(); });
    auto *bereinigen = new QPushButton(QStringLiteral("Festplatte bereinigen..."), this);
    bereinigen->setObjectName(QStringLiteral("Bereinigen"));
    connect(bereinigen, &QPushButton::clicked, this, [this] {
        // The desktop's disk usage view of the program's drive.
        if (const Ergebnis<> e = m_r.shell().oeffnen(QDir::rootPath()); !e)
            m_r.Fehlerliste(e.fehler().text);
    });
    auto *einstellungen = new QPushButton(QStringLiteral("Einstellungen"), this);
    connect(einstellungen, &QPushButton::clicked, this, [this, einstellungen] {
        if (QMenu *m = m_r.menue(QStringLiteral("mnuEinstellungen")))
            m->popup(einstellungen->mapToGlobal(QPoint(0, einstellungen->height())));
    });
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::close);
    for (QPushButton *k : {optionen, bereinigen, einstellungen, abbrechen})
        reihe->addWidget(k);
    spalte->addLayout(reihe);
}

void InternetoptionenFenster::laden()
{
    // The application's tooltip background serves as the colour of an unchanged field.
    const QPalette tip = QApplication::palette();
    for (IoZeile z : kZeilen) {
        QLineEdit *f = m_feld[int(z)];
        f->setText(IoWert(m_r.store(), z, TempOrdner(), browserCacheOrdner()));
        // The cursor goes to the end, so the end of a long path stays visible.
        f->setCursorPosition(f->text().size());
        f->setProperty("geladen", f->text());
        f->setToolTip(f->text());
        hintergrund(f, tip.color(QPalette::ToolTipBase));
        groesseZeigen(z);
    }
    // Restore stays disabled until some field differs from its loaded text.
    m_wieder->setEnabled(false);
}

void InternetoptionenFenster::groesseZeigen(IoZeile z)
{
    if (!istCache(z))
        return;
    // Only cache rows show the folder size after the link text.
    m_link[int(z)]->setText(QStringLiteral("Öffnen...") + QStringLiteral("  Größe: ") + OrdnerGroesseText(m_feld[int(z)]->text()));
}

void InternetoptionenFenster::feldGeaendert(IoZeile z)
{
    QLineEdit *f = m_feld[int(z)];
    // A field that differs from its loaded text turns light red and enables restore. A match only
    // resets the colour: restore stays enabled until wiederherstellen.
    const bool anders = f->text() != f->property("geladen").toString();
    hintergrund(f, anders ? kHellrot : QApplication::palette().color(QPalette::ToolTipBase));
    if (anders)
        m_wieder->setEnabled(true);
}

void InternetoptionenFenster::wiederherstellen()
{
    for (IoZeile z : kZeilen) {
        QLineEdit *f = m_feld[int(z)];
        // Only fields that differ are reset. feldGeaendert then gives each of them the unchanged
        // colour again.
        if (f->text() != f->property("geladen").toString()) {
            f->setText(f->property("geladen").toString());
            feldGeaendert(z);
        }
    }
    m_wieder->setEnabled(false);
}

void InternetoptionenFenster::zeilenKnopfKlick(IoZeile z)
{
    QLineEdit *f = m_feld[int(z)];
    if (istCache(z)) {
        cacheLoeschen(z);
    } else {
        // IoSpeichern returns the text that was actually stored, which can differ from the typed
        // one. The start-page hint is told whether they match. Field, baseline and tooltip then
        // take the stored text, so the row no longer counts as changed.
        const QString gespeichert = IoSpeichern(m_r.store(), z, f->text());
        if (z == IoZeile::BrowserStartseite)
            m_r.dialoge().frage(IoStartseiteHinweis(f->text(), gespeichert == f->text()));
        f->setText(gespeichert);
        f->setProperty("geladen", gespeichert);
        f->setToolTip(gespeichert);
    }
    // The field turns light green after either path, even when cacheLoeschen returned early.
    hintergrund(f, kHellgruen);
}

void InternetoptionenFenster::cacheLoeschen(IoZeile z)
{
    QLineEdit *f = m_feld[int(z)];
    const QString ordner = f->text();
    // An empty folder field does nothing.
    if (ordner.isEmpty())
        return;
    const Antwort a = m_r.dialoge().frage(CacheLoeschenFrage(z, ordner, OrdnerGroesseText(ordner)));
    // Nein opens the folder instead of deleting it; any answer other than Ja or Nein cancels.
    if (a == Antwort::Nein) {
        oeffnen(ordner);
        return;
    }
    if (a != Antwort::Ja)
        return;
    const Ergebnis<> e = CacheOrdnerLoeschen(ordner, TempOrdner(), browserCacheOrdner());
    if (!e)
        m_r.Fehlerliste(e.fehler().text);
    // On failure the error goes to the list and a hint is shown. On success the Cache row shows
    // TempOrdner() again and the other row keeps its folder.
    if (!e) {
        m_r.dialoge().frage(CacheNichtGeloeschtHinweis(ordner));
    } else {
        // The work folder is created anew at once; the web cache when the engine needs it.
        f->setText(z == IoZeile::Cache ? TempOrdner() : ordner);
    }
    // The link turns red after each deletion attempt, and the size texts of both cache rows are
    // recomputed.
    QPalette p = m_link[int(z)]->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_link[int(z)]->setPalette(p);
    groesseZeigen(IoZeile::Cache);
    groesseZeigen(IoZeile::BrowserCache);
}

void InternetoptionenFenster::oeffnen(const QString &text)
{
    if (text.isEmpty())
        return;
    QString ziel = text;
    // A directory gets a trailing slash before it is opened. If opening fails, the file manager
    // shows the text as given.
    if (QFileInfo(ziel).isDir() && !ziel.endsWith(QLatin1Char('/')))
        ziel += QLatin1Char('/');
    if (m_r.shell().oeffnen(ziel))
        return;
    if (const Ergebnis<> e = m_r.shell().imDateimanagerZeigen(text); !e)
        m_r.Fehlerliste(e.fehler().text);
}

void InternetoptionenFenster::linkKlick(IoZeile z)
{
    oeffnen(m_feld[int(z)]->text());
}

void InternetoptionenFenster::internetoptionen()
{
    // Starts the first program found among the candidates. If none is found or it fails to start,
    // an error hint is shown.
    const QString programm = Shell::erstesProgramm(systemprogrammKandidaten(QStringLiteral("inetcpl")));
    if (programm.isEmpty() || !m_r.shell().starten(programm, {}))
        m_r.dialoge().frage(InternetoptionenFehler());
}

bool InternetoptionenFenster::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        // Row links are matched by pointer; the cookies link and the store link are matched by
        // object name.
        for (IoZeile z : kZeilen)
            if (o == m_link[int(z)]) {
                linkKlick(z);
                return true;
            }
        if (o->objectName() == QLatin1String("LinkCookies")) {
            oeffnen(WebView::speicherOrdner());
            return true;
        }
        if (o->objectName() == QLatin1String("LinkRegedit")) {
            // The settings store's folder stands in for the registry editor.
            oeffnen(QFileInfo(m_r.store().file()).absolutePath());
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

} // namespace km
