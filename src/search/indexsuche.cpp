/*
 * Searches a line-based index of folders and files with a wildcard pattern that ignores letter
 * case, and turns the hits into result rows. SucheTextinSuchmaschinenDatei loads the file with
 * Indexliste::laden, cleans the text and folds it into a pattern with SuchMuster, then runs
 * Indexliste::suchen. There a line starting with "/" sets the current folder; a folder is tested
 * as its path and each following line as folder path plus name through Wildcard::passt, optionally
 * after a vector prefilter skips lines lacking the pattern's longest literal piece. Hits are
 * offsets into the list's memory, so it must stay loaded while their paths are read.
 */
#include "search/indexsuche.h"

#include "base/datumformat.h"
#include "base/uhr.h"
#include "search/suchhilfen.h"

#include <QChar>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace km {

namespace {

// ---- UTF-8 helpers ------------------------------------------------------

inline bool istFolge(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the character at pos (1 for an invalid byte).
inline size_t zeichenLaenge(const unsigned char *s, size_t n, size_t pos)
{
    // A lead byte C2..DF, E0..EF or F0..F4 counts as 2, 3 or 4 bytes only when all its
    // continuation bytes follow before n; a lone continuation byte, C0, C1, F5..FF or a cut-off
    // sequence counts as one byte, so callers always advance.
    const unsigned char c = s[pos];
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return pos + 1 < n && istFolge(s[pos + 1]) ? 2 : 1;
    if (c >= 0xE0 && c <= 0xEF)
        return pos + 2 < n && istFolge(s[pos + 1]) && istFolge(s[pos + 2]) ? 3 : 1;
    if (c >= 0xF0 && c <= 0xF4)
        return pos + 3 < n && istFolge(s[pos + 1]) && istFolge(s[pos + 2]) && istFolge(s[pos + 3]) ? 4 : 1;
    return 1;
}

// An invalid byte b reads as the code 0x110000 + b, so that it only equals itself.
inline char32_t zeichenWert(const unsigned char *s, size_t pos, size_t laenge)
{
    // Decodes the length zeichenLaenge gave: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    switch (laenge) {
    case 2: return char32_t(((s[pos] & 0x1F) << 6) | (s[pos + 1] & 0x3F));
    case 3: return char32_t(((s[pos] & 0x0F) << 12) | ((s[pos + 1] & 0x3F) << 6) | (s[pos + 2] & 0x3F));
    case 4:
        return char32_t(((s[pos] & 0x07) << 18) | ((s[pos + 1] & 0x3F) << 12) | ((s[pos + 2] & 0x3F) << 6)
                        | (s[pos + 3] & 0x3F));
    // A lone 0xC3 becomes 0x1100C3, above every Unicode code point, so list ranges of real
    // characters never contain it.
    default: return s[pos] < 0x80 ? char32_t(s[pos]) : char32_t(0x110000 + s[pos]);
    }
}

// Lower-case table for two-byte code points. An entry changes only when source and lower case both
// lie in 0x80..0x7FF, so the UTF-8 length stays two bytes, e.g. 0xC4 to 0xE4; entries below 0x80
// stay as they are, since Falten folds ASCII itself.
struct Faltung2
{
    uint16_t klein[0x800];
    Faltung2()
    {
        for (char32_t cp = 0; cp < 0x800; ++cp) {
            const char32_t k = QChar::toLower(cp);
            klein[cp] = uint16_t(cp >= 0x80 && k >= 0x80 && k < 0x800 ? k : cp);
        }
    }
};

const Faltung2 &faltung2()
{
    static const Faltung2 f;
    return f;
}

constexpr std::string_view kKopfAnfang = "Suchmaschine: ";
constexpr std::string_view kFussAnfang = "Suchmaschine: Liste automatisch erstellt am ";

} // namespace

// ---- folding ---------------------------------------------------------------

