#include "documents/befehle.h"

#include "documents/sicherungskopie.h"

namespace km {

QList<Befehl> SicherungskopieBefehle()
{
    static const char *const griffe[] = {"sicherungskopieLaden", "sicherungskopieLaden", "sicherungskopieLaden",
                                         "sicherungsordner", "absatzspeicherSeite", "backupSeite", "merkliste"};
    const QStringList texte = SicherungsMenueCaptions();
    QList<Befehl> z;
    for (int i = 0; i < texte.size() && i < 7; ++i) {
        Befehl b;
        b.id = QStringLiteral("mnuSicherungskopieX(%1)").arg(i);
        b.text = texte.at(i);
        b.menue = QStringLiteral("mnuSicherungskopie");
        b.teil = i == 4 ? Teil::Absatzspeicher : Teil::Sicherungskopien;
        b.slot = QString::fromLatin1(griffe[i]);
        z << b;
    }
    return z;
}

} // namespace km
