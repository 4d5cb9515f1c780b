// libFuzzer target for the RTF reader (both sinks) and for the writer on
// what the reader made: reading the written bytes again must give the same
// bytes.

#include "platform/richtext/rtf.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    km::RtfZuText(bytes);
    QTextDocument doc;
    km::RtfLesen(bytes, doc);
    const QByteArray aus = km::RtfSchreiben(doc);
    QTextDocument zwei;
    km::RtfLesen(aus, zwei);
    if (km::RtfSchreiben(zwei) != aus)
        std::abort(); // the round-trip law is broken
    if (doc.characterCount() > 3)
        km::RtfSchreiben(doc, 1, doc.characterCount() - 2);
    return 0;
}
