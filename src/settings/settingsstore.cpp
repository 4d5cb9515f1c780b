/*
 * Keeps the program's settings as rows of one SQLite table, each holding a section, a key, their
 * case-folded forms and a text value. The constructor opens the file through openFile; a file that
 * fails is renamed aside and opening is tried once more. Every other call prepares its own
 * Statement, binds the folded section and key and runs one step, so nothing is held between calls.
 * Without a connection each statement stays empty and step reports misuse, so reads give their
 * defaults and writes report failure.
 */
#include "settings/settingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <limits>

namespace km {

namespace {

// Unicode case folding, so "MÜLLER" and "müller" give the same key; the *_key columns hold only
// folded text, which is how lookups and the UNIQUE constraint ignore letter case.
QString fold(const QString &name)
{
    return name.toCaseFolded();
}

// One prepared statement, finalised on scope exit.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql)
    {
        if (db)
            sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return m_stmt != nullptr; }
    void bind(int index, const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }
    QString column(int index) const
    {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
        // SQL NULL gives an empty, non-null QString rather than a null one.
        return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index)) : QString(QLatin1String(""));
    }

private:
    sqlite3_stmt *m_stmt = nullptr;
};

// AUTOINCREMENT ids only grow, so ORDER BY id is creation order, and an upsert keeps its row and
// id. The UNIQUE pair on the folded columns allows one row per section and key whatever the letter
// case, while section and name keep the spelling shown to users.
constexpr const char *kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " section TEXT NOT NULL, section_key TEXT NOT NULL,"
    " name TEXT NOT NULL, name_key TEXT NOT NULL,"
    " value TEXT NOT NULL,"
    " UNIQUE(section_key, name_key))";

} // namespace

