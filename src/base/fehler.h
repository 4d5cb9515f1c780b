#pragma once

// The one error shape of functions that can fail: Ergebnis<T> holds either
// the value or a Fehler (number and German text). Ergebnis<> is the form
// without a value. Both are [[nodiscard]]: a caller that drops a failure
// says so with (void).
//
//   Ergebnis<int> n = zaehlen(pfad);
//   if (!n)
//       liste.hinzufuegen(n.fehler().text);

#include <QString>

#include <optional>
#include <utility>

namespace km {

struct Fehler
{
    int nummer = 0; // the old platform's error number where one is known, else 0
    QString text;   // German, ready to show

    // The form of an error-list line: "<nummer> = <text>".
    QString zeile() const { return QString::number(nummer) + QStringLiteral(" = ") + text; }
};

template <typename T = void>
class [[nodiscard]] Ergebnis
{
public:
    Ergebnis(T wert) : m_wert(std::move(wert)) {}
    Ergebnis(Fehler fehler) : m_fehler(std::move(fehler)) {}

    bool ok() const { return m_wert.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T &wert() const & { return *m_wert; }
    T &wert() & { return *m_wert; }
    T &&wert() && { return std::move(*m_wert); }
    const T &operator*() const & { return *m_wert; }
    const T *operator->() const { return &*m_wert; }

    T wertOder(T ersatz) const { return m_wert ? *m_wert : std::move(ersatz); }
    // Empty (number 0, text "") when ok().
    const Fehler &fehler() const { return m_fehler; }

private:
    std::optional<T> m_wert;
    Fehler m_fehler;
};

template <>
class [[nodiscard]] Ergebnis<void>
{
public:
    Ergebnis() = default;
    Ergebnis(Fehler fehler) : m_fehler(std::move(fehler)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const Fehler &fehler() const { return m_fehler; }

private:
    Fehler m_fehler;
    bool m_ok = true;
};

} // namespace km
