/*
 * Builds the three update rows of the "?" menu, all in the Update part; the package row's caption
 * embeds the given name, e.g. "Update: abc_entpacken_.zip...".
 */
#include "accessories/updatebefehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> UpdateBefehle(const QString &paketName)
{
    const QString menue = QString::fromLatin1(ids::mnuHilfeMenue);
    Befehl seite = befehlsZeile(QString::fromLatin1(ids::mnuUpdateSeite), QStringLiteral("Update-Seite"), menue, Teil::Update);
    // Only the page row gets a nach value, the maker-page id; the other two rows keep what
    // befehlsZeile gives them.
    seite.nach = QString::fromLatin1(ids::mnuHerstellerSeite);
    Befehl autom = befehlsZeile(QString::fromLatin1(ids::mnuUpdateAutomatisch),
                                QStringLiteral("Update: autom. neue Version laden...   Ein/Aus"), menue, Teil::Update);
    Befehl paket = befehlsZeile(QString::fromLatin1(ids::mnuUpdatePaket), QStringLiteral("Update: ") + paketName + QStringLiteral("..."),
                                menue, Teil::Update);
    return {seite, autom, paket};
}

} // namespace km
