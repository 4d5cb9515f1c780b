/*
 * Builds the open-with dialog. Each Anwendung gets one list row in the given order, tagged with
 * its index; programs picked through the file dialog get rows tagged -1 plus their path. aufruf
 * reads the current row back into a program and its arguments, and Öffnen is enabled only while
 * that result is non-empty. When there are no applications, a disabled placeholder row fills the
 * list and is removed once a program is added.
 */
#include "platform/oeffnenmitdialog.h"

#include "platform/oeffner.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QVBoxLayout>

namespace km {

namespace {
constexpr int kRolleIndex = Qt::UserRole;     // index into the applications, -1: own program
// Holds the executable's path for rows whose index is -1.
constexpr int kRolleProgramm = Qt::UserRole + 1;
} // namespace

OeffnenMitDialog::OeffnenMitDialog(const QString &pfad, const QList<Anwendung> &anwendungen, QWidget *parent)
    : QDialog(parent), m_pfad(pfad), m_anwendungen(anwendungen)
{
    setObjectName(QStringLiteral("OeffnenMitDialog"));
    setWindowTitle(QStringLiteral("Öffnen mit - ") + QFileInfo(pfad).fileName());
    auto *lay = new QVBoxLayout(this);
    // DateiMimeTypen puts the file's own type first, so value(0) is the type shown in the header.
    const QMimeType typ = QMimeDatabase().mimeTypeForName(DateiMimeTypen(pfad).value(0));
    auto *kopf = new QLabel(QStringLiteral("Datei: %1\nArt: %2 (%3)").arg(QFileInfo(pfad).fileName(), typ.comment(), typ.name()), this);
    kopf->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lay->addWidget(kopf);
    lay->addWidget(new QLabel(QStringLiteral("Programm wählen:"), this));
    m_liste = new QListWidget(this);
    m_liste->setObjectName(QStringLiteral("Programme"));
    m_liste->setIconSize(QSize(24, 24));
    for (int i = 0; i < m_anwendungen.size(); ++i) {
        const Anwendung &a = m_anwendungen.at(i);
        auto *z = new QListWidgetItem(a.standard ? a.name + QStringLiteral("   (Standard)") : a.name, m_liste);
        // An absolute symbol is loaded as a file and anything else is looked up in the icon theme;
        // if either gives nothing, a generic executable icon is used.
        QIcon symbol = QFileInfo(a.symbol).isAbsolute() ? QIcon(a.symbol) : QIcon::fromTheme(a.symbol);
        if (symbol.isNull())
            symbol = QIcon::fromTheme(QStringLiteral("application-x-executable"));
        z->setIcon(symbol);
        z->setToolTip(a.exec);
        // The row is identified by its index rather than its text, since the text gains the
        // "(Standard)" suffix and names may repeat.
        z->setData(kRolleIndex, i);
    }
    if (m_liste->count() == 0) {
        auto *z = new QListWidgetItem(QStringLiteral("(Kein Programm für diese Dateiart gefunden)"), m_liste);
        // NoItemFlags makes the placeholder unselectable, so aufruf returns {} for it and Öffnen
        // stays disabled.
        z->setFlags(Qt::NoItemFlags);
    } else {
        m_liste->setCurrentRow(0);
    }
    lay->addWidget(m_liste, 1);

    auto *knoepfe = new QDialogButtonBox(this);
    auto *anderes = knoepfe->addButton(QStringLiteral("Anderes Programm..."), QDialogButtonBox::ActionRole);
    m_oeffnen = knoepfe->addButton(QStringLiteral("Öffnen"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    m_oeffnen->setDefault(true);
    lay->addWidget(knoepfe);
    connect(anderes, &QPushButton::clicked, this, &OeffnenMitDialog::anderesProgramm);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *z) {
        // Double-clicking the placeholder does nothing; double-clicking any enabled row accepts
        // the dialog just as Öffnen would.
        if (z->flags() & Qt::ItemIsEnabled)
            accept();
    });
    // Run once now and again on every row change, so the button's state always follows aufruf.
    auto folgen = [this] { m_oeffnen->setEnabled(!aufruf().isEmpty()); };
    connect(m_liste, &QListWidget::currentRowChanged, this, folgen);
    folgen();
    resize(420, 380);
}

QStringList OeffnenMitDialog::aufruf() const
{
    const QListWidgetItem *z = m_liste->currentItem();
    if (!z || !(z->flags() & Qt::ItemIsEnabled))
        return {};
    const int i = z->data(kRolleIndex).toInt();
    if (i < 0)
        return {z->data(kRolleProgramm).toString(), QFileInfo(m_pfad).absoluteFilePath()};
    return OeffnenMitAufruf(m_anwendungen.at(i), m_pfad);
}

void OeffnenMitDialog::programmHinzufuegen(const QString &programm)
{
    if (programm.isEmpty())
        return;
    // A single disabled row can only be the placeholder, so it is removed before the first real
    // row is added.
    if (m_liste->count() == 1 && !(m_liste->item(0)->flags() & Qt::ItemIsEnabled))
        delete m_liste->takeItem(0);
    auto *z = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("application-x-executable")),
                                  QFileInfo(programm).fileName() + QStringLiteral("   (") + programm + QLatin1Char(')'), m_liste);
    z->setData(kRolleIndex, -1);
    z->setData(kRolleProgramm, programm);
    // Selecting the new row fires currentRowChanged, which enables Öffnen.
    m_liste->setCurrentItem(z);
}

void OeffnenMitDialog::anderesProgramm()
{
    const QString p = QFileDialog::getOpenFileName(this, QStringLiteral("Ein Programm auswählen..."), QStringLiteral("/usr/bin"),
                                                   QStringLiteral("Alle Dateien (*)"));
    if (p.isEmpty())
        return;
    // A file that is not executable is refused with a message, and the list stays as it was.
    if (!QFileInfo(p).isExecutable()) {
        QMessageBox::information(this, windowTitle(),
                                 p + QStringLiteral("\n\nDiese Datei ist kein startbares Programm. Bitte ein Programm wählen."));
        return;
    }
    programmHinzufuegen(p);
}

} // namespace km
