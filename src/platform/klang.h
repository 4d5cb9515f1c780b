#pragma once

// The ten switch sounds, played from the clips synthesised in memory
// (platform/schalterton.h) through Qt Multimedia. Plays only while setting
// "Schaltertöne" is 1, never waits for the sound, and stays silent when the
// computer has no audio output.

#include <QObject>
#include <QStringList>

class QAudioSink;
class QBuffer;

namespace km {

class SettingsStore;

class Klang : public QObject
{
    Q_OBJECT
public:
    explicit Klang(const SettingsStore *store, QObject *parent = nullptr);
    ~Klang() override;

    void setStore(const SettingsStore *store) { m_store = store; }
    // Plays a sound by name or number ("blubb", "3"); anything else plays
    // "abgebrochen". Does nothing while "Schaltertöne" is not 1.
    void spielen(const QString &nameOderNummer);

    // Without output the sounds are only recorded (tests, benchmarks).
    void setAusgabe(bool an) { m_ausgabe = an; }
    // The names played (or that would have been played), oldest first; the
    // last 100.
    QStringList gespielt() const { return m_gespielt; }
    void gespieltLeeren() { m_gespielt.clear(); }

private:
    void ausgeben(const QString &name);

    const SettingsStore *m_store;
    bool m_ausgabe = true;
    bool m_geraetGeprueft = false;
    bool m_geraetDa = false;
    QStringList m_gespielt;
    QAudioSink *m_sink = nullptr;
    QBuffer *m_puffer = nullptr;
};

} // namespace km
