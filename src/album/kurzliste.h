#pragma once

// The short list of names in the questions before writing: numbered
// "1. ", "2. " ..., the first five and the last five entries with a line
// "..." after the fifth, entries over 50 characters cut to 50 + "...".

#include <QStringList>

namespace km {

QStringList Kurzliste(const QStringList &eintraege);

} // namespace km
