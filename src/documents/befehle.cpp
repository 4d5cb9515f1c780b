#include "documents/befehle.h"

namespace km {

namespace {

Befehl zeile(const char *id, const QString &text, const char *menue, Teil teil, const char *slot,
             const char *taste = "", const char *tasteText = "", Art art = Art::Befehl)
{
    Befehl b;
    b.id = QString::fromUtf8(id);
    b.text = text;
    b.menue = QString::fromUtf8(menue);
    b.teil = teil;
    b.slot = QString::fromUtf8(slot);
    b.taste = QString::fromUtf8(taste);
    b.tasteText = QString::fromUtf8(tasteText);
    b.art = art;
    return b;
}

} // namespace

QList<Befehl> DokumentBefehle()
{
    QList<Befehl> z;
    const char *datei = "mnuDatei";
    z << zeile("mnuNeu", QStringLiteral("&Neu"), datei, Teil::Laden, "neu", "Ctrl+N", "Strg+N")
      << zeile("mnuOeffnen", QStringLiteral("Ö&ffnen..."), datei, Teil::Laden, "oeffnen", "Ctrl+O", "Strg+O")
      << zeile("mnuOeffnenZweitfenster", QStringLiteral("Öffnen im Zweitfenster..."), datei, Teil::Laden, "oeffnenImZweitfenster")
      << zeile("mnuSicherungskopie", QStringLiteral("Sicherungskopie"), datei, Teil::Sicherungskopien, "", "", "", Art::Menue);
    const QStringList kopien = {QStringLiteral("Sicherungskopie Minuten"), QStringLiteral("Sicherungskopie Stunde"),
                                QStringLiteral("Sicherungskopie Tag"),
                                QStringLiteral("Ordner...                        (umbenennen, verschieben, löschen)"),
                                QStringLiteral("letzte Eingaben, Absätze"), QStringLiteral("autom. Backup  Datei.bak"),
                                QStringLiteral("Merk-Liste...")};
    const char *griffe[] = {"sicherungskopieLaden", "sicherungskopieLaden", "sicherungskopieLaden", "sicherungsordner",
                           "absatzspeicherSeite", "backupSeite", "merkliste"};
    for (int i = 0; i < kopien.size(); ++i) {
        const QByteArray id = "mnuSicherungskopieX(" + QByteArray::number(i) + ")";
        z << zeile(id.constData(), kopien.at(i), "mnuSicherungskopie", i == 4 ? Teil::Absatzspeicher : Teil::Sicherungskopien, griffe[i]);
    }
    z << zeile("mnuSpeichern", QStringLiteral("&Speichern"), datei, Teil::Laden, "speichern", "Ctrl+S", "Strg+S")
      << zeile("mnuSpeichernUnter", QStringLiteral("Speichern &unter..."), datei, Teil::Laden, "speichernUnter")
      << zeile("mnuAuslagern", QStringLiteral("Auslagern..."), datei, Teil::Laden, "auslagern")
      << zeile("mnuVorschauExtern", QStringLiteral("Vorschau   (im externen Programm)..."), datei, Teil::Laden, "vorschauExtern");
    // Toolbar and status-bar words.
    Befehl speichern = zeile("Speichern", QStringLiteral("Speichern"), "", Teil::Laden, "speichern");
    speichern.wort = QStringLiteral("Speichern");
    Befehl neu = zeile("Neu", QStringLiteral("Neu"), "", Teil::Laden, "neu");
    neu.wort = QStringLiteral("Neu");
    Befehl oeffnen = zeile("Öffnen", QStringLiteral("Öffnen"), "", Teil::Laden, "oeffnen");
    oeffnen.wort = QStringLiteral("Öffnen");
    z << speichern << neu << oeffnen;
    return z;
}

} // namespace km
