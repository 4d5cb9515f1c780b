// km3 save-loop DOK [MB]: saves the document again and again through the
// program's own save flow (questions answered with OK), each time a new
// numbered version of about MB megabytes. Meant to be killed at a random
// moment (bench/savecrash.sh).
// km3 save-check DOK: exit 0 when DOK (and each backup slot beside it) is
// one whole version as save-loop writes them and loads as a document.

#include "km3.h"

#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "documents/dateihilfen.h"
#include "documents/dokumentspeicher.h"
#include "documents/sicherungskopie.h"
#include "base/dialoge.h"
#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>

namespace {

// Version n: an RTF document whose every byte follows from n and the number
// of its filler lines.
struct Teile
{
    // A version's bytes are kopf, then zero or more copies of zeile, then ende; pruefen relies on
    // exactly this layout.
    QByteArray kopf, zeile, ende;
};

// Every part contains n, so bytes mixed from two versions cannot pass as one whole version.
Teile teile(qint64 n)
{
    return {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 VERSION " + QByteArray::number(n) + "\\par\n",
            "Zeile der Version " + QByteArray::number(n) + " mit etwas Text zum Auffuellen\\par\n",
            "ENDE " + QByteArray::number(n) + "\\par\n}\n"};
}

// Adds filler lines until the size reaches groesse, so the result is groesse plus less than one
// line plus ende; if kopf alone reaches groesse there are no filler lines.
QByteArray version(qint64 n, qint64 groesse)
{
    const Teile t = teile(n);
    QByteArray b;
    b.reserve(groesse + 200);
    b += t.kopf;
    while (b.size() < groesse)
        b += t.zeile;
    b += t.ende;
    return b;
}

// Reads the number from the fixed header within the first 200 bytes, read as Latin-1; returns -1
// when the header is not there.
qint64 versionsnummer(const QByteArray &b)
{
    static const QRegularExpression re(QStringLiteral("^\\{\\\\rtf1\\\\ansi\\\\deff0\\{\\\\fonttbl\\{\\\\f0 Arial;\\}\\}\\\\f0 VERSION (\\d+)\\\\par\n"));
    const auto m = re.match(QString::fromLatin1(b.left(200)));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// Answers every question without a person: Ja for Ja/Nein/Abbrechen questions, OK for all others;
// input prompts are cancelled and file or folder choices come back empty.
class OkDialoge : public km::Dialoge
{
public:
    km::Antwort frage(const km::Frage &f) override
    {
        return f.knoepfe == km::Knoepfe::JaNeinAbbrechen ? km::Antwort::Ja : km::Antwort::OK;
    }
    bool eingabe(const QString &, const QString &, QString &) override { return false; }
    QString datei(const km::DateiFrage &) override { return QString(); }
    QString ordner(const QString &, const QString &) override { return QString(); }
};

// Holds the document as plain bytes, so what the save flow writes is exactly what save-loop put
// into inhalt.
class Fenster : public km::DokumentFenster
{
public:
    QString adresse;
    QByteArray inhalt;
    QByteArray rtf() override { return inhalt; }
    QString klartext() override { return QString::fromLatin1(inhalt); }
    bool rtfLaden(const QByteArray &r, QString &) override { inhalt = r; return true; }
    bool klartextLaden(const QString &t) override { inhalt = t.toLatin1(); return true; }
    QString adresszeile() const override { return adresse; }
    void setAdresszeile(const QString &t) override { adresse = t; }
};

QString absolut(const QString &pfad) { return QFileInfo(pfad).absoluteFilePath(); }

int saveLoop(const QStringList &args)
{
    if (args.isEmpty() || args.size() > 2)
        return km3::usage("save-loop");
    const QString dok = absolut(args.at(0));
    // MB is decimal megabytes, so "0.5" gives 500000 bytes; text that is not a number becomes 0
    // and is rejected below.
    const qint64 groesse = qint64((args.size() > 1 ? args.at(1).toDouble() : 5.0) * 1000 * 1000);
    if (groesse <= 0)
        return km3::fail(QStringLiteral("Ungültige Größe: %1").arg(args.value(1)));

    km::Uhr uhr;
    OkDialoge dialoge;
    km::SettingsStore einstellungen(km::Ordnerteil(dok) + QStringLiteral(".savecrash-einstellungen.sqlite"));
    km::Fehlerliste fehler(uhr);
    km::Aenderungsverfolgung aenderung(uhr);
    Fenster fenster;
    km::Dokumentspeicher speicher(km::DokumentDienste{km::EchtesDateisystem(), dialoge, uhr, einstellungen, fehler, QString(), QString()},
                                  aenderung, fenster);

    qint64 n = 0;
    // A missing document is first written as version 0, so the load below always has a file.
    if (!km::DateiVorhanden(dok)) {
        km::DateiFehler f;
        if (!km::SicherSchreiben(km::EchtesDateisystem(), dok, version(0, groesse), f))
            return km3::fail(QStringLiteral("%1 = %2").arg(f.nummer).arg(f.beschreibung));
    }
    if (speicher.dateiladen(dok) != km::Dokumentspeicher::Ausgang::Erledigt)
        return km3::fail(QStringLiteral("Laden fehlgeschlagen: ") + dok);
    // Goes on from the number already on disk; qMax turns -1 (no version header) into 0.
    n = qMax<qint64>(0, versionsnummer(fenster.inhalt));
    // Never ends on its own; only a failed save or killing the process stops it.
    for (;;) {
        fenster.inhalt = version(++n, groesse);
        // Marks the text as changed so the save flow treats the new inhalt as unsaved.
        aenderung.textGeaendert();
        if (speicher.speichern() != km::Dokumentspeicher::Ausgang::Erledigt)
            return km3::fail(QStringLiteral("Speichern fehlgeschlagen: ") + fehler.text());
        km3::out() << "gespeichert " << n << Qt::endl;
    }
}

// "" when the file is a whole version, else what is wrong.
QString pruefen(const QString &pfad)
{
    QByteArray b;
    km::DateiFehler f;
    if (!km::EchtesDateisystem().lesen(pfad, b, f))
        return QStringLiteral("nicht lesbar (%1 = %2)").arg(f.nummer).arg(f.beschreibung);
    const qint64 n = versionsnummer(b);
    if (n < 0)
        return QStringLiteral("kein Versionskopf (%1 Bytes)").arg(b.size());
    const Teile t = teile(n);
    // rest is the number of bytes between kopf and ende, which must be a whole multiple of the
    // filler line's length.
    const qint64 rest = b.size() - t.kopf.size() - t.ende.size();
    bool ganz = rest >= 0 && rest % t.zeile.size() == 0 && b.startsWith(t.kopf) && b.endsWith(t.ende);
    // Compares each filler line byte for byte, stopping at the first one that differs.
    for (qint64 pos = t.kopf.size(); ganz && pos < t.kopf.size() + rest; pos += t.zeile.size())
        ganz = std::memcmp(b.constData() + pos, t.zeile.constData(), size_t(t.zeile.size())) == 0;
    if (ganz) {
        // And it loads: the RTF reader takes it whole.
        km::RtfLeseErgebnis e;
        const QString text = km::RtfZuText(b, &e);
        // Also requires the RTF reader to read it completely and the text to begin with the same
        // version number.
        if (!e.istRtf || !e.vollstaendig || !text.startsWith(QStringLiteral("VERSION ") + QString::number(n)))
            return QStringLiteral("lädt nicht: ") + e.warnung;
        return QString();
    }
    return QStringLiteral("Version %1 unvollständig oder vermischt (%2 Bytes)").arg(n).arg(b.size());
}

int saveCheck(const QStringList &args)
{
    if (args.size() != 1)
        return km3::usage("save-check");
    const QString dok = absolut(args.at(0));
    QStringList fehler;
    const QString d = pruefen(dok);
    if (!d.isEmpty())
        fehler << dok + QStringLiteral(": ") + d;
    // Backup slots are checked only when their file exists; a missing slot is not an error.
    for (auto slot : {km::Sicherungsslot::Minuten, km::Sicherungsslot::Stunde, km::Sicherungsslot::Tag}) {
        const QString s = km::SlotPfad(dok, slot);
        if (km::DateiVorhanden(s)) {
            const QString e = pruefen(s);
            if (!e.isEmpty())
                fehler << s + QStringLiteral(": ") + e;
        }
    }
    // All findings, document and slots alike, go out in one failure message, one per line.
    if (!fehler.isEmpty())
        return km3::fail(fehler.join(QLatin1Char('\n')));
    km3::out() << "intakt" << Qt::endl;
    return km3::Ok;
}

km3::Register regLoop({"save-loop", "DOK [MB]", "Speichert DOK immer wieder als neue Version (Absturztest)", &saveLoop, false});
km3::Register regCheck({"save-check", "DOK", "Prüft, ob DOK und seine Sicherungskopien ganze Versionen sind", &saveCheck, false});

} // namespace
