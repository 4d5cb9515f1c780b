// km3 html-to-text FILE: plain text of an HTML file, as "Einfügen 4" makes it.

#include "km3.h"

#include "texttools/htmlnurtext.h"
#include "base/textformat.h"

#include <QFile>

#include <cstdio>

namespace {

// Takes exactly one file, which must not start with "--".
int run(const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return km3::usage("html-to-text");
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly))
        return km3::fail(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2")
                             .arg(args.first(), file.errorString()));
    // The bytes are first decoded into text by TextDekodieren, and HTMLNurText then extracts the
    // plain text.
    const QString text = km::HTMLNurText(km::TextDekodieren(file.readAll()));
    const QByteArray utf8 = text.toUtf8();
    // Buffered km3::out text is flushed first, so it cannot appear after the raw bytes written
    // below.
    km3::out().flush();
    // A short write, a failed newline or a failed flush is reported as an error instead of Ok.
    if (std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout) != size_t(utf8.size())
        || std::fputc('\n', stdout) == EOF || std::fflush(stdout) != 0)
        return km3::fail(QStringLiteral("Die Ausgabe konnte nicht geschrieben werden."));
    return km3::Ok;
}

km3::Register reg({"html-to-text", "DATEI",
                   "Reinen Text einer HTML-Datei ausgeben (wie \"Einfügen 4 ohne <HTML-Tags>\")", &run, false});

} // namespace
