/*
 * Turns settings-store entries into the tab-separated settings file and back again.
 * EinstellungenSammeln lists the store section by section, EinstellungsdateiText puts a header
 * before one encoded line per entry, and EinstellungsdateiSchreiben writes the bytes through
 * QSaveFile. Reading goes the other way, through EinstellungsdateiLesen and then
 * EinstellungenUebernehmen. EinstellungKodieren and EinstellungDekodieren must stay exact inverses
 * and share the marker string from marke().
 */
#include "settings/einstellungsdatei.h"

#include "base/textformat.h"
#include "base/datumformat.h"
#include "base/pfade.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace km {

namespace {

// One static instance, so the encoder and the decoder compare against the same marker.
const QString &marke()
{
    static const QString m = QStringLiteral("_km3Zeilen_");
    return m;
}

QString produkt()
{
    return QString::fromLatin1(kProdukt);
}

} // namespace

QString Einstellungsdatei()
{
    return Programmordner() + produkt() + QStringLiteral("_Einstellungen.txt");
}

QString EinstellungsdateiAutoBackup(const QString &einstellungsdatei)
{
    return Ordnerteil(einstellungsdatei) + produkt() + QStringLiteral("_EinstellungenAutoBackup.txt");
}

QString EinstellungsdateiDatiert(const QString &einstellungsdatei, const QDateTime &jetzt)
{
    // The .txt ending is matched case-insensitively and put back after the date, so the copy keeps
    // its file type: X_Einstellungen.TXT becomes X_Einstellungen plus the date plus .txt.
    QString basis = einstellungsdatei;
    if (basis.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        basis.chop(4);
    return basis + DatumFormat(jetzt, QStringLiteral(" yyyy-mm-dd ddd hh.nn.ss")) + QStringLiteral(".txt");
}

QString EinstellungsdateiKopf(const QDateTime &jetzt)
{
    return QStringLiteral("[+++ ") + produkt() + QStringLiteral(", Liste gespeichert: ")
        + DatumFormat(jetzt, QStringLiteral(" ddd dd.mm.yyyy hh:mm"))
        + QStringLiteral(". Trennzeichen = TABulator. Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]");
}

Einstellungssammlung EinstellungenSammeln(const SettingsStore &store, const std::function<bool(int)> &weiter)
{
    Einstellungssammlung s;
    // Sections come in Einstellungsabschnitte order; stopping returns the entries collected so
    // far, including the one just added.
    for (const QString &abschnitt : Einstellungsabschnitte()) {
        for (const SettingsStore::Pair &p : store.list(abschnitt)) {
            if (p.first.isEmpty())
                continue;
            s.eintraege << Einstellung{abschnitt, p.first, p.second};
            if (weiter && !weiter(int(s.eintraege.size()))) {
                s.vollstaendig = false;
                return s;
            }
        }
    }
    return s;
}

QString EinstellungKodieren(const QString &feld, bool schluessel)
{
    // Only line breaks force encoding, and tabs only in keys, since the reader takes everything
    // after the second tab as the value. A field that already starts with the marker is encoded
    // too; otherwise reading would treat it as encoded and turn its backslash pairs into other
    // characters.
    const bool zeilen = feld.contains(QLatin1Char('\n')) || feld.contains(QLatin1Char('\r'));
    const bool tab = schluessel && feld.contains(QLatin1Char('\t'));
    if (!zeilen && !tab && !feld.startsWith(marke()))
        return feld;
    QString t = marke();
    t.reserve(feld.size() + marke().size() + 8);
    for (QChar c : feld) {
        switch (c.unicode()) {
        case u'\\':
            t += QLatin1String("\\\\");
            break;
        case u'\r':
            t += QLatin1String("\\r");
            break;
        case u'\n':
            t += QLatin1String("\\n");
            break;
        case u'\t':
            // Inside an encoded field, tabs in values stay raw; only keys need them escaped.
            t += schluessel ? QStringLiteral("\\t") : QStringLiteral("\t");
            break;
        default:
            t += c;
        }
    }
    return t;
}

QString EinstellungDekodieren(const QString &feld)
{
    if (!feld.startsWith(marke()))
        return feld;
    QString t;
    t.reserve(feld.size());
    // Example: the marker followed by a\nb decodes to a, LF, b. A backslash at the very end is
    // kept as it is.
    for (qsizetype i = marke().size(); i < feld.size(); ++i) {
        const QChar c = feld.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= feld.size()) {
            t += c;
            continue;
        }
        const QChar n = feld.at(i + 1);
        if (n == QLatin1Char('\\'))
            t += QLatin1Char('\\');
        else if (n == QLatin1Char('r'))
            t += QLatin1Char('\r');
        else if (n == QLatin1Char('n'))
            t += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            t += QLatin1Char('\t');
        else {
            // The backslash is copied and the next character is handled on the next pass, so a\x
            // comes back unchanged.
            t += c; // an unknown escape stays as it is
            continue;
        }
        ++i;
    }
    return t;
}

