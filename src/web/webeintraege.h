#pragma once

// The entries the web page writes into its lists and settings: a visited
// page for "Recent_Webseiten", a remembered page for "Recent_WebMerker",
// the start page to register, a settings line to delete.

#include <QString>

#include <functional>

namespace km {

// A change of the address line on the web page: the list address V and the
// entry E (address, TAB, title) for the visited pages.
struct BesuchteSeite
{
    QString adresse;       // V ("" = nothing to store)
    QString eintrag;       // E
    QString titel;         // the page title afterwards
    bool wechselNull = false; // a local path: the foreign-change counter restarts
};
// `zeile`: the address line's text, `ort`: the view's location, `titel`:
// the current page title.
BesuchteSeite BesuchteSeiteZu(const QString &zeile, const QString &ort, const QString &titel,
                              const std::function<bool(const QString &)> &istDatei);
// Whether E becomes the new "Recent00": not the same page again, not the
// web page list itself, not the update page.
bool BesuchteSeiteSpeichern(const BesuchteSeite &b, const QString &recent00, const QString &listenDateiname);

// "Seite merken": address A, title N and the question.
struct GemerkteSeite
{
    QString adresse;
    QString titel;
    QString frage; // "Ordner-Seite merken?" or "Web-Seite merken?"
};
GemerkteSeite GemerkteSeiteZu(const QString &zeile, const QString &ort, const QString &fenstertitel,
                              const std::function<bool(const QString &)> &istDatei);

// "registrierealsstartseite": the address to register (the marker removed;
// "" = the web page list) and the text shown for it.
struct Startseite
{
    QString adresse;
    QString anzeige;
};
Startseite StartseiteZu(const QString &adresse, const QString &listenDatei);

// "zeile_loeschen": address "...@shown text@section@key@..." of our own pages.
struct Einstellungszeile
{
    QString anzeige;
    QString abschnitt;
    QString schluessel;
};
Einstellungszeile EinstellungszeileZu(const QString &adresse);
// The body of both boxes: shown text, a rule, section and key, the value.
QString EinstellungszeileText(const Einstellungszeile &z, const QString &wert);
// Deleting key "RecentNN" with NN = 1 deletes "Recent00" as well.
bool EinstellungszeileMitRecent00(const QString &schluessel);

} // namespace km
