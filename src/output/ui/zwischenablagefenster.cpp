/*
 * A dialog that shows the clipboard's picture, plain text and RTF together. The constructor builds
 * the fixed layout. einlesen clears the three boxes, reads the clipboard through
 * ZwischenablageLesen, fills the boxes and puts the current time into the title. The picture label
 * sits inside a frame widget without a layout, so the event filter can move it by hand and drag it
 * with the mouse while a button is held.
 */
#include "output/ui/zwischenablagefenster.h"

#include "output/zwischenablageinhalt.h"
#include "platform/richtext/richtextbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTime>
#include <QVBoxLayout>

namespace km {

ZwischenablageFenster::ZwischenablageFenster(QWidget *hauptfenster)
    : QDialog(hauptfenster, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Zablage"));
    setWindowTitle(QStringLiteral("Zwischenablage"));
    if (hauptfenster)
        setWindowIcon(hauptfenster->windowIcon());

    m_bildText = new QLabel(QStringLiteral("Bild"), this);
    m_rahmen = new QWidget(this);
    m_rahmen->setObjectName(QStringLiteral("Bildrahmen"));
    m_rahmen->setMinimumSize(520, 200);
    m_rahmen->setAutoFillBackground(true);
    m_rahmen->setBackgroundRole(QPalette::Dark);
    // The label's parent is the frame, but no layout places it, so only move() sets its position;
    // einlesen sets its size to the picture's size.
    m_bild = new QLabel(m_rahmen);
    m_bild->setObjectName(QStringLiteral("Bild"));
    m_bild->setCursor(Qt::OpenHandCursor);
    // The dialog receives the label's mouse events so that it can drag the label.
    m_bild->installEventFilter(this);

    auto *textLabel = new QLabel(QStringLiteral("Textdokument Nur-Text (*.txt)"), this);
    m_text = new QPlainTextEdit(this);
    m_text->setToolTip(QStringLiteral("Nur-Text txt"));
    auto *rtfLabel = new QLabel(QStringLiteral("Richtextformat RTF-Format, Text mit Formatierungen und Bild (*.rtf)"), this);
    m_rtf = new RichTextBox(this);
    m_rtf->setToolTip(QStringLiteral("Richttextformat RTF"));

    auto *neu = new QPushButton(this);
    neu->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    neu->setToolTip(QStringLiteral("Aktualisieren (neu einlesen)"));
    connect(neu, &QPushButton::clicked, this, &ZwischenablageFenster::einlesen);
    auto *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    // Abbrechen only closes the dialog; the object stays alive and can be shown again.
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::close);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(neu);
    knoepfe->addStretch(1);
    knoepfe->addWidget(abbrechen);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_bildText);
    l->addWidget(m_rahmen, 2);
    l->addWidget(textLabel);
    l->addWidget(m_text, 1);
    l->addWidget(rtfLabel);
    l->addWidget(m_rtf, 2);
    l->addLayout(knoepfe);
    resize(560, 620);
}

void ZwischenablageFenster::einlesen()
{
    setWindowTitle(ZwischenablageTitel(QTime::currentTime()));
    // Each reading puts the picture back in the frame's corner, undoing any earlier drag.
    m_bild->move(0, 0);
    m_bild->clear();
    m_text->clear();
    m_rtf->setText(QString());
    const QClipboard *ablage = QGuiApplication::clipboard();
    const ZwischenablageInhalt z = ZwischenablageLesen(ablage ? ablage->mimeData() : nullptr);
    if (!z.bild.isNull()) {
        m_bild->setPixmap(QPixmap::fromImage(z.bild));
        m_bild->resize(z.bild.size());
    } else {
        // With no picture the label shrinks to nothing, so the size of an older picture does not
        // remain.
        m_bild->resize(0, 0);
    }
    m_text->setPlainText(z.text);
    if (!z.rtf.isEmpty())
        m_rtf->setTextRTF(QString::fromLatin1(z.rtf));
    m_bildText->setText(ZwischenablageBildText(z.bild));
}

// The picture follows the pointer while a button is held on it.
bool ZwischenablageFenster::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_bild)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // The press records the pointer's screen position, and each move shifts the label by the
        // distance since the last event. Example: a press at 100,100 and a move to 130,90 move the
        // label 30 right and 10 up.
        m_griff = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        m_ziehen = true;
        // Press, move and release are all consumed, so the label itself sees none of them.
        return true;
    case QEvent::MouseMove:
        if (m_ziehen) {
            const QPoint jetzt = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
            m_bild->move(m_bild->pos() + jetzt - m_griff);
            m_griff = jetzt;
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_ziehen = false;
        return true;
    default:
        return QDialog::eventFilter(o, e);
    }
}

} // namespace km
