/*
 * Implements the window shared by both colour bars. knoepfeBauen makes one checkable button per
 * colour index in a single exclusive group and turns its left click and context-menu request into
 * knopfLinks / knopfRechts with that index, so the owner decides what a click does. setFarben
 * keeps the colour list and repaints every built button through KnopfFaerben. Closing only hides
 * the window, and it stops the open-time clock. Escape closes the bar, and Shift+F11 / Shift+F12
 * are passed on as leisteUmschalten.
 */
#include "texttools/ui/farbleiste.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>

namespace km {

QToolButton *leistenKnopf(QWidget *eltern, const QString &text, const QString &tipp, const QString &name)
{
    auto *k = new QToolButton(eltern);
    k->setText(text);
    k->setToolTip(tipp);
    k->setObjectName(name);
    return k;
}

void KnopfFaerben(QWidget *knopf, const Knopffarbe &farbe)
{
    // An empty colour removes the style sheet, so the button falls back to the usual platform
    // face.
    if (!farbe) {
        knopf->setStyleSheet(QString());
        return;
    }
    // Dark faces get a light caption.
    const QColor schrift = farbe->lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    knopf->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border: 1px solid #808080; }"
                                        " QToolButton:checked { border: 2px solid #000000; }")
                             .arg(farbe->name(), schrift.name()));
}

FarbleisteFenster::FarbleisteFenster(Farbleiste art, QWidget *eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), m_art(art)
{
    // Closing only hides the bar, so its buttons and colours survive until the next show.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_gruppe = new QButtonGroup(this);
    m_gruppe->setExclusive(true);
}

QList<QToolButton *> FarbleisteFenster::knoepfeBauen()
{
    for (int i = 0; i < kFarbknoepfe; ++i) {
        auto *k = new QToolButton(this);
        k->setObjectName(QStringLiteral("Farbe%1").arg(i));
        k->setText(KnopfBeschriftung(i));
        k->setCheckable(true);
        k->setAutoRaise(false);
        k->setMinimumWidth(18);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        k->setContextMenuPolicy(Qt::CustomContextMenu);
        k->setToolTip(m_art == Farbleiste::Text ? QStringLiteral("Farbschalter drücken / Schalterfarbe ändern...  (re. Maustaste)")
                                                : QStringLiteral("Farbschalter drücken / Farbe ändern...  (re. Maustaste)"));
        connect(k, &QToolButton::clicked, this, [this, i] { emit knopfLinks(i); });
        connect(k, &QWidget::customContextMenuRequested, this, [this, i] { emit knopfRechts(i); });
        m_gruppe->addButton(k, i);
        m_knoepfe << k;
    }
    return m_knoepfe;
}

void FarbleisteFenster::setFarben(const QList<Knopffarbe> &farben)
{
    m_farben = farben;
    // QList::value gives a default-constructed Knopffarbe for indices past the list, so buttons
    // without a colour are reset to the plain face.
    for (int i = 0; i < m_knoepfe.size(); ++i)
        KnopfFaerben(m_knoepfe.at(i), m_farben.value(i));
}

void FarbleisteFenster::setFarbe(int index, const Knopffarbe &farbe)
{
    if (index < 0 || index >= m_farben.size())
        return;
    m_farben[index] = farbe;
    KnopfFaerben(m_knoepfe.value(index), farbe);
}

void FarbleisteFenster::waehlen(int index)
{
    // The index is clamped into the button range, and value() yields nullptr before knoepfeBauen
    // has run, so the call then does nothing.
    if (QToolButton *k = m_knoepfe.value(qBound(0, index, kFarbknoepfe - 1)))
        k->setChecked(true);
}

int FarbleisteFenster::gewaehlt() const
{
    // checkedId() is -1 when no button is checked, and this maps that to index 0.
    return qMax(0, m_gruppe->checkedId());
}

void FarbleisteFenster::showEvent(QShowEvent *e)
{
    m_offen.start();
    QWidget::showEvent(e);
}

void FarbleisteFenster::closeEvent(QCloseEvent *e)
{
    // With the timer invalid, sekundenOffen reports 0 until the next show.
    m_offen.invalidate();
    QWidget::closeEvent(e);
    emit geschlossen();
}

void FarbleisteFenster::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Only Shift is tested, so Ctrl+Shift+F12 also switches bars. The bar does not switch itself;
    // its owner handles the signal.
    if ((e->key() == Qt::Key_F11 || e->key() == Qt::Key_F12) && (e->modifiers() & Qt::ShiftModifier)) {
        emit leisteUmschalten(e->key() == Qt::Key_F11 ? Farbleiste::Hintergrund : Farbleiste::Text);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace km
