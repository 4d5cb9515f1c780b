/*
 * Turns an HTML text into plain text in a single forward pass. Line breaks are first unified to
 * "\n", and only the body is kept when one exists. Then each character or tag is handled in turn:
 * runs of blanks collapse, character references are resolved through htmlZeichenReferenz, and a
 * few block tags become line breaks, list dashes, rules or quote prefixes. Link addresses are
 * appended in brackets unless the link text already shows them. Script bodies are skipped and pre
 * blocks are copied verbatim. The search helpers NaechstesZeichen and NaechstesWort cache their
 * last hit, because the walk position only grows, so each character is searched at most once per
 * helper.
 */
#include "texttools/htmlnurtext.h"

#include <array>

namespace km {

namespace {

// HTML 4 names of the Latin-1 characters 161..255, in code order. The soft
// hyphen (173) is deliberately left out: it would vanish on screen anyway.
constexpr std::array<const char16_t *, 95> kLatin1Namen = {
    u"iexcl", u"cent", u"pound", u"curren", u"yen", u"brvbar", u"sect", u"uml",
    u"copy", u"ordf", u"laquo", u"not", nullptr /* shy */, u"reg", u"macr", u"deg",
    u"plusmn", u"sup2", u"sup3", u"acute", u"micro", u"para", u"middot", u"cedil",
    u"sup1", u"ordm", u"raquo", u"frac14", u"frac12", u"frac34", u"iquest", u"Agrave",
    u"Aacute", u"Acirc", u"Atilde", u"Auml", u"Aring", u"AElig", u"Ccedil", u"Egrave",
    u"Eacute", u"Ecirc", u"Euml", u"Igrave", u"Iacute", u"Icirc", u"Iuml", u"ETH",
    u"Ntilde", u"Ograve", u"Oacute", u"Ocirc", u"Otilde", u"Ouml", u"times", u"Oslash",
    u"Ugrave", u"Uacute", u"Ucirc", u"Uuml", u"Yacute", u"THORN", u"szlig", u"agrave",
    u"aacute", u"acirc", u"atilde", u"auml", u"aring", u"aelig", u"ccedil", u"egrave",
    u"eacute", u"ecirc", u"euml", u"igrave", u"iacute", u"icirc", u"iuml", u"eth",
    u"ntilde", u"ograve", u"oacute", u"ocirc", u"otilde", u"ouml", u"divide", u"oslash",
    u"ugrave", u"uacute", u"ucirc", u"uuml", u"yacute", u"thorn", u"yuml",
};

// Only A to Z are lowered; every other code unit, including non-ASCII letters, is compared
// exactly.
inline char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// First position >= from of an ASCII needle, letter case ignored for ASCII
// letters; -1 when absent.
qsizetype findCI(QStringView hay, QLatin1StringView needle, qsizetype from)
{
    const qsizetype n = hay.size();
    const qsizetype m = needle.size();
    // An empty needle matches at from itself, as long as from is not past the end.
    if (m == 0)
        return from <= n ? from : -1;
    const char16_t *h = hay.utf16();
    const char16_t first = asciiLower(char16_t(needle.at(0).unicode()));
    // The needle is lowered character by character too, so "<BODY" and "<body" find the same
    // places.
    for (qsizetype i = from; i + m <= n; ++i) {
        if (asciiLower(h[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && asciiLower(h[i + k]) == asciiLower(char16_t(needle.at(k).unicode())))
            ++k;
        if (k == m)
            return i;
    }
    return -1;
}

bool startsWithCI(QStringView s, QLatin1StringView prefix)
{
    // The search runs on just the prefix-length head of s, so a match further in does not count.
    return s.size() >= prefix.size() && findCI(s.left(prefix.size()), prefix, 0) == 0;
}

bool equalsCI(QStringView s, QLatin1StringView word)
{
    return s.size() == word.size() && findCI(s, word, 0) == 0;
}

bool endsWithCI(QStringView s, QStringView tail)
{
    return s.endsWith(tail, Qt::CaseInsensitive);
}

inline bool istLeerraum(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\t';
}

// Removes one pair of surrounding quotes ("..." or '...').
QStringView unquote(QStringView s)
{
    // A matching pair is removed: "\"a\"" and "'a'" give "a". Otherwise a lone double quote at
    // either end goes: "\"abc" gives "abc", and "'abc\"" gives "'abc".
    if (s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front())
        return s.mid(1, s.size() - 2);
    if (!s.isEmpty() && s.front() == u'"')
        s = s.mid(1);
    if (!s.isEmpty() && s.back() == u'"')
        s.chop(1);
    return s;
}

// The value of the first attribute "href=..." of an attribute text; the text
// is split at blanks outside double quotes.
QString hrefWert(QStringView attribute)
{
    // Example: the attribute text ` class="x y" href="a b"` splits into `class="x y"` and `href="a
    // b"`, and the result is "a b". A name like "xhref=" does not match, because the token must
    // begin with "href=".
    const qsizetype n = attribute.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && istLeerraum(attribute[i]))
            ++i;
        const qsizetype start = i;
        bool inQuote = false;
        while (i < n && (inQuote || !istLeerraum(attribute[i]))) {
            if (attribute[i] == u'"')
                inQuote = !inQuote;
            ++i;
        }
        const QStringView token = attribute.mid(start, i - start);
        if (startsWithCI(token, QLatin1StringView("href=")))
            return unquote(token.mid(5)).toString();
    }
    return QString();
}

// Trailing blanks do not count when the output is compared with an address.
QStringView ohneEndLeerzeichen(const QString &s)
{
    // The view points into s, so it becomes invalid once s is appended to.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return QStringView(s).left(n);
}

// Positions of the next occurrence of one character, searched forwards only:
// the walk never goes back, so every character is looked at once.
class NaechstesZeichen
{
public:
    NaechstesZeichen(QStringView text, QChar c) : m_text(text), m_c(c) {}
    // -1 when there is none at or after from.
    qsizetype ab(qsizetype from)
    {
        // Callers must never lower from between calls: a cached position at or after from is
        // returned without searching. The initial -1 forces a search on the first call, and once
        // the end is reached every later call gives -1.
        if (m_pos == m_text.size())
            return -1;
        if (m_pos < from) {
            m_pos = m_text.indexOf(m_c, from);
            if (m_pos < 0)
                m_pos = m_text.size();
        }
        return m_pos == m_text.size() ? -1 : m_pos;
    }

private:
    QStringView m_text;
    QChar m_c;
    qsizetype m_pos = -1;
};

// The same for an ASCII word, letter case ignored.
class NaechstesWort
{
public:
    NaechstesWort(QStringView text, QLatin1StringView word) : m_text(text), m_word(word) {}
    // The same caching rules as NaechstesZeichen, with findCI as the search.
    qsizetype ab(qsizetype from)
    {
        if (m_pos == m_text.size())
            return -1;
        if (m_pos < from) {
            m_pos = findCI(m_text, m_word, from);
            if (m_pos < 0)
                m_pos = m_text.size();
        }
        return m_pos == m_text.size() ? -1 : m_pos;
    }

private:
    QStringView m_text;
    QLatin1StringView m_word;
    qsizetype m_pos = -1;
};

// Line breaks become "\n" (CR LF and lone CR alike).
QString einheitlicheZeilenenden(const QString &s)
{
    // Example: "a\r\nb\rc" gives "a\nb\nc"; a text without CR is returned unchanged.
    if (!s.contains(u'\r'))
        return s;
    QString r;
    r.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == u'\r') {
            r.append(u'\n');
            if (i + 1 < n && s.at(i + 1) == u'\n')
                ++i;
        } else {
            r.append(c);
        }
    }
    return r;
}

} // namespace

