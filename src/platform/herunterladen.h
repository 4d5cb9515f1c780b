#pragma once

// Downloads an address into a file: https only, certificate errors never
// ignored, redirects only to https, the file written through a temporary
// file and put in place only when it is complete.

#include "base/fehler.h"

#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

namespace km {

class Herunterladen : public QObject
{
    Q_OBJECT
public:
    // Larger downloads are broken off.
    static constexpr qint64 kHoechstGroesse = 512LL * 1024 * 1024;

    explicit Herunterladen(QObject *parent = nullptr);
    ~Herunterladen() override;

    // The certificates trusted besides the system's (tests: their own
    // server's certificate).
    void setSslKonfiguration(const QSslConfiguration &k) { m_ssl = k; m_sslGesetzt = true; }

    // Starts the download; a refusal carries the German reason (then
    // `fertig` is not sent).
    Ergebnis<> starten(const QUrl &adresse, const QString &ziel);
    void abbrechen();
    bool laeuft() const;

signals:
    void fortschritt(qint64 empfangen, qint64 gesamt);
    // ok: the file is complete at its place. Otherwise `meldung` says why
    // and the target is unchanged.
    void fertig(bool ok, const QString &meldung);

private:
    void lesen();
    void ende();

    QNetworkAccessManager *m_netz;
    QPointer<QNetworkReply> m_antwort;
    std::unique_ptr<QSaveFile> m_datei;
    QSslConfiguration m_ssl;
    bool m_sslGesetzt = false;
    QString m_fehler;
};

} // namespace km
