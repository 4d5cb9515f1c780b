#include "documents/wiederherstellung.h"

#include "base/datumformat.h"
#include "base/uhr.h"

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

Wiederherstellung::Wiederherstellung(Dateisystem &fs, const Uhr &uhr, const QString &ordner)
    : m_fs(&fs), m_uhr(uhr), m_ordner(mitSchluss(ordner))
{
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
    if (!m_offen)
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
