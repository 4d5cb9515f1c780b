/*
 * A modal window for choosing a colour from a grid of named and user cells read from the store.
 * Below the grid are four fields (name, "#" code, number, RGB) and a sample button. Grid signals
 * fill the fields. Edits in the fields either filter the grid or, in converter mode, recompute the
 * other fields. The sample button holds `m_musterfarbe`, which OK writes to the store as the
 * chosen colour. "Mehr..." and a right click on a user cell both go through the injected colour
 * dialog.
 */
#include "accessories/ui/farbennamenfenster.h"

#include "accessories/farbtabelle.h"
#include "accessories/ui/farbgitter.h"
#include "base/pfade.h"
#include "settings/settingsstore.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace km {

namespace {

QString css(qint64 wert)
{
    // Turns a colour number into the "#RRGGBB" form that Qt style sheets accept.
    return WertZuCode(wert);
}

} // namespace

FarbenNamen::FarbenNamen(SettingsStore &store, Farbdialog farbdialog, QWidget *eltern)
    : QDialog(eltern), m_store(store), m_farbdialog(std::move(farbdialog))
{
    setObjectName(QStringLiteral("Form2_FarbenNamen"));
    setWindowTitle(QStringLiteral("Farbnamen - ") + QString::fromLatin1(kProdukt));
    setModal(true);

    m_farbrahmen = new QWidget(this);
    m_farbrahmen->setObjectName(QStringLiteral("Farbrahmen"));
    // The object name lets the style sheet in farbeZeigen select only this frame via
    // "#Farbrahmen", so the grid's own colours stay as they are.
    m_farbrahmen->setAutoFillBackground(true);
    auto *rahmen = new QVBoxLayout(m_farbrahmen);
    rahmen->setContentsMargins(4, 4, 4, 4);
    m_gitter = new Farbgitter(m_farbrahmen);
    m_gitter->setZellen(Farbzellen(m_store));
    rahmen->addWidget(m_gitter);

    m_name = new QLineEdit(this);
    m_code = new QLineEdit(this);
    m_wert = new QLineEdit(this);
    m_rgb = new QLineEdit(this);
    auto *felder = new QFormLayout;
    felder->addRow(QStringLiteral("Name:"), m_name);
    felder->addRow(QStringLiteral("#:"), m_code);
    felder->addRow(QStringLiteral("Wert:"), m_wert);
    felder->addRow(QStringLiteral("RGB:"), m_rgb);

    m_muster = new QPushButton(QStringLiteral(">"), this);
    // Every button except OK has autoDefault turned off, so Enter in a field triggers OK rather
    // than the button that last had focus.
    m_muster->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_abbrechen = new QPushButton(QStringLiteral("&Abbrechen [Esc]"), this);
    m_abbrechen->setAutoDefault(false);
    m_umrechnenLabel = new QLabel(QStringLiteral("Umrechnen"), this);
    m_umrechnen = new QPushButton(QStringLiteral("Umrechnen"), this);
    m_umrechnen->setAutoDefault(false);
    m_mehr = new QPushButton(QStringLiteral("Mehr..."), this);
    m_mehr->setAutoDefault(false);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_muster);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_umrechnenLabel);
    knoepfe->addWidget(m_umrechnen);
    knoepfe->addWidget(m_mehr);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_farbrahmen, 1);
    haupt->addLayout(felder);
    haupt->addLayout(knoepfe);

    connect(m_gitter, &Farbgitter::gewaehlt, this, &FarbenNamen::zelleGewaehlt);
    connect(m_gitter, &Farbgitter::gezeigt, this, &FarbenNamen::zelleGezeigt);
    connect(m_gitter, &Farbgitter::rechtsGeklickt, this, &FarbenNamen::nutzerplatzAendern);
    for (QLineEdit *feld : {m_name, m_code, m_wert, m_rgb})
        connect(feld, &QLineEdit::textEdited, this, [this, feld] { feldBearbeitet(feld); });
    connect(m_ok, &QPushButton::clicked, this, &FarbenNamen::ok);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_umrechnen, &QPushButton::clicked, this, &FarbenNamen::umrechnenUmschalten);
    connect(m_mehr, &QPushButton::clicked, this, &FarbenNamen::mehr);

    // The sample starts at the stored chosen colour, or 0 (black) when none is stored.
    m_musterfarbe = GewaehlteFarbe(m_store, 0);
    musterSetzen(m_musterfarbe, QStringLiteral(">"), QString());
    resize(560, 640);
}

void FarbenNamen::zelleGewaehlt(int nummer)
{
    const Farbzelle *z = m_gitter->zelle(nummer);
    if (!z)
        return;
    // A chosen cell fills the fields, colours the name field and frame, and becomes the sample. OK
    // then gets focus and becomes the default button, so Enter confirms.
    felderSetzen(FelderAusZelle(*z));
    farbeZeigen(z->wert, z->code, z->name);
    musterSetzen(z->wert, MusterBeschriftung(nummer), z->name);
    m_ok->setDefault(true);
    m_ok->setFocus();
}

void FarbenNamen::zelleGezeigt(int nummer)
{
    // Hovering only fills the fields; the sample and `m_musterfarbe` stay unchanged.
    if (const Farbzelle *z = m_gitter->zelle(nummer))
        felderSetzen(FelderAusZelle(*z));
}

