/*
 * Loads the stored toolbar arrangement, shows each entry whose command exists as a checkable list
 * row, and writes a new arrangement back only on OK. fuellen builds the rows and sets aside each
 * hidden entry together with its index in the full arrangement. The side buttons reorder rows or
 * flip a separator flag kept in the item data. accept turns the rows and the hidden entries back
 * into one text, parses it with Anordnung::lesen and saves the result, so reset has no effect
 * until OK.
 */
#include "app/ui/symbolleistedialog.h"

#include "settings/settingsstore.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace km {

namespace {
// The word and the separator flag live in item data roles; the row text is only derived from them,
// so the "| " prefix never reaches the stored word.
constexpr int kTrenner = Qt::UserRole + 1;
constexpr int kWort = Qt::UserRole;

QString zeilenText(const QString &wort, bool trenner)
{
    // Example: "Neu" with a separator before it shows as "| Neu".
    return trenner ? QStringLiteral("| ") + wort : wort;
}
} // namespace

SymbolleisteDialog::SymbolleisteDialog(SettingsStore &store, QWidget *parent,
                                       std::function<bool(const QString &)> vorhanden)
    : QDialog(parent), m_store(store), m_vorhanden(std::move(vorhanden))
{
    setObjectName(QStringLiteral("SymbolleisteAnpassen"));
    setWindowTitle(QStringLiteral("Symbolleiste anpassen - Kritzmappe3"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Haken = Symbol anzeigen. Reihenfolge mit den Knöpfen ändern."), this));
    auto *h = new QHBoxLayout;
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("Symbole"));
    h->addWidget(m_liste, 1);
    auto *knoepfe = new QVBoxLayout;
    auto knopf = [&](const QString &text, auto f) {
        auto *b = new QPushButton(text, this);
        // Without auto-default, pressing Enter while one of these side buttons has focus does not
        // click it.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, f);
        knoepfe->addWidget(b);
        return b;
    };
    knopf(QStringLiteral("Nach &oben"), [this] { verschieben(-1); });
    knopf(QStringLiteral("Nach &unten"), [this] { verschieben(1); });
    knopf(QStringLiteral("&Trennzeichen davor"), [this] {
        if (QListWidgetItem *it = m_liste->currentItem()) {
            // The text is rebuilt from the stored word, not from the current row text, so toggling
            // twice gives back the plain word.
            const bool t = !it->data(kTrenner).toBool();
            it->setData(kTrenner, t);
            it->setText(zeilenText(it->data(kWort).toString(), t));
        }
    });
    // Only the list is refilled; the store is written when OK is pressed.
    knopf(QStringLiteral("&Zurücksetzen"), [this] { fuellen(symbolleiste::Anordnung::standard()); });
    knoepfe->addStretch(1);
    h->addLayout(knoepfe);
    v->addLayout(h, 1);
    auto *bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bb->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(bb);

    fuellen(symbolleiste::Anordnung::laden(m_store));
    resize(360, 480);
}

void SymbolleisteDialog::fuellen(const symbolleiste::Anordnung &a)
{
    m_liste->clear();
    // The hidden entries are cleared as well, so a reset does not add them twice.
    m_verborgen.clear();
    const QList<symbolleiste::Anordnung::Eintrag> &eintraege = a.eintraege();
    for (int i = 0; i < eintraege.size(); ++i) {
        const symbolleiste::Anordnung::Eintrag &e = eintraege.at(i);
        // An empty callback lists every entry; a hidden entry keeps i, its index in the full
        // arrangement, so accept can put it back in place.
        if (m_vorhanden && !m_vorhanden(e.wort)) {
            m_verborgen.append({i, e});
            continue;
        }
        auto *it = new QListWidgetItem(zeilenText(e.wort, e.trennerDavor), m_liste);
        it->setData(kWort, e.wort);
        it->setData(kTrenner, e.trennerDavor);
        it->setCheckState(e.sichtbar ? Qt::Checked : Qt::Unchecked);
    }
}

void SymbolleisteDialog::verschieben(int richtung)
{
    const int r = m_liste->currentRow();
    const int ziel = r + richtung;
    // Example: with 5 rows, moving row 4 down gives ziel 5 and nothing happens; with no current
    // row (-1) nothing happens either.
    if (r < 0 || ziel < 0 || ziel >= m_liste->count())
        return;
    QListWidgetItem *it = m_liste->takeItem(r);
    m_liste->insertItem(ziel, it);
    m_liste->setCurrentRow(ziel);
}

void SymbolleisteDialog::accept()
{
    // Example: a hidden entry "Neu" with a separator before it becomes "|-Neu".
    auto teil = [](const QString &wort, bool sichtbar, bool trenner) {
        QString t = wort;
        if (!sichtbar)
            t.prepend(QLatin1Char('-'));
        if (trenner)
            t.prepend(QLatin1Char('|'));
        return t;
    };
    QStringList teile;
    for (int i = 0; i < m_liste->count(); ++i) {
        const QListWidgetItem *it = m_liste->item(i);
        teile << teil(it->data(kWort).toString(), it->checkState() == Qt::Checked, it->data(kTrenner).toBool());
    }
    // The words not listed go back to their places.
    for (const auto &[platz, e] : std::as_const(m_verborgen))
        teile.insert(qMin(platz, int(teile.size())), teil(e.wort, e.sichtbar, e.trennerDavor));
    // The hidden entries, which fuellen appended in ascending order, are inserted at their old
    // index, clamped to the end. Example: A,B,C with B hidden lists A,C, and inserting B at 1
    // gives A,B,C. The joined text goes back through lesen, so Anordnung itself decides the stored
    // form.
    const symbolleiste::Anordnung neu = symbolleiste::Anordnung::lesen(QStringLiteral("v1;") + teile.join(QLatin1Char(',')));
    neu.speichern(m_store);
    // The base accept closes the dialog only after the arrangement has been saved.
    QDialog::accept();
}

} // namespace km
