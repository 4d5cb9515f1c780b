#pragma once

// The font format dialog ("Schrift-Format - Kritzmappe3", not modal): the
// selection of a text area in a preview, eight boxes that switch single
// properties of the whole preview on or off (face, size, colour, italic,
// strike-through, underline, raised, bold), the desktop's font dialog for
// face and size, and "&OK" that hands the preview back to that text area.

#include <QDialog>
#include <QFont>
#include <QList>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace km {

class RichTextBox;
class SettingsStore;

class SchriftDialog : public QDialog
{
    Q_OBJECT
public:
    SchriftDialog(SettingsStore &store, QWidget *eltern);

    void setFarbdialog(std::function<std::optional<qint64>(qint64, const QString &)> f) { m_farbdialog = std::move(f); }
    void setSchriftwahl(std::function<std::optional<QFont>(const QFont &)> f) { m_schriftwahl = std::move(f); }

    // Shows the dialog for the text area `feld` with its selection's RTF.
    void oeffnen(const QString &feld, const QString &rtf);

    RichTextBox *vorschau() const { return m_vorschau; }
    QCheckBox *kasten(int i) const { return m_kaesten.value(i); }
    QCheckBox *alleKasten() const { return m_alle; }
    QLabel *farbLabel() const { return m_farbe; }
    QString feld() const { return m_feld; }

    // The boxes from the preview's format (what activation does).
    void kaestenLesen();
    // A click on box i: the property set on the whole preview.
    void kastenGeklickt(int i);
    // The desktop font dialog: all of name/size/bold/italic (0), only the
    // name (1), only the size (2).
    void schriftWaehlen(int art);
    void farbeWaehlen(bool dialog);
    void neuEinlesen();
    void kopieren();
    void ok();

signals:
    // "&OK": the preview's RTF replaces the selection of the area `feld`.
    void uebernehmen(const QString &feld, const QString &rtf);
    void fehler(const QString &meldung);

private:
    void allesWaehlen();

    SettingsStore &m_store;
    std::function<std::optional<qint64>(qint64, const QString &)> m_farbdialog;
    std::function<std::optional<QFont>(const QFont &)> m_schriftwahl;
    RichTextBox *m_vorschau = nullptr;
    QList<QCheckBox *> m_kaesten;
    QCheckBox *m_alle = nullptr;
    QLabel *m_farbe = nullptr;
    QLabel *m_keineAuswahl = nullptr;
    QString m_feld;
    QString m_anfang;              // the RTF the preview was opened with
    QList<QVariant> m_werte;       // the boxes' tags
    bool m_CheckReaktionaustellen = false;
};

} // namespace km
