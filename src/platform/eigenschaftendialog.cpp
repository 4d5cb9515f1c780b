/*
 * Builds the properties dialog of one path: the type icon from QFileIconProvider, one read-only
 * form row per pair from EigenschaftenZeilen, and buttons whose clicks pass the Shell to
 * OeffnenMitAuswahl and ImExplorerZeigen.
 */
#include "platform/eigenschaftendialog.h"

#include "platform/oeffner.h"
#include "platform/shell.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace km {

EigenschaftenDialog::EigenschaftenDialog(const QString &pfad, Shell &shell, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EigenschaftenDialog"));
    const QFileInfo fi(pfad);
    // The title falls back to the whole path when QFileInfo gives no file name, as for a path
    // ending in "/".
    setWindowTitle(QStringLiteral("Eigenschaften - ") + (fi.fileName().isEmpty() ? pfad : fi.fileName()));
    auto *lay = new QVBoxLayout(this);
    auto *kopf = new QLabel(this);
    kopf->setPixmap(QFileIconProvider().icon(fi).pixmap(32, 32));
    lay->addWidget(kopf);
    auto *form = new QFormLayout;
    for (const auto &[name, wert] : EigenschaftenZeilen(pfad)) {
        auto *w = new QLabel(wert, this);
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        w->setWordWrap(true);
        // Each value label carries its row name as object name; a row with an empty name spans the
        // form without a label.
        w->setObjectName(name);
        if (name.isEmpty())
            form->addRow(w);
        else
            form->addRow(name + QLatin1Char(':'), w);
    }
    lay->addLayout(form);
    auto *knoepfe = new QDialogButtonBox(this);
    auto *mit = knoepfe->addButton(QStringLiteral("Öffnen mit..."), QDialogButtonBox::ActionRole);
    auto *ordner = knoepfe->addButton(QStringLiteral("Im Ordner zeigen"), QDialogButtonBox::ActionRole);
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    // "Öffnen mit..." is enabled only for a regular file, "Im Ordner zeigen" for any existing
    // path.
    mit->setEnabled(fi.isFile());
    ordner->setEnabled(fi.exists());
    lay->addWidget(knoepfe);
    // The lambdas keep a pointer to the Shell, so it must outlive the dialog; the results of both
    // calls are discarded.
    Shell *s = &shell;
    connect(mit, &QPushButton::clicked, this, [s, pfad] { (void)OeffnenMitAuswahl(*s, pfad); });
    connect(ordner, &QPushButton::clicked, this, [s, pfad] { (void)ImExplorerZeigen(*s, pfad); });
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    setMinimumWidth(420);
}

} // namespace km
