/*
 * A table model of the memo list's rows, plus the wildcard matcher that filters them. laden builds
 * the rows from a read memo file, marks those in the recent and remembered lists and builds each
 * row's lowercase search key. infoFuellen later reads size and times from disk; filtern ranks rows
 * by matching their key; sortierenNach orders them by a column. Rows are removed by clearing their
 * name, so they keep their place until speichern writes only named rows. Long loops poll an
 * abbrechen callback, and the Frage builders supply the texts of the page's boxes.
 */
#include "lists/listenseite.h"

#include "base/datumformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

#include <sys/stat.h>

namespace km {

namespace {

// Filter ranks are the match count plus kTreffer, so every match ranks above the non-matches' rank
// of 1.
constexpr qint64 kTreffer = 1000000000000LL; // 10^12: every match gets 13 digits
// Indexed by QDate::dayOfWeek() % 7. Qt counts Monday as 1 up to Sunday as 7, so Sunday maps to 0,
// "So".
const char *const kTag[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

QString kb(qint64 bytes)
{
    // Thousands of bytes, not multiples of 1024: 1500 bytes becomes 1.5 before ZahlFormat formats
    // it.
    return ZahlFormat(double(bytes) / 1000.0, QStringLiteral("##,0")) + QStringLiteral(" KB");
}

// The modification time of a file as the list shows it; "0" when it cannot
// be read. One stat() call: QFileInfo costs several times as much, which
// counts for a list of 100,000 files.
QString aenderungszeit(const QString &pfad)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(pfad);
    // An empty encoded name or a failing stat, such as a missing file or no access, yields "0".
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return QStringLiteral("0");
    // Only the whole seconds of st_mtim are used; the text shows minutes anyway.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec));
    return ListenSeite::zeitText(t);
}

QString nameVon(const QString &pfad)
{
    // lastIndexOf gives -1 when there is no "/", so the whole text is kept. "/a/b.rtf" gives
    // "b.rtf" and "/a/" gives "".
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

Frage frage(const QString &titel, const QStringList &zeilen, Knoepfe k, Symbol s, int vorgabe = -1)
{
    return Frage{titel, zeilen, k, s, vorgabe};
}

} // namespace

// ---------------------------------------------------------------- pattern

Suchmuster::Suchmuster(const QString &muster)
{
    // Each character becomes one piece: "*" any run, "?" any character, "#" a digit, "[...]" a
    // set, anything else itself. Every piece but "*" consumes exactly one text character.
    const qsizetype n = muster.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = muster.at(i);
        Stueck s;
        if (c == QLatin1Char('*')) {
            if (!m_stuecke.isEmpty() && m_stuecke.last().art == Stueck::Beliebig)
                continue; // "**" is "*"
            s.art = Stueck::Beliebig;
        } else if (c == QLatin1Char('?')) {
            s.art = Stueck::EinZeichen;
        } else if (c == QLatin1Char('#')) {
            s.art = Stueck::Ziffer;
        } else if (c == QLatin1Char('[')) {
            const qsizetype zu = muster.indexOf(QLatin1Char(']'), i + 1);
            // A "[" without a closing "]" makes the whole pattern invalid, and passt then lets
            // every text pass.
            if (zu < 0) {
                m_gueltig = false;
                return;
            }
            QStringView innen = QStringView(muster).mid(i + 1, zu - i - 1);
            // The loop's ++i then steps past the "]".
            i = zu;
            if (innen.isEmpty())
                continue; // "[]" stands for no character at all
            s.art = Stueck::Menge;
            // A leading "!" negates the set. "[!]" leaves no ranges at all, so it matches any one
            // character.
            if (innen.at(0) == QLatin1Char('!')) {
                s.nicht = true;
                innen = innen.mid(1);
            }
            for (qsizetype k = 0; k < innen.size(); ++k) {
                const QChar von = innen.at(k);
                // A range needs a character after the "-". In "[a-]", both "a" and "-" stand for
                // themselves; "[z-a]" makes the pattern invalid.
                if (k + 2 < innen.size() && innen.at(k + 1) == QLatin1Char('-')) {
                    const QChar bis = innen.at(k + 2);
                    if (bis < von) {
                        m_gueltig = false;
                        return;
                    }
                    s.bereiche.append({von, bis});
                    k += 2;
                } else {
                    s.bereiche.append({von, von});
                }
            }
        } else {
            s.art = Stueck::Zeichen;
            s.zeichen = c;
        }
        m_stuecke.append(s);
    }
}

bool Suchmuster::stueckPasst(const Stueck &s, QChar c) const
{
    switch (s.art) {
    case Stueck::EinZeichen:
        return true;
    case Stueck::Ziffer:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Stueck::Zeichen:
        return c == s.zeichen;
    case Stueck::Menge: {
        bool drin = false;
        for (const auto &b : s.bereiche) {
            if (c >= b.first && c <= b.second) {
                drin = true;
                break;
            }
        }
        // The character lies in the set if any range holds it; comparing with nicht gives the
        // negated answer.
        return drin != s.nicht;
    }
    case Stueck::Beliebig:
        // Beliebig never matches a single character here, because passt deals with "*" before
        // asking.
        break;
    }
    return false;
}

bool Suchmuster::passt(QStringView text) const
{
    // An invalid pattern filters nothing out.
    if (!m_gueltig)
        return true;
    // Every piece but "*" takes exactly one character, so remembering the
    // last "*" is enough: on a mismatch it takes one character more.
    const qsizetype n = text.size();
    const qsizetype m = m_stuecke.size();
    // i walks the text and p the pieces; sternP and sternI keep the last "*" and the text position
    // it was given. Tracing "*b*" on "ab": the star is recorded, "a" fails against "b", so the
    // star takes "a", then "b" matches, and the end step skips the trailing star, giving p == m ==
    // 3.
    qsizetype i = 0, p = 0;
    qsizetype sternP = -1, sternI = 0;
    while (i < n) {
        if (p < m && m_stuecke.at(p).art == Stueck::Beliebig) {
            sternP = p++;
            sternI = i;
        } else if (p < m && stueckPasst(m_stuecke.at(p), text.at(i))) {
            ++i;
            ++p;
        } else if (sternP >= 0) {
            p = sternP + 1;
            i = ++sternI;
        } else {
            return false;
        }
    }
    // Trailing stars may take nothing, so "abc*" matches "abc".
    while (p < m && m_stuecke.at(p).art == Stueck::Beliebig)
        ++p;
    return p == m;
}

QString ListenSuchmuster(const QString &feldText)
{
    // Lowercases the field text, wraps it in stars and turns spaces into "*". "Brief Mai" becomes
    // "*brief*mai*", which finds both words in that order anywhere in the lowercase key.
    QString m = QLatin1Char('*') + feldText.toLower() + QLatin1Char('*');
    m.replace(QLatin1Char(' '), QLatin1Char('*'));
    return m;
}

// ---------------------------------------------------------------- model

ListenSeite::ListenSeite(QObject *parent) : QAbstractTableModel(parent) {}

int ListenSeite::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int ListenSeite::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SpaltenAnzahl;
}

