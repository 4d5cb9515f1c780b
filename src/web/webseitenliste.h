#pragma once

// The generated page "Webseiten_Liste.html": the remembered pages and the
// visited pages with site icons, links and delete links. Every link is a
// request the navigation guard recognises (open an address, jump to a
// local path, open-list dialog of a list, register as start page).

#include "lists/listenbeschriftung.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace km {

struct WebseitenlistenOrt
{
    QString produkt;      // named in the first line
    QString cacheOrdner;  // with "/"; holds the page and its icons
    QString listenDatei;  // cacheOrdner + "Webseiten_Liste.html"
    QString tempOrdner;   // the work folder
    std::function<bool(const QString &)> dateiVorhanden; // an existing file
};

// The page text, lines joined by CR LF, with a final line break. Rows of
// "Recent_WebMerker" go into the remembered block, all others into the
// visited block. Titles and addresses are HTML-escaped.
QString WebseitenlisteHtml(const QList<AdressZeile> &zeilen, const WebseitenlistenOrt &ort);

// The page as stored: ISO-8859-1 as it declares; characters beyond it as
// numeric character references, so nothing is lost.
QByteArray WebseitenlisteBytes(const QString &html);

} // namespace km
