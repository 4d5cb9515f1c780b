#pragma once

// The album and slide show in the main window: the command word "Album"
// (toolbar, pop-up list, "Album..." in the file menu, "Album" in the view
// menu) shows the window Form2_DiaOrdner, created on its first use (never
// at start-up). A path handed over by another window opens it on that
// folder or file.

#include "app/rahmen.h"

#include <QObject>
#include <QPointer>

namespace km {

class Form2_DiaOrdner;

class AlbumController : public QObject
{
    Q_OBJECT
public:
    explicit AlbumController(Rahmen &rahmen);
    ~AlbumController() override;

    // "Album": shows the window (and reads the last folder on its first showing).
    void zeigen();
    // Opening with a hand-over path (folder or file).
    void oeffnen(const QString &pfad);
    // The window, or null before its first use.
    Form2_DiaOrdner *fenster() const;

private:
    Form2_DiaOrdner *erzeugen();

    Rahmen &m_r;
    QPointer<Form2_DiaOrdner> m_fenster;
};

} // namespace km
