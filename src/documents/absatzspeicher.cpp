/*
 * Stores each snapshot in two places: its plain text under a key in the settings section
 * Recent_Undo, and a numbered entry handed to Absatzdatei. The entry number comes from a counter
 * option that is read and written back on each snapshot. m_vorher holds the last stored content,
 * so an identical snapshot is skipped.
 */
#include "documents/absatzspeicher.h"

#include "base/datumformat.h"
#include "base/fehlerliste.h"
#include "base/uhr.h"
#include "documents/absatzdatei.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

Schnappschuss Schnappschuss::absatz(const QByteArray &rtf, const QString &text)
{
    return {Art::Absatz, rtf, true, text};
}

Schnappschuss Schnappschuss::zwischenablage(const QByteArray &rtf)
{
    return {Art::Zwischenablage, rtf, true, QString()};
}

Schnappschuss Schnappschuss::inhalt(const QString &inhalt)
{
    // A text containing "{\rtf" is kept as Latin-1 bytes with no plain text; any other text is
    // kept as UTF-8 together with its plain text.
    const bool rtf = inhalt.contains(QLatin1String("{\\rtf"));
    return {Art::Inhalt, rtf ? inhalt.toLatin1() : inhalt.toUtf8(), rtf, rtf ? QString() : inhalt};
}

Absatzspeicher::Absatzspeicher(SettingsStore &einstellungen, const Uhr &uhr, Absatzdatei &datei)
    : m_einstellungen(einstellungen), m_uhr(uhr), m_datei(datei)
{
}

int Absatzspeicher::maximum() const
{
    // Clamped to 0..1000000, so a negative setting counts as "off" and the list trim below never
    // sees a negative maximum.
    return int(std::clamp<long long>(optionZahl(m_einstellungen, undoschluessel::Max), 0, 1000000));
}

QString Absatzspeicher::Schluessel(const QDateTime &zeit, const QString &herkunft)
{
    return DatumFormat(zeit, QStringLiteral("yyyy-mm-dd hh.nn.ss ddd")) + QLatin1Char(' ') + herkunft;
}

QString Absatzspeicher::Kopfzeile(long long nummer, const QDateTime &zeit, const QString &herkunft)
{
    return QLatin1Char('#') + ZahlFormat(double(nummer), QStringLiteral("0000")) + QStringLiteral("# ")
        + DatumFormat(zeit, QStringLiteral("yyyy-mm-dd hh:nn:ss ddd")) + QLatin1Char(' ') + herkunft;
}

Absatzspeicher::Ergebnis Absatzspeicher::speichern(const QString &herkunft, const Schnappschuss &s)
{
    Ergebnis e;
    const int max = maximum();
    if (max == 0 || s.formatiert.isEmpty() || s.formatiert == m_vorher)
        return e;
    bool ok = true;
    const QDateTime jetzt = m_uhr.jetzt();

    // Two snapshots with the same origin within one second share one key in Recent_Undo.
    if (s.art != Schnappschuss::Art::Zwischenablage && !s.klartext.isEmpty())
        ok &= m_einstellungen.write(undoschluessel::Abschnitt, Schluessel(jetzt, herkunft), s.klartext);

    const long long nummer = optionZahl(m_einstellungen, undoschluessel::Zaehler) + 1;
    ok &= optionSchreiben(m_einstellungen, undoschluessel::Zaehler, QString::number(nummer));
    Absatzdatei::Eintrag eintrag;
    eintrag.kopf = Kopfzeile(nummer, jetzt, herkunft);
    eintrag.inhalt = s.formatiert;
    eintrag.rtf = s.rtf;
    eintrag.nachsatz = s.art != Schnappschuss::Art::Zwischenablage;
    m_datei.anfuegen(eintrag);

    if (!ok)
        e.fehler = Fehlerliste::meldung(57, QStringLiteral("Einstellungen nicht geschrieben"), QStringLiteral("Undo_speichern"));
    // This is updated even when a setting failed to write, so the same content handed over again
    // is skipped.
    m_vorher = s.formatiert;
    e.gespeichert = true;

    const auto liste = m_einstellungen.list(undoschluessel::Abschnitt);
    // Removes the first size - max keys in list order; with 25 keys and max 20, the first five go.
    for (qsizetype i = 0; i < liste.size() - max; ++i)
        m_einstellungen.removeKey(undoschluessel::Abschnitt, liste.at(i).first);
    return e;
}

} // namespace km
