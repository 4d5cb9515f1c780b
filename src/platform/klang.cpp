/*
 * Plays the named switch sounds through Qt Multimedia. spielen checks the setting and records the
 * name; only while output is on does it hand the name to ausgeben. ausgeben parses the clip from
 * SchaltertonWav with wavLesen and plays its PCM from an in-memory buffer. At most one QAudioSink
 * and one QBuffer exist at a time, both children of the Klang object, and each new sound replaces
 * them.
 */
#include "platform/klang.h"

#include "platform/schalterton.h"
#include "settings/settingsstore.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

namespace km {

namespace {

// The PCM samples of a RIFF/WAVE clip and its format; false when the bytes
// are not a 16-bit PCM clip.
bool wavLesen(const QByteArray &wav, QAudioFormat &format, QByteArray &pcm)
{
    // The first 12 bytes are the RIFF header: the tag, the total size, then the form type.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return false;
    qsizetype pos = 12;
    bool fmtDa = false;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        // Each chunk is a 4-byte id and a little-endian 32-bit length, followed by its content.
        const quint32 laenge = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qsizetype inhalt = pos + 8;
        // A length that runs past the end of the bytes rejects the clip. The comparison is done in
        // quint32, and the remaining size is never negative here because pos + 8 <= size.
        if (laenge > quint32(wav.size() - inhalt))
            return false;
        if (id == "fmt " && laenge >= 16) {
            const char *p = wav.constData() + inhalt;
            const quint16 art = qFromLittleEndian<quint16>(p);
            const quint16 kanaele = qFromLittleEndian<quint16>(p + 2);
            const quint32 rate = qFromLittleEndian<quint32>(p + 4);
            // Offset 14 holds the bits per sample. Byte rate and block align at offsets 8 to 13
            // are not read, because Int16 and the channel count determine them.
            const quint16 bits = qFromLittleEndian<quint16>(p + 14);
            if (art != 1 || bits != 16 || kanaele == 0)
                return false;
            format.setSampleRate(int(rate));
            format.setChannelCount(kanaele);
            format.setSampleFormat(QAudioFormat::Int16);
            fmtDa = true;
        } else if (id == "data" && fmtDa) {
            pcm = wav.mid(inhalt, laenge);
            return true;
        }
        // Chunks are padded to an even length, so an odd length skips one extra byte: a 9-byte
        // chunk at 12 moves pos to 12 + 8 + 9 + 1 = 30.
        pos = inhalt + laenge + (laenge & 1);
    }
    return false;
}

} // namespace

Klang::Klang(const SettingsStore *store, QObject *parent)
    : QObject(parent), m_store(store)
{
}

Klang::~Klang()
{
    if (m_sink)
        m_sink->stop();
}

void Klang::spielen(const QString &nameOderNummer)
{
    if (m_store && !SchaltertoeneAn(*m_store))
        return;
    const QString name = SchaltertonName(nameOderNummer);
    m_gespielt << name;
    // Keeps only the last 100 names by dropping the oldest.
    if (m_gespielt.size() > 100)
        m_gespielt.removeFirst();
    if (m_ausgabe)
        ausgeben(name);
}

void Klang::ausgeben(const QString &name)
{
    // The audio system is asked only when the first sound plays: start-up
    // does not pay for it.
    if (!m_geraetGeprueft) {
        m_geraetGeprueft = true;
        // The result is kept for the object's lifetime, so after a first check that finds no
        // device, every later sound stays silent.
        m_geraetDa = !QMediaDevices::defaultAudioOutput().isNull();
    }
    if (!m_geraetDa)
        return;
    QAudioFormat format;
    QByteArray pcm;
    if (!wavLesen(SchaltertonWav(name), format, pcm))
        return;
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull() || !geraet.isFormatSupported(format))
        return;
    // A new sound cuts the one still playing, as the old sound call did.
    if (m_sink) {
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }
    if (m_puffer) {
        m_puffer->deleteLater();
        m_puffer = nullptr;
    }
    m_puffer = new QBuffer(this);
    m_puffer->setData(pcm);
    m_puffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(geraet, format, this);
    // The lambda captures the sink it was made for, so a late signal from a replaced sink never
    // stops the current one. Stopping at idle ends playback once the buffer runs dry.
    connect(m_sink, &QAudioSink::stateChanged, this, [this, sink = m_sink](QAudio::State s) {
        if (s == QAudio::IdleState && sink == m_sink)
            m_sink->stop();
    });
    m_sink->start(m_puffer);
}

} // namespace km
