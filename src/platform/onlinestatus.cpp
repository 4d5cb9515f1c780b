/*
 * Asks Qt's network information backend for reachability, loading it only on the first call. No
 * backend, or a reachability of Online or Unknown, counts as online.
 */
#include "platform/onlinestatus.h"

#include <QNetworkInformation>

namespace km {

bool IstOnline()
{
    static const bool geladen = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation *info = geladen ? QNetworkInformation::instance() : nullptr;
    if (!info)
        return true;
    const QNetworkInformation::Reachability r = info->reachability();
    return r == QNetworkInformation::Reachability::Online || r == QNetworkInformation::Reachability::Unknown;
}

} // namespace km
