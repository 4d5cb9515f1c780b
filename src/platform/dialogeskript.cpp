/*
 * Test double of Dialoge. m_antworten queues planned answers tagged with their kind; each of
 * frage, eingabe, datei and ordner appends an Eintrag to m_protokoll and takes the head of the
 * queue through naechste only if its kind matches. On a mismatch or an empty queue the queue stays
 * untouched, the entry is marked unexpected and m_handler receives the question and what was
 * expected instead. The static helpers knopfNamen and vorgabeIndex fix the button order and
 * default that QtDialoge also uses.
 */
#include "platform/dialogeskript.h"

#include <QDebug>

namespace km {

namespace {
QString artName(ScriptedDialoge::Art a)
{
    switch (a) {
    case ScriptedDialoge::Art::Frage: return QStringLiteral("Meldung");
    case ScriptedDialoge::Art::Eingabe: return QStringLiteral("Eingabe");
    case ScriptedDialoge::Art::Datei: return QStringLiteral("Dateiauswahl");
    case ScriptedDialoge::Art::Ordner: return QStringLiteral("Ordnerauswahl");
    }
    return {};
}

QString antwortName(Antwort a)
{
    switch (a) {
    case Antwort::OK: return QStringLiteral("OK");
    case Antwort::Abbrechen: return QStringLiteral("Abbrechen");
    case Antwort::Ja: return QStringLiteral("Ja");
    case Antwort::Nein: return QStringLiteral("Nein");
    case Antwort::Wiederholen: return QStringLiteral("Wiederholen");
    case Antwort::Ignorieren: return QStringLiteral("Ignorieren");
    }
    return {};
}
} // namespace

// "%s" passes the text as an argument, so a "%" in a question is not read as a format sign.
ScriptedDialoge::ScriptedDialoge()
    : m_handler([](const QString &text) { qCritical("%s", qPrintable(text)); })
{
}

void ScriptedDialoge::antworte(Antwort a)
{
    // Fields in the order of Geplant: art, antwort, wert, abgebrochen, filter.
    m_antworten.enqueue({Art::Frage, a, {}, false, -1});
}

void ScriptedDialoge::eingabeAntwort(const QString &wert)
{
    m_antworten.enqueue({Art::Eingabe, Antwort::OK, wert, false, -1});
}

void ScriptedDialoge::eingabeAbbrechen()
{
    m_antworten.enqueue({Art::Eingabe, Antwort::Abbrechen, {}, true, -1});
}

void ScriptedDialoge::dateiAntwort(const QString &pfad, int filter)
{
    // An empty path marks the file box as cancelled.
    m_antworten.enqueue({Art::Datei, Antwort::OK, pfad, pfad.isEmpty(), filter});
}

void ScriptedDialoge::ordnerAntwort(const QString &pfad)
{
    m_antworten.enqueue({Art::Ordner, Antwort::OK, pfad, pfad.isEmpty(), -1});
}

QList<Frage> ScriptedDialoge::fragen() const
{
    QList<Frage> r;
    for (const Eintrag &e : m_protokoll)
        if (e.art == Art::Frage)
            r << e.frage;
    return r;
}

Frage ScriptedDialoge::letzteFrage() const
{
    // Searches backwards, so the most recent message box is found without copying the record.
    for (auto it = m_protokoll.crbegin(); it != m_protokoll.crend(); ++it)
        if (it->art == Art::Frage)
            return it->frage;
    return {};
}

int ScriptedDialoge::unerwarteteFragen() const
{
    int n = 0;
    for (const Eintrag &e : m_protokoll)
        n += e.unerwartet ? 1 : 0;
    return n;
}

// Clears both the queue of planned answers and the record; the handler stays installed.
void ScriptedDialoge::leeren()
{
    m_antworten.clear();
    m_protokoll.clear();
}

QStringList ScriptedDialoge::knopfNamen(Knoepfe k)
{
    switch (k) {
    case Knoepfe::OK: return {QStringLiteral("OK")};
    case Knoepfe::OKAbbrechen: return {QStringLiteral("OK"), QStringLiteral("Abbrechen")};
    case Knoepfe::JaNein: return {QStringLiteral("Ja"), QStringLiteral("Nein")};
    case Knoepfe::JaNeinAbbrechen: return {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")};
    case Knoepfe::WiederholenAbbrechen: return {QStringLiteral("Wiederholen"), QStringLiteral("Abbrechen")};
    }
    return {};
}

// Any vorgabe outside 0..n-1, including -1, selects the last button. Example: JaNeinAbbrechen with
// vorgabe 5 gives 2, Abbrechen; an OK box with -1 gives 0.
int ScriptedDialoge::vorgabeIndex(const Frage &f)
{
    const int n = int(knopfNamen(f.knoepfe).size());
    if (f.vorgabe < 0 || f.vorgabe >= n)
        return n - 1;
    return f.vorgabe;
}

QString ScriptedDialoge::beschreibung(const Frage &f)
{
    const QStringList knoepfe = knopfNamen(f.knoepfe);
    // knoepfe.value gives "" if the index is outside the list.
    return QStringLiteral("Titel \"%1\", Zeilen [%2], Knöpfe %3, Vorgabe \"%4\"")
        .arg(f.titel, f.zeilen.join(QStringLiteral(" | ")), knoepfe.join(QLatin1Char('/')),
             knoepfe.value(vorgabeIndex(f)));
}

bool ScriptedDialoge::naechste(Art art, Geplant &g, const QString &beschreibung)
{
    // Only the head of the queue is checked; on a mismatch nothing is dequeued, so the planned
    // answer stays for a later question of its own kind.
    if (!m_antworten.isEmpty() && m_antworten.head().art == art) {
        g = m_antworten.dequeue();
        return true;
    }
    QString erwartet = QStringLiteral("keine weitere Frage");
    if (!m_antworten.isEmpty())
        erwartet = artName(m_antworten.head().art)
            + (m_antworten.head().art == Art::Frage ? QStringLiteral(" (Antwort %1)").arg(antwortName(m_antworten.head().antwort)) : QString());
    m_handler(QStringLiteral("ScriptedDialoge: unerwartete %1: %2; erwartet war: %3")
                  .arg(artName(art), beschreibung, erwartet));
    return false;
}

Antwort ScriptedDialoge::frage(const Frage &f)
{
    Eintrag e;
    e.art = Art::Frage;
    e.frage = f;
    Geplant g;
    const bool ok = naechste(Art::Frage, g, beschreibung(f));
    e.unerwartet = !ok;
    // The question is recorded before returning, expected or not, so protokoll() and fragen() list
    // every box in call order.
    m_protokoll << e;
    if (!ok)
        return f.knoepfe == Knoepfe::OK ? Antwort::OK : (f.knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen);
    return g.antwort;
}

bool ScriptedDialoge::eingabe(const QString &titel, const QString &text, QString &wert)
{
    Eintrag e;
    e.art = Art::Eingabe;
    e.titel = titel;
    e.text = text;
    Geplant g;
    const bool ok = naechste(Art::Eingabe, g, QStringLiteral("Titel \"%1\", Text \"%2\"").arg(titel, text));
    e.unerwartet = !ok;
    m_protokoll << e;
    // An unexpected or cancelled input box leaves wert untouched.
    if (!ok || g.abgebrochen)
        return false;
    wert = g.wert;
    return true;
}

QString ScriptedDialoge::datei(const DateiFrage &f)
{
    Eintrag e;
    e.art = Art::Datei;
    e.datei = f;
    e.titel = f.titel;
    Geplant g;
    const bool ok = naechste(Art::Datei, g, QStringLiteral("Titel \"%1\", Filter [%2]").arg(f.titel, f.filter.join(QStringLiteral(" | "))));
    e.unerwartet = !ok;
    m_protokoll << e;
    // The filter index is copied only for a chosen path; an answer queued with the default -1 sets
    // gewaehlterFilter to -1.
    if (ok && !g.abgebrochen)
        f.gewaehlterFilter = g.filter;
    // A cancelled answer already holds an empty path, so it also returns "".
    return ok ? g.wert : QString();
}

QString ScriptedDialoge::ordner(const QString &titel, const QString &start)
{
    Eintrag e;
    e.art = Art::Ordner;
    e.titel = titel;
    e.text = start;
    Geplant g;
    const bool ok = naechste(Art::Ordner, g, QStringLiteral("Titel \"%1\", Start \"%2\"").arg(titel, start));
    e.unerwartet = !ok;
    m_protokoll << e;
    return ok ? g.wert : QString();
}

} // namespace km