SettingsStore::SettingsStore(const QString &databaseFile)
    : m_file(databaseFile)
{
    if (openFile())
        return;
    // Not a store we can use: keep the file for the user, start afresh.
    const QString reason = m_openError;
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    const QString aside = m_file + QStringLiteral(".defekt-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    bool moved = QFile::rename(m_file, aside);
    // The WAL and shared-memory side files belong to the old database and are removed so the fresh
    // store does not pick them up.
    QFile::remove(m_file + QStringLiteral("-wal"));
    QFile::remove(m_file + QStringLiteral("-shm"));
    // The second attempt is made only when the rename worked, since otherwise the unusable file is
    // still in place. If it fails too, m_db is left null so every later call fails instead of
    // using a half-open connection.
    if (moved && openFile()) {
        m_openError = QStringLiteral("Einstellungen: Die Datei %1 war nicht lesbar (%2) und wurde als %3 beiseitegelegt. Es wird mit leeren Einstellungen weitergearbeitet.")
                          .arg(QDir::toNativeSeparators(m_file), reason, QDir::toNativeSeparators(aside));
    } else {
        m_openError = QStringLiteral("Einstellungen: Die Datei %1 ist nicht lesbar (%2). Einstellungen werden nicht gespeichert.")
                          .arg(QDir::toNativeSeparators(m_file), reason);
        if (m_db) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
}

SettingsStore::~SettingsStore()
{
    if (m_db)
        sqlite3_close(m_db);
}

QString SettingsStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kritzmappe3/Kritzmappe3.sqlite");
}

// The folder is created first because SQLite creates the file but not missing directories.
// FULLMUTEX serializes use of the connection across threads; the 5000 ms busy timeout lets a call
// wait for another process holding the lock before it fails.
bool SettingsStore::openFile()
{
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    if (sqlite3_open_v2(m_file.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
        != SQLITE_OK) {
        m_openError = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("kein Speicher");
        return false;
    }
    sqlite3_busy_timeout(m_db, 5000);
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") || !exec(kSchema)) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    Statement check(m_db, "PRAGMA quick_check");
    // quick_check returns the single row "ok" for a sound file; any other answer counts as
    // unreadable, and the constructor then moves the file aside.
    if (!check.ok() || check.step() != SQLITE_ROW || check.column(0) != QLatin1String("ok")) {
        m_openError = QString::fromUtf8(sqlite3_errmsg(m_db));
        return false;
    }
    m_openError.clear();
    return true;
}

bool SettingsStore::exec(const char *sql) const
{
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString SettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    Statement st(m_db, "SELECT value FROM settings WHERE section_key=?1 AND name_key=?2");
    st.bind(1, fold(section));
    st.bind(2, fold(key));
    if (st.step() == SQLITE_ROW)
        return st.column(0);
    return defaultValue;
}

bool SettingsStore::contains(const QString &section, const QString &key) const
{
    Statement st(m_db, "SELECT 1 FROM settings WHERE section_key=?1 AND name_key=?2");
    st.bind(1, fold(section));
    st.bind(2, fold(key));
    return st.step() == SQLITE_ROW;
}

// Examples: " +42x" gives 42, "\t-7" gives -7, while "", "-" and "abc" give 0. The check before
// each digit stops once another digit could pass LLONG_MAX, so an overlong digit run yields the
// value of its leading digits instead of overflowing.
long long SettingsStore::leadingNumber(const QString &text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        if (value > (std::numeric_limits<long long>::max() - 9) / 10)
            break;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return negative ? -value : value;
}

long long SettingsStore::readNumber(const QString &section, const QString &key, long long defaultValue) const
{
    Statement st(m_db, "SELECT value FROM settings WHERE section_key=?1 AND name_key=?2");
    st.bind(1, fold(section));
    st.bind(2, fold(key));
    // A stored "" or "ja" reads as 0, not as defaultValue; the default applies only to a missing
    // row.
    if (st.step() == SQLITE_ROW)
        return leadingNumber(st.column(0));
    return defaultValue;
}

bool SettingsStore::readSwitch(const QString &section, const QString &key, bool defaultOn) const
{
    // Only exactly 1 is on: stored "2", "-1" or "" read as off, and a missing key gives 1 or 0
    // from defaultOn.
    return readNumber(section, key, defaultOn ? 1 : 0) == 1;
}

bool SettingsStore::write(const QString &section, const QString &key, const QString &value)
{
    Statement st(m_db,
                 "INSERT INTO settings(section, section_key, name, name_key, value) VALUES(?1, ?2, ?3, ?4, ?5)"
                 " ON CONFLICT(section_key, name_key) DO UPDATE SET value=excluded.value");
    // A section keeps the spelling of its first key.
    QString spelling = section;
    {
        // Taking the earliest row's spelling means writing "optionen" after "Optionen" keeps
        // "Optionen"; the upsert updates only value, so the key name also keeps its first
        // spelling.
        Statement first(m_db, "SELECT section FROM settings WHERE section_key=?1 ORDER BY id LIMIT 1");
        first.bind(1, fold(section));
        if (first.step() == SQLITE_ROW)
            spelling = first.column(0);
    }
    st.bind(1, spelling);
    st.bind(2, fold(section));
    st.bind(3, key);
    st.bind(4, fold(key));
    // A null QString is written as the empty text, so it reads back as "" like any empty value.
    st.bind(5, value.isNull() ? QString(QLatin1String("")) : value);
    return st.step() == SQLITE_DONE;
}

bool SettingsStore::write(const QString &section, const QString &key, long long value)
{
    return write(section, key, QString::number(value));
}

bool SettingsStore::removeKey(const QString &section, const QString &key)
{
    Statement st(m_db, "DELETE FROM settings WHERE section_key=?1 AND name_key=?2");
    st.bind(1, fold(section));
    st.bind(2, fold(key));
    return st.step() == SQLITE_DONE;
}

bool SettingsStore::removeSection(const QString &section)
{
    Statement st(m_db, "DELETE FROM settings WHERE section_key=?1");
    st.bind(1, fold(section));
    return st.step() == SQLITE_DONE;
}

bool SettingsStore::removeAll()
{
    return exec("DELETE FROM settings");
}

QList<SettingsStore::Pair> SettingsStore::list(const QString &section) const
{
    QList<Pair> result;
    Statement st(m_db, "SELECT name, value FROM settings WHERE section_key=?1 ORDER BY id");
    st.bind(1, fold(section));
    while (st.step() == SQLITE_ROW)
        result.append({st.column(0), st.column(1)});
    return result;
}

QStringList SettingsStore::sections() const
{
    QStringList result;
    // Grouping by the folded key merges differently cased spellings into one section; write gives
    // every row of a section the same spelling, and MIN(id) orders sections by their first key.
    Statement st(m_db, "SELECT section FROM settings GROUP BY section_key ORDER BY MIN(id)");
    while (st.step() == SQLITE_ROW)
        result.append(st.column(0));
    return result;
}

QString SettingsStore::takeOpenError()
{
    QString error = m_openError;
    m_openError.clear();
    return error;
}

} // namespace km
