#include "texttools/textfiltern.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace km {

namespace {

// Forward-only search of one needle: the scan never goes back, so a search
// that found nothing from some position finds nothing from any later one,
// and a hit stays valid until the scan passes it.
class Sucher
{
public:
    Sucher(QStringView text, QStringView nadel) : m_text(text), m_nadel(nadel) {}
    qsizetype ab(qsizetype von)
    {
        if (m_keins)
            return -1;
        if (m_pos < von) {
            m_pos = m_text.indexOf(m_nadel, von);
            if (m_pos < 0) {
                m_keins = true;
                return -1;
            }
        }
        return m_pos;
    }

private:
    QStringView m_text;
    QStringView m_nadel;
    qsizetype m_pos = -1;
    bool m_keins = false;
};

// Position of the "}" that closes the group opened by the "{" at start;
// -1 when the group is not closed. Escaped characters and \binN data do not
// count.
qsizetype gruppenEnde(QStringView rtf, qsizetype start)
{
    const qsizetype n = rtf.size();
    const char16_t *t = rtf.utf16();
    qsizetype tiefe = 0;
    for (qsizetype i = start; i < n; ++i) {
        const char16_t c = t[i];
        if (c == u'{') {
            ++tiefe;
        } else if (c == u'}') {
            if (--tiefe == 0)
                return i;
        } else if (c == u'\\' && i + 1 < n) {
            if (t[i + 1] == u'b' && i + 4 < n && t[i + 2] == u'i' && t[i + 3] == u'n'
                && t[i + 4] >= u'0' && t[i + 4] <= u'9') {
                qsizetype j = i + 4;
                qsizetype laenge = 0;
                while (j < n && t[j] >= u'0' && t[j] <= u'9' && laenge < n)
                    laenge = laenge * 10 + (t[j++] - u'0');
                if (j < n && t[j] == u' ')
                    ++j;
                i = j + std::min(laenge, n - j) - 1;
            } else {
                ++i; // "\\", "\{", "\}" and the first letter of a control word
            }
        }
    }
    return -1;
}

// The shared scan of both modes. ersetze(position, length, replacement) is
// called with increasing, non-overlapping spans of text. Returns false when
// the abort callback stopped the scan.
template<class Ersetze>
bool scanne(QStringView text, QStringView anfang, QStringView ende, const QString &anfangErsetzen,
            const QString &endeErsetzen, bool gruppen, const Abbruch &abbruch, Ersetze ersetze)
{
    if (anfang.isEmpty() && ende.isEmpty())
        return true;
    const qsizetype n = text.size();
    const QString beide = anfangErsetzen + endeErsetzen;
    const bool gruppe = gruppen && ende == u"}" && anfang.startsWith(u'{');
    Sucher sucheAnfang(text, anfang);
    Sucher sucheEnde(text, ende);
    qsizetype p = 0;
    // Each round consumes at least one character; the bound is a safety net.
    for (qsizetype runde = 0; p <= n && runde <= n; ++runde) {
        if (abbruch && abbruch())
            return false;
        if (!anfang.isEmpty()) {
            const qsizetype s = sucheAnfang.ab(p);
            if (s < 0)
                break;
            const qsizetype hinterAnfang = s + anfang.size();
            qsizetype e = -1;
            if (!ende.isEmpty()) {
                if (gruppe) {
                    e = gruppenEnde(text, s);
                    if (e < hinterAnfang)
                        e = -1;
                }
                if (e < 0)
                    e = sucheEnde.ab(hinterAnfang);
            }
            if (e >= 0) {
                ersetze(s, e + ende.size() - s, beide);
                p = e + ende.size();
            } else {
                ersetze(s, anfang.size(), anfangErsetzen);
                p = hinterAnfang;
            }
        } else {
            const qsizetype e = sucheEnde.ab(p);
            if (e < 0)
                break;
            ersetze(e, ende.size(), endeErsetzen);
            p = e + ende.size();
        }
    }
    return true;
}

// One rule on a string, building the result behind the scan.
FilterErgebnis filternString(const QString &text, QStringView anfang, QStringView ende, const QString &anfangErsetzen,
                             const QString &endeErsetzen, bool gruppen, const Abbruch &abbruch)
{
    QStringView quelle(text);
    QString aus;
    qsizetype kopiert = 0;
    bool geaendert = false;
    const bool fertig = scanne(quelle, anfang, ende, anfangErsetzen, endeErsetzen, gruppen, abbruch,
                               [&](qsizetype pos, qsizetype laenge, const QString &ersatz) {
                                   if (!geaendert) {
                                       aus.reserve(text.size());
                                       geaendert = true;
                                   }
                                   aus.append(quelle.mid(kopiert, pos - kopiert));
                                   aus.append(ersatz);
                                   kopiert = pos + laenge;
                               });
    if (!geaendert)
        return {text, !fertig};
    aus.append(quelle.mid(kopiert));
    return {aus, !fertig};
}

// Text mode works on "\n" line breaks.
QString einZeichenUmbruch(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

bool istTagRegel(const QString &anfang, const QString &ende)
{
    return anfang == QLatin1String("<") && ende == QLatin1String(">");
}

struct Schutz
{
    const char16_t *muster;
    const char16_t *ersatz;
};
constexpr Schutz kSchutz[] = {{u"<>", u"«»"}, {u"<<", u"«"}, {u"< ", u"«"}, {u">>", u"»"}};

} // namespace

QStringList unterbrechungsZeilen()
{
    return {QStringLiteral("Der Vorgang wurde durch eine Eingabe unterbrochen."), QString(),
            QStringLiteral("Weiter?")};
}

FilterErgebnis TextFilternQuelltext(const QString &rtf, const QString &anfang, const QString &ende,
                                    const QString &anfangErsetzen, const QString &endeErsetzen, const Abbruch &abbruch)
{
    return filternString(rtf, anfang, ende, anfangErsetzen, endeErsetzen, true, abbruch);
}

FilterErgebnis TextFilternNurText(const QString &text, const QString &anfang, const QString &ende,
                                  const QString &anfangErsetzen, const QString &endeErsetzen, const Abbruch &abbruch)
{
    if (anfang.isEmpty() && ende.isEmpty())
        return {text, false};
    QString arbeit = text;
    if (istTagRegel(anfang, ende))
        for (const Schutz &s : kSchutz)
            arbeit.replace(QString::fromUtf16(s.muster), QString::fromUtf16(s.ersatz));
    return filternString(arbeit, einZeichenUmbruch(anfang), einZeichenUmbruch(ende), einZeichenUmbruch(anfangErsetzen),
                         einZeichenUmbruch(endeErsetzen), false, abbruch);
}

namespace {
// Replaces spans of the document's plain text through a cursor, so the new
// text takes the character format of the first replaced character.
class DokumentErsetzer
{
public:
    explicit DokumentErsetzer(QTextDocument &d) : m_dok(d), m_cursor(&d) {}
    void operator()(qsizetype pos, qsizetype laenge, const QString &ersatz)
    {
        const int a = int(pos + m_delta);
        QTextCursor formatQuelle(&m_dok);
        formatQuelle.setPosition(a + 1);
        const QTextCharFormat format = formatQuelle.charFormat();
        m_cursor.setPosition(a);
        m_cursor.setPosition(a + int(laenge), QTextCursor::KeepAnchor);
        const int vorher = m_dok.characterCount();
        if (ersatz.isEmpty())
            m_cursor.removeSelectedText();
        else
            m_cursor.insertText(ersatz, format);
        m_delta += m_dok.characterCount() - vorher;
    }

private:
    QTextDocument &m_dok;
    QTextCursor m_cursor;
    qsizetype m_delta = 0;
};
} // namespace

bool TextFilternDokument(QTextDocument &dokument, const QString &anfang, const QString &ende,
                         const QString &anfangErsetzen, const QString &endeErsetzen, const Abbruch &abbruch)
{
    if (anfang.isEmpty() && ende.isEmpty())
        return true;
    QTextCursor block(&dokument);
    block.beginEditBlock();
    if (istTagRegel(anfang, ende)) {
        for (const Schutz &s : kSchutz) {
            const QString text = dokument.toPlainText();
            scanne(text, QStringView(s.muster), QStringView(), QString::fromUtf16(s.ersatz), QString(), false, {},
                   DokumentErsetzer(dokument));
        }
    }
    const QString text = dokument.toPlainText();
    const QString a = einZeichenUmbruch(anfang);
    const QString e = einZeichenUmbruch(ende);
    const bool fertig = scanne(text, a, e, einZeichenUmbruch(anfangErsetzen), einZeichenUmbruch(endeErsetzen), false,
                               abbruch, DokumentErsetzer(dokument));
    block.endEditBlock();
    return fertig;
}

// --- HTML source highlighter ---------------------------------------------

QString rtfText(QStringView text)
{
    QString r;
    r.reserve(text.size() + text.size() / 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\\':
            r += QLatin1String("\\\\");
            break;
        case u'{':
            r += QLatin1String("\\{");
            break;
        case u'}':
            r += QLatin1String("\\}");
            break;
        case u'\r':
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            r += QLatin1String("\\par ");
            break;
        case u'\n':
            r += QLatin1String("\\par ");
            break;
        case u'\t':
            r += QLatin1String("\\tab ");
            break;
        default:
            if (c < 0x20)
                break; // other control characters have no place in RTF text
            if (c < 0x80) {
                r += QChar(c);
            } else {
                r += QLatin1String("\\u");
                r += QString::number(int(static_cast<short>(c)));
                r += u'?';
            }
        }
    }
    return r;
}