int ListenSeite::spaltenBreite(int spalte, bool mitInfo, int listenBreite)
{
    switch (spalte) {
    // Datei takes what the other columns leave, never less than 2000. A list width of 12000 gives
    // it 3600 with info columns and 11200 without.
    case Datei: return qMax(2000, listenBreite - (mitInfo ? 8400 : 800));
    case Groesse: return mitInfo ? 1000 : 0;
    case Gefunden: return mitInfo ? 500 : 0;
    case Verzeichnis: return mitInfo ? 4000 : 0;
    case Geaendert: return mitInfo ? 1400 : 0;
    case Tage: return mitInfo ? 700 : 0;
    case Schalter: return 400;
    default: return 0; // length, created, rank
    }
}

QString ListenSeite::rangText(qint64 rang)
{
    // Loaded ranks are line numbers, so 42 shows as "000000000042". Filter ranks already have 13
    // digits and stay unpadded.
    return QString::number(rang).rightJustified(12, QLatin1Char('0'));
}

QString ListenSeite::zeitText(const QDateTime &zeit)
{
    // An invalid time gives an empty cell.
    if (!zeit.isValid())
        return QString();
    return zeit.toString(QStringLiteral("yyyy-MM-dd hh:mm ")) + QLatin1String(kTag[zeit.date().dayOfWeek() % 7]);
}

QString ListenSeite::zellText(const ListenZeile &z, int spalte) const
{
    switch (spalte) {
    case Datei: return z.name;
    case Groesse: return z.groesse;
    case Gefunden: return z.gefunden;
    case Verzeichnis: return z.pfad;
    case Laenge: return z.bytes < 0 ? QString() : QString::number(z.bytes);
    case Geaendert: return z.geaendert;
    case Erstellt: return z.erstellt;
    case Tage: return z.tage;
    case Rang: return rangText(z.rang);
    default: return QString();
    }
}

