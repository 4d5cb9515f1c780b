#pragma once

// The window program's Dialoge: Qt's message, input and file boxes with
// German buttons, the given default button, Esc = Abbrechen, and the box
// brought to the front.

#include "base/dialoge.h"

class QWidget;

namespace km {

class QtDialoge : public Dialoge
{
public:
    explicit QtDialoge(QWidget *eltern = nullptr) : m_eltern(eltern) {}
    void setEltern(QWidget *eltern) { m_eltern = eltern; }

    Antwort frage(const Frage &f) override;
    bool eingabe(const QString &titel, const QString &text, QString &wert) override;
    QString datei(const DateiFrage &f) override;
    QString ordner(const QString &titel, const QString &start) override;

private:
    QWidget *m_eltern;
};

} // namespace km
