#pragma once

// The Internet settings window IO ("Internetoptionen - Kritzmappe3"): the
// browser start page, the web page's start and search pages, the two cache
// folders with their sizes, the restore button and the buttons below.

#include "settings/internetoptionen.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace km {

class Rahmen;

class InternetoptionenFenster : public QDialog
{
    Q_OBJECT
public:
    explicit InternetoptionenFenster(Rahmen &rahmen);

    // The fields as the window opens (each field remembers its text).
    void laden();

    QLineEdit *feld(IoZeile z) const { return m_feld[int(z)]; }
    QLabel *link(IoZeile z) const { return m_link[int(z)]; }
    QPushButton *zeilenKnopf(IoZeile z) const { return m_knopf[int(z)]; }
    QPushButton *wiederherstellenKnopf() const { return m_wieder; }

    // The row buttons and links, as a user presses them.
    void zeilenKnopfKlick(IoZeile z);
    void linkKlick(IoZeile z);
    void wiederherstellen();

    // The two cache folders of the program (the work folder, the web
    // engine's cache).
    static QString browserCacheOrdner();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void feldGeaendert(IoZeile z);
    void groesseZeigen(IoZeile z);
    void cacheLoeschen(IoZeile z);
    void oeffnen(const QString &text);
    void internetoptionen();

    Rahmen &m_r;
    QLineEdit *m_feld[5] = {};
    QLabel *m_link[5] = {};
    QPushButton *m_knopf[5] = {};
    QPushButton *m_wieder = nullptr;
};

} // namespace km
