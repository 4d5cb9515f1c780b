/*
 * Downloads one https address at a time into a QSaveFile. starten checks the address and opens the
 * file; after that the reply's signals drive lesen, which appends each chunk, and ende, which
 * commits or discards the file and emits fertig once. m_fehler holds a reason set by the size
 * limit, a write failure, a refused redirect or abbrechen, and ende prefers it over the reply's
 * own error. laeuft reports whether m_antwort is set; ende clears it before emitting, so a slot on
 * fertig may start the next download.
 */
#include "platform/herunterladen.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace km {

Herunterladen::Herunterladen(QObject *parent) : QObject(parent), m_netz(new QNetworkAccessManager(this))
{
    // The manager-wide policy already refuses redirects that go from https to http.
    m_netz->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

Herunterladen::~Herunterladen()
{
    // No signal from a half-destroyed object: the unfinished file is dropped.
    if (m_antwort) {
        // Disconnecting first keeps a finished signal caused by abort from running ende, and so
        // emitting fertig, while the object is being destroyed.
        disconnect(m_antwort, nullptr, this, nullptr);
        m_antwort->abort();
        m_antwort->deleteLater();
    }
    // cancelWriting discards the temporary file, so the target stays as it was.
    if (m_datei)
        m_datei->cancelWriting();
}

Ergebnis<> Herunterladen::starten(const QUrl &adresse, const QString &ziel)
{
    if (laeuft())
        return Fehler{0, QStringLiteral("Es läuft schon ein Download.")};
    // The address is checked before the target is opened, so a refused address leaves no file
    // behind.
    if (!adresse.isValid() || adresse.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || adresse.host().isEmpty())
        return Fehler{0, QStringLiteral("Nur sichere Adressen (https://) werden geladen: ") + adresse.toDisplayString()};
    m_datei = std::make_unique<QSaveFile>(ziel);
    if (!m_datei->open(QIODevice::WriteOnly)) {
        const QString grund = m_datei->errorString();
        // The error text is copied before reset, because it belongs to the QSaveFile being
        // destroyed.
        m_datei.reset();
        return Fehler{0, QStringLiteral("Die Datei kann nicht geschrieben werden: ") + ziel + QStringLiteral(" (") + grund + QStringLiteral(")")};
    }
    QNetworkRequest anfrage(adresse);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (m_sslGesetzt)
        anfrage.setSslConfiguration(m_ssl);
    // Cleared for each download, so a reason left from the previous run is not reported again.
    m_fehler.clear();
    m_antwort = m_netz->get(anfrage);
    connect(m_antwort, &QNetworkReply::readyRead, this, &Herunterladen::lesen);
    connect(m_antwort, &QNetworkReply::downloadProgress, this, &Herunterladen::fortschritt);
    connect(m_antwort, &QNetworkReply::redirected, this, [this](const QUrl &neu) {
        // Any redirect target that is not https aborts the reply. m_fehler makes ende report this
        // reason rather than the generic cancel error.
        if (neu.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            m_fehler = QStringLiteral("Umleitung auf eine unsichere Adresse abgelehnt: ") + neu.toDisplayString();
            m_antwort->abort();
        }
    });
    connect(m_antwort, &QNetworkReply::finished, this, &Herunterladen::ende);
    return {};
}

void Herunterladen::lesen()
{
    if (!m_antwort || !m_datei)
        return;
    const QByteArray teil = m_antwort->readAll();
    // The check comes before writing, so the file never grows past kHoechstGroesse: with 500 MiB
    // written, a 20 MiB chunk aborts and is not written.
    if (m_datei->size() + teil.size() > kHoechstGroesse) {
        m_fehler = QStringLiteral("Der Download ist zu groß und wurde abgebrochen.");
        m_antwort->abort();
        return;
    }
    if (m_datei->write(teil) != teil.size()) {
        m_fehler = QStringLiteral("Schreibfehler: ") + m_datei->errorString();
        m_antwort->abort();
    }
}

void Herunterladen::ende()
{
    QNetworkReply *antwort = m_antwort;
    if (!antwort)
        return;
    // Drains bytes still buffered in the reply before the outcome is decided.
    lesen();
    const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString fehler = m_fehler;
    if (fehler.isEmpty() && antwort->error() != QNetworkReply::NoError)
        fehler = antwort->error() == QNetworkReply::OperationCanceledError ? QStringLiteral("Der Download wurde abgebrochen.")
                                                                            : antwort->errorString();
    // Status 0 means no HTTP status was set and does not count as a failure. Any other code than
    // 200, such as 404 or 206, fails the download.
    if (fehler.isEmpty() && status != 0 && status != 200)
        fehler = QStringLiteral("Der Server antwortet mit Status %1.").arg(status);
    bool ok = false;
    if (fehler.isEmpty()) {
        ok = m_datei->commit();
        if (!ok)
            fehler = QStringLiteral("Schreibfehler: ") + m_datei->errorString();
    } else {
        m_datei->cancelWriting();
    }
    // m_datei and m_antwort are cleared before fertig, so laeuft is already false in the slot.
    // deleteLater keeps the reply alive until control returns to the event loop.
    m_datei.reset();
    m_antwort = nullptr;
    antwort->deleteLater();
    emit fertig(ok, fehler);
}

bool Herunterladen::laeuft() const
{
    // The QPointer also turns null if the reply is destroyed elsewhere.
    return !m_antwort.isNull();
}

void Herunterladen::abbrechen()
{
    if (m_antwort) {
        // Overwrites any earlier reason, so ende reports this text after the abort.
        m_fehler = QStringLiteral("Der Download wurde abgebrochen.");
        m_antwort->abort();
    }
}

} // namespace km