void Falten(const char *in, size_t n, char *out)
{
    // Writes exactly n bytes: each character becomes a lower case of the same UTF-8 length, while
    // characters whose lower case has another length, invalid bytes and cut-off sequences are
    // copied unchanged. Each position is read before it is written, so in and out may be one
    // buffer.
    const auto *s = reinterpret_cast<const unsigned char *>(in);
    auto *d = reinterpret_cast<unsigned char *>(out);
    size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: add 0x20 to every byte in 'A'..'Z'.
        while (i + 8 <= n) {
            uint64_t w;
            memcpy(&w, s + i, 8);
            // A byte at or above 0x80 hands this position to the per-character code below.
            if (w & 0x8080808080808080ULL)
                break;
            // All bytes are below 0x80, so neither sum carries into the next byte. 'M' = 0x4D:
            // 0x4D + 0x3F = 0x8C sets the high bit, 0x4D + 0x25 = 0x72 does not, so 'M' is a
            // capital; 'a' = 0x61 sets both and stays.
            const uint64_t ab = w + 0x3F3F3F3F3F3F3F3FULL; // high bit: byte >= 'A'
            const uint64_t nach = w + 0x2525252525252525ULL; // high bit: byte > 'Z'
            // The marker 0x80 shifted right by two is 0x20, a bit clear in 'A'..'Z', so the OR
            // turns 0x4D into 0x6D.
            w |= ((ab & ~nach) & 0x8080808080808080ULL) >> 2;
            memcpy(d + i, &w, 8);
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            // Unsigned wrap-around makes c - 'A' below 26 only for 'A'..'Z'.
            d[i] = (unsigned char)(c - 'A') < 26u ? (unsigned char)(c + 32) : c;
            ++i;
            continue;
        }
        const size_t len = zeichenLaenge(s, n, i);
        const char32_t cp = zeichenWert(s, i, len);
        if (len == 2) {
            // len 2 means a C2..DF lead, so cp is 0x80..0x7FF and indexes the table; the entry
            // fits two bytes again.
            const uint16_t k = faltung2().klein[cp];
            d[i] = (unsigned char)(0xC0 | (k >> 6));
            d[i + 1] = (unsigned char)(0x80 | (k & 0x3F));
        } else if (len == 3) {
            char32_t k = QChar::toLower(cp);
            // Keeps the character when its lower case needs another byte count or is a surrogate,
            // e.g. U+1E9E, whose lower case U+00DF takes two bytes; a decoded value below 0x800
            // also stays.
            if (cp < 0x800 || k < 0x800 || k > 0xFFFF || (k >= 0xD800 && k <= 0xDFFF))
                k = cp;
            if (k == cp) {
                d[i] = s[i], d[i + 1] = s[i + 1], d[i + 2] = s[i + 2];
            } else {
                d[i] = (unsigned char)(0xE0 | (k >> 12));
                d[i + 1] = (unsigned char)(0x80 | ((k >> 6) & 0x3F));
                d[i + 2] = (unsigned char)(0x80 | (k & 0x3F));
            }
        } else if (len == 4) {
            char32_t k = QChar::toLower(cp);
            // Same rule for four bytes: only a lower case inside 0x10000..0x10FFFF is written, and
            // values above 0x10FFFF from an F4 lead stay.
            if (cp < 0x10000 || cp > 0x10FFFF || k < 0x10000 || k > 0x10FFFF)
                k = cp;
            if (k == cp) {
                memmove(d + i, s + i, 4);
            } else {
                d[i] = (unsigned char)(0xF0 | (k >> 18));
                d[i + 1] = (unsigned char)(0x80 | ((k >> 12) & 0x3F));
                d[i + 2] = (unsigned char)(0x80 | ((k >> 6) & 0x3F));
                d[i + 3] = (unsigned char)(0x80 | (k & 0x3F));
            }
        } else {
            d[i] = c;
        }
        i += len;
    }
}

QByteArray Gefaltet(std::string_view text)
{
    QByteArray aus(qsizetype(text.size()), Qt::Uninitialized);
    Falten(text.data(), text.size(), aus.data());
    return aus;
}

// ---- pattern -----------------------------------------------------------------

SuchArt SuchArtAusSchaltern(bool ordner, bool dateien)
{
    if (ordner && !dateien)
        return SuchArt::Ordner;
    if (dateien && !ordner)
        return SuchArt::Dateien;
    return SuchArt::Beide;
}

