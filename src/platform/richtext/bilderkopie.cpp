/*
 * Walks every fragment of stueck and, for each picture, copies the shown image and the raw bytes
 * from quelle into ziel under the same names. A resource that quelle lacks is skipped.
 */
#include "platform/richtext/bilderkopie.h"

#include "platform/richtext/rtfparser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace km {

void BilderUebernehmen(const QTextDocument &stueck, const QTextDocument &quelle, QTextDocument &ziel)
{
    for (QTextBlock b = stueck.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat())
                continue;
            const QString name = f.toImageFormat().name();
            // The raw bytes sit under their own resource type and under the name that rohName
            // derives from the picture's name.
            for (const auto &[art, url] : {std::pair{int(QTextDocument::ImageResource), QUrl(name)},
                                           std::pair{int(rtf::kRohRessource), QUrl(rtf::rohName(name))}}) {
                const QVariant v = quelle.resource(art, url);
                // A resource quelle does not have comes back as an invalid QVariant and is left
                // out, so ziel keeps whatever it held before.
                if (v.isValid())
                    ziel.addResource(art, url, v);
            }
        }
    }
}

} // namespace km
