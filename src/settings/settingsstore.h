#pragma once

#include <QList>
#include <QPair>
#include <QString>

struct sqlite3;

namespace km {

// The per-user key/value store: section -> key -> text.
//
// Sections and keys are compared without regard to letter case (umlauts
// included); the spelling written first is kept. Every write is durable at
// once and visible to every other store object on the same file, in this or
// another process: nothing is cached.
class SettingsStore
{
public:
    using Pair = QPair<QString, QString>;

    // Opens (or creates) the database file. A file that is not a readable
    // store is moved aside (never deleted) and a fresh store is used;
    // openError() then describes what happened, once.
    explicit SettingsStore(const QString &databaseFile);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's store: ~/.config/Kritzmappe3/Kritzmappe3.sqlite
    static QString defaultFile();

    QString file() const { return m_file; }
    bool isOpen() const { return m_db != nullptr; }

    // The stored text, or defaultValue when the key is missing. A key stored
    // as "" reads as "".
    QString read(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // The leading number of the stored text ("" and non-numbers read as 0).
    long long readNumber(const QString &section, const QString &key, long long defaultValue = 0) const;
    // Shorthand for readNumber(...) == 1.
    bool readSwitch(const QString &section, const QString &key, bool defaultOn) const;
    bool contains(const QString &section, const QString &key) const;

    bool write(const QString &section, const QString &key, const QString &value);
    bool write(const QString &section, const QString &key, long long value);
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);
    bool removeAll();

    // All pairs of a section in creation order (an overwrite keeps the
    // place; a key deleted and written again comes last).
    QList<Pair> list(const QString &section) const;
    // Section names in order of their first key.
    QStringList sections() const;

    // What went wrong when the file was opened ("" when nothing did). Read
    // once by the main window for its error list; cleared by the read.
    QString takeOpenError();

    // The numeric reading used for every switch and number: optional
    // blanks, an optional sign, then digits; anything else ends the number.
    static long long leadingNumber(const QString &text);

private:
    bool openFile();
    bool exec(const char *sql) const;

    QString m_file;
    sqlite3 *m_db = nullptr;
    QString m_openError;
};

} // namespace km