QString SuchtextBereinigen(const QString &text)
{
    // Backslashes become "/", the separator of index paths; "<", ">" and "|" become "*" wildcards;
    // control characters and DEL become spaces, which SuchMuster turns into "*".
    QString t = text;
    for (QChar &c : t) {
        if (c == QLatin1Char('\\'))
            c = QLatin1Char('/');
        else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|'))
            c = QLatin1Char('*');
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    return t;
}

QByteArray SuchMuster(const QString &text)
{
    QByteArray t = text.toUtf8();
    for (char &c : t)
        if (c == '\r' || c == '\n')
            c = ' ';
    // Folded like the searched text, so a list such as "[A-Z]" becomes "[a-z]".
    t = Gefaltet(std::string_view(t.constData(), size_t(t.size())));
    // Spaces become "*" and the pattern is wrapped in "*", so the words must appear in order
    // anywhere in the path: "Foo  Bar" gives "**foo**bar**", and the runs of "*" then collapse to
    // "*foo*bar*". An empty text ends as "*", which matches every line.
    QByteArray m = "*" + t + "*";
    m.replace(' ', '*');
    m = "*" + m + "*";
    QByteArray aus;
    aus.reserve(m.size());
    for (char c : std::as_const(m))
        if (!(c == '*' && aus.endsWith('*')))
            aus.append(c);
    return aus;
}

int MusterZeichen(const QByteArray &muster)
{
    // Counts every character except "*", so "?", "#", list brackets and their contents count:
    // "*ab*c*" gives 3, and "*ab*" with 2 is too short.
    const auto *s = reinterpret_cast<const unsigned char *>(muster.constData());
    const size_t n = size_t(muster.size());
    int zeichen = 0;
    for (size_t i = 0; i < n; i += zeichenLaenge(s, n, i))
        if (s[i] != '*')
            ++zeichen;
    return zeichen;
}

bool MusterZuKurz(const QByteArray &muster)
{
    return MusterZeichen(muster) < 3;
}

QByteArray Schnellfilter(const QByteArray &muster)
{
    // Picks the longest literal piece, counted in characters, between "*", "?", "#", "/" and
    // lists; it needs more than two characters, else the result is empty. "*bericht*teil*.pdf"
    // gives "bericht"; on equal length the first piece wins. No piece holds "/", so suchen can
    // look for it within a single line.
    QByteArray bester;
    int besteZeichen = 2;
    auto pruefen = [&](const char *p, size_t n) {
        const auto *t = reinterpret_cast<const unsigned char *>(p);
        int zeichen = 0;
        for (size_t i = 0; i < n; i += zeichenLaenge(t, n, i))
            ++zeichen;
        if (zeichen > besteZeichen) {
            besteZeichen = zeichen;
            bester = QByteArray(p, qsizetype(n));
        }
    };
    const char *m = muster.constData();
    const size_t n = size_t(muster.size());
    size_t anfang = 0;
    // i == n acts as a closing separator so the last piece is checked too.
    for (size_t i = 0; i <= n; ++i) {
        if (i < n && !strchr("*?#[]/", m[i]))
            continue;
        if (i > anfang)
            pruefen(m + anfang, i - anfang);
        if (i < n && m[i] == '[') {
            // skip a list up to its "]" (a lone "[" only ends the piece)
            const void *zu = memchr(m + i + 1, ']', n - i - 1);
            if (zu)
                i = size_t(static_cast<const char *>(zu) - m);
        }
        anfang = i + 1;
    }
    return bester;
}

// ---- wildcard matcher ----------------------------------------------------------

Wildcard::Wildcard(const QByteArray &muster)
{
    // Splits the pattern into parts: literal bytes gather into one Text part whose bytes sit in
    // m_text, a run of "*" becomes one Stern, "?" is one character, "#" one ASCII digit, and
    // "[...]" a Liste whose ranges go to m_bereiche, negated by a leading "!".
    const auto *s = reinterpret_cast<const unsigned char *>(muster.constData());
    const size_t n = size_t(muster.size());
    auto textAnhaengen = [this](const unsigned char *p, size_t len) {
        if (m_teile.empty() || m_teile.back().art != Art::Text) {
            Teil t{Art::Text};
            t.anfang = unsigned(m_text.size());
            m_teile.push_back(t);
        }
        m_text.append(reinterpret_cast<const char *>(p), len);
        m_teile.back().laenge += unsigned(len);
    };
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c == '*') {
            if (m_teile.empty() || m_teile.back().art != Art::Stern)
                m_teile.push_back(Teil{Art::Stern});
            ++i;
        } else if (c == '?') {
            m_teile.push_back(Teil{Art::Zeichen});
            ++i;
        } else if (c == '#') {
            m_teile.push_back(Teil{Art::Ziffer});
            ++i;
        } else if (c == '[') {
            size_t j = i + 1;
            // "[]", "[!]" and a "[" without a closing "]" give no list; the "[" is then a literal
            // byte, so "[]x]" matches only the text "[]x]".
            const bool nicht = j < n && s[j] == '!';
            if (nicht)
                ++j;
            const unsigned char *zu = j < n && s[j] != ']'
                ? static_cast<const unsigned char *>(memchr(s + j, ']', n - j))
                : nullptr;
            if (!zu) {
                textAnhaengen(s + i, 1);
                ++i;
                continue;
            }
            const size_t ende = size_t(zu - s);
            Teil t{Art::Liste};
            t.nicht = nicht;
            t.anfang = unsigned(m_bereiche.size());
            while (j < ende) {
                const size_t l1 = zeichenLaenge(s, ende, j);
                const char32_t von = zeichenWert(s, j, l1);
                j += l1;
                char32_t bis = von;
                // A range needs "-" plus one more character before "]": "[a-]" holds "a" and "-"
                // singly, and "[z-a]" is put in order by min and max.
                if (j + 1 < ende && s[j] == '-') {
                    const size_t l2 = zeichenLaenge(s, ende, j + 1);
                    bis = zeichenWert(s, j + 1, l2);
                    j += 1 + l2;
                }
                m_bereiche.emplace_back(std::min(von, bis), std::max(von, bis));
            }
            t.laenge = unsigned(m_bereiche.size()) - t.anfang;
            m_teile.push_back(t);
            i = ende + 1;
        } else {
            textAnhaengen(s + i, 1);
            ++i;
        }
    }
}

// Moves pos past the part on success. Text compares bytes exactly, as pattern and text are both
// folded; "?" takes one whole character or one invalid byte; a list decodes the character and
// passes when its membership differs from the negation flag.
bool Wildcard::teilPasst(const Teil &t, const char *text, size_t n, size_t &pos) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    switch (t.art) {
    case Art::Text:
        if (n - pos < t.laenge || memcmp(text + pos, m_text.data() + t.anfang, t.laenge) != 0)
            return false;
        pos += t.laenge;
        return true;
    case Art::Zeichen:
        if (pos >= n)
            return false;
        pos += zeichenLaenge(s, n, pos);
        return true;
    case Art::Ziffer:
        if (pos >= n || s[pos] < '0' || s[pos] > '9')
            return false;
        ++pos;
        return true;
    case Art::Liste: {
        if (pos >= n)
            return false;
        const size_t len = zeichenLaenge(s, n, pos);
        const char32_t cp = zeichenWert(s, pos, len);
        bool drin = false;
        for (unsigned b = t.anfang; b < t.anfang + t.laenge && !drin; ++b)
            drin = cp >= m_bereiche[b].first && cp <= m_bereiche[b].second;
        if (drin == t.nicht)
            return false;
        pos += len;
        return true;
    }
    case Art::Stern:
        return true;
    }
    return false;
}

