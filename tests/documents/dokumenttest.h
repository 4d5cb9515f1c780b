#pragma once

// Test doubles for the documents tests: a window that records what it is
// told, and a file system that fails one chosen step.

#include "documents/dateisystem.h"
#include "documents/dokumentspeicher.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace kmtest {

class TestFenster : public km::DokumentFenster
{
public:
    QByteArray rtfInhalt = "{\\rtf1 Text}";
    QString text = QStringLiteral("Text");
    QString adresse;
    km::Seite aktuelleSeite = km::Seite::Text;
    QStringList klaenge;
    QStringList speicherLabels;
    QString zuletzt;
    QString titel;
    QString panel1;
    QList<int> leds;
    QStringList vermerkt;
    int gewartet = 0;
    QString geladenerText;   // what the last load put into Text1
    QByteArray geladenesRtf;
    QRgb hintergrund = 0;
    QRgb ladefarbe = 1;
    int merkPosition = 0;

    QByteArray notiz;        // the scratch pad as RTF ("" = the window has none)
    QByteArray rtf() override { return rtfInhalt; }
    QByteArray zwischenraumRtf() override { return notiz; }
    QString klartext() override { return text; }
    bool rtfLaden(const QByteArray &r, QString &) override { geladenesRtf = r; rtfInhalt = r; return true; }
    bool klartextLaden(const QString &t) override { geladenerText = t; text = t; return true; }
    void textLeeren() override { text.clear(); rtfInhalt = "{\\rtf1 }"; }
    km::Seite seite() const override { return aktuelleSeite; }
    void umschaltenTextseite() override { aktuelleSeite = km::Seite::Text; }
    QString adresszeile() const override { return adresse; }
    void setAdresszeile(const QString &t) override { adresse = t; }
    void speicherLabel(const QString &t) override { speicherLabels << t; }
    void zuletztLabel(const QString &t) override { zuletzt = t; }
    void fensterTitel(const QString &t) override { titel = t; }
    void statusPanel1(const QString &t, const QString &) override { panel1 = t; }
    void ledEinAus(int z) override { leds << z; }
    void klang(const QString &n) override { klaenge << n; }
    void warten(int ms) override { gewartet += ms; }
    void textHintergrund(QRgb f) override { hintergrund = f; }
    void ladeFarbe(QRgb f) override { ladefarbe = f; }
    int merklistenPosition(const QString &) const override { return merkPosition; }
    void dateiVermerken(const QString &p) override { vermerkt << p; }
};

// The real file system with one step made to fail: the n-th call (1-based)
// of the named operation ("tempSchreiben", "kopieAnlegen", "umbenennen").
// A failing tempSchreiben leaves half the data behind first, as a full disk
// does, and cleans it up as the real one does.
class FehlerDateisystem : public km::Dateisystem
{
public:
    QString op;
    int beim = 0;
    int fehlerNr = 28; // ENOSPC
    int bisBeim = 0; // > beim: the calls from beim to bisBeim fail
    mutable QHash<QString, int> aufrufe;

    bool trifft(const QString &name) const
    {
        const int n = ++aufrufe[name];
        return name == op && n >= beim && n <= qMax(beim, bisBeim);
    }
    bool lesen(const QString &pfad, QByteArray &inhalt, km::DateiFehler &f) const override
    {
        if (trifft(QStringLiteral("lesen"))) {
            f = km::DateiFehlerAusErrno(fehlerNr);
            return false;
        }
        return km::Dateisystem::lesen(pfad, inhalt, f);
    }
    bool tempSchreiben(const QString &ziel, const QByteArray &daten, QString &tempPfad, km::DateiFehler &f) override
    {
        if (trifft(QStringLiteral("tempSchreiben"))) {
            QString halb;
            km::Dateisystem::tempSchreiben(ziel, daten.left(daten.size() / 2), halb, f);
            QFile::remove(halb);
            f = km::DateiFehlerAusErrno(fehlerNr);
            return false;
        }
        return km::Dateisystem::tempSchreiben(ziel, daten, tempPfad, f);
    }
    bool kopieAnlegen(const QString &q, const QString &z, km::DateiFehler &f) override
    {
        if (trifft(QStringLiteral("kopieAnlegen"))) {
            f = km::DateiFehlerAusErrno(fehlerNr);
            return false;
        }
        return km::Dateisystem::kopieAnlegen(q, z, f);
    }
    bool umbenennen(const QString &von, const QString &nach, km::DateiFehler &f) override
    {
        if (trifft(QStringLiteral("umbenennen"))) {
            f = km::DateiFehlerAusErrno(fehlerNr);
            return false;
        }
        return km::Dateisystem::umbenennen(von, nach, f);
    }
};

inline QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline void schreib(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(inhalt);
}

} // namespace kmtest
