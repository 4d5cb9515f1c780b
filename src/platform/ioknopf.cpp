/*
 * Attaches an event filter to a button. The filter reads the file path at the moment of release
 * and either shows the file's properties (left button) or offers the open-with chooser (right
 * button). The filter is a child of the button, so it lives and dies with it.
 */
#include "platform/ioknopf.h"

#include "platform/oeffner.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace km {

namespace {

class IoFilter : public QObject
{
public:
    IoFilter(QWidget *knopf, Shell &shell, std::function<QString()> pfad)
        : QObject(knopf), m_knopf(knopf), m_shell(shell), m_pfad(std::move(pfad))
    {
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o != m_knopf || e->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *m = static_cast<QMouseEvent *>(e);
        // A release outside the button means the click was abandoned, so the event is passed on
        // untouched.
        if (!m_knopf->rect().contains(m->position().toPoint()))
            return false;
        const QString pfad = m_pfad ? m_pfad() : QString();
        if (pfad.isEmpty())
            return false;
        if (m->button() == Qt::LeftButton)
            DateiEigenschaften(m_shell, pfad);
        else if (m->button() == Qt::RightButton)
            (void)OeffnenMitAuswahl(m_shell, pfad);
        else
            return false;
        // Returning true swallows the right-button release; the left one goes on, so the button
        // still emits clicked.
        return m->button() == Qt::RightButton; // a left click still "clicks" the button
    }

private:
    QWidget *m_knopf;
    Shell &m_shell;
    std::function<QString()> m_pfad;
};

} // namespace

void IoKnopfVerbinden(QWidget *knopf, Shell &shell, std::function<QString()> pfad)
{
    knopf->installEventFilter(new IoFilter(knopf, shell, std::move(pfad)));
}

} // namespace km