// All columns from Datei to Rang, joined by "@" and lowercased, form the filter key, so a filter
// word can match a name, a path, a time or a rank alike. setGefunden and zeileErsetzen rebuild it
// after changing cells.
void ListenSeite::schluesselBauen(ListenZeile &z) const
{
    QString s;
    s.reserve(z.name.size() + z.pfad.size() + 64);
    for (int c = Datei; c <= Rang; ++c) {
        s += zellText(z, c);
        s += QLatin1Char('@');
    }
    z.schluessel = std::move(s).toLower();
}

QVariant ListenSeite::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const ListenZeile &z = m_zeilen.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return zellText(z, index.column());
    case Qt::ToolTipRole:
        // The tooltip of the name cell is the full path.
        return index.column() == Datei ? QVariant(z.pfad) : QVariant();
    case Qt::TextAlignmentRole:
        if (index.column() == Groesse || index.column() == Gefunden || index.column() == Tage)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case SymbolRolle:
        // The symbol belongs to the name column only, which is why setSymbol refreshes just column
        // 0.
        return index.column() == Datei ? QVariant(z.symbol) : QVariant();
    case FarbeRolle:
        return int(z.farbe);
    case FettRolle:
        return z.fett;
    default:
        return {};
    }
}

QVariant ListenSeite::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == SymbolRolle && section == Schalter)
        return m_mitInfo ? QStringLiteral("ICONPFEILLINKS") : QStringLiteral("ICONPFEILRECHTS");
    if (role == Qt::ToolTipRole && section == Schalter)
        return QStringLiteral("Mehr Info-Spalten Ein/Aus");
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Datei: return m_kopf;
    case Groesse: return QStringLiteral("Größe");
    case Gefunden: return QStringLiteral("Gefunden");
    case Verzeichnis: return QStringLiteral("Verzeichnis");
    case Geaendert: return QStringLiteral("Geändert");
    case Erstellt: return QStringLiteral("Erstellt");
    case Tage: return QStringLiteral("Tage");
    case Rang: return QStringLiteral("Rang");
    // The arrow of the information switch.
    case Schalter: return m_mitInfo ? QStringLiteral("«") : QStringLiteral("»");
    default: return QString();
    }
}

void ListenSeite::laden(const MerklisteGelesen &gelesen, const QStringList &zuletzt, const QStringList &gemerkt,
                        const std::function<bool()> &abbrechen)
{
    // A full reset: info columns, sort direction and sort column all start over.
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(gelesen.zeilen.size());
    m_mitInfo = false;
    m_absteigend = false;
    m_sortSpalte = Datei;
    for (const MerkZeile &mz : gelesen.zeilen) {
        ListenZeile z;
        z.pfad = mz.pfad;
        z.name = nameVon(mz.pfad);
        z.rang = mz.zeile;
        // -1 marks the length as not read, so the Laenge column stays empty.
        z.bytes = -1;
        m_zeilen.append(std::move(z));
    }
    m_dateizeilen = gelesen.dateizeilen;
    m_vollstaendig = gelesen.vollstaendig;
    m_bearbeitet = false;
    // A memo file over 1,000,000 bytes or more than 1000 rows brings the hint about saving.
    m_hinweis = (gelesen.dateigroesse > 1000000 || m_zeilen.size() > 1000)
        ? QStringLiteral("Suche. (Tipp: Speichern kann Liste verkleinern.)")
        : QString();

    // Remembered paths go in first and recent ones overwrite them, so a path in both lists counts
    // as recent and gets no GEMERKT symbol. Keys are case-folded, as is each row's path below.
    QHash<QString, int> art; // 1 recent, 2 remembered
    for (const QString &p : gemerkt)
        art.insert(p.toCaseFolded(), 2);
    for (const QString &p : zuletzt)
        art.insert(p.toCaseFolded(), 1);
    const QString erste = zuletzt.isEmpty() ? QString() : zuletzt.first().toCaseFolded();
    bool zeitenLesen = true;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        ListenZeile &z = m_zeilen[i];
        // abbrechen is asked every 300 rows, at rows 299, 599 and so on. Once it answers true, no
        // more modification times are read, but every row still gets its marks and its key.
        if (zeitenLesen && i % 300 == 299 && abbrechen && abbrechen())
            zeitenLesen = false; // the rows stay; their times are left out
        if (zeitenLesen)
            z.geaendert = aenderungszeit(z.pfad);
        if (!art.isEmpty()) {
            const QString folded = z.pfad.toCaseFolded();
            const int a = art.value(folded);
            if (a != 0) {
                z.farbe = ListenZeile::Gruen;
                z.fett = true;
                if (a == 2)
                    z.symbol = QStringLiteral("GEMERKT");
            }
            if (!erste.isEmpty() && folded == erste)
                z.fett = true;
        }
        schluesselBauen(z);
    }
    m_kopf = QStringLiteral("Merkliste, %1 Zeilen, Dateizeilen %2").arg(m_zeilen.size()).arg(m_dateizeilen);
    // Over 100 more file lines than rows brings the hint about repeated lines; 1250 file lines for
    // 1100 rows would show it.
    if (m_dateizeilen - m_zeilen.size() > 100)
        m_kopf += QStringLiteral(", Tipp: Mehrfachzeilen rausfiltern mit ''Speichern''");
    endResetModel();
}

