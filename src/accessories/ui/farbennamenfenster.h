#pragma once

// Form2_FarbenNamen: the colour names window. A grid of 13 x 13 numbered
// cells (the 145 table colours and 24 user slots), four fields (name, "#"
// code, colour number, RGB text), a sample button and the converter. The
// logic lives in accessories/farbennamen; this window draws and forwards.

#include "accessories/farbennamen.h"
#include "accessories/farbwahl.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace km {

class SettingsStore;
class Farbgitter;

class FarbenNamen : public QDialog
{
    Q_OBJECT
public:
    // `farbdialog` is the desktop's colour dialog (right click on a user
    // slot, "Mehr...").
    FarbenNamen(SettingsStore &store, Farbdialog farbdialog, QWidget *eltern = nullptr);

    // For tests and the caller.
    Farbgitter *gitter() const { return m_gitter; }
    QLineEdit *namensfeld() const { return m_name; }
    QLineEdit *codefeld() const { return m_code; }
    QLineEdit *wertfeld() const { return m_wert; }
    QLineEdit *rgbfeld() const { return m_rgb; }
    QPushButton *musterknopf() const { return m_muster; }
    QPushButton *okKnopf() const { return m_ok; }
    QPushButton *umrechnenKnopf() const { return m_umrechnen; }
    QPushButton *mehrKnopf() const { return m_mehr; }
    QLabel *umrechnenLabel() const { return m_umrechnenLabel; }
    qint64 musterfarbe() const { return m_musterfarbe; }
    bool umrechnerAn() const { return m_umrechner; }

private:
    void zelleGewaehlt(int nummer);
    void zelleGezeigt(int nummer);
    void nutzerplatzAendern(int nummer);
    void mehr();
    void umrechnenUmschalten();
    void feldBearbeitet(QLineEdit *feld);
    void felderSetzen(const Farbfelder &f);
    Farbfelder felder() const;
    void farbeZeigen(qint64 wert, const QString &code, const QString &name);
    void musterSetzen(qint64 wert, const QString &beschriftung, const QString &tipp);
    void ok();

    SettingsStore &m_store;
    Farbdialog m_farbdialog;
    Farbgitter *m_gitter = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_wert = nullptr;
    QLineEdit *m_rgb = nullptr;
    QPushButton *m_muster = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_abbrechen = nullptr;
    QPushButton *m_umrechnen = nullptr;
    QPushButton *m_mehr = nullptr;
    QLabel *m_umrechnenLabel = nullptr;
    QWidget *m_farbrahmen = nullptr;
    qint64 m_musterfarbe = 0;
    bool m_umrechner = false;
    Farbfelder m_vorUmrechner;
};

} // namespace km
