#pragma once

// The seam between the web view and the browser engine. The engine (Qt
// WebEngine with Chromium, its GL stack and sandbox) lives in a shared module
// of its own, "kritzmappe3-webengine", loaded when the first web view is
// shown: the program itself does not link it and starts without it. The
// module exports one C function that builds a WebEngineTeil for a view;
// both sides speak only through the two abstract classes below.

#include <QString>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

namespace km {

// What the engine reports to its view.
class WebEngineKunde
{
public:
    virtual ~WebEngineKunde() = default;
    // A navigation the page asks for (link, form, redirect, script, a
    // frame inside it): false refuses it. `hauptrahmen`: the page itself,
    // not a frame in it; `link`: the user clicked a link or sent a form.
    virtual bool navigationErlaubt(const QUrl &url, bool hauptrahmen, bool link) = 0;
    // A folder link: the view shows its own listing instead.
    virtual void ordnerGewaehlt(const QString &pfad) = 0;
    virtual void ladenBegonnen() = 0;
    virtual void ladeFortschritt(int prozent) = 0;
    virtual void adresseGeaendert(const QUrl &url) = 0;
    virtual void titelGemeldet(const QString &titel) = 0;
    virtual void linkUeberfahren(const QString &adresse) = 0;
    virtual void ladenBeendet(bool ok) = 0;
};

// One engine view.
class WebEngineTeil
{
public:
    virtual ~WebEngineTeil() = default;
    // The engine's widget, a child of the parent given at creation.
    virtual QWidget *widget() = 0;
    virtual void laden(const QUrl &url) = 0;
    virtual void htmlSetzen(const QString &html, const QUrl &basis) = 0;
    virtual void zurueck() = 0;
    virtual void vor() = 0;
    virtual void stoppen() = 0;
    virtual void aktualisieren() = 0;
    // While offline, no request leaves the computer (http, https, ftp, ws).
    virtual void setOffline(bool an) = 0;
    // JavaScript of the pages loaded from now on.
    virtual void setSkripte(bool an) = 0;
    // The root element's outer HTML, delivered later (once).
    virtual void dokumentHolen(std::function<void(const QString &)> fertig) = 0;
    virtual void allesMarkieren() = 0;
    virtual void kopieren() = 0;
    virtual QString markierterText() const = 0;
    virtual void textSuchen(const QString &wort) = 0;
    // The page complete with its files.
    virtual void speichern(const QString &ziel) = 0;
    // Prints asynchronously; the printer must live until fertig runs.
    virtual void drucken(QPrinter *drucker, std::function<void(bool)> fertig) = 0;
};

// The module's one export: a new engine view inside eltern, reporting to
// kunde, with its profile's cache in the program's cache folder under the
// given name. The caller owns the result.
using WebEngineErstellen = WebEngineTeil *(*)(QWidget *eltern, WebEngineKunde *kunde, const QString &profilname);
#define KM_WEBENGINE_EXPORT_NAME "km_webengine_erstellen"

} // namespace km
