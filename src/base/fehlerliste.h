#pragma once

#include "base/fehler.h"

#include <QString>

namespace km {

class Uhr;

// The error list: newest entry first, each "yyyy-mm-dd ddd hh:nn:ss", two
// spaces, the message and a line break; cut to 10000 characters + "...".
class Fehlerliste
{
public:
    explicit Fehlerliste(const Uhr &uhr);

    // Adds an entry; the caller then lights the yellow lamp and refreshes
    // the error page if it is shown (no signal: the window polls text()).
    void hinzufuegen(const QString &meldung);
    // Appends raw text without a time stamp (the single-instance note).
    void anhaengen(const QString &text);
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool leer() const { return m_text.isEmpty(); }

    // "<number> = <description>, <label>" as callers compose it.
    static QString meldung(int nummer, const QString &beschreibung, const QString &vorgang);
    static QString meldung(const Fehler &fehler, const QString &vorgang);

private:
    const Uhr &m_uhr;
    QString m_text;
};

} // namespace km