namespace {
QuellStil textStil(QStringView t)
{
    if (t.contains(u'{') && t.contains(u':'))
        return QuellStil::Skript; // style sheet
    if (t.contains(u';') && t.contains(u"()"))
        return QuellStil::Skript;
    if (t.contains(u"';"))
        return QuellStil::Skript;
    if (t.contains(u"//") && t.contains(u"-->"))
        return QuellStil::Tag; // comment
    return QuellStil::Seitentext;
}

QuellStueck tagStueck(QStringView tag)
{
    const qsizetype script = tag.left(9 + 5).indexOf(u"script", 0, Qt::CaseInsensitive);
    if (script >= 0 && script < 9)
        return {QuellStil::Skript, tag.toString(), false};
    if (tag.contains(u"<html", Qt::CaseInsensitive) || tag.contains(u"</html>", Qt::CaseInsensitive)
        || tag.contains(u"<head", Qt::CaseInsensitive) || tag.contains(u"</head", Qt::CaseInsensitive))
        return {QuellStil::Struktur, tag.toString(), false};
    if (tag.contains(u"<br", Qt::CaseInsensitive) || tag.contains(u"<p", Qt::CaseInsensitive))
        return {QuellStil::Tag, tag.toString(), true};
    return {QuellStil::Tag, tag.toString(), false};
}
} // namespace

