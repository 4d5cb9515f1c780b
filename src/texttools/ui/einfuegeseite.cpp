/*
 * Builds and drives the page for editing insert settings: two font labels, the date pattern with
 * help and live preview, one line edit per insert text, a reset button per field, save, cancel,
 * and one-step undo and redo. Every user edit goes to the EinfuegeSeite model. anzeigen() then
 * redraws the widgets from the model, and nachAenderung() reports whether the page still differs
 * from the stored settings. Line edits react to textEdited only, so the redraw's own setText calls
 * never feed back into the model.
 */
#include "texttools/ui/einfuegeseite.h"

#include "base/uhr.h"
#include "texttools/ui/suchleiste.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace km {

namespace {

const QString kZuruecksetzenTipp = QStringLiteral("Löschen und auf Standardwert setzen");

// Reads a packed colour number with red in the lowest byte, green in the next and blue in the
// third; higher bits are ignored. For example 0x0000FF gives red 255, green 0, blue 0.
QColor farbeVon(long long nummer)
{
    return QColor(int(nummer & 0xff), int((nummer >> 8) & 0xff), int((nummer >> 16) & 0xff));
}


// Starts from `basis` and overrides only what the Schrift sets: an empty name keeps the base
// family, and a size of zero or less keeps the base size.
QFont fontVon(const Schrift &s, const QFont &basis)
{
    QFont f = basis;
    if (!s.name.isEmpty())
        f.setFamily(s.name);
    if (s.groesse > 0)
        f.setPointSizeF(s.groesse);
    f.setBold(s.fett);
    f.setItalic(s.kursiv);
    f.setUnderline(s.unterstrichen);
    f.setStrikeOut(s.durchgestrichen);
    return f;
}

// The rich-text control's default font in the window text colour: what the
// reset buttons put back.
Schrift vorgabeSchrift()
{
    const QFont f = QFont();
    Schrift s;
    s.name = f.family();
    // QFont reports a point size of -1 when its size was set in pixels, so 10 points is used
    // instead.
    s.groesse = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    s.farbe = 0;
    return s;
}

// Returns nullopt when the dialog is cancelled. Otherwise the result starts as a copy of `jetzt`,
// so fields the dialog does not set, such as the colour, carry over unchanged. A non-positive size
// from the dialog keeps the old size.
std::optional<Schrift> schriftDialog(const Schrift &jetzt, QWidget *parent)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, fontVon(jetzt, QFont()), parent, QStringLiteral("Schrift wählen"));
    if (!ok)
        return std::nullopt;
    Schrift s = jetzt;
    s.name = f.family();
    s.groesse = f.pointSizeF() > 0 ? f.pointSizeF() : jetzt.groesse;
    s.fett = f.bold();
    s.kursiv = f.italic();
    s.unterstrichen = f.underline();
    s.durchgestrichen = f.strikeOut();
    return s;
}

// Every button on the page comes from here: it gets an object name, and autoDefault is off so it
// does not take the default-button role when it gets the focus.
QPushButton *knopf(const QString &text, const QString &name, QWidget *parent)
{
    auto *k = new QPushButton(text, parent);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

} // namespace

