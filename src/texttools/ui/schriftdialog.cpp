/*
 * Shows a text area's selection in a preview, lets the user switch single format properties on the
 * whole preview, and hands the result back by signal. oeffnen keeps the field name and the
 * starting RTF, and neuEinlesen reloads the preview from that RTF and calls kaestenLesen, which
 * reads the preview's format into the eight boxes and their tags in m_werte. A box click goes to
 * kastenGeklickt, which first selects the whole preview and then writes one property; the font and
 * colour pickers change the preview and read the boxes again. ok emits uebernehmen with the
 * preview's RTF and closes, while Abbrechen closes without emitting.
 */
#include "texttools/ui/schriftdialog.h"

#include "accessories/farbwahl.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtfparser.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/farbmarkierung.h"
#include "texttools/ui/suchleiste.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>

namespace km {

namespace {

// Box indices: each is the box's slot in m_kaesten and m_werte, and box i sits in grid row 2 + i;
// Anzahl is the count, eight.
enum Kasten { Typ, Groesse, Farbe, Kursiv, Durch, Unter, Hoch, Fett, Anzahl };

// A label that answers clicks (left and right button).
Klicklabel *klickfeld(const QString &text, QWidget *eltern, std::function<void(bool links)> klick)
{
    // Any button other than the left one reaches the callback as links == false.
    auto *l = new Klicklabel(text, eltern);
    QObject::connect(l, &Klicklabel::geklickt, eltern, [klick](Qt::MouseButton k) { klick(k == Qt::LeftButton); });
    return l;
}

// The start font for the desktop font dialog is the document's default font. Face and size
// override it only where the whole selection agrees, because a mixed value is invalid; bold and
// italic of a mixed selection come out as false.
QFont vorschauFont(const RichTextBox &v)
{
    QFont f = v.document()->defaultFont();
    const QVariant name = v.SelFontName();
    if (name.isValid())
        f.setFamily(name.toString());
    const QVariant groesse = v.SelFontSize();
    if (groesse.isValid())
        f.setPointSizeF(groesse.toDouble());
    f.setBold(v.SelBold().toBool());
    f.setItalic(v.SelItalic().toBool());
    return f;
}

} // namespace

SchriftDialog::SchriftDialog(SettingsStore &store, QWidget *eltern) : QDialog(eltern), m_store(store)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Schrift-Format - Kritzmappe3"));
    setModal(false);
    auto *raster = new QGridLayout(this);
    m_vorschau = new RichTextBox(this);
    m_vorschau->setObjectName(QStringLiteral("Vorschau"));
    m_vorschau->setToolTip(QStringLiteral("Vorschau"));
    m_vorschau->setMinimumSize(320, 120);
    raster->addWidget(m_vorschau, 0, 0, 1, 3);
    m_keineAuswahl = new QLabel(QStringLiteral("Keine Textmarkierung gefunden!"), this);
    m_keineAuswahl->setStyleSheet(QStringLiteral("color: red;"));
    raster->addWidget(m_keineAuswahl, 1, 0, 1, 3);
    // The boxes take rows 2 to 9 in column 0; their texts and check states are filled in later by
    // kaestenLesen.
    for (int i = 0; i < Anzahl; ++i) {
        auto *k = new QCheckBox(this);
        k->setObjectName(QStringLiteral("Check%1").arg(i));
        connect(k, &QCheckBox::clicked, this, [this, i] { kastenGeklickt(i); });
        m_kaesten << k;
        raster->addWidget(k, 2 + i, 0);
    }
    // Sized to Anzahl so that kaestenLesen can write the tags by index.
    m_werte = QList<QVariant>(Anzahl);
    m_kaesten.at(Farbe)->setToolTip(QStringLiteral("Farbe  Ein/Aus  > Auswahl..."));
    m_kaesten.at(Hoch)->setToolTip(QStringLiteral("Auswahl wird hochgesetzt (sichtbar im Original-Text)"));
    const QString hervor = QStringLiteral("color: palette(highlighted-text); background: palette(highlight); padding: 1px 4px;");
    auto *art = klickfeld(QStringLiteral("Art:"), this, [this](bool) { schriftWaehlen(1); });
    art->setToolTip(QStringLiteral("Nur Schrift-Art auswählen..."));
    art->setStyleSheet(hervor);
    auto *grad = klickfeld(QStringLiteral("Grad:"), this, [this](bool) { schriftWaehlen(2); });
    grad->setToolTip(QStringLiteral("Nur Schrift-Grad auswählen..."));
    grad->setStyleSheet(hervor);
    m_farbe = klickfeld(QStringLiteral("Color:"), this, [this](bool links) { farbeWaehlen(links); });
    m_farbe->setObjectName(QStringLiteral("Color"));
    m_farbe->setToolTip(QStringLiteral("Farbe auswählen... / re. Maustaste Farbe übernehmen"));
    m_farbe->setAutoFillBackground(true);
    // The three click labels stand beside the face, size and colour boxes in rows 2, 3 and 4.
    raster->addWidget(art, 2, 1);
    raster->addWidget(grad, 3, 1);
    raster->addWidget(m_farbe, 4, 1);
    m_alle = new QCheckBox(QStringLiteral("Alle Eigenschaften"), this);
    // setChecked does not emit clicked, so each box's handler is called by hand to apply its new
    // state to the preview.
    connect(m_alle, &QCheckBox::clicked, this, [this](bool an) {
        for (int i = 0; i < Anzahl; ++i) {
            m_kaesten.at(i)->setChecked(an);
            kastenGeklickt(i);
        }
    });
    raster->addWidget(m_alle, 2 + Anzahl, 0);

