// The code-mode filter on arbitrary RTF: the first line of the input holds
// a rule (fields separated by "|"), the rest is the RTF source. Also runs
// the fixed filter 3 and the HTML source highlighter on the same bytes.
#include "texttools/textfiltern.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString alles = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype nl = alles.indexOf(u'\n');
    const QString kopf = nl < 0 ? QString() : alles.left(nl);
    const QString rtf = nl < 0 ? alles : alles.mid(nl + 1);
    const QStringList f = kopf.split(u'|');
    auto feld = [&](int i) { return i < f.size() ? f.at(i) : QString(); };

    const km::FilterErgebnis e = km::TextFilternQuelltext(rtf, feld(0), feld(1), feld(2), feld(3));
    // a rule without replacements never makes the text longer
    if (feld(2).isEmpty() && feld(3).isEmpty() && e.text.size() > rtf.size())
        __builtin_trap();
    (void)km::TextFilternQuelltext(rtf, QStringLiteral("{\\pict"), QStringLiteral("}"), QString(), QString());
    (void)km::TextFilternNurText(rtf, feld(0), feld(1), feld(2), feld(3));
    (void)km::TextFiltern_Quelltexttags2(rtf);
    return 0;
}