bool ListenSeite::infoFuellen(const QDate &heute, const std::function<bool()> &abbrechen)
{
    for (int i = 0; i < m_zeilen.size(); ++i) {
        // When stopped, the rows filled so far keep their values and are repainted, and m_mitInfo
        // stays as it was.
        if (i % 300 == 299 && abbrechen && abbrechen()) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, SpaltenAnzahl - 1));
            return false;
        }
        ListenZeile &z = m_zeilen[i];
        const QFileInfo fi(z.pfad);
        // Only regular files count. A folder or a missing path gets "-" and "?".
        if (fi.isFile()) {
            z.groesse = kb(fi.size());
            z.gefunden = QStringLiteral("Ja");
            z.bytes = fi.size();
            z.geaendert = zeitText(fi.lastModified());
            // Where no birth time is given, the metadata change time stands in as the creation
            // time.
            z.erstellt = zeitText(fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime());
            // Negative for the past: a file last changed three days ago gives "-3".
            z.tage = QString::number(heute.daysTo(fi.lastModified().date()));
        } else {
            z.groesse = QStringLiteral("-");
            z.gefunden = QStringLiteral("?");
            // 0, not -1: the length column shows "0", and size sorting puts the row with empty
            // files, above rows whose length was never read.
            z.bytes = 0;
            z.geaendert = QStringLiteral("-");
            z.erstellt = QStringLiteral("-");
            z.tage = QStringLiteral("-");
        }
    }
    m_mitInfo = true;
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, SpaltenAnzahl - 1));
    // The header is refreshed too, because the switch now shows the left arrow.
    emit headerDataChanged(Qt::Horizontal, 0, SpaltenAnzahl - 1);
    return true;
}

qint64 ListenSeite::filtern(const QString &feldText, const std::function<bool()> &abbrechen)
{
    const Suchmuster muster(ListenSuchmuster(feldText));
    // All rows are matched before the model is touched, so an abort (asked every 1024 rows)
    // returns -1 with rows, order and header unchanged.
    QVector<char> treffer(m_zeilen.size(), 0);
    for (int i = 0; i < m_zeilen.size(); ++i) {
        if (i % 1024 == 1023 && abbrechen && abbrechen())
            return -1; // header and order stay as they were
        treffer[i] = muster.passt(m_zeilen.at(i).schluessel) ? 1 : 0;
    }
    beginResetModel();
    qint64 n = 0;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        ListenZeile &z = m_zeilen[i];
        if (treffer.at(i)) {
            ++n;
            // Matches get rising ranks above kTreffer and non-matches get 1; the descending stable
            // sort then puts the last match first. For rows A, B, C with A and C matching, the
            // ranks are 10^12+1, 1 and 10^12+2, and the order becomes C, A, B.
            z.rang = n + kTreffer;
            z.farbe = ListenZeile::Suchfeld;
            z.fett = true;
            z.symbol = QStringLiteral("ICONLEDGRUEN");
        } else {
            z.rang = 1;
            z.farbe = ListenZeile::Grau;
            z.fett = false;
            z.symbol = QStringLiteral("ICONMINUS");
        }
    }
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(),
                     [](const ListenZeile &a, const ListenZeile &b) { return a.rang > b.rang; });
    m_kopf = QStringLiteral("Merkliste, %1 von %2 Zeilen").arg(n).arg(m_zeilen.size());
    // The rank column now holds the order.
    m_sortSpalte = Rang;
    endResetModel();
    return n;
}

