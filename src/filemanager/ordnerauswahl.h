#pragma once

// The folder dropdown below a pane's address line (OrdnerlisteAufbauen):
// the folders of both panes' lists, the memory places and the main
// window's lists, each folder once (the memory places excepted), then the
// fixed folders, one "Öffnen-Liste..." row per section that gave rows,
// "Anderen Ordner..." and "[Abbrechen]".

#include <QList>
#include <QPair>
#include <QString>

namespace km {

class SettingsStore;

struct Ordnerzeile
{
    enum Art { Eintrag, Fest, OeffnenListe, Anderer, Abbrechen };
    Art art = Eintrag;
    QString text;      // the shown name ("1a. Bilder", "M. Fotos" ...)
    QString pfad;      // second column: the stored path; the section for OeffnenListe
    QString symbol;    // "ORDNER", "GEMERKT", "FRAGEROT", "MINUS", "PUNKTE" ...
    bool blau = false;
    bool grau = false; // the folder does not exist
};

// feste: the fixed folders with their pictures (note folder, cache,
// pictures, documents, public documents); empty paths are left out.
QList<Ordnerzeile> OrdnerlistenZeilen(const SettingsStore &store, int pane,
                                      const QList<QPair<QString, QString>> &feste);

} // namespace km
