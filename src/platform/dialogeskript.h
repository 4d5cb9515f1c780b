#pragma once

// Dialoge for tests: answers come from a queue, every question is recorded
// with its title, lines, buttons and preselected button. A question for
// which no answer was queued is recorded as unexpected, answered with
// Abbrechen (or "" for file, folder and input boxes) and reported through
// the handler, so that the test fails with the full question text.

#include "base/dialoge.h"

#include <QList>
#include <QQueue>
#include <QVariant>

#include <functional>

namespace km {

class ScriptedDialoge : public Dialoge
{
public:
    enum class Art { Frage, Eingabe, Datei, Ordner };

    // One recorded question.
    struct Eintrag
    {
        Art art = Art::Frage;
        Frage frage;               // Art::Frage
        DateiFrage datei;          // Art::Datei
        QString titel;             // Eingabe / Ordner
        QString text;              // Eingabe: prompt; Ordner: start folder
        bool unerwartet = false;
    };

    ScriptedDialoge();

    // Queue answers in the order the questions will come.
    void antworte(Antwort a);
    // Input box: the typed text; abbrechen() for a cancelled box.
    void eingabeAntwort(const QString &wert);
    void eingabeAbbrechen();
    // "" = cancelled; filter: the index the user chose (-1 = not reported).
    void dateiAntwort(const QString &pfad, int filter = -1);
    void ordnerAntwort(const QString &pfad);  // "" = cancelled

    // Called with a German description of each unexpected question. The
    // default prints it with qCritical; tests install QTest::qFail.
    void setUnerwartetHandler(std::function<void(const QString &)> h) { m_handler = std::move(h); }

    const QList<Eintrag> &protokoll() const { return m_protokoll; }
    // Only the message boxes, in order.
    QList<Frage> fragen() const;
    // The last message box (an empty Frage when there was none).
    Frage letzteFrage() const;
    int offeneAntworten() const { return int(m_antworten.size()); }
    int unerwarteteFragen() const;
    void leeren();

    // Text of a question as a box would show it: title, lines, buttons, default.
    static QString beschreibung(const Frage &f);
    // The buttons of a set in their order: "OK", "Abbrechen" ...
    static QStringList knopfNamen(Knoepfe k);
    // The index of the preselected button (vorgabe -1 = the last one).
    static int vorgabeIndex(const Frage &f);

    Antwort frage(const Frage &f) override;
    bool eingabe(const QString &titel, const QString &text, QString &wert) override;
    QString datei(const DateiFrage &f) override;
    QString ordner(const QString &titel, const QString &start) override;

private:
    struct Geplant
    {
        Art art;
        Antwort antwort = Antwort::Abbrechen;
        QString wert;
        bool abgebrochen = false;
        int filter = -1;
    };
    bool naechste(Art art, Geplant &g, const QString &beschreibung);

    QQueue<Geplant> m_antworten;
    QList<Eintrag> m_protokoll;
    std::function<void(const QString &)> m_handler;
};

} // namespace km