// Matches left to right, remembering only the latest "*" (sternT) and where it began taking text
// (sternS). On a mismatch that "*" takes one more character and the parts after it are retried;
// when the next part is text, memmem jumps to its next occurrence. "*foo*" on "x/foo": "foo" fails
// at 0, the star moves to 1, memmem finds "foo" at 2, and the final "*" ends the match.
bool Wildcard::passt(const char *text, size_t n) const
{
    const auto *s = reinterpret_cast<const unsigned char *>(text);
    const size_t teile = m_teile.size();
    size_t ti = 0, si = 0;
    size_t sternT = SIZE_MAX, sternS = 0;
    for (;;) {
        if (ti < teile) {
            const Teil &t = m_teile[ti];
            if (t.art == Art::Stern) {
                if (ti + 1 == teile)
                    return true; // a trailing "*" takes the rest
                sternT = ti;
                sternS = si;
                ++ti;
                continue;
            }
            size_t p = si;
            if (teilPasst(t, text, n, p)) {
                si = p;
                ++ti;
                continue;
            }
        } else if (si == n) {
            return true;
        }
        // Mismatch: let the last "*" take one more character and try again.
        if (sternT == SIZE_MAX || sternS >= n)
            return false;
        sternS += zeichenLaenge(s, n, sternS);
        const Teil &naechster = m_teile[sternT + 1];
        if (naechster.art == Art::Text) {
            const void *fund = memmem(text + sternS, n - sternS, m_text.data() + naechster.anfang, naechster.laenge);
            if (!fund)
                return false;
            sternS = size_t(static_cast<const char *>(fund) - text);
        }
        si = sternS;
        ti = sternT + 1;
    }
}

// ---- the index in memory ---------------------------------------------------------

Indexliste::~Indexliste()
{
    freigeben();
}

void Indexliste::freigeben()
{
    // After a huge-page read m_map points inside m_block, so only the block is unmapped; a plain
    // file mapping goes through m_map. All fields are reset, so a second call does nothing more.
    if (m_block)
        ::munmap(m_block, m_blockLaenge);
    else if (m_map)
        ::munmap(const_cast<char *>(m_map), m_mapLaenge);
    m_block = nullptr;
    m_blockLaenge = 0;
    m_map = nullptr;
    m_mapLaenge = 0;
    m_eigen.clear();
}

namespace {

// Transparent huge pages can be had for memory that asks for them.
bool grosseSeitenMoeglich()
{
    // Read once; the bracketed word is the active mode, so "[never]" or an unreadable file gives
    // false.
    static const bool moeglich = [] {
        const int fd = ::open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        char text[128] = {};
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        return n > 0 && (strstr(text, "[always]") || strstr(text, "[madvise]"));
    }();
    return moeglich;
}

constexpr size_t kGrosseSeite = size_t(2) << 20;

} // namespace

