/*
 * Builds the lower bar's four labels in a single row and passes a mouse release on any of them to
 * the matching click method. Each click method shows information in a box through the window's
 * dialogs. The lamp's picture and tooltip follow the name passed to lampeSetzen. The captions of
 * the other labels are written elsewhere and only read here. The save label reacts differently by
 * button: the left button shows the file's properties, any other button shows the save info and
 * offers to copy it.
 */
#include "app/ui/untereleiste.h"

#include "base/datumformat.h"
#include "app/kleinbefehle.h"
#include "base/pfade.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "documents/ui/lampenbild.h"
#include "platform/richtext/richtextbox.h"

#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace km {

namespace {

QLabel *neuesLabel(QWidget *parent, const char *name, const QString &text, const QString &tipp)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setToolTip(tipp);
    l->setCursor(Qt::PointingHandCursor);
    // Plain text, so a caption such as a file name is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

UntereLeiste::UntereLeiste(Rahmen &form, QWidget *parent) : QFrame(parent), m_form(form)
{
    setObjectName(QStringLiteral("UntereSchalterleiste"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto *h = new QHBoxLayout(this);
    h->setContentsMargins(4, 1, 4, 1);
    h->setSpacing(10);
    m_led = neuesLabel(this, "LED1", QString(), QStringLiteral("Inhalt unverändert"));
    m_led->setFixedSize(18, 18);
    m_gespeichert1 = neuesLabel(this, "Gespeichert1", QStringLiteral("- Datei wählen -"), QString());
    // A long caption never widens the window.
    m_gespeichert1->setMinimumWidth(40);
    // With an ignored horizontal policy and a stretch of 1, the label can shrink below its text
    // width, down to the 40-pixel minimum.
    m_gespeichert1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_label4 = neuesLabel(this, "Label4", QString(), QStringLiteral("Letzte Speicherung"));
    m_label5 = neuesLabel(this, "Label5", QStringLiteral("Leer"), QStringLiteral("Anzahl der Zeichen"));
    h->addWidget(m_led);
    h->addWidget(m_gespeichert1, 1);
    h->addWidget(m_label4);
    h->addWidget(m_label5);
    for (QLabel *l : {m_led, m_gespeichert1, m_label4, m_label5})
        l->installEventFilter(this);
    // The bar starts with the green lamp, meaning the content is unchanged.
    lampeSetzen(QStringLiteral("ICONLEDGRUEN"));
}

void UntereLeiste::lampeSetzen(const QString &name)
{
    // An empty name falls back to green. Any other name than green, including an unknown one, gets
    // the "changed" tooltip.
    m_lampenName = name.isEmpty() ? QStringLiteral("ICONLEDGRUEN") : name;
    m_led->setPixmap(LampenBild(m_lampenName, 16));
    const bool veraendert = m_lampenName != QLatin1String("ICONLEDGRUEN");
    m_led->setToolTip(veraendert ? QStringLiteral("Inhalt verändert") : QStringLiteral("Inhalt unverändert"));
}

void UntereLeiste::lampeKlick()
{
    m_form.dialoge().frage(lampenInfo());
}

void UntereLeiste::zuletztKlick()
{
    m_form.dialoge().frage(zuletztInfo(m_label4->text(), m_label4->toolTip()));
}

void UntereLeiste::zeichenKlick()
{
    // The view that is shown: the code, undo or backup view, else the document.
    RichTextBox *r = m_form.Text1();
    // Text1b is used only when it is visible within the window; otherwise the count comes from the
    // document.
    if (RichTextBox *b = m_form.Text1b(); b && b->isVisibleTo(m_form.fenster()))
        r = b;
    const QString text = r->Text();
    m_form.dialoge().frage(zeichenInfo(text));
}

void UntereLeiste::speicherKlick(bool links)
{
    const QString buch = m_form.buch();
    const QFileInfo fi(buch);
    if (links) {
        m_form.Schalterton(QStringLiteral("standard"));
        Frage f;
        f.titel = QStringLiteral("Kritzmappe3 - Info");
        f.symbol = Symbol::Information;
        // This branch also covers an empty file name, when no document is open.
        if (!DateiVorhanden(buch)) {
            f.zeilen = {QStringLiteral("Datei noch nicht vorhanden."), QString(), QStringLiteral("Tipp: Speichern oder eine Datei öffnen.")};
        } else {
            // The file's properties.
            f.titel = QStringLiteral("Kritzmappe3 - Eigenschaften");
            // "#,###0" groups thousands with dots, e.g. 1234567 bytes shows as "1.234.567". In the
            // date pattern, "mm" follows "dd." and so means the month, while "nn" means minutes.
            f.zeilen = {QStringLiteral("Name: ") + fi.fileName(), QStringLiteral("Ordner: ") + fi.absolutePath(),
                        QStringLiteral("Größe: ") + ZahlFormat(double(fi.size()), QStringLiteral("#,###0")) + QStringLiteral(" Bytes"),
                        QStringLiteral("Geändert: ") + DatumFormat(fi.lastModified(), QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")),
                        QStringLiteral("Schreibgeschützt: ") + (fi.isWritable() ? QStringLiteral("nein") : QStringLiteral("ja"))};
        }
        m_form.dialoge().frage(f);
        return;
    }
    // A folder or a missing file counts as length 0.
    const qint64 laenge = fi.isFile() ? fi.size() : 0;
    // Only OK copies the text to the clipboard.
    if (m_form.dialoge().frage(speicherInfo(buch, m_gespeichert1->text(), laenge)) == Antwort::OK)
        QGuiApplication::clipboard()->setText(speicherInfoText(buch, m_gespeichert1->text(), laenge));
}

bool UntereLeiste::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        // The release of any mouse button counts. A handled release is consumed, and events of
        // other objects go to the base filter.
        const auto *m = static_cast<QMouseEvent *>(e);
        if (o == m_led)
            lampeKlick();
        else if (o == m_label4)
            zuletztKlick();
        else if (o == m_label5)
            zeichenKlick();
        else if (o == m_gespeichert1)
            speicherKlick(m->button() == Qt::LeftButton);
        else
            return QFrame::eventFilter(o, e);
        return true;
    }
    return QFrame::eventFilter(o, e);
}

} // namespace km