bool ListenSeite::sortierenNach(int spalte)
{
    // Only data columns can be sorted; the switch column and anything after it are refused.
    if (spalte < 0 || spalte >= Schalter)
        return false;
    // The direction flips on every call, whatever the column, so the first sort after laden is
    // descending.
    m_absteigend = !m_absteigend;
    m_sortSpalte = spalte;
    const bool ab = m_absteigend;
    beginResetModel();
    auto tageZahl = [](const QString &t) {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        // Texts that are not numbers, such as "-" or "", sort as the smallest value.
        return ok ? v : std::numeric_limits<qint64>::min();
    };
    // Size texts would put "10 KB" before "9 KB", so both columns sort by bytes: -1 (not read)
    // lowest, then 0 (missing).
    if (spalte == Groesse || spalte == Laenge) {
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [ab](const ListenZeile &a, const ListenZeile &b) {
            return ab ? a.bytes > b.bytes : a.bytes < b.bytes;
        });
    } else if (spalte == Tage) {
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [&](const ListenZeile &a, const ListenZeile &b) {
            const qint64 x = tageZahl(a.tage), y = tageZahl(b.tage);
            return ab ? x > y : x < y;
        });
    } else if (spalte == Rang) {
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [ab](const ListenZeile &a, const ListenZeile &b) {
            return ab ? a.rang > b.rang : a.rang < b.rang;
        });
    } else {
        // Text columns: compare folded copies once made, not per comparison.
        QVector<QPair<QString, int>> schluessel;
        schluessel.reserve(m_zeilen.size());
        for (int i = 0; i < m_zeilen.size(); ++i)
            schluessel.append({zellText(m_zeilen.at(i), spalte).toCaseFolded(), i});
        std::stable_sort(schluessel.begin(), schluessel.end(), [ab](const auto &a, const auto &b) {
            return ab ? a.first > b.first : a.first < b.first;
        });
        QList<ListenZeile> neu;
        neu.reserve(m_zeilen.size());
        for (const auto &s : std::as_const(schluessel))
            neu.append(std::move(m_zeilen[s.second]));
        m_zeilen = std::move(neu);
    }
    endResetModel();
    return true;
}

Frage ListenSeite::entfernenFrage(const QList<int> &auswahl) const
{
    QStringList liste;
    int n = 0;
    int laenge = 0;
    bool gekuerzt = false;
    // Every valid named row is counted, but it is listed only while the listed text stays within
    // 800 characters, each line counting one more for its break. The line that crosses the limit
    // is cut to what remains, ends with "." and is followed by "...". At 780 characters, a
    // 50-character line keeps 20.
    for (int i : auswahl) {
        if (i < 0 || i >= m_zeilen.size() || m_zeilen.at(i).name.isEmpty())
            continue;
        const ListenZeile &z = m_zeilen.at(i);
        ++n;
        if (gekuerzt)
            continue;
        QString zeile = QString::number(n) + QStringLiteral(". ") + z.name + QStringLiteral("  ") + z.gefunden
            + QStringLiteral("  ") + z.pfad;
        if (laenge + zeile.size() > 800) {
            zeile = zeile.left(qMax(0, 800 - laenge)) + QLatin1Char('.');
            liste << zeile << QStringLiteral("...");
            gekuerzt = true;
            continue;
        }
        laenge += int(zeile.size()) + 1;
        liste << zeile;
    }
    // Without any countable row, only a hint is returned.
    if (n == 0)
        return frage(QStringLiteral("Kritzmappe3 - Merkliste"),
                     {QStringLiteral("Zuerst eine oder mehrere Zeilen markieren."), QString(),
                      QStringLiteral("Tipp: Auswählen mit zusätzlich gedrückter Strg-Taste")},
                     Knoepfe::OK, Symbol::Information);
    liste << QString() << QStringLiteral("Diese %1 Zeile(n) aus der Merk-Liste entfernen?").arg(n)
          << QStringLiteral("(Dateien bleiben unberührt)") << QString()
          << QStringLiteral("Tipp: Mit zusätzlich gedrückter Strg-Taste mehrere Zeilen auswählen.");
    return frage(QStringLiteral("Kritzmappe3 - Entfernen"), liste, Knoepfe::OKAbbrechen, Symbol::Frage, 1);
}

