/*
 * Writes and reads freedesktop .desktop program entries. desktopEintragText builds the file text:
 * each Exec word goes through desktopExecArgument, which doubles "%" and, when needed, quotes with
 * shell-style backslashes, then escapes the result once more as a string value; other keys get
 * only the value escaping of wertEscapen. desktopEintragSchreiben writes that text atomically
 * through QSaveFile and adds the owner execute bit. On the read side, desktopExecLesen takes the
 * Exec value from the [Desktop Entry] group and undoes the value escaping with wertLesen, and
 * desktopExecZerlegen undoes the quoting, splits the words and puts the file in place of its field
 * codes.
 */
#include "platform/desktopeintrag.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QUrl>

namespace km {

namespace {

// Escapes of a string value in a .desktop file.
QString wertEscapen(const QString &s)
{
    // Each backslash is doubled and newline, tab and CR become \n, \t and \r; a space is left as
    // it is, although wertLesen also accepts \s. Example: a\b becomes a\\b.
    QString r;
    for (QChar c : s) {
        if (c == QLatin1Char('\\'))
            r += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            r += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            r += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            r += QStringLiteral("\\r");
        else
            r += c;
    }
    return r;
}

QString wertLesen(const QString &s)
{
    QString r;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A backslash as the very last character has nothing to escape and is kept literally by
        // the else branch.
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            // An unknown escape keeps only its second character, so "\x" reads as "x" and "\\" as
            // one backslash.
            const QChar n = s[++i];
            if (n == QLatin1Char('s')) r += QLatin1Char(' ');
            else if (n == QLatin1Char('n')) r += QLatin1Char('\n');
            else if (n == QLatin1Char('t')) r += QLatin1Char('\t');
            else if (n == QLatin1Char('r')) r += QLatin1Char('\r');
            else r += n;
        } else {
            r += s[i];
        }
    }
    return r;
}

} // namespace

QString desktopExecArgument(const QString &argument)
{
    // Any of these characters, a control character below 0x20, DEL, or an empty argument forces
    // quoting.
    static const QString reserviert = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString a = argument;
    // "%" is doubled before the quoting test, so "50%" becomes "50%%" and, holding no reserved
    // character, is returned unquoted.
    a.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument must be written as "" or it would vanish when the line is split.
    bool quoten = a.isEmpty();
    for (QChar c : a)
        quoten = quoten || reserviert.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (!quoten)
        return a;
    QString innen;
    for (QChar c : a) {
        // Inside double quotes only ", `, $ and backslash need a backslash. Example: a b"c becomes
        // a b\"c, then wertEscapen doubles that backslash, giving "a b\\"c" in the file.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            innen += QLatin1Char('\\');
        innen += c;
    }
    // The quoted text is itself a string value: its backslashes are escaped once more.
    return QLatin1Char('"') + wertEscapen(innen) + QLatin1Char('"');
}

QByteArray desktopEintragText(const DesktopEintrag &e)
{
    // The program path is quoted by the same rules as each argument, so a path with a space stays
    // one word.
    QString exec = desktopExecArgument(e.programm);
    for (const QString &a : e.argumente)
        exec += QLatin1Char(' ') + desktopExecArgument(a);
    // Name is always written; Comment, Path and Icon only when non-empty.
    QString t = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") + wertEscapen(e.name) + QLatin1Char('\n');
    if (!e.kommentar.isEmpty())
        t += QStringLiteral("Comment=") + wertEscapen(e.kommentar) + QLatin1Char('\n');
    t += QStringLiteral("Exec=") + exec + QLatin1Char('\n');
    if (!e.arbeitsordner.isEmpty())
        t += QStringLiteral("Path=") + wertEscapen(e.arbeitsordner) + QLatin1Char('\n');
    if (!e.symbol.isEmpty())
        t += QStringLiteral("Icon=") + wertEscapen(e.symbol) + QLatin1Char('\n');
    t += QStringLiteral("Terminal=false\n");
    return t.toUtf8();
}

Ergebnis<> desktopEintragSchreiben(const QString &datei, const DesktopEintrag &e)
{
    QSaveFile f(datei);
    // The conditions short-circuit: a failed open skips writing, and commit only replaces the
    // target when every write succeeded, so on any failure the old file stays as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(desktopEintragText(e)) < 0 || !f.commit())
        return Fehler{0, QStringLiteral("Eintrag konnte nicht geschrieben werden: %1 (%2)").arg(datei, f.errorString())};
    // The owner execute bit is added to whatever permissions the committed file already has.
    QFile::setPermissions(datei, QFile::permissions(datei) | QFileDevice::ExeOwner);
    return {};
}

QString desktopExecLesen(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    // Tracks whether the current group is [Desktop Entry]; an Exec= line in any other group is
    // skipped, and the first matching one is returned.
    bool gruppe = false;
    while (!in.atEnd()) {
        const QString zeile = in.readLine().trimmed();
        if (zeile.startsWith(QLatin1Char('[')))
            gruppe = zeile == QLatin1String("[Desktop Entry]");
        else if (gruppe && zeile.startsWith(QLatin1String("Exec=")))
            return wertLesen(zeile.mid(5));
    }
    return {};
}

QStringList desktopExecZerlegen(const QString &exec, const QString &datei)
{
    QStringList woerter;
    QString wort;
    // inWort is kept apart from wort.isEmpty() so that a quoted empty word "" still becomes an
    // empty argument.
    bool inWort = false, inQuote = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuote) {
            // Inside quotes a backslash takes the next character literally; outside quotes a
            // backslash is an ordinary character. Example: "a \"b\"" %f gives the words a "b" and
            // %f.
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                wort += exec[++i];
            } else if (c == QLatin1Char('"')) {
                inQuote = false;
            } else {
                wort += c;
            }
        } else if (c == QLatin1Char('"')) {
            inQuote = true;
            inWort = true;
        } else if (c.isSpace()) {
            if (inWort)
                woerter << wort;
            wort.clear();
            inWort = false;
        } else {
            wort += c;
            inWort = true;
        }
    }
    if (inWort)
        woerter << wort;

    QStringList ergebnis;
    bool dateiGesetzt = false;
    for (const QString &w : std::as_const(woerter)) {
        // Field codes count only as whole words; "--file=%f" is not replaced and passes on with
        // its %f unchanged.
        if (w == QLatin1String("%f") || w == QLatin1String("%F")) {
            ergebnis << datei;
            dateiGesetzt = true;
            continue;
        }
        if (w == QLatin1String("%u") || w == QLatin1String("%U")) {
            ergebnis << QUrl::fromLocalFile(datei).toString();
            dateiGesetzt = true;
            continue;
        }
        // Other field codes (%i %c %k ...) stand alone and are dropped; "%%" is a "%".
        if (w.size() == 2 && w[0] == QLatin1Char('%') && w[1] != QLatin1Char('%'))
            continue;
        QString t = w;
        t.replace(QStringLiteral("%%"), QStringLiteral("%"));
        ergebnis << t;
    }
    // Without %f, %F, %u or %U the file is appended as the last argument, unless the line held no
    // word at all, in which case the empty list is returned.
    if (!dateiGesetzt && !ergebnis.isEmpty())
        ergebnis << datei;
    return ergebnis;
}

} // namespace km
