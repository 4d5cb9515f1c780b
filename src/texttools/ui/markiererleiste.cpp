/*
 * Builds the highlighter bar as one row: the ">" "Markieren" "<" labels, the three mode switches
 * with their lamp, the colour buttons from FarbleisteFenster, and the G, S, Mark. and ? buttons.
 * Every button only emits a signal (modusGewaehlt, markierenGeklickt, gelb, zuruecksetzen,
 * markieren, hilfe), so all behaviour lives in whoever connects to the bar. The owner reports
 * state back through setModus (the lamp) and setMarkierfarbe (the Markieren label). changeEvent
 * forwards window-state changes as zustandGeaendert.
 */
#include "texttools/ui/markiererleiste.h"

#include "texttools/ui/suchleiste.h"

#include <QHBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace km {

MarkiererLeiste::MarkiererLeiste(QWidget *eltern) : FarbleisteFenster(Farbleiste::Hintergrund, eltern)
{
    setObjectName(QStringLiteral("Form2_FarbMHG"));
    setWindowTitle(MarkiererTitel());
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(2, 2, 2, 2);
    zeile->setSpacing(1);
    // 45 units of width.
    zeile->addWidget(new QLabel(QStringLiteral(">"), this), 1);
    m_markieren = new Klicklabel(QStringLiteral("Markieren"), this);
    m_markieren->setObjectName(QStringLiteral("Markieren"));
    m_markieren->setToolTip(QStringLiteral("Farbskala... /  Farbtafel mit Namen...            (Text markieren = Hintergrundfarbe)"));
    m_markieren->setAlignment(Qt::AlignCenter);
    // Any button other than the left one, such as the right or middle button, arrives as links =
    // false.
    connect(m_markieren, &Klicklabel::geklickt, this, [this](Qt::MouseButton k) { emit markierenGeklickt(k == Qt::LeftButton); });
    zeile->addWidget(m_markieren, 5);
    zeile->addWidget(new QLabel(QStringLiteral("<"), this), 1);
    const struct
    {
        const char *text, *tipp, *name;
        Markiermodus modus;
    } schalter[] = {
        {"Ein", "Hintergrundfarbe einfügen", "Ein", Markiermodus::Einfuegen},
        {"Aus", "Hintergrundfarbe entfernen", "Aus", Markiermodus::Entfernen},
        {"0", "LED  Ein/Aus   (Null, neutral, freigeben für übliche Weiterbearbeitung)", "Null", Markiermodus::Neutral},
    };
    for (const auto &s : schalter) {
        QToolButton *k = leistenKnopf(this, QString::fromUtf8(s.text), QString::fromUtf8(s.tipp), QString::fromUtf8(s.name));
        const Markiermodus m = s.modus;
        connect(k, &QToolButton::clicked, this, [this, m] { emit modusGewaehlt(m); });
        // The array holds three entries and is indexed by the enum's integer value, so each of the
        // three modes must map into 0..2. schalter() reads it back the same way.
        m_schalter[int(m)] = k;
        zeile->addWidget(k, 2);
    }
    m_lampe = new QLabel(this);
    m_lampe->setObjectName(QStringLiteral("Lampe"));
    m_lampe->setFixedSize(12, 12);
    zeile->addWidget(m_lampe, 1);
    // The colour buttons are added after the lamp, so they sit between it and the G button.
    for (QToolButton *k : knoepfeBauen())
        zeile->addWidget(k, 1);
    QToolButton *g = leistenKnopf(this, QStringLiteral(" G "), QStringLiteral("Standardfarbe Gelb übernehmen"), QStringLiteral("Gelb"));
    // The G button keeps a fixed yellow face of its own. Clicking it only emits gelb, and the
    // receiver decides which colour is taken.
    g->setStyleSheet(QStringLiteral("QToolButton { background: #ffff00; color: #000000; }"));
    connect(g, &QToolButton::clicked, this, &MarkiererLeiste::gelb);
    QToolButton *s = leistenKnopf(this, QStringLiteral("S "), QStringLiteral("Standard-Farben wiederherstellen"), QStringLiteral("S"));
    connect(s, &QToolButton::clicked, this, &MarkiererLeiste::zuruecksetzen);
    QToolButton *mark = leistenKnopf(this, QStringLiteral(">Mark.<"), QStringLiteral("Fokus umschalten (Markierung<>Farbenfenster)  "),
                              QStringLiteral("Mark"));
    connect(mark, &QToolButton::clicked, this, &MarkiererLeiste::markieren);
    QToolButton *frage = leistenKnopf(this, QStringLiteral("?"), QStringLiteral("Hilfe"), QStringLiteral("Hilfe"));
    connect(frage, &QToolButton::clicked, this, &MarkiererLeiste::hilfe);
    zeile->addWidget(g, 2);
    zeile->addWidget(s, 2);
    zeile->addWidget(mark, 3);
    zeile->addWidget(frage, 1);
    // The bar starts with the red neutral lamp, which matches FarbController's initial
    // Markiermodus::Neutral.
    setModus(Markiermodus::Neutral);
}

void MarkiererLeiste::setModus(Markiermodus m)
{
    // Any mode other than insert or remove shows red. The 6px radius on the fixed 12×12 label
    // draws the lamp as a circle.
    const char *farbe = m == Markiermodus::Einfuegen ? "#00c000" : m == Markiermodus::Entfernen ? "#a0a0a0" : "#ff0000";
    m_lampe->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 6px; }").arg(QString::fromLatin1(farbe)));
}

void MarkiererLeiste::setMarkierfarbe(const QColor &hintergrund, const QColor &schrift)
{
    // Each call replaces the label's whole style sheet, so only the last pair of colours is shown.
    m_markieren->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; }").arg(hintergrund.name(), schrift.name()));
}

QLabel *MarkiererLeiste::markierenLabel() const
{
    return m_markieren;
}

QToolButton *MarkiererLeiste::schalter(Markiermodus m) const
{
    return m_schalter[int(m)];
}

void MarkiererLeiste::changeEvent(QEvent *e)
{
    FarbleisteFenster::changeEvent(e);
    // The base handler runs first. Only a minimise, maximise or restore is reported; other changes
    // are not.
    if (e->type() == QEvent::WindowStateChange)
        emit zustandGeaendert();
}

} // namespace km