    auto *knoepfe = new QHBoxLayout;
    auto *schrift = new QPushButton(QStringLiteral("Schriftformat"), this);
    connect(schrift, &QPushButton::clicked, this, [this] { schriftWaehlen(0); });
    auto *neu = new QPushButton(QStringLiteral("Neu"), this);
    neu->setToolTip(QStringLiteral("Neu einlesen (Anfangstext und Format)"));
    connect(neu, &QPushButton::clicked, this, &SchriftDialog::neuEinlesen);
    auto *kopie = new QPushButton(QStringLiteral("Kopie"), this);
    kopie->setToolTip(QStringLiteral("Textfeld kopieren und selber einfügen."));
    connect(kopie, &QPushButton::clicked, this, &SchriftDialog::kopieren);
    auto *okKnopf = new QPushButton(QStringLiteral("&OK"), this);
    okKnopf->setToolTip(QStringLiteral("Veränderung in das vorherige markierte Textfeld einfügen und schließen."));
    connect(okKnopf, &QPushButton::clicked, this, &SchriftDialog::ok);
    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    // Abbrechen only closes; nothing reaches the text area.
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::close);
    // With autoDefault off, no button becomes the default that the Enter key would press.
    for (QPushButton *k : {schrift, neu, kopie, okKnopf, abbrechen}) {
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
    }
    raster->addLayout(knoepfe, 3 + Anzahl, 0, 1, 3);
}

void SchriftDialog::oeffnen(const QString &feld, const QString &rtf)
{
    m_feld = feld;
    m_anfang = rtf;
    // show, raise and activateWindow bring the non-modal dialog to the front even when it is
    // already open for another area; the preview is then loaded from the new RTF.
    show();
    raise();
    activateWindow();
    neuEinlesen();
}

void SchriftDialog::neuEinlesen()
{
    m_vorschau->clear();
    m_vorschau->setTextRTF(m_anfang);
    kaestenLesen();
}

void SchriftDialog::allesWaehlen()
{
    m_vorschau->selectAll();
}