int ListenSeite::entfernen(const QList<int> &auswahl)
{
    int n = 0;
    for (int i : auswahl) {
        if (i < 0 || i >= m_zeilen.size() || m_zeilen.at(i).name.isEmpty())
            continue;
        // Removal only clears the name. The row keeps its path and place, speicherPfade skips it,
        // and wiederherstellen can bring it back.
        m_zeilen[i].name.clear();
        m_zeilen[i].symbol = QStringLiteral("GELOESCHT");
        emit dataChanged(index(i, 0), index(i, SpaltenAnzahl - 1));
        ++n;
    }
    if (n > 0)
        m_bearbeitet = true;
    return n;
}

Frage ListenSeite::wiederherstellenFrage()
{
    return frage(QStringLiteral("Kritzmappe3"),
                 {QStringLiteral("Ja = alle Zeilen wiederherstellen"), QString(),
                  QStringLiteral("Nein = nur markierte Zeilen wiederherstellen"), QString()},
                 Knoepfe::JaNeinAbbrechen, Symbol::Frage);
}

int ListenSeite::wiederherstellen(const QList<int> &auswahl, bool alle)
{
    int n = 0;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        ListenZeile &z = m_zeilen[i];
        // Only removed rows are restored: all of them, or just those in auswahl. Each name is
        // rebuilt from the path.
        if (!z.name.isEmpty() || (!alle && !auswahl.contains(i)))
            continue;
        z.name = nameVon(z.pfad);
        z.symbol = QStringLiteral("UNDORECHTS");
        emit dataChanged(index(i, 0), index(i, SpaltenAnzahl - 1));
        ++n;
    }
    return n;
}

QStringList ListenSeite::speicherPfade() const
{
    QStringList p;
    p.reserve(m_zeilen.size());
    for (const ListenZeile &z : m_zeilen)
        if (!z.name.isEmpty())
            p << z.pfad;
    return p;
}

Frage ListenSeite::speichernFrage(const QString &merkdatei)
{
    return frage(QStringLiteral("Kritzmappe3 - Liste speichern"),
                 {QStringLiteral("Die Merk-Liste speichern?"), QStringLiteral("(Die Dateien bleiben unberührt)"),
                  QString(), QString(), QStringLiteral("Verzeichnis: ") + merkdatei, QString()},
                 Knoepfe::OKAbbrechen, Symbol::Frage, 1);
}

MerklisteGeschrieben ListenSeite::speichern(const QString &merkdatei, const QDateTime &jetzt, const QString &tempOrdner,
                                            SettingsStore *store)
{
    // A list that was not read completely is refused with an error text, and nothing is written.
    if (!m_vollstaendig) {
        MerklisteGeschrieben e;
        e.fehler = QStringLiteral("Die Merkliste wurde nicht vollständig eingelesen und wird deshalb nicht gespeichert. "
                                  "Bitte neu einlesen.");
        return e;
    }
    const MerklisteGeschrieben e = MerklisteSchreiben(merkdatei, speicherPfade(), jetzt, tempOrdner, store);
    if (!e.ok)
        return e;
    // After a successful write, every named row gets a check mark. Only column 0 shows symbols, so
    // only it is refreshed.
    for (ListenZeile &z : m_zeilen)
        if (!z.name.isEmpty())
            z.symbol = QStringLiteral("HAKEN");
    // The count includes removed rows that are still shown.
    m_kopf = QStringLiteral("%1 Zeilen").arg(m_zeilen.size());
    m_bearbeitet = false;
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return e;
}

void ListenSeite::setSymbol(int zeile, const QString &symbol)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    m_zeilen[zeile].symbol = symbol;
    emit dataChanged(index(zeile, 0), index(zeile, 0));
}

void ListenSeite::setGefunden(int zeile, const QString &gefunden)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    m_zeilen[zeile].gefunden = gefunden;
    // Gefunden is part of the key, so the key is rebuilt.
    schluesselBauen(m_zeilen[zeile]);
    emit dataChanged(index(zeile, 0), index(zeile, SpaltenAnzahl - 1));
}

