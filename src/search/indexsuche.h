#pragma once

// Searching the index list: the pattern made from the user's words, the
// wildcard matcher, the scan of the index file and the result rows.

#include "base/fehler.h"
#include "search/ergebniszeile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace km {

class Uhr;

// 1 = folders only, 2 = files only, 3 = both.
enum class SuchArt { Ordner = 1, Dateien = 2, Beide = 3 };

// Search kind from the two check boxes: only "Ordner" -> 1, only "Dateien" -> 2, else 3.
SuchArt SuchArtAusSchaltern(bool ordner, bool dateien);

// ---- case folding -------------------------------------------------------

// Lower-cases UTF-8 bytes without changing their length: ASCII, umlauts and
// every other letter whose lower case has a UTF-8 form of the same length.
// Invalid bytes are copied. in and out may be the same buffer.
void Falten(const char *in, size_t n, char *out);
QByteArray Gefaltet(std::string_view text);

// ---- pattern ------------------------------------------------------------

// The search text as typed is cleaned before a run: "\" becomes "/", "<",
// ">" and "|" become "*", control characters become blanks.
QString SuchtextBereinigen(const QString &text);

// The pattern M: "*" + lower-cased text + "*", blanks -> "*", "**" -> "*".
// "Meine Dok Datei .txt" -> "*meine*dok*datei*.txt*". UTF-8, folded.
QByteArray SuchMuster(const QString &text);

// Characters of M without its "*" signs.
int MusterZeichen(const QByteArray &muster);
// True when M without "*" has fewer than 3 characters (the window asks first).
bool MusterZuKurz(const QByteArray &muster);

// The quick filter: a piece of M that every match must contain literally.
// Only literal text counts: "*" signs, wildcards ("?", "#", "[...]") and "/"
// split M into pieces; the longest piece of more than 2 characters is taken
// (the first of equal ones); "" when there is none.
QByteArray Schnellfilter(const QByteArray &muster);

// A compiled wildcard pattern: "*" any run of characters, "?" one character,
// "#" one digit, "[abc]" / "[a-z]" one character of the list, "[!abc]" one
// character not in it. A "[" without its "]" stands for itself. Matching is
// iterative (no recursion), worst case length(text) x length(pattern).
class Wildcard
{
public:
    explicit Wildcard(const QByteArray &muster);
    // Matches the whole text (already folded, when M was).
    bool passt(const char *text, size_t n) const;
    bool passt(std::string_view text) const { return passt(text.data(), text.size()); }

private:
    enum class Art : unsigned char { Stern, Text, Zeichen, Ziffer, Liste };
    struct Teil
    {
        Art art;
        bool nicht = false;   // "[!...]"
        unsigned anfang = 0;  // Text: offset into m_text; Liste: first range in m_bereiche
        unsigned laenge = 0;  // Text: bytes; Liste: number of ranges
    };
    bool teilPasst(const Teil &t, const char *text, size_t n, size_t &pos) const;

    std::vector<Teil> m_teile;
    std::string m_text;
    std::vector<std::pair<char32_t, char32_t>> m_bereiche;
};

// ---- scanning the index ---------------------------------------------------

struct IndexTreffer
{
    qsizetype zeile = 0;        // offset of the line in the index bytes
    qsizetype zeileLaenge = 0;
    qsizetype ordner = 0;       // offset of the folder line above it (== zeile for a folder hit)
    qsizetype ordnerLaenge = 0;
    bool istOrdner = false;
};

// Progress 0..1; return false to stop (the hits found so far stay).
using SuchRueckruf = std::function<bool(double anteil)>;

// The index list in memory (mapped, or given), searched line by line. A file
// line belongs to the nearest folder line above it; header and footer lines
// are never hits. The quick filter only decides which lines need the full
// pattern test: the result is the same as testing every line.
class Indexliste
{
public:
    Indexliste() = default;
    ~Indexliste();
    Indexliste(const Indexliste &) = delete;
    Indexliste &operator=(const Indexliste &) = delete;

    Ergebnis<> laden(const QString &pfad);
    void setzen(QByteArray daten);
    std::string_view daten() const { return m_map ? std::string_view(m_map, m_mapLaenge) : std::string_view(m_eigen.constData(), size_t(m_eigen.size())); }

    // Returns false when the callback stopped the scan. Without the quick
    // filter every line gets the full pattern test (the plain scan).
    bool suchen(const QByteArray &muster, SuchArt art, std::vector<IndexTreffer> &treffer,
                const SuchRueckruf &rueckruf = {}, bool schnellfilter = true) const;

    // The full path of a hit as stored (raw bytes).
    QByteArray pfad(const IndexTreffer &t) const;
    QByteArray zeile(const IndexTreffer &t) const { return stueck(t.zeile, t.zeileLaenge); }
    QByteArray ordner(const IndexTreffer &t) const { return stueck(t.ordner, t.ordnerLaenge); }

private:
    QByteArray stueck(qsizetype von, qsizetype laenge) const
    {
        const std::string_view d = daten().substr(size_t(von), size_t(laenge));
        return QByteArray(d.data(), qsizetype(d.size()));
    }
    void freigeben();
    bool lesenInGrosseSeiten(int fd, size_t laenge);

    QByteArray m_eigen;
    void *m_block = nullptr; // memory of lesenInGrosseSeiten (m_map points into it)
    size_t m_blockLaenge = 0;
    const char *m_map = nullptr;
    size_t m_mapLaenge = 0;
};

// ---- the search as the window runs it -------------------------------------

struct IndexSuchErgebnis
{
    enum class Status { Fertig, Abgebrochen, Fehlt, Fehler };
    Status status = Status::Fertig;
    QString fehlerText;          // Status::Fehler
    QList<ErgebnisZeile> zeilen; // hit rows, or the three no-hit rows
    qint64 ordnerTreffer = 0;
    qint64 dateiTreffer = 0;
    QString zusammenfassung;     // "Gefunden: ..."
    bool keineTreffer() const { return ordnerTreffer + dateiTreffer == 0; }
};

// Algorithm of the "2.Suche" run: the index file is read once and searched
// for the text (cleaned as by SuchtextBereinigen). Asks nothing: the window
// checks MusterZuKurz and a missing index first (see the Frage helpers).
IndexSuchErgebnis SucheTextinSuchmaschinenDatei(const QString &indexDatei, const QString &text, SuchArt art,
                                           const Uhr &uhr, const SuchRueckruf &rueckruf = {});

// The hit rows of the result list.
ErgebnisZeile OrdnerTrefferZeile(int zaehler, const QString &ordnerPfad);
ErgebnisZeile DateiTrefferZeile(int zaehler, const QString &ordnerPfad, const QString &name);

// "Gefunden: ..." for the kind.
QString SuchZusammenfassung(SuchArt art, qint64 ordner, qint64 dateien);

} // namespace km
