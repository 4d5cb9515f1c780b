/*
 * Derives the address line's look from one snapshot of its state: the lamp icon name, red text,
 * the span of the key part and whether the visited-pages step goes on.
 */
#include "web/adresszeilenbild.h"

#include "web/adresse.h"

#include <QFileInfo>

namespace km {

Adresszeilenbild AdresszeileBild(const Adresszeilenlage &l)
{
    Adresszeilenbild b;
    // Without an injected check the real file system decides.
    const auto istDatei = l.istDatei ? l.istDatei : [](const QString &p) { return QFileInfo(p).isFile(); };
    const QString &t = l.text;
    // The first matching branch wins; an existing file off the web page is the note document
    // itself (compared case-insensitively) or a new file.
    if (!l.webseite && !t.isEmpty() && istDatei(t)) {
        b.lampe = t.compare(l.buch, Qt::CaseInsensitive) == 0 ? QStringLiteral("ICONLEDDATEI") : QStringLiteral("ICONLEDNEU");
    } else if (t.isEmpty()) {
        b.lampe = QStringLiteral("ICONLEDFRAGE");
    } else if (!l.webseite) {
        b.lampe = QStringLiteral("ICONLEDFRAGEROT");
    } else if (l.sperreAn) {
        b.lampe = QStringLiteral("ICONSCHLOSS");
    } else if (l.fremd) {
        b.lampe = QStringLiteral("ICONLEDDATEIROT");
    } else {
        b.lampe = QStringLiteral("ICONLEDFRAGE");
        b.besuchteSeite = true;
    }
    b.rot = !l.webseite && l.veraendert;
    const QString schluessel = AdressSchluesselteil(t, l.webseite);
    if (!schluessel.isEmpty()) {
        // The key part is searched from the end; if it is not found, the length stays 0.
        b.schluesselAnfang = t.lastIndexOf(schluessel);
        b.schluesselLaenge = b.schluesselAnfang < 0 ? 0 : schluessel.size();
    }
    return b;
}

} // namespace km
