/*
 * Lays out the text colour bar as one row: the colour buttons first, then "S", "?", the insert
 * button, the text field, " Ersetze", the clear button and ">Mark.<". Every button only re-emits a
 * signal for the controller. The field's content alone drives the bar's own state: " Ersetze" and
 * the clear button show only while the field holds text, and ">Mark.<" keeps a remembered
 * highlight flag.
 */
#include "texttools/ui/textfarbleiste.h"

#include "texttools/ui/suchleiste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace km {

TextfarbLeiste::TextfarbLeiste(QWidget *eltern) : FarbleisteFenster(Farbleiste::Text, eltern)
{
    setObjectName(QStringLiteral("Form2_FarbM"));
    setWindowTitle(TextfarbeTitel());
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(2, 2, 2, 2);
    zeile->setSpacing(1);
    // 31 units of width: one for each colour button, eleven for the rest.
    for (QToolButton *k : knoepfeBauen())
        zeile->addWidget(k, 1);
    auto *s = leistenKnopf(this, QStringLiteral("S"), QStringLiteral("Standard-Farben wiederherstellen"), QStringLiteral("S"));
    connect(s, &QToolButton::clicked, this, &TextfarbLeiste::zuruecksetzen);
    auto *frage = leistenKnopf(this, QStringLiteral("?"), QStringLiteral("Info / Öffnen-Liste..."), QStringLiteral("Hilfe"));
    // A right click on "?" emits hilfe(false) through the context-menu request, a left click
    // hilfe(true).
    frage->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frage, &QToolButton::clicked, this, [this] { emit hilfe(true); });
    connect(frage, &QWidget::customContextMenuRequested, this, [this] { emit hilfe(false); });
    auto *rein = leistenKnopf(this, QStringLiteral(">"), QStringLiteral("Den zuvor kopierten Text hier einfügen >"),
                       QStringLiteral("Einfuegen"));
    connect(rein, &QToolButton::clicked, this, &TextfarbLeiste::einfuegen);
    m_feld = new QLineEdit(this);
    m_feld->setObjectName(QStringLiteral("Feld"));
    m_feld->setToolTip(QStringLiteral("Zeichen/Text eingeben (Klein- und Großschreibung beachten)"));
    connect(m_feld, &QLineEdit::returnPressed, this, &TextfarbLeiste::ersetzen);
    connect(m_feld, &QLineEdit::textChanged, this, &TextfarbLeiste::feldGeaendert);
    auto *ersetze = new Klicklabel(QStringLiteral(" Ersetze"), this);
    ersetze->setObjectName(QStringLiteral("Ersetze"));
    ersetze->setToolTip(QStringLiteral("Nur diese Zeichen in der Markierung färben"));
    // geklickt carries the button, but the signal is connected to a slot without arguments, so a
    // click with any mouse button triggers ersetzen.
    connect(ersetze, &Klicklabel::geklickt, this, &TextfarbLeiste::ersetzen);
    m_ersetze = ersetze;
    m_leeren = leistenKnopf(this, QStringLiteral("x"), QStringLiteral("Keine Text-Auswahl in der Markierung    (=ganze Markierung färben)"),
                     QStringLiteral("Leeren"));
    // Clearing goes through the field, so textChanged fires and feldGeaendert hides " Ersetze" and
    // the clear button again.
    connect(m_leeren, &QToolButton::clicked, m_feld, &QLineEdit::clear);
    m_mark = leistenKnopf(this, QStringLiteral(">Mark.<"), QStringLiteral("Fokus umschalten (Markierung<>Farbenfenster)  "),
                   QStringLiteral("Mark"));
    m_mark->setAutoFillBackground(true);
    connect(m_mark, &QToolButton::clicked, this, &TextfarbLeiste::markieren);
    zeile->addWidget(s, 1);
    zeile->addWidget(frage, 1);
    zeile->addWidget(rein, 1);
    // The field takes four of the eleven stretch units and ">Mark.<" two, the other buttons one
    // each.
    zeile->addWidget(m_feld, 4);
    zeile->addWidget(m_ersetze, 1);
    zeile->addWidget(m_leeren, 1);
    zeile->addWidget(m_mark, 2);
    // Called once by hand because the field starts empty and no textChanged comes; this hides "
    // Ersetze" and "x" from the start.
    feldGeaendert();
}

void TextfarbLeiste::feldGeaendert()
{
    const bool mitText = !m_feld->text().isEmpty();
    m_ersetze->setVisible(mitText);
    m_leeren->setVisible(mitText);
}

void TextfarbLeiste::feldFaerben(const Knopffarbe &farbe)
{
    // A colour that tests false clears the style sheet, so the field falls back to its default
    // text colour.
    m_feld->setStyleSheet(farbe ? QStringLiteral("QLineEdit { color: %1; }").arg(farbe->name()) : QString());
}

void TextfarbLeiste::markHervorheben(bool an)
{
    // Remembered so markHervorgehoben can answer without reading back the style sheet.
    m_markAn = an;
    m_mark->setStyleSheet(an ? QStringLiteral("QToolButton { background: palette(highlight); color: palette(highlighted-text); }")
                             : QString());
}

} // namespace km
