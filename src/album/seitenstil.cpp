/*
 * Returns the link style rules as separate lines for the caller to write into a page. The rules
 * sit between "<!--" and "//-->" so that a browser without style support does not show them as
 * text.
 */
#include "album/seitenstil.h"

namespace km {

QStringList SeitenStilblock()
{
    return {QStringLiteral("<style type=text/css>"),
            QStringLiteral("<!--"),
            QStringLiteral("A:link {font-family: verdana; color: limegreen; text-decoration: none;}"),
            QStringLiteral("A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}"),
            QStringLiteral("A:active {font-family: verdana;color: red; text-decoration: none;}"),
            QStringLiteral("A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}"),
            QStringLiteral("//-->"),
            QStringLiteral("</style>")};
}

} // namespace km