// The model is created here with the store and the reset font, so m_seite exists before any widget
// or signal below uses it.
EinfuegeSeiteWidget::EinfuegeSeiteWidget(SettingsStore &store, Dialoge &dialoge, const Uhr &uhr, QWidget *parent)
    : QWidget(parent), m_dialoge(dialoge), m_uhr(uhr),
      m_seite(std::make_unique<EinfuegeSeite>(store, vorgabeSchrift()))
{
    setObjectName(QStringLiteral("EinfuegeSeite"));
    auto *spalte = new QVBoxLayout(this);

    // Save, cancel, undo and redo.
    auto *oben = new QHBoxLayout;
    auto *speichern = knopf(QStringLiteral("Speichern"), QStringLiteral("Speichern"), this);
    auto *abbrechenK = knopf(QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen"), this);
    m_undo = knopf(QStringLiteral("Alles rückgängig 1x"), QStringLiteral("Undo"), this);
    m_redo = knopf(QStringLiteral("Alles wiederherstellen 1x"), QStringLiteral("Redo"), this);
    // The check state shows which of undo or redo ran last; anzeigen() sets it from the model
    // after each click, overriding the toggle the click itself made.
    m_undo->setCheckable(true);
    m_redo->setCheckable(true);
    auto *titel = new QLabel(QStringLiteral("<b>&gt;Einfügen&lt; bearbeiten</b>"), this);
    oben->addWidget(titel);
    oben->addStretch(1);
    for (QPushButton *k : {speichern, abbrechenK, m_undo, m_redo})
        oben->addWidget(k);
    spalte->addLayout(oben);

    auto *raster = new QGridLayout;
    // `zeile` goes up only when the reset button at column 2 is added, so each label and its reset
    // button share one row.
    int zeile = 0;
    // Makes the reset button for field `f`; `f` is copied into the click handler, so each button
    // resets only its own field.
    auto zurueck = [&](EinfuegeSeite::Feld f, const QString &name) {
        auto *k = knopf(QStringLiteral("Standardwert"), name, this);
        k->setToolTip(kZuruecksetzenTipp);
        connect(k, &QPushButton::clicked, this, [this, f] { zuruecksetzen(f); });
        return k;
    };
    m_standard = new Klicklabel(QString(), this);
    m_standard->setObjectName(QStringLiteral("LabelStandardschrift"));
    m_standard->setToolTip(QStringLiteral("Klicken: Standardschrift wählen"));
    raster->addWidget(m_standard, zeile, 0, 1, 2);
    raster->addWidget(zurueck(EinfuegeSeite::Feld::Standardschrift, QStringLiteral("StandardschriftZuruecksetzen")), zeile++, 2);
    m_einfuege = new Klicklabel(QString(), this);
    m_einfuege->setObjectName(QStringLiteral("LabelEinfuegeschrift"));
    m_einfuege->setToolTip(QStringLiteral("Klicken: Einfügeschrift + Zitatschrift wählen"));
    raster->addWidget(m_einfuege, zeile, 0, 1, 2);
    raster->addWidget(zurueck(EinfuegeSeite::Feld::Einfuegeschrift, QStringLiteral("EinfuegeschriftZuruecksetzen")), zeile++, 2);

    m_musterHilfe = new Klicklabel(EinfuegeSeite::MusterHilfeText(), this);
    m_musterHilfe->setObjectName(QStringLiteral("MusterHilfe"));
    m_musterHilfe->setToolTip(EinfuegeSeite::MusterHilfeTipp());
    m_muster = new QLineEdit(this);
    m_muster->setObjectName(QStringLiteral("ErgaenzungDatum"));
    raster->addWidget(m_musterHilfe, zeile, 0);
    raster->addWidget(m_muster, zeile, 1);
    raster->addWidget(zurueck(EinfuegeSeite::Feld::Muster, QStringLiteral("MusterZuruecksetzen")), zeile++, 2);
    raster->addWidget(new QLabel(QStringLiteral("Vorschau >Einfügen< Datum"), this), zeile, 0);
    m_vorschau = new QLabel(this);
    m_vorschau->setObjectName(QStringLiteral("Vorschau"));
    raster->addWidget(m_vorschau, zeile++, 1);
    m_anzahl = new Klicklabel(QString(), this);
    m_anzahl->setObjectName(QStringLiteral("LabelAnzahl"));
    m_anzahl->setToolTip(QStringLiteral("Klicken: Anzahl der Einfügetexte wählen"));
    raster->addWidget(m_anzahl, zeile, 0, 1, 2);
    raster->addWidget(zurueck(EinfuegeSeite::Feld::Texte, QStringLiteral("TexteZuruecksetzen")), zeile++, 2);
    raster->setColumnStretch(1, 1);
    spalte->addLayout(raster);

    auto *rollen = new QScrollArea(this);
    rollen->setWidgetResizable(true);
    // The text fields are inserted above this trailing stretch, which keeps them packed at the top
    // of the scroll area.
    m_texte = new QWidget(rollen);
    m_texteLayout = new QVBoxLayout(m_texte);
    m_texteLayout->setSpacing(2);
    m_texteLayout->addStretch(1);
    rollen->setWidget(m_texte);
    spalte->addWidget(rollen, 1);
    auto *unten = new QHBoxLayout;
    auto *speichern2 = knopf(QStringLiteral("Speichern"), QStringLiteral("Speichern2"), this);
    unten->addStretch(1);
    unten->addWidget(speichern2);
    spalte->addLayout(unten);

    connect(speichern, &QPushButton::clicked, this, &EinfuegeSeiteWidget::speichernFragen);
    connect(speichern2, &QPushButton::clicked, this, &EinfuegeSeiteWidget::speichernFragen);
    connect(abbrechenK, &QPushButton::clicked, this, &EinfuegeSeiteWidget::abbrechen);
    connect(m_undo, &QPushButton::clicked, this, [this] {
        m_seite->undo();
        anzeigen();
        nachAenderung();
    });
    connect(m_redo, &QPushButton::clicked, this, [this] {
        m_seite->redo();
        anzeigen();
        nachAenderung();
    });
    connect(m_standard, &Klicklabel::geklickt, this, [this] { schriftWaehlen(EinfuegeSeite::Feld::Standardschrift); });
    connect(m_einfuege, &Klicklabel::geklickt, this, [this] { schriftWaehlen(EinfuegeSeite::Feld::Einfuegeschrift); });
    // A click on the pattern help is handled by the model, which may change the pattern, so the
    // whole page is redrawn and the change state sent.
    connect(m_musterHilfe, &Klicklabel::geklickt, this, [this] {
        m_seite->musterHilfeKlick();
        anzeigen();
        nachAenderung();
    });
    connect(m_anzahl, &Klicklabel::geklickt, this, [this] {
        // Without an injected menu function the click does nothing; the menu opens just below the
        // left edge of the label.
        if (m_anzahlMenue)
            m_anzahlMenue(m_anzahl->mapToGlobal(QPoint(0, m_anzahl->height())));
    });
    // Only the pattern's background and the preview are refreshed here, not the whole page, so the
    // field keeps its caret while the user types.
    connect(m_muster, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_seite->musterAendern(t);
        hintergrund(m_muster, m_seite->hintergrund(EinfuegeSeite::Feld::Muster));
        vorschauZeigen();
        nachAenderung();
    });
}

