#pragma once

// Slide pages made safe to show in the builder's view: forwarding and
// links switched off, or the links of an edited page pointed at the album
// folder.

#include <QString>

namespace km {

// "Refresh" becomes "DeaktiviertRefresh" and "href=" becomes "title=".
QString DiaseiteStilllegen(QString text);

// The preview of an edited slide page ("~vorschau.htm"): "Refresh" becomes
// "DeaktiviertRefresh", and every quoted relative href and src value
// is resolved from the album folder as a "file:///" address.
QString DiaseitenVorschau(QString text, const QString &albumOrdner);

// The name of that preview in the work folder.
QString DiaseitenVorschauPfad(const QString &tempOrdner);

} // namespace km
