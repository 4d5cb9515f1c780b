#include "platform/schalterton.h"

#include "settings/optionen.h"

#include <QtEndian>

#include <cmath>
#include <vector>

namespace km {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One voice of a clip: a tone gliding from f0 to f1 (or noise), starting at
// `ab` seconds, lasting `dauer` seconds, with a short attack and an
// exponential decay.
struct Stimme
{
    double ab;
    double dauer;
    double f0;
    double f1;
    double lautstaerke;
    double abklingen; // decay rate per second
    bool rauschen = false;
    double vibrato = 0.0; // depth in Hz (at 18 Hz)
};

struct Klang
{
    double laenge; // seconds, < 0.4
    std::vector<Stimme> stimmen;
};

Klang klangFuer(int nummer)
{
    switch (nummer) {
    case 2: // standard: a short neutral click-tone
        return {0.09, {{0.0, 0.09, 880, 880, 0.55, 30}}};
    case 3: // blubb: a bubble, rising with a wobble
        return {0.20, {{0.0, 0.20, 220, 640, 0.7, 12, false, 40}}};
    case 4: // einblenden: rising glide
        return {0.22, {{0.0, 0.22, 420, 1260, 0.5, 6}}};
    case 5: // ausblenden: falling glide
        return {0.22, {{0.0, 0.22, 1260, 420, 0.5, 6}}};
    case 6: // loeschen: a short hiss
        return {0.14, {{0.0, 0.14, 0, 0, 0.45, 22, true}}};
    case 7: // papierkorb: hiss with a low thud
        return {0.28, {{0.0, 0.16, 0, 0, 0.35, 18, true}, {0.0, 0.28, 140, 90, 0.7, 10}}};
    case 8: // speichern: two ascending notes
        return {0.26, {{0.0, 0.12, 523.25, 523.25, 0.5, 14}, {0.11, 0.15, 783.99, 783.99, 0.5, 12}}};
    case 9: // speichernharfe: a quick harp arpeggio
        return {0.36,
                {{0.00, 0.30, 523.25, 523.25, 0.35, 9},
                 {0.06, 0.28, 659.25, 659.25, 0.35, 9},
                 {0.12, 0.24, 783.99, 783.99, 0.35, 9},
                 {0.18, 0.18, 1046.5, 1046.5, 0.35, 9}}};
    case 10: // speichernhoch: one high bright note
        return {0.16, {{0.0, 0.16, 1567.98, 1567.98, 0.45, 16}}};
    case 1: // abgebrochen: two falling notes
    default:
        return {0.26, {{0.0, 0.12, 660, 660, 0.5, 12}, {0.12, 0.14, 440, 440, 0.5, 12}}};
    }
}

std::vector<double> rendern(const Klang &k)
{
    const int n = int(k.laenge * kRate);
    std::vector<double> puffer(size_t(n), 0.0);
    quint32 zufall = 0x2545F491u; // fixed seed: the same clip every time
    for (const Stimme &s : k.stimmen) {
        const int start = int(s.ab * kRate);
        const int laenge = int(s.dauer * kRate);
        double phase = 0.0;
        double tief = 0.0; // one-pole low pass for the noise
        for (int i = 0; i < laenge && start + i < n; ++i) {
            const double t = double(i) / kRate;
            const double anteil = laenge > 1 ? double(i) / (laenge - 1) : 0.0;
            double huelle = std::exp(-s.abklingen * t);
            const double anschlag = 0.004;
            if (t < anschlag)
                huelle *= t / anschlag;
            const double rest = s.dauer - t;
            if (rest < 0.006) // no click at the end
                huelle *= qMax(0.0, rest / 0.006);
            double wert;
            if (s.rauschen) {
                zufall ^= zufall << 13;
                zufall ^= zufall >> 17;
                zufall ^= zufall << 5;
                const double weiss = double(zufall) / 4294967295.0 * 2.0 - 1.0;
                tief += 0.35 * (weiss - tief);
                wert = tief * 2.0;
            } else {
                double f = s.f0 + (s.f1 - s.f0) * anteil;
                if (s.vibrato > 0)
                    f += s.vibrato * std::sin(2 * kPi * 18 * t);
                phase += 2 * kPi * f / kRate;
                wert = std::sin(phase) + 0.2 * std::sin(2 * phase);
            }
            puffer[size_t(start + i)] += s.lautstaerke * huelle * wert;
        }
    }
    return puffer;
}

void anhaengen32(QByteArray &b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}

void anhaengen16(QByteArray &b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

QByteArray alsWav(const std::vector<double> &proben)
{
    const quint32 datenBytes = quint32(proben.size() * 2);
    QByteArray b;
    b.reserve(int(44 + datenBytes));
    b.append("RIFF", 4);
    anhaengen32(b, 36 + datenBytes);
    b.append("WAVE", 4);
    b.append("fmt ", 4);
    anhaengen32(b, 16);
    anhaengen16(b, 1); // PCM
    anhaengen16(b, 1); // mono
    anhaengen32(b, kRate);
    anhaengen32(b, kRate * 2);
    anhaengen16(b, 2);
    anhaengen16(b, 16);
    b.append("data", 4);
    anhaengen32(b, datenBytes);
    for (double p : proben) {
        const double begrenzt = qBound(-1.0, p, 1.0);
        anhaengen16(b, quint16(qint16(std::lround(begrenzt * 32000.0))));
    }
    return b;
}

} // namespace

const QStringList &SchaltertonNamen()
{
    static const QStringList namen = {
        QStringLiteral("abgebrochen"), QStringLiteral("standard"),   QStringLiteral("blubb"),
        QStringLiteral("einblenden"),  QStringLiteral("ausblenden"), QStringLiteral("loeschen"),
        QStringLiteral("papierkorb"),  QStringLiteral("speichern"),  QStringLiteral("speichernharfe"),
        QStringLiteral("speichernhoch"),
    };
    return namen;
}

int SchaltertonNummer(const QString &nameOderNummer)
{
    const QString s = nameOderNummer.trimmed();
    bool zahl = false;
    const int n = s.toInt(&zahl);
    if (zahl)
        return n >= 1 && n <= 10 ? n : 1;
    const qsizetype i = SchaltertonNamen().indexOf(s.toLower());
    return i < 0 ? 1 : int(i) + 1;
}

QString SchaltertonName(const QString &nameOderNummer)
{
    return SchaltertonNamen().at(SchaltertonNummer(nameOderNummer) - 1);
}

QByteArray SchaltertonWav(const QString &nameOderNummer)
{
    return alsWav(rendern(klangFuer(SchaltertonNummer(nameOderNummer))));
}

bool SchaltertoeneAn(const SettingsStore &store)
{
    return optionSchalter(store, QStringLiteral("Schaltertöne"));
}

} // namespace km
