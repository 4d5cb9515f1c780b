/*
 * Classifies what is typed into the web view's address field and renders folder listings as HTML.
 * webZiel tells a blank page, a local file, a local folder and a web address apart.
 * ordnerListeHtml writes a sorted table whose links are file URLs. vorschauFrageNoetig and
 * vorschauFrage decide whether to ask, and what to ask, before a web page with a host is loaded.
 */
#include "platform/webview/webinhalt.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace km {

WebZiel webZiel(const QString &adresse)
{
    WebZiel z;
    const QString a = adresse.trimmed();
    // Empty text and about:blank both give the blank page, with art left at WebZiel's default.
    if (a.isEmpty() || a.compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0) {
        z.url = QUrl(QStringLiteral("about:blank"));
        return z;
    }
    QString lokal;
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl u(a);
        lokal = u.toLocalFile();
        // When QUrl yields no local path, the text after "file:" is percent-decoded and used as
        // the path.
        if (lokal.isEmpty())
            lokal = QUrl::fromPercentEncoding(a.mid(5).toUtf8());
    } else if (a.startsWith(QLatin1Char('/')) || a.startsWith(QLatin1String("~/")) || a.startsWith(QLatin1String("./"))
               || a.startsWith(QLatin1String("../"))) {
        // Only "~/" is expanded; "~user/x" does not match here and goes to fromUserInput below.
        lokal = a.startsWith(QLatin1String("~/")) ? QDir::homePath() + a.mid(1) : a;
    } else {
        // fromUserInput guesses a scheme, e.g. "example.org" becomes an http URL; text it takes
        // for a path comes back as a local file.
        const QUrl u = QUrl::fromUserInput(a);
        if (u.isLocalFile()) {
            lokal = u.toLocalFile();
        } else {
            z.art = WebZiel::Web;
            // An invalid guess keeps the raw text as the URL; any about: address counts as an
            // empty page.
            z.url = u.isValid() ? u : QUrl(a);
            if (z.url.scheme() == QLatin1String("about"))
                z.art = WebZiel::Leer;
            return z;
        }
    }
    // Relative paths are resolved against the working folder, and a path that does not exist
    // counts as a file.
    const QFileInfo info(lokal);
    z.pfad = info.absoluteFilePath();
    z.art = info.isDir() ? WebZiel::Ordner : WebZiel::Datei;
    z.url = QUrl::fromLocalFile(z.pfad);
    return z;
}

namespace {

QString groesseText(qint64 bytes)
{
    QString ziffern = QString::number(bytes);
    // Groups thousands with dots from the right: "1234567" gets a dot at 4, then at 1, giving
    // "1.234.567 Bytes".
    for (int i = int(ziffern.size()) - 3; i > 0; i -= 3)
        ziffern.insert(i, QLatin1Char('.'));
    return ziffern + QStringLiteral(" Bytes");
}

QString link(const QString &pfad, bool ordner)
{
    QUrl u = QUrl::fromLocalFile(pfad);
    // The encoded form percent-escapes unusual characters in file names; folder links get a
    // trailing slash, and the result is HTML-escaped for the href attribute.
    QString s = QString::fromLatin1(u.toEncoded());
    if (ordner && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s.toHtmlEscaped();
}

} // namespace

QString ordnerListeHtml(const QString &ordner)
{
    const QFileInfo info(ordner);
    const QString pfad = info.absoluteFilePath();
    QDir dir(pfad);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n<title>")
        + pfad.toHtmlEscaped()
        + QStringLiteral("</title>\n<style>body{font-family:sans-serif;font-size:10pt;margin:8px}"
                         "table{border-collapse:collapse}td,th{padding:1px 12px 1px 2px;text-align:left}"
                         "td.z{text-align:right}th{border-bottom:1px solid #999}"
                         "a{text-decoration:none}a:hover{text-decoration:underline}</style>\n</head><body>\n<h3>Inhalt von ")
        + pfad.toHtmlEscaped() + QStringLiteral("</h3>\n");
    if (!info.isDir() || !info.isReadable()) {
        html += QStringLiteral("<p>Der Ordner kann nicht gelesen werden.</p>\n</body></html>\n");
        return html;
    }
    // Hidden entries are left out because QDir::Hidden is not requested; System adds special files
    // and broken symlinks.
    const QFileInfoList eintraege = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QFileInfoList ordnerListe, dateien;
    for (const QFileInfo &e : eintraege)
        (e.isDir() ? ordnerListe : dateien) << e;
    // German, case-insensitive and numeric collation, so "Bild2" sorts before "Bild10". Folders
    // and files are sorted separately, so all folders come first.
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    auto sortieren = [&c](QFileInfoList &l) {
        std::sort(l.begin(), l.end(), [&c](const QFileInfo &a, const QFileInfo &b) { return c.compare(a.fileName(), b.fileName()) < 0; });
    };
    sortieren(ordnerListe);
    sortieren(dateien);

    html += QStringLiteral("<table>\n<tr><th>Name</th><th>Größe</th><th>Geändert</th></tr>\n");
    // The root folder gets no parent row.
    if (!dir.isRoot()) {
        QDir oben(pfad);
        oben.cdUp();
        html += QStringLiteral("<tr><td><a href=\"") + link(oben.absolutePath(), true)
            + QStringLiteral("\">[..] Übergeordneter Ordner</a></td><td></td><td></td></tr>\n");
    }
    auto zeile = [&html](const QFileInfo &e, bool istOrdner) {
        // Folder names are shown in brackets with an empty size cell.
        html += QStringLiteral("<tr><td><a href=\"") + link(e.absoluteFilePath(), istOrdner) + QStringLiteral("\">")
            + (istOrdner ? QStringLiteral("[") : QString()) + e.fileName().toHtmlEscaped()
            + (istOrdner ? QStringLiteral("]") : QString()) + QStringLiteral("</a></td><td class=\"z\">")
            + (istOrdner ? QString() : groesseText(e.size())) + QStringLiteral("</td><td>")
            + e.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral("</td></tr>\n");
    };
    for (const QFileInfo &e : std::as_const(ordnerListe))
        zeile(e, true);
    for (const QFileInfo &e : std::as_const(dateien))
        zeile(e, false);
    // The counts leave out the parent row.
    html += QStringLiteral("</table>\n<p>%1 Ordner, %2 Dateien</p>\n</body></html>\n")
                .arg(ordnerListe.size())
                .arg(dateien.size());
    return html;
}

bool vorschauFrageNoetig(const QString &adresse)
{
    const WebZiel z = webZiel(adresse);
    // Only web addresses with a host ask first: "example.org" asks, while about: pages, local
    // paths and a host-less URL such as "mailto:x" do not.
    return z.art == WebZiel::Web && !z.url.host().isEmpty();
}

Frage vorschauFrage(const QString &adresse)
{
    Frage f;
    // The address, a blank line, the question and a blank line.
    f.zeilen = QStringList{adresse, QString(), QStringLiteral("Verbindungsaufbau erlauben?"), QString()};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.vorgabe = 1;
    return f;
}

} // namespace km
