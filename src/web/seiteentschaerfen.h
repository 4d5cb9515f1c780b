#pragma once

// A page caught with a foreign change is shown again defused: its active
// content renamed and a yellow banner above it that says why.

#include <QDateTime>
#include <QList>
#include <QString>

namespace km {

struct EntschaerfEintrag
{
    QString adresse; // a visited page (the web menu's entry tag)
    QString text;    // its caption
};

struct Entschaerfung
{
    QString produkt;
    QDateTime jetzt;
    QString schalterTipp;       // the address guard switch's tooltip
    QString adresszeileVorher;  // HTML history of the build
    QList<EntschaerfEintrag> besucht; // the first five are linked
    QString listenDatei;        // the web page list
};

// true when the page already carries the banner.
bool SeiteSchonEntschaerft(const QString &html);

// The banner followed by the page with every "script", "onmouse", "class",
// "onload", "window.", "style", "function()" and "Document.write" renamed
// (any letter case).
QString SeiteEntschaerfen(const QString &html, const Entschaerfung &e);

// Replaces every occurrence of `suche` regardless of letter case.
QString ErsetzeOhneGrossKlein(const QString &text, const QString &suche, const QString &ersatz);

} // namespace km
