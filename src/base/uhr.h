#pragma once

#include <QDateTime>

namespace km {

// The clock every decision about time reads. Tests install a fixed or
// stepping clock instead of sleeping.
class Uhr
{
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const { return QDateTime::currentDateTime(); }
};

// A clock that stands still until a test moves it.
class TestUhr : public Uhr
{
public:
    explicit TestUhr(QDateTime start) : m_jetzt(std::move(start)) {}
    QDateTime jetzt() const override { return m_jetzt; }
    void setzen(const QDateTime &t) { m_jetzt = t; }
    void weiter(qint64 sekunden) { m_jetzt = m_jetzt.addSecs(sekunden); }

private:
    QDateTime m_jetzt;
};

} // namespace km
