/*
 * Implements Dialoge with Qt widgets. frage builds a QMessageBox from the button names and default
 * index given by ScriptedDialoge::knopfNamen and vorgabeIndex, so real boxes and the test double
 * agree on button order and preselection, and maps the clicked button's name back to an Antwort.
 * eingabe, datei and ordner wrap QInputDialog and QFileDialog with German labels. Every box gets
 * m_eltern as parent, which may be null.
 */
#include "platform/dialogeqt.h"

#include "platform/dialogeskript.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace km {

namespace {

QString titelOderProgramm(const QString &titel)
{
    // A box without a title shows the program's name, as it always did.
    return titel.isEmpty() ? QStringLiteral("Kritzmappe3") : titel;
}

// Symbol::Keins, and any value the switch does not list, gives a box without an icon.
QMessageBox::Icon qtSymbol(Symbol s)
{
    switch (s) {
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

// Any name not listed here, Abbrechen included, maps to Antwort::Abbrechen.
Antwort antwortVonName(const QString &name)
{
    if (name == QLatin1String("OK")) return Antwort::OK;
    if (name == QLatin1String("Ja")) return Antwort::Ja;
    if (name == QLatin1String("Nein")) return Antwort::Nein;
    if (name == QLatin1String("Wiederholen")) return Antwort::Wiederholen;
    if (name == QLatin1String("Ignorieren")) return Antwort::Ignorieren;
    return Antwort::Abbrechen;
}

// OK, Ja and Wiederholen accept, Nein has the no role, and every other name, such as Abbrechen,
// rejects.
QMessageBox::ButtonRole rolle(const QString &name)
{
    if (name == QLatin1String("OK") || name == QLatin1String("Ja") || name == QLatin1String("Wiederholen"))
        return QMessageBox::AcceptRole;
    if (name == QLatin1String("Nein"))
        return QMessageBox::NoRole;
    return QMessageBox::RejectRole;
}

// Used after show(): the stay-on-top flag, raise and activate put the box above the program's
// other windows and give it the keyboard focus.
void nachVorne(QWidget *w)
{
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    w->raise();
    w->activateWindow();
}

} // namespace

Antwort QtDialoge::frage(const Frage &f)
{
    QMessageBox box(qtSymbol(f.symbol), titelOderProgramm(f.titel), f.zeilen.join(QLatin1Char('\n')),
                    QMessageBox::NoButton, m_eltern);
    // Plain text, so lines holding < or & are shown literally, not as rich text.
    box.setTextFormat(Qt::PlainText);
    const QStringList namen = ScriptedDialoge::knopfNamen(f.knoepfe);
    QList<QPushButton *> knoepfe;
    for (const QString &n : namen)
        knoepfe << box.addButton(n, rolle(n));
    // vorgabeIndex keeps the index inside the button list, so a valid default button is set.
    box.setDefaultButton(knoepfe.value(ScriptedDialoge::vorgabeIndex(f)));
    // Esc: Abbrechen where the box has it; a box without it closes with
    // its last button (Nein, or OK for a plain message).
    QPushButton *esc = knoepfe.last();
    for (int i = 0; i < namen.size(); ++i)
        if (namen[i] == QLatin1String("Abbrechen"))
            esc = knoepfe[i];
    box.setEscapeButton(esc);
    // Application modal: no other window of the program takes input while the box is open.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    nachVorne(&box);
    box.exec();
    // When the box is closed without a click on one of its buttons, indexOf gives -1 and the Esc
    // button's answer is returned. Example: a JaNein box closed by its window frame answers Nein.
    auto *geklickt = qobject_cast<QPushButton *>(box.clickedButton());
    const int i = int(knoepfe.indexOf(geklickt));
    return i < 0 ? antwortVonName(namen[knoepfe.indexOf(esc)]) : antwortVonName(namen[i]);
}

bool QtDialoge::eingabe(const QString &titel, const QString &text, QString &wert)
{
    QInputDialog d(m_eltern);
    d.setWindowTitle(titelOderProgramm(titel));
    d.setLabelText(text);
    // wert is the preset text; it is changed only when the box is accepted, so a cancel leaves the
    // caller's value untouched.
    d.setTextValue(wert);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Abbrechen"));
    d.show();
    nachVorne(&d);
    if (d.exec() != QDialog::Accepted)
        return false;
    wert = d.textValue();
    return true;
}

QString QtDialoge::datei(const DateiFrage &f)
{
    QFileDialog d(m_eltern, f.titel, f.ordner);
    d.setNameFilters(f.filter);
    // An out-of-range filterIndex is ignored and the dialog keeps its own first filter.
    if (f.filterIndex >= 0 && f.filterIndex < f.filter.size())
        d.selectNameFilter(f.filter.at(f.filterIndex));
    d.setAcceptMode(f.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name.
    d.setFileMode(f.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The caller asks before it replaces a file: only it knows the final
    // name (a filter may still add its extension).
    d.setOption(QFileDialog::DontConfirmOverwrite, f.speichern);
    d.setLabelText(QFileDialog::Accept, f.speichern ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    // On cancel the empty string is returned and gewaehlterFilter is left unchanged.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 when the chosen filter is not in the list.
    f.gewaehlterFilter = int(f.filter.indexOf(d.selectedNameFilter()));
    return d.selectedFiles().constFirst();
}

QString QtDialoge::ordner(const QString &titel, const QString &start)
{
    // Qt returns an empty string when the folder dialog is cancelled.
    return QFileDialog::getExistingDirectory(m_eltern, titel, start);
}

} // namespace km
