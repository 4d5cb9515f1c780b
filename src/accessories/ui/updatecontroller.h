#pragma once

// The update check against the maker's update page and the install offer:
// the page is fetched over https into the work folder, annotated and shown
// on the web page; the package is fetched over https, kept only when its
// SHA-256 is the one the page lists, and only shown in the file manager for
// the user to start. Nothing downloaded is run by the program.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace km {

class Rahmen;

class UpdateController : public QObject
{
    Q_OBJECT
public:
    explicit UpdateController(Rahmen &rahmen);

    // The version check: the running program's difference value; 0 when the
    // check did not take place; empty when offline or the page lists no
    // comparable entry of this program.
    std::optional<qint64> versionPruefen(bool erzwungen);
    // The install offer: 2 when the program is to keep running.
    int angebot();
    // At shutdown (automatic package download on).
    void angebotBeimBeenden() { angebot(); }
    // "Update starten" from the update page.
    void updateStarten();

    // The menu commands.
    void updateSeite();
    void herstellerSeite();
    void automatischUmschalten();
    void vonHand();

    // The https download of one address into a file; waits for its end.
    // Tests replace it.
    using Lader = std::function<bool(const QString &adresse, const QString &ziel)>;
    void setLader(Lader l) { m_lader = std::move(l); }
    void setOnline(std::function<bool()> f) { m_online = std::move(f); }

    QString seitenDatei() const;
    QString paketDatei() const;
    QString paketName() const;

private:
    bool laden(const QString &adresse, const QString &ziel);
    bool online() const;
    QString pruefsumme() const;
    void paketZeigen(const QString &paket);

    Rahmen &m_r;
    Lader m_lader;
    std::function<bool()> m_online;
};

} // namespace km
