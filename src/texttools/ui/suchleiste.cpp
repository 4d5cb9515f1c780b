/*
 * Builds the search line as two halves side by side, search on the left and replace on the right,
 * each with a field and click labels, and reports every click, Enter and chosen row as signals
 * carrying the half's index (0 search, 1 replace). It decides nothing itself: the drop-down lists
 * are created on first use as children of the top-level window, so they can float over other
 * widgets, and are filled and placed anew on each show. The search field alone reports typing.
 * Enter in a field and Escape in a drop-down arrive through the shared event filter.
 */
#include "texttools/ui/suchleiste.h"

#include "lists/listenbeschriftung.h"
#include "texttools/suchenersetzen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

namespace km {

Klicklabel::Klicklabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

// The click counts only when the button is released inside the label, so pressing and then
// dragging out of it reports nothing.
void Klicklabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (rect().contains(e->position().toPoint()))
        emit geklickt(e->button());
}

namespace {

Klicklabel *knopf(const QString &name, const QString &text, const QString &tipp, QWidget *parent, bool rahmen)
{
    auto *k = new Klicklabel(text, parent);
    k->setObjectName(name);
    k->setToolTip(tipp);
    k->setAlignment(Qt::AlignCenter);
    if (rahmen)
        k->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #a0a0a0; background: #f0f0f0; padding: 0 4px; }"));
    return k;
}

} // namespace

// Both halves get equal stretch; the replace half starts hidden, so the search half fills the line
// until setErsetzenGezeigt(true).
Suchleiste::Suchleiste(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Suchleiste"));
    auto *zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(4);
    m_haelfte[Suche] = haelfteBauen(Suche);
    m_haelfte[Ersetze] = haelfteBauen(Ersetze);
    zeile->addWidget(m_haelfte[Suche], 1);
    zeile->addWidget(m_haelfte[Ersetze], 1);
    m_haelfte[Ersetze]->hide();
}

// The drop-downs are children of the window, not of this bar, so they would outlive it; the
// QPointer turns null if the window already deleted one, and deleting null does nothing.
Suchleiste::~Suchleiste()
{
    for (auto &d : m_dropdown)
        delete d.data();
}

QWidget *Suchleiste::haelfteBauen(Haelfte h)
{
    // Every widget of a half gets its own object name, so lookups by name can tell the two halves
    // apart.
    const bool s = h == Suche;
    auto *w = new QWidget(this);
    w->setObjectName(s ? QStringLiteral("Picture1") : QStringLiteral("Picture1b"));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);

    m_einfuegen[h] = knopf(s ? QStringLiteral("CommandEinfügen2") : QStringLiteral("CommandEinfügen2b"),
                           QStringLiteral("Einf."), suchleiste::einfuegenTipp(), w, true);
    m_feld[h] = new QLineEdit(w);
    m_feld[h]->setObjectName(s ? QStringLiteral("ComboText2") : QStringLiteral("ComboText2b"));
    // Both fields start with "?" rather than empty.
    m_feld[h]->setText(QStringLiteral("?"));
    m_feld[h]->setToolTip(s ? suchleiste::suchfeldTipp() : suchleiste::ersetzfeldTipp());
    m_feld[h]->setStyleSheet(s ? QStringLiteral("QLineEdit { background: #d8f5d8; color: black; }")
                               : QStringLiteral("QLineEdit { background: navy; color: white; }"));
    m_feld[h]->installEventFilter(this);
    m_pfeil[h] = knopf(s ? QStringLiteral("ComboText2Pfeil") : QStringLiteral("ComboText2bPfeil"),
                       QStringLiteral("▼"), suchleiste::suchPfeilTipp(), w, true);
    m_label[h] = knopf(s ? QStringLiteral("Suchen") : QStringLiteral("SuchenB"),
                       s ? suchleiste::sucheCaption() : suchleiste::ersetzeCaption(),
                       s ? suchleiste::sucheTipp() : suchleiste::ersetzeTipp(), w, true);
    m_aus[h] = knopf(s ? QStringLiteral("SucheAus") : QStringLiteral("ErsetzeAus"), QStringLiteral("×"),
                     s ? suchleiste::sucheAusTipp() : suchleiste::ersetzeAusTipp(), w, false);

    l->addWidget(m_einfuegen[h]);
    l->addWidget(m_feld[h], 1);
    if (s) {
        // "in Zeile n": white on the highlight colour, hidden until a match is shown.
        m_zeile = new QLabel(w);
        m_zeile->setObjectName(QStringLiteral("Text2"));
        m_zeile->setStyleSheet(QStringLiteral("QLabel { color: white; background: palette(highlight); padding: 0 4px; }"));
        m_zeile->hide();
        l->addWidget(m_zeile);
    }
    l->addWidget(m_pfeil[h]);
    l->addWidget(m_label[h]);
    l->addWidget(m_aus[h]);

    // The signals carry the half as an int; the second argument is true only for the left button,
    // so any other button reports false.
    const int hi = int(h);
    connect(m_einfuegen[h], &Klicklabel::geklickt, this,
            [this, hi](Qt::MouseButton b) { emit einfuegenGeklickt(hi, b == Qt::LeftButton); });
    connect(m_pfeil[h], &Klicklabel::geklickt, this,
            [this, hi](Qt::MouseButton b) { emit pfeilGeklickt(hi, b == Qt::LeftButton); });
    connect(m_label[h], &Klicklabel::geklickt, this,
            [this, hi](Qt::MouseButton b) { emit labelGeklickt(hi, b == Qt::LeftButton); });
    connect(m_aus[h], &Klicklabel::geklickt, this,
            [this, hi](Qt::MouseButton b) { emit ausGeklickt(hi, b == Qt::LeftButton); });
    // Only the search field reports typing; textEdited fires for user edits, not for setText.
    if (s)
        connect(m_feld[h], &QLineEdit::textEdited, this, &Suchleiste::suchtextGetippt);
    return w;
}

