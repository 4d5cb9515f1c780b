#pragma once

// The whole command table as the window builds it: the frame's skeleton
// and the rows every existing subsystem registers, in the window's order
// (documents, paragraph undo store, lists, paste filters, insert texts, search,
// output, file manager, font formats, colour marking, accessories, helper programs, shortcuts, designs, settings
// file) - without windows or handlers.

#include "accessories/befehle.h"
#include "accessories/hilfsprogrammbefehle.h"
#include "accessories/verknuepfungbefehle.h"
#include "app/befehlstabelle.h"
#include "documents/befehle.h"
#include "filemanager/befehle.h"
#include "lists/befehle.h"
#include "output/befehle.h"
#include "settings/ui/designbefehle.h"
#include "settings/ui/einstellungsbefehle.h"
#include "texttools/befehle.h"
#include "texttools/schriftbefehle.h"
#include "texttools/suchenersetzen.h"

inline km::Befehlstabelle alleBefehle()
{
    km::Befehlstabelle t = km::Befehlstabelle::standard();
    t.registriere(km::DokumentBefehle());
    t.registriere(km::AbsatzBefehle());
    t.registriere(km::ListenBefehle());
    t.registriere(km::EinfuegefilterBefehle());
    t.registriere(km::EinfuegetexteBefehle());
    t.registriere(km::SuchBefehle());
    t.registriere(km::DruckBefehle());
    t.registriere(km::DateimanagerBefehle());
    t.registriere(km::SchriftBefehle());
    t.registriere(km::FarbBefehle());
    t.registriere(km::ZubehoerBefehle());
    t.registriere(km::HilfsprogrammBefehle());
    t.registriere(km::VerknuepfungBefehle());
    t.registriere(km::DesignBefehle());
    t.registriere(km::EinstellungsBefehle());
    return t;
}
