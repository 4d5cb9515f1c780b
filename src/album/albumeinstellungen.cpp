#include "album/albumeinstellungen.h"

#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QRegularExpression>

namespace km {

AlbumEinstellungen AlbumEinstellungenLesen(const SettingsStore &store)
{
    AlbumEinstellungen e;
    e.proSeite = BilderProSeite(optionLesen(store, QStringLiteral("AlbumbilderproSeite")));
    e.rahmen = optionLesen(store, QStringLiteral("AlbumrahmenHxB"));
    e.hintergrund = optionZahl(store, QStringLiteral("Albumhintergrundfarbe"));
    return e;
}

int BilderProSeite(const QString &text)
{
    const long long n = SettingsStore::leadingNumber(text);
    return n < 1 ? kBilderProSeiteVorgabe : int(qMin<long long>(n, 1000000));
}

AlbumRahmen AlbumRahmenLesen(const QString &wert)
{
    const QString w = wert.trimmed();
    AlbumRahmen r;
    QString masse;
    if (w.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) {
        // the picture's own size: no width and height
    } else if (w.compare(QLatin1String("FxF"), Qt::CaseInsensitive) == 0) {
        r.breite = r.hoehe = QStringLiteral("F");
        masse = QStringLiteral(" width=\"100%\" height=\"100%\"");
    } else {
        static const QRegularExpression zahlen(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
        const QRegularExpressionMatch m = zahlen.match(w);
        r.breite = m.hasMatch() ? m.captured(1) : QStringLiteral("120");
        r.hoehe = m.hasMatch() ? m.captured(2) : QStringLiteral("90");
        masse = QStringLiteral(" width=") + r.breite + QStringLiteral(" height=") + r.hoehe;
    }
    r.attribute = QStringLiteral(" border=1 vspace=5 hspace=5") + masse;
    return r;
}

} // namespace km