// A large index is read into memory of 2 MB pages instead of being mapped:
// mapping (and at the end unmapping) every 4 KB page of the file costs more
// than the copy. Falls back to mapping when that fails.
bool Indexliste::lesenInGrosseSeiten(int fd, size_t laenge)
{
    // Two extra huge pages leave room to move the start up to a 2 MiB boundary and round the
    // length up: for 5 MiB, 9 MiB are taken, the aligned start lies less than 2 MiB in, and the
    // advised 6 MiB end inside the block.
    const size_t gross = laenge + 2 * kGrosseSeite;
    void *roh = ::mmap(nullptr, gross, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (roh == MAP_FAILED)
        return false;
    // Rounds roh up to the next multiple of kGrosseSeite; the madvise result is not checked.
    auto *anfang = reinterpret_cast<char *>((reinterpret_cast<uintptr_t>(roh) + kGrosseSeite - 1) & ~(kGrosseSeite - 1));
    ::madvise(anfang, (laenge + kGrosseSeite - 1) & ~(kGrosseSeite - 1), MADV_HUGEPAGE);
    size_t gelesen = 0;
    while (gelesen < laenge) {
        const ssize_t r = ::read(fd, anfang + gelesen, laenge - gelesen);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        gelesen += size_t(r);
    }
    if (gelesen != laenge) { // changed while read: map it instead
        ::munmap(roh, gross);
        return false;
    }
    // The whole block is kept for munmap, the aligned part serves as the data.
    m_block = roh;
    m_blockLaenge = gross;
    m_map = anfang;
    m_mapLaenge = laenge;
    return true;
}

Ergebnis<> Indexliste::laden(const QString &pfad)
{
    // Old data goes first, so after a failure the list is empty.
    freigeben();
    const QByteArray name = QFile::encodeName(pfad);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    auto fehlschlag = [&] {
        return Fehler{0, QStringLiteral("Die Indexliste kann nicht gelesen werden: %1 (%2)")
                             .arg(pfad, QString::fromLocal8Bit(strerror(errno)))};
    };
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        // The message is built before close, which could change errno.
        const Fehler f = fehlschlag();
        if (fd >= 0)
            ::close(fd);
        return f;
    }
    // Huge pages only for regular files of at least 4 MiB while the kernel offers them; a failed
    // copy falls through to mapping.
    if (S_ISREG(st.st_mode) && size_t(st.st_size) >= 2 * kGrosseSeite && grosseSeitenMoeglich()
        && lesenInGrosseSeiten(fd, size_t(st.st_size))) {
        ::close(fd);
        return {};
    }
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        // A failed huge-page copy may have moved the file offset, and the read fallback below
        // reads from the current offset.
        if (::lseek(fd, 0, SEEK_SET) != 0) {
            const Fehler f = fehlschlag();
            ::close(fd);
            return f;
        }
        // MAP_POPULATE faults all pages in at once; the mapping stays valid after the descriptor
        // is closed.
        void *m = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (m != MAP_FAILED) {
            m_map = static_cast<const char *>(m);
            m_mapLaenge = size_t(st.st_size);
            ::close(fd);
            return {};
        }
    }
    // Not mappable (a pipe, an empty file): read it.
    QFile f;
    // AutoCloseHandle lets QFile close fd; if QFile cannot take it, fd is closed here.
    if (f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        m_eigen = f.readAll();
    else
        ::close(fd);
    return {};
}

void Indexliste::setzen(QByteArray daten)
{
    freigeben();
    m_eigen = std::move(daten);
}

QByteArray Indexliste::pfad(const IndexTreffer &t) const
{
    // Folder hits store their own line as folder, so the line alone is the path; file hits join
    // the folder line and the name.
    if (t.zeile == t.ordner)
        return zeile(t);
    return ordner(t) + zeile(t);
}

namespace {

// Where a filter text may start: its first and last ASCII bytes compared
// without letter case (folding never turns a non-ASCII character into ASCII,
// nor the other way round).
struct Vorfilter
{
    size_t laenge = 0;
    size_t i1 = 0, i2 = 0;
    unsigned char b1 = 0, b2 = 0;     // the folded bytes
    // ORing 0x20 into a raw byte maps 'A'..'Z' onto 'a'..'z', so unfolded data compares with
    // folded bytes: for b = 'a' only raw 0x41 or 0x61 give 0x61, and bytes from 0x80 up stay
    // there.
    unsigned char oder1 = 0, oder2 = 0; // 0x20 for letters, else 0

    static bool istBuchstabe(unsigned char c) { return c >= 'a' && c <= 'z'; }

    // For the filter "bericht", i1 = 0 with 'b' and i2 = 6 with 't'. False when the filter has no
    // ASCII byte; suchen then tests every line.
    bool einrichten(const QByteArray &f)
    {
        laenge = size_t(f.size());
        bool gefunden = false;
        for (size_t i = 0; i < laenge; ++i) {
            const auto c = static_cast<unsigned char>(f[qsizetype(i)]);
            if (c >= 0x80)
                continue;
            if (!gefunden) {
                i1 = i;
                gefunden = true;
            }
            i2 = i;
        }
        if (!gefunden)
            return false;
        b1 = static_cast<unsigned char>(f[qsizetype(i1)]);
        b2 = static_cast<unsigned char>(f[qsizetype(i2)]);
        oder1 = istBuchstabe(b1) ? 0x20 : 0;
        oder2 = istBuchstabe(b2) ? 0x20 : 0;
        return true;
    }

#if defined(__x86_64__) && defined(__GNUC__)
    // 32 positions a step; true with p at the hit, else p is the first position not looked at.
    __attribute__((target("avx2"))) bool finden32(const char *roh, size_t &p, size_t letzte) const
    {
        const __m256i v1 = _mm256_set1_epi8(char(b1)), v2 = _mm256_set1_epi8(char(b2));
        const __m256i m1 = _mm256_set1_epi8(char(oder1)), m2 = _mm256_set1_epi8(char(oder2));
        while (p + 31 <= letzte) {
            const __m256i x1 = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(roh + p + i1)), m1);
            const __m256i x2 = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(roh + p + i2)), m2);
            // Bit k is set when position p + k matches at both offsets, and the lowest bit is the
            // first candidate. As p + 31 <= letzte and i2 < laenge, the last byte loaded stays
            // below ende.
            const unsigned maske = unsigned(
                _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(x1, v1), _mm256_cmpeq_epi8(x2, v2))));
            if (maske) {
                p += size_t(__builtin_ctz(maske));
                return true;
            }
            p += 32;
        }
        return false;
    }