EinfuegeSeiteWidget::~EinfuegeSeiteWidget() = default;

QLineEdit *EinfuegeSeiteWidget::textFeld(int index) const
{
    // Out-of-range indexes, negative ones included, give nullptr instead of failing.
    return index >= 0 && index < m_felder.size() ? m_felder.at(index) : nullptr;
}

QLabel *EinfuegeSeiteWidget::anzahlLabel() const
{
    return m_anzahl;
}

void EinfuegeSeiteWidget::oeffnen()
{
    m_seite->oeffnen();
    anzeigen();
    // A freshly loaded page always matches the stored settings, so the change state is reset to
    // false.
    emit geaendert(false);
}

void EinfuegeSeiteWidget::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    emit gezeigt();
}

void EinfuegeSeiteWidget::hintergrund(QWidget *w, EinfuegeSeite::Hintergrund h)
{
    switch (h) {
    case EinfuegeSeite::Hintergrund::Normal:
        w->setStyleSheet(QString());
        break;
    case EinfuegeSeite::Hintergrund::Gruen:
        w->setStyleSheet(QStringLiteral("background: rgb(234, 253, 234);"));
        break;
    case EinfuegeSeite::Hintergrund::Gelb:
        w->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));
        break;
    }
}

void EinfuegeSeiteWidget::vorschauZeigen()
{
    // The preview is formatted from the injected clock's time, so tests can fix the date that is
    // shown.
    m_vorschau->setText(m_seite->vorschau(m_uhr.jetzt()));
}

// Brings the number of line edits in line with the model's text count: surplus fields are deleted
// from the end, and missing ones are added in order before the trailing stretch, named
// Einfuegetext1, Einfuegetext2 and so on.
void EinfuegeSeiteWidget::textfelderBauen()
{
    const QStringList &texte = m_seite->texte();
    while (m_felder.size() > texte.size())
        delete m_felder.takeLast();
    while (m_felder.size() < texte.size()) {
        const int i = int(m_felder.size());
        auto *f = new QLineEdit(m_texte);
        f->setObjectName(QStringLiteral("Einfuegetext%1").arg(i + 1));
        f->setToolTip(EinfuegeSeite::FeldTipp(i + 1));
        m_texteLayout->insertWidget(i, f);
        connect(f, &QLineEdit::textEdited, this, [this, f](const QString &t) {
            // The field's position is looked up when the edit happens instead of being captured,
            // and the edit is dropped if the field is no longer in the list.
            const int n = int(m_felder.indexOf(f));
            if (n < 0)
                return;
            m_seite->textAendern(n, t);
            hintergrund(f, m_seite->texthintergrund(n));
            nachAenderung();
        });
        m_felder.append(f);
    }
}

