/*
 * Builds one command row per entry of Designs(), with ids from DesignZeile such as
 * "mnuDesignX(5)", all under mnuDesign; only design 1's row sets nach.
 */
#include "settings/ui/designbefehle.h"

#include "app/befehlsids.h"
#include "settings/designs.h"

namespace km {

QString DesignZeile(int nummer)
{
    return QStringLiteral("mnuDesignX(%1)").arg(nummer);
}

QList<Befehl> DesignBefehle()
{
    QList<Befehl> z;
    for (const Design &d : Designs()) {
        Befehl b = befehlsZeile(DesignZeile(d.nummer), d.text, ids::mnuDesign, Teil::Designs);
        if (d.nummer == 1)
            b.nach = ids::mnuDesign;
        z << b;
    }
    return z;
}

} // namespace km