#endif

    // The first position >= von where the filter may start, or ende.
    size_t finden(const char *roh, size_t von, size_t ende) const
    {
        if (ende < laenge || von + laenge > ende)
            return ende;
        // letzte is the last start where the filter still fits. Only two bytes are compared, so
        // the result is a candidate that suchen confirms with memmem.
        const size_t letzte = ende - laenge; // last possible start
        size_t p = von;
#if defined(__x86_64__) && defined(__GNUC__)
        // Checked once; without AVX2, or after the 32-byte loop, the 16-byte loop covers the
        // positions left.
        static const bool avx2 = __builtin_cpu_supports("avx2");
        if (avx2 && finden32(roh, p, letzte))
            return p;
#endif
#ifdef __SSE2__
        const __m128i v1 = _mm_set1_epi8(char(b1)), v2 = _mm_set1_epi8(char(b2));
        const __m128i m1 = _mm_set1_epi8(char(oder1)), m2 = _mm_set1_epi8(char(oder2));
        while (p + 15 <= letzte) {
            const __m128i x1 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(roh + p + i1)), m1);
            const __m128i x2 = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(roh + p + i2)), m2);
            const unsigned maske = unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x1, v1), _mm_cmpeq_epi8(x2, v2))));
            if (maske)
                return p + size_t(__builtin_ctz(maske));
            p += 16;
        }
#endif
        // Byte by byte for the last fewer than 16 positions, or all of them without SSE2.
        for (; p <= letzte; ++p)
            if ((static_cast<unsigned char>(roh[p + i1]) | oder1) == b1
                && (static_cast<unsigned char>(roh[p + i2]) | oder2) == b2)
                return p;
        return ende;
    }
};

} // namespace