QByteArray EinstellungsdateiText(const QList<Einstellung> &eintraege, const QDateTime &jetzt)
{
    QString text = EinstellungsdateiKopf(jetzt) + QStringLiteral("\r\n");
    for (const Einstellung &e : eintraege) {
        // The section name is written without encoding.
        text += e.abschnitt + QLatin1Char('\t') + EinstellungKodieren(e.schluessel, true) + QLatin1Char('\t')
            + EinstellungKodieren(e.wert) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

Einstellungslesen EinstellungsdateiLesen(const QByteArray &bytes, const std::function<bool(qint64)> &weiter)
{
    Einstellungslesen r;
    const QString text = TextDekodieren(bytes);
    QSet<QString> genommen;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype ende = text.indexOf(QLatin1Char('\n'), pos);
        if (ende < 0)
            ende = text.size();
        QStringView zeile = QStringView(text).mid(pos, ende - pos);
        pos = ende + 1;
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        // Every line is counted, the header and skipped lines included, so the callback's count
        // matches the newline total the caller uses for progress.
        ++r.zeilen;
        if (weiter && r.zeilen % 300 == 0 && !weiter(r.zeilen)) {
            r.vollstaendig = false;
            return r;
        }
        const qsizetype tab1 = zeile.indexOf(QLatin1Char('\t'));
        if (tab1 < 0)
            continue;
        // The whole line, case-folded, is the duplicate key. It is recorded before the second-tab
        // and empty-field checks, so a repeat of an incomplete line is skipped too. Of lines that
        // differ only in letter case, the first is kept.
        const QString faltung = zeile.toString().toCaseFolded();
        if (genommen.contains(faltung))
            continue;
        genommen.insert(faltung);
        const qsizetype tab2 = zeile.indexOf(QLatin1Char('\t'), tab1 + 1);
        if (tab2 < 0)
            continue;
        Einstellung e;
        e.abschnitt = zeile.left(tab1).toString();
        e.schluessel = EinstellungDekodieren(zeile.mid(tab1 + 1, tab2 - tab1 - 1).toString());
        e.wert = EinstellungDekodieren(zeile.mid(tab2 + 1).toString());
        if (e.abschnitt.isEmpty() || e.schluessel.isEmpty() || e.wert.isEmpty())
            continue;
        r.eintraege << e;
    }
    return r;
}

Ergebnis<> EinstellungsdateiSchreiben(const QString &pfad, const QByteArray &bytes)
{
    // The folder is created first; a failure there shows up later as an open error.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile f(pfad);
    // Success needs the open, a complete write and the commit; without a commit QSaveFile discards
    // its temporary file and the target stays as it was.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return {};
    return Fehler{0, QStringLiteral("Die Datei kann nicht geschrieben werden: ") + pfad + QStringLiteral(" (")
                         + f.errorString() + QLatin1Char(')')};
}

int EinstellungenUebernehmen(SettingsStore &store, const QList<Einstellung> &eintraege)
{
    int n = 0;
    // Counts only the writes the store reports as successful.
    for (const Einstellung &e : eintraege)
        if (store.write(e.abschnitt, e.schluessel, e.wert))
            ++n;
    return n;
}

QString EinstellungsdateiFehlerLabel()
{
    return QStringLiteral("Einstellungen, Speichern/Laden");
}

} // namespace km