QList<QuellStueck> quelltextStuecke(const QString &html, const Fortschritt &fortschritt)
{
    QList<QuellStueck> stuecke;
    {
        QStringView text(html);
        const qsizetype n = text.size();
        auto textStueck = [&](qsizetype von, qsizetype bis) {
            if (bis > von) {
                const QStringView t = text.mid(von, bis - von);
                stuecke.append({textStil(t), t.toString(), false});
            }
        };
        qsizetype p = 0;
        int schritte = 0;
        while (p < n) {
            const qsizetype auf = text.indexOf(u'<', p);
            if (auf < 0) {
                textStueck(p, n);
                break;
            }
            textStueck(p, auf); // only before the first tag
            const qsizetype zu = text.indexOf(u'>', auf + 1);
            if (zu < 0) {
                textStueck(auf, n);
                break;
            }
            stuecke.append(tagStueck(text.mid(auf, zu + 1 - auf)));
            const qsizetype naechstes = text.indexOf(u'<', zu + 1);
            const qsizetype bis = naechstes < 0 ? n : naechstes;
            textStueck(zu + 1, bis);
            p = bis;
            if (fortschritt && ++schritte % 50 == 0)
                fortschritt(int(p * 100 / n));
        }
    }
    return stuecke;
}

QString TextFiltern_Quelltexttags2(const QString &html, const QString &auf, const QString &zu,
                                   const Fortschritt &fortschritt)
{
    Q_UNUSED(auf)
    Q_UNUSED(zu)
    QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0"
        "{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f4\\fswiss Arial;}}"
        "{\\colortbl ;\\red128\\green128\\blue128;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}"
        "\\uc1\\pard\\plain\\f0\\fs16 \\par ");
    rtf.reserve(html.size() * 5 / 4 + 512);
    for (const QuellStueck &s : quelltextStuecke(html, fortschritt)) {
        if (s.absatzDavor)
            rtf += QLatin1String("\\par ");
        switch (s.stil) {
        case QuellStil::Tag:
            rtf += QLatin1String("\\cf1 ") + rtfText(s.text) + QLatin1String("\\cf0 ");
            break;
        case QuellStil::Skript:
            rtf += QLatin1String("\\cf2 ") + rtfText(s.text) + QLatin1String("\\cf0 ");
            break;
        case QuellStil::Struktur:
            rtf += QLatin1String("\\cf3 ") + rtfText(s.text) + QLatin1String("\\cf0 ");
            break;
        case QuellStil::Seitentext:
            rtf += QLatin1String("\\cf4\\f4\\fs24\\b1 ") + rtfText(s.text) + QLatin1String("\\b0\\fs16\\f0\\cf0 ");
            break;
        }
    }
    rtf += QLatin1String("\\par }");
    return rtf;
}

} // namespace km