bool Indexliste::suchen(const QByteArray &muster, SuchArt art, std::vector<IndexTreffer> &treffer,
                        const SuchRueckruf &rueckruf, bool schnellfilter) const
{
    // Returns false only when rueckruf asks to stop; hits are appended to treffer as offsets into
    // the data.
    const std::string_view d = daten();
    const char *roh = d.data();
    const size_t n = d.size();
    if (n == 0)
        return true;

    // The body: without the header line at the top and the footer line at the end.
    size_t anfang = 0, ende = n;
    // A first line starting with the header prefix is skipped; without a newline the whole data
    // counts as header.
    if (d.starts_with(kKopfAnfang)) {
        const void *nl = memchr(roh, '\n', n);
        anfang = nl ? size_t(static_cast<const char *>(nl) - roh) + 1 : n;
    }
    {
        // The footer is the last line, ignoring one trailing newline; when it starts with the
        // footer prefix the body ends at its start.
        size_t e = n;
        if (e > anfang && roh[e - 1] == '\n')
            --e;
        size_t letzte = e;
        while (letzte > anfang && roh[letzte - 1] != '\n')
            --letzte;
        if (d.substr(letzte, e - letzte).starts_with(kFussAnfang))
            ende = letzte;
    }
    if (anfang >= ende)
        return true;

    // Lines are folded before matching, so muster has to be folded as SuchMuster does.
    const Wildcard w(muster);
    const QByteArray filter = schnellfilter ? Schnellfilter(muster) : QByteArray();
    Vorfilter vor;
    const bool schnell = !filter.isEmpty() && vor.einrichten(filter);

    auto zeilenende = [&](size_t p) -> size_t { // offset of the '\n' ending the line at p, or ende
        const void *nl = memchr(roh + p, '\n', ende - p);
        return nl ? size_t(static_cast<const char *>(nl) - roh) : ende;
    };
    auto inhaltEnde = [&](size_t ls, size_t le) { return le > ls && roh[le - 1] == '\r' ? le - 1 : le; };
    auto zeilenanfang = [&](size_t p, size_t grenze) { // start of the line holding p (not before grenze)
        if (p <= grenze)
            return grenze;
        const void *nl = memrchr(roh + grenze, '\n', p - grenze);
        return nl ? size_t(static_cast<const char *>(nl) - roh) + 1 : grenze;
    };

    // The current folder: its line and its folded path, always ending in "/".
    struct Gruppe
    {
        // anfang and laenge locate the raw folder line; pfad is its folded text with "/" added if
        // missing, e.g. "/home/A/Dok" gives "/home/a/dok/". Until the first folder line gueltig is
        // false and file lines are not tested.
        size_t anfang = 0, laenge = 0;
        std::string pfad;
        bool gueltig = false;
    } g;
    auto gruppeSetzen = [&](size_t ls, size_t ce) {
        g.anfang = ls;
        g.laenge = ce - ls;
        g.pfad.resize(g.laenge);
        Falten(roh + ls, g.laenge, g.pfad.data());
        if (g.pfad.empty() || g.pfad.back() != '/')
            g.pfad.push_back('/');
        g.gueltig = true;
    };

    std::string puffer;
    auto melden = [&](size_t zs, size_t zl, bool ordnerzeile) {
        // A line ending in "/" counts as a folder entry and is dropped when only files are
        // searched, and the other way round.
        const bool istOrdner = zl > 0 && roh[zs + zl - 1] == '/';
        if ((art == SuchArt::Ordner && !istOrdner) || (art == SuchArt::Dateien && istOrdner))
            return;
        IndexTreffer t;
        t.zeile = qsizetype(zs);
        t.zeileLaenge = qsizetype(zl);
        // A file hit points at the current folder line; a folder line is its own folder.
        t.ordner = qsizetype(ordnerzeile ? zs : g.anfang);
        t.ordnerLaenge = qsizetype(ordnerzeile ? zl : g.laenge);
        t.istOrdner = istOrdner;
        treffer.push_back(t);
    };
    // A folder line is tested as its path; a file line as folder path + name.
    auto pruefeOrdnerzeile = [&](size_t zs, size_t zl) {
        puffer.resize(zl);
        Falten(roh + zs, zl, puffer.data());
        if (w.passt(puffer.data(), zl))
            melden(zs, zl, true);
    };
    auto pruefeDateizeile = [&](size_t zs, size_t zl) {
        if (zl == 0 || !g.gueltig)
            return;
        puffer.assign(g.pfad);
        puffer.resize(g.pfad.size() + zl);
        Falten(roh + zs, zl, puffer.data() + g.pfad.size());
        if (w.passt(puffer.data(), puffer.size()))
            melden(zs, zl, false);
    };

    // Progress about every 1 MiB, as the fraction of the body done: a 10 MiB body gives about ten
    // calls before the final 1.0. A false answer stops the search with false.
    constexpr size_t kMeldeSchritt = size_t(1) << 20;
    size_t naechsteMeldung = anfang + kMeldeSchritt;
    auto weiter = [&](size_t pos) -> bool {
        if (!rueckruf || pos < naechsteMeldung)
            return true;
        naechsteMeldung = pos + kMeldeSchritt;
        return rueckruf(double(pos - anfang) / double(ende - anfang));
    };

    if (!schnell) {
        // Every line gets the full test.
        for (size_t ls = anfang; ls < ende;) {
            if (!weiter(ls))
                return false;
            const size_t le = zeilenende(ls);
            const size_t ce = inhaltEnde(ls, le);
            if (roh[ls] == '/') {
                gruppeSetzen(ls, ce);
                pruefeOrdnerzeile(ls, ce - ls);
            } else {
                pruefeDateizeile(ls, ce - ls);
            }
            // le is ende for a last line without newline, so ls passes ende and the loop stops.
            ls = le + 1;
        }
        if (rueckruf)
            rueckruf(1.0);
        return true;
    }

    // Only lines holding the filter text can match (it has no "/", so it lies
    // in the folder path or in the name). A folder line holding it puts its
    // whole group to the test.
    size_t bekannt = anfang; // lines before this are done; g is the folder above it
    // Invariant: bekannt is a line start, every line before it is done, and g is the folder line
    // above it.
    for (size_t such = anfang;;) {
        const size_t p = vor.finden(roh, such, ende);
        if (p >= ende)
            break;
        if (!weiter(p))
            return false;
        const size_t ls = zeilenanfang(p, bekannt);
        const size_t le = zeilenende(p);
        const size_t ce = inhaltEnde(ls, le);
        // The candidate may be a false two-byte match or span a line break, so the folded line is
        // searched for the whole filter.
        puffer.resize(ce - ls);
        Falten(roh + ls, ce - ls, puffer.data());
        if (ce <= ls || !memmem(puffer.data(), puffer.size(), filter.constData(), size_t(filter.size()))) {
            such = le + 1; // no real occurrence in this line
            continue;
        }
        // Every file in this group is tested as this folder path plus name, so each of them holds
        // the filter and is checked up to the next folder line.
        if (roh[ls] == '/') {
            gruppeSetzen(ls, ce);
            pruefeOrdnerzeile(ls, ce - ls);
            size_t q = le + 1;
            while (q < ende && roh[q] != '/') {
                if (!weiter(q))
                    return false;
                const size_t qe = zeilenende(q);
                pruefeDateizeile(q, inhaltEnde(q, qe) - q);
                q = qe + 1;
            }
            bekannt = such = q;
            continue;
        }
        // The folder line above: the nearest line starting with "/" since the last known line.
        for (size_t grenze = ls; grenze > bekannt;) {
            const void *x = memrchr(roh + bekannt, '/', grenze - bekannt);
            if (!x)
                break;
            const size_t xs = zeilenanfang(size_t(static_cast<const char *>(x) - roh), bekannt);
            if (roh[xs] == '/') {
                gruppeSetzen(xs, inhaltEnde(xs, zeilenende(xs)));
                break;
            }
            grenze = xs;
        }
        pruefeDateizeile(ls, ce - ls);
        bekannt = such = le + 1;
    }
    if (rueckruf)
        rueckruf(1.0);
    return true;
}

// ---- rows and the search run ---------------------------------------------------

namespace {
bool istVerknuepfung(const QString &pfad)
{
    // Names ending in ".lnk" or ".desktop", in any letter case, get the "1KB" symbol.
    return pfad.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)
        || pfad.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}
} // namespace