void FarbenNamen::nutzerplatzAendern(int nummer)
{
    const Farbzelle *z = m_gitter->zelle(nummer);
    // Only user cells can be changed, and only when a colour dialog is available. After a choice,
    // the cell is stored and the grid is rebuilt from the store.
    if (!z || !z->nutzer || !m_farbdialog)
        return;
    const std::optional<qint64> neu = m_farbdialog(z->wert, FarbdialogTitel());
    if (!neu)
        return;
    NutzerplatzSpeichern(m_store, nummer, *neu);
    m_gitter->setZellen(Farbzellen(m_store));
}

void FarbenNamen::mehr()
{
    if (!m_farbdialog)
        return;
    // The dialog starts at the sample colour. Its result becomes the sample with the tooltip
    // "Auswahl", and the fields are derived from the result's decimal number.
    const std::optional<qint64> neu = m_farbdialog(m_musterfarbe, FarbdialogTitel());
    if (!neu)
        return;
    musterSetzen(*neu, QStringLiteral(">"), QStringLiteral("Auswahl"));
    Farbfelder f = AusWertUmrechnen(QString::number(*neu));
    felderSetzen(f);
    farbeZeigen(*neu, f.code, f.name);
}

void FarbenNamen::umrechnenUmschalten()
{
    // Converter mode hides the grid and saves the fields. Leaving it restores that snapshot, so
    // converter edits are dropped. The code is then normalised and the grid's filter cleared.
    m_umrechner = !m_umrechner;
    m_gitter->setVisible(!m_umrechner);
    m_umrechnenLabel->setText(m_umrechner ? QStringLiteral("Umrechnen An") : QStringLiteral("Umrechnen"));
    if (m_umrechner) {
        m_vorUmrechner = felder();
        return;
    }
    felderSetzen(m_vorUmrechner);
    if (!m_code->text().isEmpty())
        m_code->setText(CodeNormalisieren(m_code->text()));
    m_gitter->filtern(Farbfilter::Name, QString());
}

void FarbenNamen::feldBearbeitet(QLineEdit *feld)
{
    const QString text = feld->text();
    if (!m_umrechner) {
        // The name field filters by name and the code field by code; both the number and RGB
        // fields filter by number.
        const Farbfilter filter = feld == m_name ? Farbfilter::Name : feld == m_code ? Farbfilter::Code : Farbfilter::Wert;
        m_gitter->filtern(filter, text);
        return;
    }
    Farbfelder f;
    // The edited field is the source and is never overwritten, so typing is not disturbed. The
    // name is only updated from the code. Edits to the name field convert nothing.
    if (feld == m_code) {
        f = AusCodeUmrechnen(text);
        m_name->setText(f.name);
    } else if (feld == m_wert) {
        f = AusWertUmrechnen(text);
        m_code->setText(f.code);
    } else if (feld == m_rgb) {
        f = AusRgbUmrechnen(text);
        m_code->setText(f.code);
    } else {
        return;
    }
    if (feld != m_wert)
        m_wert->setText(f.wert);
    if (feld != m_rgb)
        m_rgb->setText(f.rgb);
    // Number text that cannot be read gives 0, so the frame and sample show black.
    const qint64 wert = f.wert.toLongLong();
    farbeZeigen(wert, f.code, m_name->text());
    musterSetzen(wert, QStringLiteral(">"), m_name->text());
}

void FarbenNamen::felderSetzen(const Farbfelder &f)
{
    m_name->setText(f.name);
    m_code->setText(f.code);
    m_wert->setText(f.wert);
    m_rgb->setText(f.rgb);
}

Farbfelder FarbenNamen::felder() const
{
    return Farbfelder{m_name->text(), m_code->text(), m_wert->text(), m_rgb->text()};
}

void FarbenNamen::farbeZeigen(qint64 wert, const QString &code, const QString &name)
{
    const Namensfeldstil s = NamensfeldStil(wert, code, name);
    // Every Schriftfarbe other than Weiss and Grau gives black text.
    const char *schrift = s.schrift == Schriftfarbe::Weiss ? "white" : s.schrift == Schriftfarbe::Grau ? "grey" : "black";
    m_name->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; %3}")
                              .arg(css(s.hintergrund), QLatin1String(schrift),
                                   s.klein ? QStringLiteral("font-size: 8pt; ") : QString()));
    m_farbrahmen->setStyleSheet(QStringLiteral("#Farbrahmen { background: %1; }").arg(css(wert)));
}

void FarbenNamen::musterSetzen(qint64 wert, const QString &beschriftung, const QString &tipp)
{
    m_musterfarbe = wert;
    m_muster->setText(beschriftung);
    m_muster->setToolTip(tipp);
    // The text colour follows the resolved number. 255 (red) is at most 11999999 and gets white
    // text, while 16777215 (white) gets black.
    const qint64 w = FarbwertAufloesen(wert);
    m_muster->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; }")
                                .arg(css(w), w <= 11999999 ? QStringLiteral("white") : QStringLiteral("black")));
}

void FarbenNamen::ok()
{
    // Only OK stores the sample. Abbrechen rejects without storing, so Farbauswahl reads back its
    // own starting colour and reports no change.
    GewaehlteFarbeSpeichern(m_store, m_musterfarbe);
    accept();
}

} // namespace km
