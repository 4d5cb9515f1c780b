#include "documents/wiederherstellung.h"

#include "base/datumformat.h"
#include "base/uhr.h"
#include "platform/richtext/rtf.h"

#include <QPointer>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

namespace km {

namespace {

const QString kName = QStringLiteral("Kritzmappe3_Wiederherstellung");
const QString kGefunden = QStringLiteral("_gefunden");

QString mitSchluss(const QString &ordner)
{
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

QString infoZuRtf(const QString &rtf)
{
    QString info = rtf;
    info.chop(4);
    return info + QStringLiteral(".txt");
}

// "Dokument=...", "Zeit=...", "Bytes=..." lines.
QByteArray infoText(const QString &dokument, const QDateTime &zeit, qint64 bytes)
{
    return (QStringLiteral("Dokument=") + dokument + QStringLiteral("\nZeit=") + ZeitSpeichertext(zeit)
            + QStringLiteral("\nBytes=") + QString::number(bytes) + QLatin1Char('\n'))
        .toUtf8();
}

QString infoWert(const QString &text, const QString &schluessel)
{
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString &z : zeilen)
        if (z.startsWith(schluessel + QLatin1Char('=')))
            return z.mid(schluessel.size() + 1);
    return QString();
}

QString dokumentText(const WiederherstellungsFund &fund)
{
    return fund.dokument.isEmpty() ? QStringLiteral("(Noch ohne Datei-Namen)") : fund.dokument;
}

} // namespace

// A write in the background: the RTF is made a slice at a time on the
// window's thread (the document lives there), then a worker puts it on disk.
struct Wiederherstellung::Hintergrund
{
    // the timer may end the write from its own signal
    ~Hintergrund()
    {
        takt->stop();
        takt->deleteLater();
    }
    QPointer<QTextDocument> doc;
    std::unique_ptr<RtfSchrittweise> rtf;
    QString dokument;
    QDateTime zeit;
    QDateTime vorher; // the write before, for a stopped one
    Gemeldet gemeldet;
    QTimer *takt = new QTimer;
    QMetaObject::Connection aenderung;
    QThread *arbeiter = nullptr; // owned; from the end of the RTF on
    QByteArray bytes;
    bool ok = false;
    DateiFehler fehler;
};

Wiederherstellung::Wiederherstellung(Dateisystem &fs, const Uhr &uhr, const QString &ordner)
    : m_fs(&fs), m_uhr(uhr), m_ordner(mitSchluss(ordner))
{
}

Wiederherstellung::~Wiederherstellung()
{
    hintergrundBeenden();
}

void Wiederherstellung::dokumentSchreiben(QTextDocument &doc, const QString &dokument, const Gemeldet &gemeldet)
{
    hintergrundBeenden();
    if (doc.characterCount() < kHintergrundAb) {
        DateiFehler f;
        const bool ok = schreiben(RtfSchreiben(doc), dokument, f);
        gemeldet(ok, f);
        return;
    }
    auto h = std::make_unique<Hintergrund>();
    h->vorher = m_letztesSchreiben;
    m_offen = false;
    m_ruhe = 0;
    m_letztesSchreiben = m_uhr.jetzt();
    h->doc = &doc;
    h->rtf = std::make_unique<RtfSchrittweise>(doc);
    h->dokument = dokument;
    h->zeit = m_letztesSchreiben;
    h->gemeldet = gemeldet;
    // a change makes what was written so far stale: the next pause starts anew
    h->aenderung = QObject::connect(&doc, &QTextDocument::contentsChange, &m_kontext, [this] {
        hintergrundBeenden();
        m_ruhe = 0;
    });
    h->takt->setInterval(0);
    QObject::connect(h->takt, &QTimer::timeout, &m_kontext, [this] { hintergrundSchritt(); });
    h->takt->start();
    m_hintergrund = std::move(h);
}

void Wiederherstellung::hintergrundSchritt()
{
    Hintergrund &h = *m_hintergrund;
    if (!h.doc) {
        // the document went away (a new one was loaded)
        m_hintergrund.reset();
        return;
    }
    if (!h.rtf->weiter(kScheibeMs))
        return;
    h.takt->stop();
    QObject::disconnect(h.aenderung);
    Dateisystem *fs = m_fs;
    const QString rtf = rtfPfad(m_ordner), info = infoPfad(m_ordner);
    Hintergrund *hp = &h;
    h.arbeiter = QThread::create([fs, rtf, info, hp] {
        hp->bytes = hp->rtf->ergebnis(); // the joining of the bytes too is no work for the window
        // the text first: a note without its text would promise what is not there
        hp->ok = SicherSchreiben(*fs, rtf, hp->bytes, hp->fehler)
                 && SicherSchreiben(*fs, info, infoText(hp->dokument, hp->zeit, hp->bytes.size()), hp->fehler);
    });
    QObject::connect(h.arbeiter, &QThread::finished, &m_kontext, [this] { hintergrundFertig(); });
    h.arbeiter->start();
}

void Wiederherstellung::hintergrundFertig()
{
    if (!m_hintergrund || !m_hintergrund->arbeiter || !m_hintergrund->arbeiter->isFinished())
        return;
    std::unique_ptr<Hintergrund> h = std::move(m_hintergrund);
    h->arbeiter->wait();
    delete h->arbeiter;
    m_groesse = h->bytes.size();
    m_geschrieben = true;
    h->gemeldet(h->ok, h->fehler);
}

void Wiederherstellung::hintergrundBeenden()
{
    if (!m_hintergrund)
        return;
    if (m_hintergrund->arbeiter) {
        // the file is being written: it is finished, so that what comes
        // next (a newer text, or removing the file) comes after it
        m_hintergrund->arbeiter->wait();
        hintergrundFertig();
        return;
    }
    QObject::disconnect(m_hintergrund->aenderung);
    m_letztesSchreiben = m_hintergrund->vorher;
    m_hintergrund.reset();
    m_offen = true;
}

QString Wiederherstellung::rtfPfad(const QString &ordner)
{
    return mitSchluss(ordner) + kName + QStringLiteral(".rtf");
}

QString Wiederherstellung::infoPfad(const QString &ordner)
{
    return mitSchluss(ordner) + kName + QStringLiteral(".txt");
}

bool Wiederherstellung::faellig(qint64 textLaenge) const
{
    if (!m_offen || m_hintergrund)
        return false;
    const bool gross = qMax(m_groesse, textLaenge) > kGrosseDatei;
    if (!gross)
        return m_ruhe >= kRuheSekunden;
    if (m_ruhe < kRuheSekundenGross)
        return false;
    return !m_letztesSchreiben.isValid() || m_letztesSchreiben.secsTo(m_uhr.jetzt()) >= kAbstandGrossSekunden;
}

bool Wiederherstellung::schreiben(const QByteArray &rtf, const QString &dokument, DateiFehler &f)
{
    hintergrundBeenden();
    m_offen = false;
    m_ruhe = 0;
    m_letztesSchreiben = m_uhr.jetzt();
    m_groesse = rtf.size();
    // The text first: a note without its text would promise what is not there.
    if (!SicherSchreiben(*m_fs, rtfPfad(m_ordner), rtf, f))
        return false;
    m_geschrieben = true;
    return SicherSchreiben(*m_fs, infoPfad(m_ordner), infoText(dokument, m_letztesSchreiben, rtf.size()), f);
}

void Wiederherstellung::entfernen()
{
    hintergrundBeenden();
    m_offen = false;
    m_ruhe = 0;
    if (!m_geschrieben)
        return;
    m_geschrieben = false;
    m_letztesSchreiben = QDateTime();
    DateiFehler egal;
    m_fs->entfernen(rtfPfad(m_ordner), egal);
    m_fs->entfernen(infoPfad(m_ordner), egal);
}

WiederherstellungsFund Wiederherstellung::finden(const Dateisystem &fs, const QString &ordner)
{
    WiederherstellungsFund fund;
    const QString rtf = rtfPfad(ordner);
    const DateiInfo i = fs.info(rtf);
    // An empty file has nothing to offer.
    if (!i.vorhanden || i.groesse == 0)
        return fund;
    fund.rtfPfad = rtf;
    fund.zeit = i.geaendert;
    QByteArray info;
    DateiFehler egal;
    if (fs.lesen(infoPfad(ordner), info, egal)) {
        const QString text = QString::fromUtf8(info);
        fund.dokument = infoWert(text, QStringLiteral("Dokument"));
        const QDateTime zeit = ZeitLesen(infoWert(text, QStringLiteral("Zeit")));
        if (zeit.isValid())
            fund.zeit = zeit;
    }
    return fund;
}

WiederherstellungsFund Wiederherstellung::beiseitelegen(Dateisystem &fs, const WiederherstellungsFund &fund)
{
    if (!fund.vorhanden())
        return fund;
    WiederherstellungsFund neu = fund;
    QString ziel = fund.rtfPfad;
    ziel.chop(4);
    ziel += kGefunden + QStringLiteral(".rtf");
    DateiFehler f;
    if (!fs.umbenennen(fund.rtfPfad, ziel, f))
        return fund;
    neu.rtfPfad = ziel;
    // The note goes with it, or is written anew from what was read.
    const QString info = infoZuRtf(fund.rtfPfad);
    if (!fs.umbenennen(info, infoZuRtf(ziel), f)) {
        DateiFehler egal;
        SicherSchreiben(fs, infoZuRtf(ziel), infoText(fund.dokument, fund.zeit, fs.info(ziel).groesse), egal);
    }
    return neu;
}

QString WiederherstellungsHinweis(const WiederherstellungsFund &fund)
{
    return QStringLiteral("Ungesicherter Text wurde gefunden: ") + dokumentText(fund);
}

Frage WiederherstellungsFrage(const WiederherstellungsFund &fund)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3 - Wiederherstellung");
    f.zeilen = QStringList{QStringLiteral("Ungesicherter Text vom letzten Programmlauf wurde gefunden:"), dokumentText(fund),
                           QStringLiteral("Stand: ")
                               + (fund.zeit.isValid() ? DatumFormat(fund.zeit, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")) : QStringLiteral("?")),
                           QString(), QStringLiteral("Ja = Im Leseraum öffnen (Seitenfenster)"), QString(),
                           QStringLiteral("Nein = Nicht öffnen. Die Datei bleibt im Arbeitsordner:"), fund.rtfPfad};
    f.knoepfe = Knoepfe::JaNein;
    f.symbol = Symbol::Frage;
    return f;
}

} // namespace km
