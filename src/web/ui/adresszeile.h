#pragma once

// The address line Eingabefeld as the web page and the text page use it:
// its state lamp or site icon at the left, the repair arrow at the right,
// the key part in bold blue, the plain editor laid over it, and on the web
// page the visited pages and the foreign typing it feeds.

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;


namespace km {

class Herunterladen;
class Navigationswaechter;
class Rahmen;

class Adresszeile : public QObject
{
    Q_OBJECT
public:
    // What the web page answers the line.
    struct Webseite
    {
        std::function<bool()> fremd;                    // InternetIstFremdadresse
        std::function<QString()> ort;                   // the view's location
        std::function<void(const QString &)> navigieren;
        std::function<void()> ordnerAnsicht;            // OrdnerInWebAnsicht
    };

    Adresszeile(Rahmen &rahmen, Navigationswaechter &waechter, Webseite web);
    ~Adresszeile() override;

    // The change handling of the line (typing, Eingabefeld_setzen, the lock).
    // `getippt`: a key in the line; the half-typed text enters no list.
    void aenderung(bool getippt = false);
    // Eingabefeld_Seltext: black or red, the key part bold blue.
    void hervorheben();
    // The background: yellow after a failed repair or a caught foreign change.
    void setGelb(bool gelb);
    bool gelb() const { return m_gelb; }
    // PfeilminiB, double click: against the real location or the document.
    void reparieren();
    // WebAdresseOeffnen: the open dialog ("" = Buch).
    void WebAdresseOeffnen(const QString &pfad);

    // What the line shows at the left: a lamp name, or the site icon file.
    QString lampe() const { return m_lampe; }
    QString symbolDatei() const { return m_symbolDatei; }
    QLineEdit *editor() const { return m_editor; }
    // Site icons are fetched (tests turn it off).
    void setSymboleLaden(bool ja) { m_symboleLaden = ja; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *zeile() const;
    void enter();
    void lampeZeigen(const QString &name);
    void symbolZeigen(const QString &datei);
    void symbolLaden(const QString &adresse);
    void besuchteSeite();
    void editorAnwenden();
    void kopieren();
    bool webseite() const;

    Rahmen &m_r;
    Navigationswaechter &m_w;
    Webseite m_web;
    QAction *m_links = nullptr;      // Picture6 / Image6ico
    QAction *m_pfeil = nullptr;      // PfeilminiB
    QPointer<QLineEdit> m_editor;    // Adresszeile, the plain editor
    Herunterladen *m_laden = nullptr;
    QString m_ladeZiel;
    QString m_lampe;
    QString m_symbolDatei;
    bool m_gelb = false;
    bool m_symboleLaden = true;
};

} // namespace km