void SchriftDialog::kaestenLesen()
{
    // Every Sel* read below then describes the whole preview, not a caret position.
    allesWaehlen();
    // The red warning shows when the preview holds nothing or only whitespace.
    m_keineAuswahl->setVisible(m_vorschau->Text().trimmed().isEmpty());
    // Blocks kastenGeklickt while the boxes are being set, so filling them never writes back into
    // the preview.
    m_CheckReaktionaustellen = true;
    const RichTextBox &v = *m_vorschau;
    // Where face, size or colour differ inside the preview, the value is invalid, and the document
    // default (or black) stands in.
    const QString name = v.SelFontName().isValid() ? v.SelFontName().toString() : v.document()->defaultFont().family();
    const double groesse = v.SelFontSize().isValid() ? v.SelFontSize().toDouble() : v.document()->defaultFont().pointSizeF();
    const QColor farbe = v.SelColor().isValid() ? v.SelColor().value<QColor>() : QColor(Qt::black);
    m_werte[Typ] = name;
    m_werte[Groesse] = groesse;
    m_werte[Farbe] = farbe;
    // The raise tag is derived from the size: 12 points give 12 * 12 / 2 = 72, which
    // kastenGeklickt turns into an offset of 72 / 10 = 7.
    m_werte[Hoch] = int(groesse * groesse / 2);
    m_kaesten.at(Typ)->setText(QStringLiteral("Schrifttyp ") + name);
    m_kaesten.at(Groesse)->setText(QStringLiteral("Schriftgröße ") + QString::number(groesse));
    m_kaesten.at(Farbe)->setText(QStringLiteral("Farbe "));
    m_kaesten.at(Farbe)->setStyleSheet(QStringLiteral("color: %1;").arg(farbe.name()));
    // Each style box shows its own label in the style it switches, so "Fett" is drawn bold; the
    // raise box keeps its font.
    const auto schrift = [](QCheckBox *k, const QString &text, auto setzen) {
        k->setText(text);
        QFont f = k->font();
        setzen(f);
        k->setFont(f);
    };
    schrift(m_kaesten.at(Kursiv), QStringLiteral("Kursiv"), [](QFont &f) { f.setItalic(true); });
    schrift(m_kaesten.at(Durch), QStringLiteral("Durchgestrichen"), [](QFont &f) { f.setStrikeOut(true); });
    schrift(m_kaesten.at(Unter), QStringLiteral("Unterstrichen"), [](QFont &f) { f.setUnderline(true); });
    schrift(m_kaesten.at(Hoch), QStringLiteral("Hochstellung ²"), [](QFont &) {});
    schrift(m_kaesten.at(Fett), QStringLiteral("Fett"), [](QFont &f) { f.setBold(true); });
    // The colour label's background is the colour last chosen in the dialog, kept in the
    // DIALOGFARBE setting; that colour, not the preview's, is what the colour box applies.
    const qint64 dialogfarbe = optionZahl(m_store, QStringLiteral("DIALOGFARBE"));
    QPalette p = m_farbe->palette();
    p.setColor(QPalette::Window, FarbeAusNummer(dialogfarbe));
    m_farbe->setPalette(p);

    // Checked unless plainly off (a mixed selection counts as on).
    const auto nichtAus = [](const QVariant &v) { return !v.isValid() || v.toBool(); };
    m_kaesten.at(Typ)->setChecked(true);
    m_kaesten.at(Groesse)->setChecked(true);
    // The colour box starts checked only when the preview's colour is not black.
    m_kaesten.at(Farbe)->setChecked(farbe.rgb() != QColor(Qt::black).rgb());
    m_kaesten.at(Kursiv)->setChecked(nichtAus(v.SelItalic()));
    m_kaesten.at(Durch)->setChecked(nichtAus(v.SelStrikeThru()));
    m_kaesten.at(Unter)->setChecked(nichtAus(v.SelUnderline()));
    m_kaesten.at(Fett)->setChecked(nichtAus(v.SelBold()));
    // Raise is read from the format at the cursor after everything has been selected.
    m_kaesten.at(Hoch)->setChecked(v.textCursor().charFormat().verticalAlignment() != QTextCharFormat::AlignNormal);
    m_CheckReaktionaustellen = false;
}

