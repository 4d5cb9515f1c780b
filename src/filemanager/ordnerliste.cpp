/*
 * Reads the regular files of one folder into rows, filters them by ";"-separated wildcard
 * patterns, sorts them and formats their columns and count labels. OrdnerEinlesen and MusterPasst
 * share one matcher. RecentOrdnen and RecentVorne keep a numbered settings list compact and free
 * of repeats.
 */
#include "filemanager/ordnerliste.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "filemanager/dateinamen.h"
#include "settings/storedlist.h"
#include "settings/settingsstore.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QMimeDatabase>

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace km {

namespace {

// "*" and "?" over lower-cased texts, iterative with one back-tracking point.
bool passt(QStringView name, QStringView muster)
{
    // sternM and sternN remember the last "*" and where its span ends, so a mismatch retries with
    // the star covering one more character. For example, "a*c" against "abbc" tries "", then "b",
    // then "bb" before "c" matches. Letter case counts here; callers lower-case both sides.
    qsizetype n = 0, m = 0, sternM = -1, sternN = 0;
    while (n < name.size()) {
        if (m < muster.size() && (muster[m] == QLatin1Char('?') || muster[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < muster.size() && muster[m] == QLatin1Char('*')) {
            sternM = m++;
            sternN = n;
        } else if (sternM >= 0) {
            m = sternM + 1;
            n = ++sternN;
        } else {
            return false;
        }
    }
    while (m < muster.size() && muster[m] == QLatin1Char('*'))
        ++m;
    return m == muster.size();
}

bool einMusterPasst(const QString &name, QStringView muster)
{
    if (muster == QLatin1String("*.*") || muster == QLatin1String("*"))
        return true;
    if (passt(name, muster))
        return true;
    // "name.*" also stands for a name without extension.
    return muster.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.'))
           && passt(name, muster.chopped(2));
}

QString typVon(const QString &name)
{
    // Descriptions are cached per lower-cased extension for the life of the program, so the first
    // name seen with an extension decides its text. A name with no extension gives "Datei".
    static QHash<QString, QString> zwischenspeicher;
    const QString ext = NamensEndung(name).toLower();
    const auto it = zwischenspeicher.constFind(ext);
    if (it != zwischenspeicher.constEnd())
        return *it;
    static const QMimeDatabase db;
    const QString typ = ext.isEmpty() ? QStringLiteral("Datei") : db.mimeTypeForFile(name, QMimeDatabase::MatchExtension).comment();
    zwischenspeicher.insert(ext, typ);
    return typ;
}

QString mbText(qint64 bytes)
{
    // For 1,234,567 bytes, 123.4567 rounds to 123, giving 1.23 before formatting.
    return ZahlFormat(std::round(double(bytes) / 10000.0) / 100.0, QStringLiteral("###,###0.0"));
}

} // namespace

QString ZeitSpalte(const Dateizeile &z)
{
    return DatumFormat(QDateTime::fromSecsSinceEpoch(z.geaendert), QStringLiteral("yyyy-mm-dd hh:nn:ss ddd"));
}

QString GroesseSpalte(const Dateizeile &z)
{
    // The padding makes text order equal numeric order for sizes of up to ten digits.
    return QStringLiteral("%1").arg(z.groesse, 10, 10, QLatin1Char('0'));
}

QString KBSpalte(qint64 groesse)
{
    // The value is rounded to tenths of a KB: 456 bytes gives 4.56, which rounds to 5, so 0.5.
    if (groesse < 1000)
        return ZahlFormat(std::round(double(groesse) / 100.0) / 10.0, QStringLiteral("0.0")) + QStringLiteral(" KB");
    return ZahlFormat(double(groesse) / 1000.0, QStringLiteral("###,###0")) + QStringLiteral(" KB");
}

QString EndungSpalte(const Dateizeile &z)
{
    return NamensEndung(z.name);
}

QString TypSpalte(const Dateizeile &z)
{
    return typVon(z.name);
}

QString EingangSpalte(const Dateizeile &z, int anzahl)
{
    // With 250 rows, row 7 becomes "007".
    return QStringLiteral("%1").arg(z.eingang, int(QString::number(anzahl).size()), 10, QLatin1Char('0'));
}

QString GroessenSymbol(qint64 groesse)
{
    if (groesse > 1500000)
        return QStringLiteral("PUNKTGROSS");
    if (groesse < 500000)
        return QStringLiteral("PUNKTKLEIN");
    return QStringLiteral("PUNKTMITTEL");
}

QString DateimusterAusFilter(const QString &filter)
{
    // "a b" becomes "*a*b*"; "*.*" becomes "**.**" and folds back to "*.*"; an empty filter ends
    // as "*".
    QString m = QLatin1Char('*') + QString(filter).replace(QLatin1Char(' '), QLatin1Char('*')) + QLatin1Char('*');
    while (m.contains(QLatin1String("**")))
        m.replace(QLatin1String("**"), QLatin1String("*"));
    return m;
}

bool MusterPasst(const QString &name, const QString &muster)
{
    const QString klein = name.toLower();
    const QString m = muster.toLower();
    // One matching part is enough; a pattern with no non-empty parts matches nothing.
    for (const QStringView teil : QStringView(m).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (einMusterPasst(klein, teil))
            return true;
    return false;
}

Ordnerlisting OrdnerEinlesen(const QString &pfad, const QString &filter, const std::function<bool(int)> &weiter)
{
    Ordnerlisting l;
    QString ordner = pfad;
    // A path that is not an existing folder is read from its folder part.
    if (!OrdnerVorhanden(ordner))
        ordner = Ordnerteil(pfad);
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    l.ordner = ordner;
    const QString muster = DateimusterAusFilter(filter).toLower();
    const QStringList teile = muster.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A catch-all part skips the per-name matching.
    const bool alles = teile.contains(QLatin1String("*.*")) || teile.contains(QLatin1String("*"));

    DIR *d = ::opendir(QFile::encodeName(ordner).constData());
    if (!d)
        return l;
    l.lesbar = true;
    const int fd = ::dirfd(d);
    while (const dirent *e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        // This is only a cheap pre-filter; DT_UNKNOWN passes because some file systems do not
        // report the type.
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        struct stat st;
        // fstatat with flags 0 follows links, so only links to regular files count and broken
        // links are skipped.
        if (::fstatat(fd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Files are counted before filtering, so this is the A in "N von A".
        ++l.alle;
        const QString name = QFile::decodeName(e->d_name);
        if (!alles) {
            const QString klein = name.toLower();
            if (std::none_of(teile.cbegin(), teile.cend(), [&](const QString &t) { return einMusterPasst(klein, t); }))
                continue;
        }
        l.zeilen.append({name, qint64(st.st_mtim.tv_sec), qint64(st.st_size), int(l.zeilen.size()) + 1});
        l.bytes += st.st_size;
        // weiter is asked after 300, 600, ... matching rows; the rows read so far are kept when it
        // returns false.
        if (weiter && l.zeilen.size() % 300 == 0 && !weiter(int(l.zeilen.size()))) {
            l.abgebrochen = true;
            break;
        }
    }
    ::closedir(d);
    return l;
}

void DateienSortieren(QList<Dateizeile> &zeilen, int modus)
{
    if (modus == 1 || modus == 2) {
        std::stable_sort(zeilen.begin(), zeilen.end(), [modus](const Dateizeile &a, const Dateizeile &b) {
            // Mode 1 puts the newest first; mode 2 puts the smallest first.
            return modus == 1 ? a.geaendert > b.geaendert : a.groesse < b.groesse;
        });
        return;
    }
    if (modus != 0 && modus != 3 && modus != 4)
        return;
    // Text keys are folded once, not at every comparison.
    struct Schluessel
    {
        QString text;
        qsizetype zeile;
    };
    std::vector<Schluessel> s;
    s.reserve(size_t(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString &t = modus == 0 ? zeilen[i].name : modus == 3 ? EndungSpalte(zeilen[i]) : TypSpalte(zeilen[i]);
        s.push_back({t.toCaseFolded(), i});
    }
    const bool absteigend = modus != 0;
    // Names sort ascending, while extensions and types sort descending; the stable sort keeps the
    // previous order among equal keys.
    std::stable_sort(s.begin(), s.end(), [absteigend](const Schluessel &a, const Schluessel &b) {
        return absteigend ? b.text < a.text : a.text < b.text;
    });
    QList<Dateizeile> sortiert;
    sortiert.reserve(zeilen.size());
    for (const Schluessel &k : s)
        sortiert.append(std::move(zeilen[k.zeile]));
    zeilen = std::move(sortiert);
}

QString AnzahlText(int n, int a, qint64 b)
{
    QString x;
    if (n == 0)
        x = QStringLiteral(" Filter ändern");
    // A zero total overrides the filter hint; when neither is zero the hint is empty.
    if (a == 0)
        x = QStringLiteral(" Ordner ändern");
    return QStringLiteral("%1 von %2 Datei(en) =%3 %4 MB").arg(n).arg(a).arg(x, mbText(b));
}

QString AnzahlTooltip(const QString &text, qint64 b)
{
    return text + QStringLiteral(" Genau: ") + ZahlFormat(double(b), QStringLiteral("###,###0")) + QStringLiteral(" Bytes");
}

QString AuswahlText(int k, qint64 s, int n, int a)
{
    QString x;
    if (k == 0)
        x = QStringLiteral(" Datei(en) auswählen");
    if (n == 0)
        x = QStringLiteral(" Filter ändern");
    // Later checks win: an empty folder beats an empty filter, which beats nothing marked.
    if (a == 0)
        x = QStringLiteral(" Ordner ändern");
    return QStringLiteral("Markiert: %1 von %2 Datei(en) =%3 %4 MB").arg(k).arg(a).arg(x, mbText(s));
}

QString PfadKuerzen(const QString &text, int n)
{
    if (text.size() <= 2 * n)
        return text;
    // With n set to 30, a 70-character path becomes 30 + 3 + 30 = 63 characters.
    return text.left(n) + QStringLiteral("...") + text.right(n);
}

void RecentOrdnen(SettingsStore &store, const QString &abschnitt, int grenze)
{
    QStringList behalten;
    // All grenze + 1 keys from 0 upward are removed; keys beyond grenze are left untouched.
    for (int i = 0; i <= grenze; ++i) {
        const QString schluessel = StoredList::schluessel(i);
        const QString wert = store.read(abschnitt, schluessel);
        store.removeKey(abschnitt, schluessel);
        // First occurrences win and at most grenze values are kept. With grenze 3, keys 0 to 3
        // holding C, A, C, B become keys 1 to 3 holding C, A, B.
        if (!wert.isEmpty() && behalten.size() < grenze && std::none_of(behalten.cbegin(), behalten.cend(),
                                            [&](const QString &b) { return StoredList::gleich(b, wert); }))
            behalten << wert;
    }
    for (int i = 0; i < behalten.size(); ++i)
        store.write(abschnitt, StoredList::schluessel(i + 1), behalten[i]);
}

void RecentVorne(SettingsStore &store, const QString &abschnitt, const QString &wert, int grenze)
{
    store.write(abschnitt, StoredList::schluessel(0), wert);
    // The new value moves to key 1 and removes its repeats; when all values differ, the old value
    // at key grenze falls out.
    RecentOrdnen(store, abschnitt, grenze);
}

} // namespace km
