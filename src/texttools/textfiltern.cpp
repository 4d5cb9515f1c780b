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

// The first occurrence of a needle in the current text at or after a
// position, where the current text is the rebuilt part `aus` followed by the
// rest of the input from `q` on. Only the pending replacement `aus[offen..]`
// is searched again; it never holds the needle on its own, so a hit there
// runs on into the input. `zurueck` = characters of the hit inside `aus`.
struct Fund
{
    qsizetype zurueck = 0; // characters of the hit in aus
    qsizetype ende = -1;   // input position behind the hit; -1 = none
};

Fund finde(const QString &aus, qsizetype offen, QStringView text, qsizetype q, QStringView nadel, Sucher &sucher)
{
    const qsizetype m = nadel.size();
    for (qsizetype i = std::max(offen, aus.size() - m + 1); i < aus.size(); ++i) {
        const qsizetype k = aus.size() - i;
        if (QStringView(aus).mid(i) == nadel.left(k) && text.mid(q, m - k) == nadel.mid(k))
            return {k, q + m - k};
    }
    const qsizetype s = sucher.ab(q);
    return s < 0 ? Fund{} : Fund{-(s - q), s + m};
}

// The shared scan of both modes. The result is built in `aus`;
// ersetze(position, length, replacement) is called for every change with
// positions in the current text, so a document can follow each change.
// After a replacement the scan goes on at its start (a replacement is
// scanned again: "two spaces to one" leaves one space of eight), unless the
// replacement holds the text the rule looks for; then it goes on behind it.
// Every round consumes at least one character of the input, so no rule can
// loop. Returns false when the abort callback stopped the scan.
template<class Ersetze>
bool scanne(QStringView text, QStringView anfang, QStringView ende, const QString &anfangErsetzen,
            const QString &endeErsetzen, bool gruppen, const Abbruch &abbruch, QString &aus, Ersetze ersetze)
{
    if (anfang.isEmpty() && ende.isEmpty())
        return true;
    const qsizetype n = text.size();
    const QString beide = anfangErsetzen + endeErsetzen;
    const bool gruppe = gruppen && ende == u"}" && anfang.startsWith(u'{');
    const QStringView gesucht = anfang.isEmpty() ? ende : anfang;
    Sucher sucheAnfang(text, anfang);
    Sucher sucheEnde(text, ende);
    qsizetype q = 0;       // input consumed up to here
    qsizetype offen = 0;   // start of the replacement to scan again
    bool fertig = true;
    for (qsizetype runde = 0; runde <= n; ++runde) {
        if (abbruch && abbruch()) {
            fertig = false;
            break;
        }
        Fund f = finde(aus, offen, text, q, gesucht, anfang.isEmpty() ? sucheEnde : sucheAnfang);
        if (f.ende < 0)
            break;
        if (f.zurueck < 0) { // the hit lies in the input: copy what comes before it
            aus.append(text.mid(q, -f.zurueck));
            q -= f.zurueck;
            f.zurueck = 0;
        }
        qsizetype bis = f.ende;
        const QString *ersatz = anfang.isEmpty() ? &endeErsetzen : &anfangErsetzen;
        if (!anfang.isEmpty() && !ende.isEmpty()) {
            qsizetype e = -1;
            if (gruppe && f.zurueck == 0) {
                e = gruppenEnde(text, q);
                if (e < f.ende)
                    e = -1;
            }
            if (e < 0)
                e = sucheEnde.ab(f.ende);
            if (e >= 0) {
                bis = e + ende.size();
                ersatz = &beide;
            }
        }
        const qsizetype pos = aus.size() - f.zurueck;
        ersetze(pos, f.zurueck + (bis - q), *ersatz);
        aus.chop(f.zurueck);
        aus.append(*ersatz);
        q = bis;
        offen = ersatz->contains(gesucht) ? aus.size() : pos;
    }
    aus.append(text.mid(q));
    return fertig;
}

// One rule on a string.
FilterErgebnis filternString(const QString &text, QStringView anfang, QStringView ende, const QString &anfangErsetzen,
                             const QString &endeErsetzen, bool gruppen, const Abbruch &abbruch)
{
    QString aus;
    bool geaendert = false;
    const bool fertig = scanne(text, anfang, ende, anfangErsetzen, endeErsetzen, gruppen, abbruch, aus,
                               [&](qsizetype, qsizetype, const QString &) { geaendert = true; });
    return {geaendert ? aus : text, !fertig};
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
        const int a = int(pos);
        QTextCursor formatQuelle(&m_dok);
        formatQuelle.setPosition(a + 1);
        const QTextCharFormat format = formatQuelle.charFormat();
        m_cursor.setPosition(a);
        m_cursor.setPosition(a + int(laenge), QTextCursor::KeepAnchor);
        if (ersatz.isEmpty())
            m_cursor.removeSelectedText();
        else
            m_cursor.insertText(ersatz, format);
    }

private:
    QTextDocument &m_dok;
    QTextCursor m_cursor;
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
            QString aus;
            scanne(text, QStringView(s.muster), QStringView(), QString::fromUtf16(s.ersatz), QString(), false, {},
                   aus, DokumentErsetzer(dokument));
        }
    }
    const QString text = dokument.toPlainText();
    const QString a = einZeichenUmbruch(anfang);
    const QString e = einZeichenUmbruch(ende);
    QString aus;
    const bool fertig = scanne(text, a, e, einZeichenUmbruch(anfangErsetzen), einZeichenUmbruch(endeErsetzen), false,
                               abbruch, aus, DokumentErsetzer(dokument));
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
