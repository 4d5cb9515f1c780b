#include "search/indexsuche.h"

#include "app/datumformat.h"
#include "app/uhr.h"

#include <QChar>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <memory>

namespace km {

namespace {

// ---- UTF-8 helpers ------------------------------------------------------

inline bool istFolge(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the character at pos (1 for an invalid byte).
inline size_t zeichenLaenge(const unsigned char *s, size_t n, size_t pos)
{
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
    switch (laenge) {
    case 2: return char32_t(((s[pos] & 0x1F) << 6) | (s[pos + 1] & 0x3F));
    case 3: return char32_t(((s[pos] & 0x0F) << 12) | ((s[pos + 1] & 0x3F) << 6) | (s[pos + 2] & 0x3F));
    case 4:
        return char32_t(((s[pos] & 0x07) << 18) | ((s[pos + 1] & 0x3F) << 12) | ((s[pos + 2] & 0x3F) << 6)
                        | (s[pos + 3] & 0x3F));
    default: return s[pos] < 0x80 ? char32_t(s[pos]) : char32_t(0x110000 + s[pos]);
    }
}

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

bool enthaelt(const char *text, size_t n, const QByteArray &teil)
{
    if (teil.isEmpty())
        return true;
    return memmem(text, n, teil.constData(), size_t(teil.size())) != nullptr;
}

// Does a proper tail of o equal a head of q (so that q could run from o into the next text)?
bool ueberlappt(const char *o, size_t on, const QByteArray &q)
{
    for (size_t k = 1; k < size_t(q.size()) && k <= on; ++k)
        if (memcmp(o + on - k, q.constData(), k) == 0)
            return true;
    return false;
}

constexpr std::string_view kKopfAnfang = "Suchmaschine: ";
constexpr std::string_view kFussAnfang = "Suchmaschine: Liste automatisch erstellt am ";

} // namespace

// ---- folding ---------------------------------------------------------------

void Falten(const char *in, size_t n, char *out)
{
    const auto *s = reinterpret_cast<const unsigned char *>(in);
    auto *d = reinterpret_cast<unsigned char *>(out);
    size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: add 0x20 to every byte in 'A'..'Z'.
        while (i + 8 <= n) {
            uint64_t w;
            memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ULL)
                break;
            const uint64_t ab = w + 0x3F3F3F3F3F3F3F3FULL; // high bit: byte >= 'A'
            const uint64_t nach = w + 0x2525252525252525ULL; // high bit: byte > 'Z'
            w |= ((ab & ~nach) & 0x8080808080808080ULL) >> 2;
            memcpy(d + i, &w, 8);
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            d[i] = (unsigned char)(c - 'A') < 26u ? (unsigned char)(c + 32) : c;
            ++i;
            continue;
        }
        const size_t len = zeichenLaenge(s, n, i);
        const char32_t cp = zeichenWert(s, i, len);
        if (len == 2) {
            const uint16_t k = faltung2().klein[cp];
            d[i] = (unsigned char)(0xC0 | (k >> 6));
            d[i + 1] = (unsigned char)(0x80 | (k & 0x3F));
        } else if (len == 3) {
            char32_t k = QChar::toLower(cp);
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
    t = Gefaltet(std::string_view(t.constData(), size_t(t.size())));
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
    for (const QByteArray &stueck : muster.split('*')) {
        if (stueck.contains('?') || stueck.contains('#') || stueck.contains('['))
            continue;
        int zeichen = 0;
        const auto *t = reinterpret_cast<const unsigned char *>(stueck.constData());
        for (size_t i = 0; i < size_t(stueck.size()); i += zeichenLaenge(t, size_t(stueck.size()), i))
            ++zeichen;
        if (zeichen > 2)
            return stueck;
    }
    return QByteArray();
}

// ---- wildcard matcher ----------------------------------------------------------

Wildcard::Wildcard(const QByteArray &muster)
{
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

bool Indexliste::laden(const QString &pfad, QString *fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Indexliste kann nicht gelesen werden: %1 (%2)").arg(pfad, f.errorString());
        return false;
    }
    const qint64 groesse = f.size();
    QByteArray daten(qsizetype(groesse), Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 r = f.read(daten.data() + gelesen, groesse - gelesen);
        if (r <= 0)
            break;
        gelesen += r;
    }
    if (gelesen < groesse)
        daten.truncate(qsizetype(gelesen)); // the file shrank while we read it
    m_daten = std::move(daten);
    return true;
}

void Indexliste::setzen(QByteArray daten)
{
    m_daten = std::move(daten);
}

QByteArray Indexliste::pfad(const IndexTreffer &t) const
{
    if (t.zeile == t.ordner)
        return m_daten.mid(t.zeile, t.zeileLaenge);
    return m_daten.mid(t.ordner, t.ordnerLaenge) + m_daten.mid(t.zeile, t.zeileLaenge);
}

bool Indexliste::suchen(const QByteArray &muster, SuchArt art, std::vector<IndexTreffer> &treffer,
                        const SuchRueckruf &rueckruf, bool schnellfilter) const
{
    const char *roh = m_daten.constData();
    const size_t n = size_t(m_daten.size());
    if (n == 0)
        return true;

    // The body: without the header line at the top and the footer line at the end.
    size_t anfang = 0, ende = n;
    if (std::string_view(roh, n).starts_with(kKopfAnfang)) {
        const void *nl = memchr(roh, '\n', n);
        anfang = nl ? size_t(static_cast<const char *>(nl) - roh) + 1 : n;
    }
    {
        size_t e = n;
        if (e > anfang && roh[e - 1] == '\n')
            --e;
        size_t letzte = e;
        while (letzte > anfang && roh[letzte - 1] != '\n')
            --letzte;
        if (std::string_view(roh + letzte, e - letzte).starts_with(kFussAnfang))
            ende = letzte;
    }
    if (anfang >= ende)
        return true;

    // One folded copy of the body, same offsets as the raw bytes.
    std::unique_ptr<char[]> gefaltet(new char[n]);
    char *F = gefaltet.get();
    Falten(roh + anfang, ende - anfang, F + anfang);

    const Wildcard w(muster);
    const QByteArray q = schnellfilter ? Schnellfilter(muster) : QByteArray();
    std::string puffer;

    auto zeilenende = [&](size_t p) -> size_t { // offset of the '\n' ending the line at p, or ende
        const void *nl = memchr(F + p, '\n', ende - p);
        return nl ? size_t(static_cast<const char *>(nl) - F) : ende;
    };
    auto inhaltEnde = [&](size_t ls, size_t le) { return le > ls && F[le - 1] == '\r' ? le - 1 : le; };

    auto melden = [&](size_t zs, size_t zl, size_t os, size_t ol, bool ordnerzeile) {
        const bool istOrdner = zl > 0 && roh[zs + zl - 1] == '/';
        if ((art == SuchArt::Ordner && !istOrdner) || (art == SuchArt::Dateien && istOrdner))
            return;
        IndexTreffer t;
        t.zeile = qsizetype(zs);
        t.zeileLaenge = qsizetype(zl);
        t.ordner = qsizetype(ordnerzeile ? zs : os);
        t.ordnerLaenge = qsizetype(ordnerzeile ? zl : ol);
        t.istOrdner = istOrdner;
        treffer.push_back(t);
    };
    // A folder line is tested as its path; a file line as folder path + name.
    auto pruefeOrdnerzeile = [&](size_t zs, size_t zl) {
        if (zl && w.passt(F + zs, zl))
            melden(zs, zl, zs, zl, true);
    };
    auto pruefeDateizeile = [&](size_t zs, size_t zl, size_t os, size_t ol) {
        if (zl == 0 || ol == 0)
            return;
        puffer.resize(ol);
        puffer.append(F + zs, zl);
        if (w.passt(puffer.data(), puffer.size()))
            melden(zs, zl, os, ol, false);
    };

    constexpr size_t kMeldeSchritt = size_t(1) << 20;
    size_t naechsteMeldung = anfang + kMeldeSchritt;
    auto weiter = [&](size_t pos) -> bool {
        if (!rueckruf || pos < naechsteMeldung)
            return true;
        naechsteMeldung = pos + kMeldeSchritt;
        return rueckruf(double(pos - anfang) / double(ende - anfang));
    };

    if (q.isEmpty()) {
        // No literal piece to filter by: every line gets the full test.
        size_t os = 0, ol = 0;
        for (size_t ls = anfang; ls < ende;) {
            if (!weiter(ls))
                return false;
            const size_t le = zeilenende(ls);
            const size_t ce = inhaltEnde(ls, le);
            if (F[ls] == '/') {
                os = ls;
                ol = ce - ls;
                puffer.assign(F + os, ol);
                pruefeOrdnerzeile(ls, ce - ls);
            } else {
                pruefeDateizeile(ls, ce - ls, os, ol);
            }
            ls = le + 1;
        }
        if (rueckruf)
            rueckruf(1.0);
        return true;
    }

    // The start of the next folder line at or after the line start p.
    auto naechsterOrdner = [&](size_t p) -> size_t {
        while (p < ende) {
            if (F[p] == '/')
                return p;
            const void *fund = memchr(F + p, '/', ende - p);
            if (!fund)
                return ende;
            const size_t s = size_t(static_cast<const char *>(fund) - F);
            if (F[s - 1] == '\n')
                return s;
            p = zeilenende(s) + 1; // a "/" inside some other line
        }
        return ende;
    };
    auto naechstesQ = [&](size_t p) -> size_t {
        if (p >= ende)
            return ende;
        const void *fund = memmem(F + p, ende - p, q.constData(), size_t(q.size()));
        return fund ? size_t(static_cast<const char *>(fund) - F) : ende;
    };

    size_t g = naechsterOrdner(anfang);
    size_t qpos = naechstesQ(g);
    while (g < ende) {
        if (!weiter(g))
            return false;
        const size_t gle = zeilenende(g);
        const size_t gce = inhaltEnde(g, gle);
        const size_t naechster = gle < ende ? naechsterOrdner(gle + 1) : ende;
        const size_t ol = gce - g;
        if (enthaelt(F + g, ol, q) || ueberlappt(F + g, ol, q)) {
            // The folder path holds the filter text (or may run into it):
            // every line of the group needs the full test.
            pruefeOrdnerzeile(g, ol);
            puffer.assign(F + g, ol);
            for (size_t ls = gle + 1; ls < naechster;) {
                if (!weiter(ls))
                    return false;
                const size_t le = zeilenende(ls);
                pruefeDateizeile(ls, inhaltEnde(ls, le) - ls, g, ol);
                ls = le + 1;
            }
            if (qpos < naechster)
                qpos = naechstesQ(naechster);
        } else {
            // Only lines that hold the filter text themselves can match.
            while (qpos < naechster) {
                if (!weiter(qpos))
                    return false;
                size_t ls = qpos;
                while (ls > g && F[ls - 1] != '\n')
                    --ls;
                const size_t le = zeilenende(ls);
                if (ls == g) {
                    pruefeOrdnerzeile(g, ol);
                } else {
                    puffer.assign(F + g, ol);
                    pruefeDateizeile(ls, inhaltEnde(ls, le) - ls, g, ol);
                }
                qpos = naechstesQ(le + 1);
            }
        }
        g = naechster;
    }
    if (rueckruf)
        rueckruf(1.0);
    return true;
}

// ---- rows and the search run ---------------------------------------------------

namespace {
bool istVerknuepfung(const QString &pfad)
{
    return pfad.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)
        || pfad.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}
} // namespace

ErgebnisZeile OrdnerTrefferZeile(int zaehler, const QString &ordnerPfad)
{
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
    const QString o = ZahlFormat(double(ordner), QStringLiteral("##,##0"));
    const QString d = ZahlFormat(double(dateien), QStringLiteral("##,##0"));
    switch (art) {
    case SuchArt::Ordner: return QStringLiteral("Gefunden: ") + o + QStringLiteral(" Ordner");
    case SuchArt::Dateien: return QStringLiteral("Gefunden: ") + d + QStringLiteral(" Dateien");
    case SuchArt::Beide: break;
    }
    return QStringLiteral("Gefunden: ") + o + QStringLiteral(" Ordner und ") + d + QStringLiteral(" Dateien");
}

SuchErgebnis SucheTextinSuchmaschinenDatei(const QString &indexDatei, const QString &text, SuchArt art,
                                           const Uhr &uhr, const SuchRueckruf &rueckruf)
{
    SuchErgebnis e;
    const QFileInfo info(indexDatei);
    if (!info.isFile()) {
        e.status = SuchErgebnis::Status::Fehlt;
        return e;
    }
    Indexliste liste;
    if (!liste.laden(indexDatei, &e.fehlerText)) {
        e.status = SuchErgebnis::Status::Fehler;
        return e;
    }
    const QString sauber = SuchtextBereinigen(text);
    std::vector<IndexTreffer> treffer;
    const bool fertig = liste.suchen(SuchMuster(sauber), art, treffer, rueckruf);
    e.status = fertig ? SuchErgebnis::Status::Fertig : SuchErgebnis::Status::Abgebrochen;

    e.zeilen.reserve(qsizetype(treffer.size()));
    int zaehler = 0;
    for (const IndexTreffer &t : treffer) {
        ++zaehler;
        if (t.istOrdner) {
            ++e.ordnerTreffer;
            e.zeilen.append(OrdnerTrefferZeile(zaehler, QString::fromUtf8(liste.pfad(t))));
        } else {
            ++e.dateiTreffer;
            e.zeilen.append(DateiTrefferZeile(zaehler, QString::fromUtf8(liste.ordner(t)),
                                              QString::fromUtf8(liste.zeile(t))));
        }
    }
    e.zusammenfassung = SuchZusammenfassung(art, e.ordnerTreffer, e.dateiTreffer);

    if (fertig && e.keineTreffer()) {
        const QDateTime geaendert = info.lastModified();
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