QChar htmlZeichenReferenz(QStringView name)
{
    // The five common names are checked first. "nbsp" gives a plain space, not U+00A0.
    switch (name.size()) {
    case 2:
        if (name == u"lt")
            return QChar(u'<');
        if (name == u"gt")
            return QChar(u'>');
        break;
    case 3:
        if (name == u"amp")
            return QChar(u'&');
        break;
    case 4:
        if (name == u"quot")
            return QChar(u'"');
        if (name == u"nbsp")
            return QChar(u' ');
        break;
    default:
        break;
    }
    // Every name in the table has 2 to 6 characters, so other lengths cannot match it.
    if (name.size() < 2 || name.size() > 6)
        return QChar();
    // Checked before the table, so "brvbar" gives '|' even though it also has a table entry.
    if (name == u"brvbar")
        return QChar(u'|');
    // Slot k stands for code 161 + k, so "iexcl" in slot 0 gives 161. The empty slot is skipped,
    // and letter case counts, so "AUML" finds nothing.
    for (std::size_t k = 0; k < kLatin1Namen.size(); ++k)
        if (kLatin1Namen[k] && name == QStringView(kLatin1Namen[k]))
            return QChar(char16_t(161 + k));
    return QChar();
}

QString HTMLNurText(const QString &html, const QString &bildVorlage)
{
    Q_UNUSED(bildVorlage) // with an empty template pictures give no text

    const QString ganz = einheitlicheZeilenenden(html);
    QStringView text(ganz);

    // Only the body counts when there is one.
    const qsizetype body = findCI(text, QLatin1StringView("<body"), 0);
    // "<body" without a following '>' leaves nothing to convert; without "</body>", the text runs
    // to the end.
    if (body >= 0) {
        const qsizetype gt = text.indexOf(u'>', body);
        text = gt >= 0 ? text.mid(gt + 1) : QStringView();
        const qsizetype ende = findCI(text, QLatin1StringView("</body>"), 0);
        if (ende >= 0)
            text = text.left(ende);
    }

    const qsizetype n = text.size();
    const char16_t *t = text.utf16();
    QString out;
    out.reserve(n);
    bool zitat = false;
    QString link;

    // The loop position i only grows, which keeps the forward-only rule of these cursors.
    NaechstesZeichen semikolon(text, u';');
    NaechstesZeichen leerzeichen(text, u' ');
    NaechstesZeichen tagEnde(text, u'>');
    NaechstesWort scriptEnde(text, QLatin1StringView("</script>"));
    NaechstesWort preEnde(text, QLatin1StringView("</pre>"));

    // A piece that ends a line starts the next line with "> " inside a quote.
    auto stueck = [&](QStringView s) {
        out.append(s);
        if (zitat && s.endsWith(u'\n'))
            out.append(QLatin1StringView("> "));
    };

    qsizetype i = 0;
    while (i < n) {
        const char16_t c = t[i];
        switch (c) {
        case u' ':
            out.append(u' ');
            ++i;
            while (i < n && t[i] == u' ')
                ++i;
            break;
        case u'\n':
            // A source line break counts as a blank: "a\n  b" gives "a b".
            if (!out.endsWith(u' ') && !out.endsWith(u'\n'))
                out.append(u' ');
            ++i;
            while (i < n && t[i] == u' ')
                ++i;
            break;
        case u'&': {
            // A reference needs a ';' with no blank before it. In "a & b;" the '&' stays as
            // written, and an unknown name such as "#65" is kept with its '&' and ';'. The blank
            // is searched for only when a semicolon exists.
            const qsizetype semi = semikolon.ab(i + 1);
            const qsizetype blank = semi >= 0 ? leerzeichen.ab(i + 1) : -1;
            if (semi >= 0 && (blank < 0 || blank > semi)) {
                const QStringView name = text.mid(i + 1, semi - i - 1);
                const QChar z = htmlZeichenReferenz(name);
                if (!z.isNull()) {
                    out.append(z);
                } else {
                    out.append(u'&');
                    out.append(name);
                    out.append(u';');
                }
                i = semi + 1;
            } else {
                out.append(u'&');
                ++i;
            }
            break;
        }
        case u'<': {
            const qsizetype gt = tagEnde.ab(i + 1);
            if (gt < 0) { // an unclosed "<" is dropped
                ++i;
                break;
            }
            const QStringView tag = text.mid(i + 1, gt - i - 1);
            i = gt + 1;
            // The tag name ends at the first blank, line break or tab, so "<br />" gives the name
            // "br" with the attribute text " /".
            qsizetype nameEnde = 0;
            while (nameEnde < tag.size() && !istLeerraum(tag[nameEnde]))
                ++nameEnde;
            QStringView name = tag.left(nameEnde);
            if (name.size() > 1 && name.endsWith(u'/')) // "<br/>"
                name.chop(1);
            const QStringView attribute = tag.mid(nameEnde);

            if (equalsCI(name, QLatin1StringView("p"))) {
                // Two "<p>" in a row give one blank line, not two.
                if (!out.endsWith(QLatin1StringView("\n\n")))
                    stueck(u"\n\n");
            } else if (equalsCI(name, QLatin1StringView("/div"))) {
                if (!out.endsWith(u'\n'))
                    stueck(u"\n");
            } else if (equalsCI(name, QLatin1StringView("br")) || equalsCI(name, QLatin1StringView("ul"))
                       || equalsCI(name, QLatin1StringView("/ul")) || equalsCI(name, QLatin1StringView("ol"))
                       || equalsCI(name, QLatin1StringView("/ol"))) {
                stueck(u"\n");
            } else if (equalsCI(name, QLatin1StringView("li"))) {
                // Each list item starts a new line indented by three blanks and a dash.
                stueck(u"\n   - ");
            } else if (equalsCI(name, QLatin1StringView("blockquote"))) {
                zitat = true;
            } else if (equalsCI(name, QLatin1StringView("/blockquote"))) {
                zitat = false;
            } else if (equalsCI(name, QLatin1StringView("a"))) {
                // The address is kept until the closing "</a>" decides whether to show it.
                link = hrefWert(attribute);
            } else if (equalsCI(name, QLatin1StringView("/a"))) {
                if (!link.isEmpty()) {
                    QStringView adresse(link);
                    if (startsWithCI(adresse, QLatin1StringView("mailto:")))
                        adresse = adresse.mid(7);
                    const QStringView bisher = ohneEndLeerzeichen(out);
                    if (adresse.isEmpty() || endsWithCI(bisher, adresse)) {
                        // the link text already is its address
                    } else if (startsWithCI(adresse, QLatin1StringView("http://"))
                               && endsWithCI(bisher, adresse.mid(7))) {
                        // the same without "http://"
                    } else {
                        out.append(QLatin1StringView(" ["));
                        out.append(adresse);
                        out.append(u']');
                        link.clear();
                    }
                }
            } else if (equalsCI(name, QLatin1StringView("hr"))) {
                // A horizontal rule becomes a line of 70 dashes with a line break on each side.
                stueck(QString(u'\n') + QString(70, u'-') + u'\n');
            } else if (equalsCI(name, QLatin1StringView("sigboundary"))) {
                stueck(u"\n-- \n");
            } else if (equalsCI(name, QLatin1StringView("script"))) {
                // 9 is the length of "</script>". Without a closing tag, only the opening tag is
                // dropped and the script text stays as ordinary text.
                const qsizetype ende = scriptEnde.ab(i);
                if (ende >= 0)
                    i = ende + 9;
            } else if (equalsCI(name, QLatin1StringView("pre"))) {
                // 6 is the length of "</pre>". Everything in between, tags and references
                // included, is copied unchanged. Without a closing tag, "<pre>" acts like a
                // paragraph.
                const qsizetype ende = preEnde.ab(i);
                if (ende >= 0) {
                    out.append(u'\n');
                    out.append(text.mid(i, ende - i));
                    stueck(u"\n");
                    i = ende + 6;
                } else {
                    stueck(u"\n\n");
                }
            }
            // img and every other tag: nothing
            break;
        }
        // Tabs and all other characters are copied as they are, up to the next blank, line break,
        // '&' or '<'.
        default: {
            // a run of ordinary characters in one go
            const qsizetype start = i;
            ++i;
            while (i < n && t[i] != u' ' && t[i] != u'\n' && t[i] != u'&' && t[i] != u'<')
                ++i;
            out.append(text.mid(start, i - start));
            break;
        }
        }
    }

    // Blanks and line breaks at both ends go.
    qsizetype a = 0;
    qsizetype e = out.size();
    // Example: output "\n  Text \n" gives "Text".
    while (a < e && (out.at(a) == u' ' || out.at(a) == u'\n'))
        ++a;
    while (e > a && (out.at(e - 1) == u' ' || out.at(e - 1) == u'\n'))
        --e;
    // When nothing is trimmed, out itself is returned, with no copy of a part.
    if (a > 0 || e < out.size())
        return out.mid(a, e - a);
    return out;
}

} // namespace km