void ListenSeite::zeileErsetzen(int zeile, const QString &pfad)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    ListenZeile &z = m_zeilen[zeile];
    const QFileInfo fi(pfad);
    // The row takes the absolute path and the file's current values, and the list counts as
    // edited.
    z.pfad = fi.absoluteFilePath();
    z.name = fi.fileName();
    z.groesse = kb(fi.size());
    z.gefunden = QStringLiteral("Ja");
    z.bytes = fi.size();
    z.geaendert = zeitText(fi.lastModified());
    const QDateTime erstellt = fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime();
    z.erstellt = zeitText(erstellt);
    z.tage = QString::number(erstellt.date().daysTo(fi.lastModified().date()));
    schluesselBauen(z);
    m_bearbeitet = true;
    emit dataChanged(index(zeile, 0), index(zeile, SpaltenAnzahl - 1));
}

int ListenSeite::zeileVon(const QString &pfad) const
{
    // Letter case is ignored and the first such row wins; -1 when there is none.
    for (int i = 0; i < m_zeilen.size(); ++i)
        if (m_zeilen.at(i).pfad.compare(pfad, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ListenSeite::ordnerAufnehmen(const QString &ordner)
{
    const QDir dir(ordner);
    // Only *.rtf and *.txt files directly inside the folder, without symbolic links, sorted by
    // name.
    const QFileInfoList dateien =
        dir.entryInfoList({QStringLiteral("*.rtf"), QStringLiteral("*.txt")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    // Without such files, no rows are added and the header stays as it was.
    if (dateien.isEmpty())
        return 0;
    const int vorher = int(m_zeilen.size());
    beginInsertRows({}, vorher, vorher + int(dateien.size()) - 1);
    for (const QFileInfo &fi : dateien) {
        ListenZeile z;
        z.pfad = fi.absoluteFilePath();
        z.name = fi.fileName();
        // The length is not read, as in laden, so the Laenge cell stays empty.
        z.bytes = -1;
        z.symbol = QStringLiteral("RECENT");
        schluesselBauen(z);
        m_zeilen.append(std::move(z));
    }
    endInsertRows();
    m_kopf = QStringLiteral("%1 Zeilen *.rtf;*.txt Aus: %2 +%3").arg(m_zeilen.size()).arg(ordner).arg(dateien.size());
    emit headerDataChanged(Qt::Horizontal, 0, 0);
    return int(dateien.size());
}

Frage ListenSeite::leerMeldung(const QString &merkdatei)
{
    return frage(QStringLiteral("Kritzmappe3 - Liste"),
                 {merkdatei, QString(), QStringLiteral("Die Liste ist (noch) leer, verschoben oder im Papierkorb?"),
                  QString(), QStringLiteral("Tipp: Eine Datei öffnen.")},
                 Knoepfe::OK, Symbol::Information);
}

Frage ListenSeite::neuEinlesenFrage()
{
    return frage(QStringLiteral("Kritzmappe3"),
                 {QStringLiteral("Liste wurde bearbeitet"), QString(), QStringLiteral("Ja = Speichern"), QString(),
                  QStringLiteral("Nein = neu einlesen"), QString()},
                 Knoepfe::JaNeinAbbrechen, Symbol::Frage);
}

Frage ListenSeite::abbrechenFrage()
{
    return frage(QStringLiteral("Kritzmappe3 - Speichern"),
                 {QStringLiteral("Die Liste wurde verändert!"), QString(), QStringLiteral("Ja = Die Liste jetzt speichern"),
                  QString(), QStringLiteral("Nein = Schließen")},
                 Knoepfe::JaNeinAbbrechen, Symbol::Frage, 1);
}

Frage ListenSeite::neuLadenFrage(const QString &merkdatei)
{
    return frage(QStringLiteral("Kritzmappe3"), {merkdatei, QString(), QStringLiteral("Datei-Inhalt verändert. Neu laden?")},
                 Knoepfe::OKAbbrechen, Symbol::Frage, 1);
}

Frage ListenSeite::rueckgaengigFrage(const QDateTime &jetzt, const QString &sicherung, const QDateTime &sicherungsZeit)
{
    const QString muster = QStringLiteral("ddd dd.mm.yyyy hh:nn");
    return frage(QStringLiteral("Kritzmappe3 - vorherige Liste wiederherstellen"),
                 {DatumFormat(jetzt, muster) + QStringLiteral(" aktuelle Zeit"), QString(), QString(),
                  QStringLiteral("Die Liste vor dem letzten Speichern wiederherstellen?"), sicherung,
                  DatumFormat(sicherungsZeit, muster), QString()},
                 Knoepfe::OKAbbrechen, Symbol::Frage, 1);
}

} // namespace km