// Redraws every widget from the model. It must run after any model change that did not come from
// the widget being edited.
void EinfuegeSeiteWidget::anzeigen()
{
    const Schrift &st = m_seite->standardschrift();
    const Schrift &ei = m_seite->einfuegeschrift();
    m_standard->setText(m_seite->standardLabel());
    m_standard->setFont(fontVon(st, font()));
    m_standard->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(farbeVon(st.farbe).name()));
    hintergrund(m_standard, m_seite->hintergrund(EinfuegeSeite::Feld::Standardschrift));
    m_einfuege->setText(m_seite->einfuegeLabel());
    m_einfuege->setFont(fontVon(ei, font()));
    hintergrund(m_einfuege, m_seite->hintergrund(EinfuegeSeite::Feld::Einfuegeschrift));
    // Text is set only when it differs, because QLineEdit::setText moves the caret to the end and
    // would disturb a field the user is typing in.
    if (m_muster->text() != m_seite->muster())
        m_muster->setText(m_seite->muster());
    hintergrund(m_muster, m_seite->hintergrund(EinfuegeSeite::Feld::Muster));
    vorschauZeigen();
    m_anzahl->setText(m_seite->anzahlLabel());
    // The field count is matched first, so the loop below can index m_felder and texte() in step.
    textfelderBauen();
    // The insert texts are shown in the insert font, with the page's own font as the base.
    const QFont textFont = fontVon(ei, font());
    for (int i = 0; i < m_felder.size(); ++i) {
        QLineEdit *f = m_felder.at(i);
        if (f->text() != m_seite->texte().at(i))
            f->setText(m_seite->texte().at(i));
        f->setFont(textFont);
        hintergrund(f, m_seite->texthintergrund(i));
    }
    m_undo->setChecked(m_seite->letzte() == EinfuegeSeite::Letzte::Undo);
    m_redo->setChecked(m_seite->letzte() == EinfuegeSeite::Letzte::Redo);
}

void EinfuegeSeiteWidget::nachAenderung()
{
    emit geaendert(m_seite->geaendert());
}

void EinfuegeSeiteWidget::schriftWaehlen(EinfuegeSeite::Feld f)
{
    const Schrift jetzt = f == EinfuegeSeite::Feld::Standardschrift ? m_seite->standardschrift() : m_seite->einfuegeschrift();
    // An injected chooser replaces the Qt font dialog; either one returning nullopt leaves the
    // model and page untouched.
    const std::optional<Schrift> neu = m_schriftwahl ? m_schriftwahl(jetzt) : schriftDialog(jetzt, this);
    if (!neu)
        return;
    m_seite->schriftAendern(f, *neu);
    anzeigen();
    nachAenderung();
}

void EinfuegeSeiteWidget::zuruecksetzen(EinfuegeSeite::Feld f)
{
    // Any answer other than OK leaves the field as it is.
    if (m_dialoge.frage(m_seite->zuruecksetzenFrage(f)) != Antwort::OK)
        return;
    m_seite->zuruecksetzen(f);
    anzeigen();
    nachAenderung();
}

bool EinfuegeSeiteWidget::speichernFragen()
{
    if (m_dialoge.frage(EinfuegeSeite::SpeichernFrage()) != Antwort::OK)
        return false;
    // Once saving is confirmed, the page is redrawn from the model whatever the result. A failure
    // sends its error line first; geaendert and gespeichert follow either way, so only the return
    // value tells the caller whether saving worked.
    const Ergebnis<> ergebnis = m_seite->speichern();
    const bool ok = ergebnis.ok();
    anzeigen();
    if (!ok)
        emit speicherFehler(ergebnis.fehler().zeile());
    nachAenderung();
    emit gespeichert();
    return ok;
}

} // namespace km
