#pragma once

// "Zwischenablage": what the clipboard holds, in three boxes at once - the
// picture (movable with the mouse), the plain text and the formatted text.

#include <QDialog>
#include <QPoint>

class QLabel;
class QPlainTextEdit;
class QScrollArea;

namespace km {

class RichTextBox;

class ZwischenablageFenster : public QDialog
{
    Q_OBJECT
public:
    explicit ZwischenablageFenster(QWidget *hauptfenster);

    // Reads the clipboard anew (on opening and the refresh button).
    void einlesen();

    QLabel *bild() const { return m_bild; }
    QLabel *bildText() const { return m_bildText; }
    QPlainTextEdit *nurText() const { return m_text; }
    RichTextBox *formatText() const { return m_rtf; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *m_rahmen = nullptr;
    QLabel *m_bild = nullptr;
    QLabel *m_bildText = nullptr;
    QPlainTextEdit *m_text = nullptr;
    RichTextBox *m_rtf = nullptr;
    QPoint m_griff;
    bool m_ziehen = false;
};

} // namespace km
