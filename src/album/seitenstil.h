#pragma once

// The style block of the album pages and the preview pages: the link
// colours, one rule per line, wrapped in "<style type=text/css>" and a
// comment.

#include <QStringList>

namespace km {

QStringList SeitenStilblock();

} // namespace km
