#pragma once

// The lower button bar of the page area: the save lamp LED1, the save
// label Gespeichert1, the last-saved label Label4 and the character count
// Label5. The documents controller writes their captions (it finds them by
// name); the bar answers their clicks. Shown on the text page while
// "UntereSchalterleisteEinAus" is 1.

#include <QFrame>

class QLabel;

namespace km {

class Rahmen;

class UntereLeiste : public QFrame
{
    Q_OBJECT
public:
    explicit UntereLeiste(Rahmen &form, QWidget *parent = nullptr);

    QLabel *lampe() const { return m_led; }
    QLabel *gespeichert1() const { return m_gespeichert1; }
    QLabel *label4() const { return m_label4; }
    QLabel *label5() const { return m_label5; }
    // The lamp picture by name ("ICONLEDGRUEN", "ICONLEDROT", "ICONLEDFRAGE").
    void lampeSetzen(const QString &name);
    QString lampenName() const { return m_lampenName; }

    // The clicks (tests run them like a user).
    void lampeKlick();
    void zuletztKlick();
    void zeichenKlick();
    void speicherKlick(bool links);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Rahmen &m_form;
    QLabel *m_led = nullptr;
    QLabel *m_gespeichert1 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label5 = nullptr;
    QString m_lampenName;
};

} // namespace km