void SchriftDialog::kastenGeklickt(int i)
{
    if (m_CheckReaktionaustellen)
        return;
    // Selecting all first makes each property apply to the whole preview.
    allesWaehlen();
    RichTextBox &v = *m_vorschau;
    const bool an = m_kaesten.at(i)->isChecked();
    switch (i) {
    case Typ:
        v.setSelFontName(an ? m_werte.at(Typ).toString() : v.document()->defaultFont().family());
        break;
    case Groesse:
        v.setSelFontSize(an ? m_werte.at(Groesse).toDouble() : v.document()->defaultFont().pointSizeF());
        break;
    case Farbe:
        // Checked applies the colour label's background; unchecked applies black.
        v.setSelColor(an ? m_farbe->palette().color(QPalette::Window) : QColor(Qt::black));
        break;
    case Kursiv: v.setSelItalic(an); break;
    case Durch: v.setSelStrikeThru(an); break;
    case Unter: v.setSelUnderline(an); break;
    case Fett: v.setSelBold(an); break;
    case Hoch: {
        // Raised by the box's value in twips (kept as half points, the
        // unit of the saved text); unchecked, back on the line.
        QTextCharFormat f;
        f.setVerticalAlignment(an ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
        // With a 2 point size the tag is 2, and 2 / 10 is 0, so qMax lifts the offset to 1;
        // unchecked, the offset is 0.
        f.setProperty(rtf::kHochVersatz, an ? qMax(1, m_werte.at(Hoch).toInt() / 10) : 0);
        // mergeCharFormat on the cursor that spans the selection changes only alignment and
        // offset, leaving face, size and colour as they are.
        QTextCursor c = v.textCursor();
        c.mergeCharFormat(f);
        break;
    }
    default:
        break;
    }
    // After any box, the colour tag and the colour box's text colour follow the preview again.
    const QColor farbe = v.SelColor().isValid() ? v.SelColor().value<QColor>() : QColor(Qt::black);
    m_werte[Farbe] = farbe;
    m_kaesten.at(Farbe)->setStyleSheet(QStringLiteral("color: %1;").arg(farbe.name()));
}

void SchriftDialog::schriftWaehlen(int art)
{
    allesWaehlen();
    // Without a font dialog set, only the selection changes.
    if (!m_schriftwahl)
        return;
    const std::optional<QFont> f = m_schriftwahl(vorschauFont(*m_vorschau));
    if (!f)
        return;
    if (art != 2)
        m_vorschau->setSelFontName(f->family());
    // The size is taken only when positive, since QFont reports -1 when the size was set in
    // pixels. Art 1 keeps the size, art 2 keeps the face, and only art 0 also carries bold and
    // italic.
    if (art != 1 && f->pointSizeF() > 0)
        m_vorschau->setSelFontSize(f->pointSizeF());
    if (art == 0) {
        m_vorschau->setSelBold(f->bold());
        m_vorschau->setSelItalic(f->italic());
    }
    // Reading the boxes again also moves the face and size tags to the new font, so unchecking and
    // rechecking a box brings the new font back.
    kaestenLesen();
}

void SchriftDialog::farbeWaehlen(bool dialog)
{
    // A left click opens the dialog with the label's colour as start; a chosen colour is saved as
    // DIALOGFARBE and painted on the label, while cancelling keeps the old one. A right click
    // skips the dialog.
    if (dialog && m_farbdialog) {
        const qint64 start = NummerAusFarbe(m_farbe->palette().color(QPalette::Window));
        if (const std::optional<qint64> neu = m_farbdialog(start, FarbdialogTitel())) {
            optionSchreiben(m_store, QStringLiteral("DIALOGFARBE"), QString::number(*neu));
            QPalette p = m_farbe->palette();
            p.setColor(QPalette::Window, FarbeAusNummer(*neu));
            m_farbe->setPalette(p);
        }
    }
    allesWaehlen();
    // Either way the label's colour is applied to the whole preview, and kaestenLesen then checks
    // the colour box unless that colour is black.
    m_vorschau->setSelColor(m_farbe->palette().color(QPalette::Window));
    kaestenLesen();
}

void SchriftDialog::kopieren()
{
    auto *daten = new QMimeData;
    // The RTF goes out as Latin-1 bytes under text/rtf next to the plain text, so a target can
    // take either; the clipboard takes ownership of the QMimeData.
    daten->setData(QStringLiteral("text/rtf"), m_vorschau->TextRTF().toLatin1());
    daten->setText(m_vorschau->Text());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setMimeData(daten);
}

void SchriftDialog::ok()
{
    // The whole preview is selected so that SelRTF carries all of it; the receiver of uebernehmen
    // uses m_feld to find the area.
    allesWaehlen();
    emit uebernehmen(m_feld, m_vorschau->SelRTF());
    close();
}

} // namespace km
