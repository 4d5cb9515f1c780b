#pragma once

// The clicks on the five status-bar panels of the main window and the
// update indicator of panel 5 (Update_LED, renewed on every page switch):
//   1 "DATEI"     web page: the desktop's network settings; otherwise the
//                 question with the document's folder, OK shows the
//                 document in the file manager
//   2 "SPEICHERN" save
//   3 "UHR"       question, OK: the desktop's settings program
//   4 "FEHLER"    the error page on or off
//   5 "UPDATE"    the update page question, then the update check

#include <QObject>

namespace km {

class Form1;

class StatusPanels : public QObject
{
    Q_OBJECT
public:
    explicit StatusPanels(Form1 &form);

    // The click on the panel with this key (tests run it like a user).
    void klick(const QString &schluessel);
    // Update_LED: picture, text and tooltip of panel 5 from the settings.
    void updateLed();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void dateiPanel();
    void uhrPanel();
    void updatePanel();
    Form1 &m_form;
};

} // namespace km