QString Suchleiste::text(Haelfte h) const
{
    return m_feld[h]->text();
}

void Suchleiste::setText(Haelfte h, const QString &text)
{
    // QLineEdit::setText resets the cursor and emits textChanged even for the same text, so an
    // equal text is left untouched.
    if (m_feld[h]->text() != text)
        m_feld[h]->setText(text);
}

void Suchleiste::setErsetzenGezeigt(bool an)
{
    m_haelfte[Ersetze]->setVisible(an);
    // Hiding the replace half also closes its drop-down, which lives in the window and would
    // otherwise stay visible.
    if (!an)
        dropdownVerbergen(Ersetze);
}

bool Suchleiste::ersetzenGezeigt() const
{
    // isVisibleTo(this) reports the half's own state even while the whole bar is hidden.
    return m_haelfte[Ersetze]->isVisibleTo(this);
}

void Suchleiste::setZeilenText(const QString &text)
{
    m_zeile->setText(text);
    m_zeile->setVisible(!text.isEmpty());
    // Raised so the label is drawn above any overlapping sibling.
    if (!text.isEmpty())
        m_zeile->raise();
}

void Suchleiste::dropdownZeigen(Haelfte h, const QList<DropdownZeile> &zeilen, int hoehe)
{
    QWidget *fenster = window();
    QListWidget *d = m_dropdown[h];
    // Created on the first show only; later calls reuse the list and its connections.
    if (!d) {
        d = new QListWidget(fenster);
        d->setObjectName(h == Suche ? QStringLiteral("ComboListView2") : QStringLiteral("ComboListView2b"));
        d->setToolTip(h == Suche ? suchleiste::suchDropdownTipp() : suchleiste::ersetzDropdownTipp());
        // A right click in the list emits dropdownRechtsklick instead of opening a standard menu.
        d->setContextMenuPolicy(Qt::CustomContextMenu);
        d->installEventFilter(this);
        const int hi = int(h);
        connect(d, &QListWidget::itemClicked, this,
                [this, hi](QListWidgetItem *it) { emit zeileGewaehlt(hi, it->text()); });
        connect(d, &QListWidget::itemActivated, this,
                [this, hi](QListWidgetItem *it) { emit zeileGewaehlt(hi, it->text()); });
        connect(d, &QWidget::customContextMenuRequested, this, [this, hi] { emit dropdownRechtsklick(hi); });
        m_dropdown[h] = d;
    }
    // The rows are rebuilt from scratch on every show.
    d->clear();
    for (const DropdownZeile &z : zeilen) {
        auto *it = new QListWidgetItem(z.text, d);
        QFont f = it->font();
        f.setBold(z.fett);
        it->setFont(f);
        if (z.blau)
            it->setForeground(QColor(Qt::blue));
    }
    // Below the field, as wide as the field and its button.
    const QPoint oben = m_feld[h]->mapTo(fenster, QPoint(0, m_feld[h]->height()));
    const int breite = m_pfeil[h]->mapTo(fenster, QPoint(m_pfeil[h]->width(), 0)).x() - oben.x();
    const int platz = fenster->height() - oben.y();
    // Width runs from the field's left edge to the arrow's right edge, at least 80. Height is
    // hoehe clamped between 60 and the space below the field, but never below 60: with hoehe 300
    // and 200 free it is 200, with only 40 free it is still 60, and hoehe 30 becomes 60.
    d->setGeometry(oben.x(), oben.y(), std::max(breite, 80), std::clamp(hoehe, 60, std::max(60, platz)));
    d->show();
    d->raise();
}

void Suchleiste::dropdownVerbergen(Haelfte h)
{
    if (m_dropdown[h])
        m_dropdown[h]->hide();
}

bool Suchleiste::dropdownGezeigt(Haelfte h) const
{
    return m_dropdown[h] && m_dropdown[h]->isVisibleTo(window());
}

bool Suchleiste::eventFilter(QObject *o, QEvent *e)
{
    // Acts on key release, not on press; the handled key is consumed and goes no further.
    if (e->type() == QEvent::KeyRelease) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            for (int h = 0; h < 2; ++h)
                if (o == m_feld[h]) {
                    emit enter(h);
                    return true;
                }
        }
        if (k->key() == Qt::Key_Escape) {
            for (int h = 0; h < 2; ++h)
                if (o == m_dropdown[h].data()) {
                    dropdownVerbergen(Haelfte(h));
                    return true;
                }
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace km