ErgebnisZeile OrdnerTrefferZeile(int zaehler, const QString &ordnerPfad)
{
    // The running number fills Eingang, Ordner and Rang and leaves Datei empty, e.g. "7" for the
    // seventh hit.
    ErgebnisZeile z;
    const QString nr = QString::number(zaehler);
    z.eingang = nr;
    z.text = ordnerPfad;
    z.ordnerDatei = ordnerPfad;
    z.ordner = nr;
    z.rang = nr;
    z.mehr = MehrText(ordnerPfad);
    z.tag = ordnerPfad;
    z.symbol = QStringLiteral("ORDNER");
    return z;
}

ErgebnisZeile DateiTrefferZeile(int zaehler, const QString &ordnerPfad, const QString &name)
{
    ErgebnisZeile z;
    const QString nr = QString::number(zaehler);
    // Folder and name are joined with no separator added.
    const QString pfad = ordnerPfad + name;
    z.eingang = nr;
    z.text = name;
    z.ordnerDatei = pfad;
    z.datei = nr;
    z.rang = nr;
    z.mehr = MehrText(pfad);
    z.tag = pfad;
    if (istVerknuepfung(pfad))
        z.symbol = QStringLiteral("1KB");
    return z;
}

QString SuchZusammenfassung(SuchArt art, qint64 ordner, qint64 dateien)
{
    // Both counts use the same format pattern; Ordner and Dateien name only their own count, Beide
    // and any other value both.
    const QString o = ZahlFormat(double(ordner), QStringLiteral("##,##0"));
    const QString d = ZahlFormat(double(dateien), QStringLiteral("##,##0"));
    switch (art) {
    case SuchArt::Ordner: return QStringLiteral("Gefunden: ") + o + QStringLiteral(" Ordner");
    case SuchArt::Dateien: return QStringLiteral("Gefunden: ") + d + QStringLiteral(" Dateien");
    case SuchArt::Beide: break;
    }
    return QStringLiteral("Gefunden: ") + o + QStringLiteral(" Ordner und ") + d + QStringLiteral(" Dateien");
}

IndexSuchErgebnis SucheTextinSuchmaschinenDatei(const QString &indexDatei, const QString &text, SuchArt art,
                                           const Uhr &uhr, const SuchRueckruf &rueckruf)
{
    // Fehlt when the path is no regular file, Fehler with laden's message, else Fertig, or
    // Abgebrochen when rueckruf stopped; rows are still built from hits found before a stop.
    IndexSuchErgebnis e;
    const QFileInfo info(indexDatei);
    if (!info.isFile()) {
        e.status = IndexSuchErgebnis::Status::Fehlt;
        return e;
    }
    Indexliste liste;
    if (const Ergebnis<> r = liste.laden(indexDatei); !r) {
        e.status = IndexSuchErgebnis::Status::Fehler;
        e.fehlerText = r.fehler().text;
        return e;
    }
    const QString sauber = SuchtextBereinigen(text);
    std::vector<IndexTreffer> treffer;
    const bool fertig = liste.suchen(SuchMuster(sauber), art, treffer, rueckruf);
    e.status = fertig ? IndexSuchErgebnis::Status::Fertig : IndexSuchErgebnis::Status::Abgebrochen;

    e.zeilen.reserve(qsizetype(treffer.size()));
    int zaehler = 0;
    // One running number for folder and file hits together, in index order.
    for (const IndexTreffer &t : treffer) {
        ++zaehler;
        if (t.istOrdner) {
            ++e.ordnerTreffer;
            e.zeilen.append(OrdnerTrefferZeile(zaehler, IndexPfadText(liste.pfad(t))));
        } else {
            ++e.dateiTreffer;
            e.zeilen.append(DateiTrefferZeile(zaehler, IndexPfadText(liste.ordner(t)),
                                              IndexPfadText(liste.zeile(t))));
        }
    }
    e.zusammenfassung = SuchZusammenfassung(art, e.ordnerTreffer, e.dateiTreffer);

    // Message rows only after a complete search without hits; the third carries the index path in
    // column 3 and the tag.
    if (fertig && e.keineTreffer()) {
        const QDateTime geaendert = info.lastModified();
        // Calendar days between the file's date and uhr's date: changed at 23:59 and searched at
        // 00:01 the next day counts as 1.
        const qint64 tage = geaendert.date().daysTo(uhr.jetzt().date());
        e.zeilen.append(Meldungszeile(QStringLiteral("Nicht in Durchsuchte_Ordner Siehe Indexliste erstellen (alle Ordner)")));
        e.zeilen.append(Meldungszeile(QStringLiteral("Nicht gefunden mit Filter ") + text, ZeilenFarbe::Rot, true,
                                      QStringLiteral("FRAGE")));
        e.zeilen.append(Meldungszeile(QStringLiteral("Suchmaschinen-Liste neu einlesen? (Verändert: ")
                                          + DatumFormat(geaendert, QStringLiteral("ddd dd.mm.yyyy hh:nn"))
                                          + QStringLiteral(", vor ") + QString::number(tage)
                                          + QStringLiteral(" Tag(en))"),
                                      ZeilenFarbe::Standard, false, QString(), indexDatei));
    }
    return e;
}

} // namespace km
