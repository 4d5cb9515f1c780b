/*
 * Keeps the RTF store file of the paragraph undo store. anfuegen queues each entry on a one-thread
 * pool. schreiben reads the file, adds the entry through eintragEinfuegen in a QTextDocument and
 * writes the whole file back. Calls that touch the file or the cut limits first wait for queued
 * writes, so they see every entry handed over. Read and write errors from the worker are collected
 * under m_mutex and fetched by fehlerAbholen.
 */
#include "documents/absatzdatei.h"

#include "base/datumformat.h"
#include "base/fehlerliste.h"
#include "platform/richtext/bilderkopie.h"
#include "platform/richtext/rtf.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace km {

namespace {

const QString kLabel = QStringLiteral("Undo_speichern");

QTextCharFormat grundFormat()
{
    const QFont s = Absatzdatei::Grundschrift();
    QTextCharFormat f;
    f.setFontFamilies({s.family()});
    f.setFontPointSize(s.pointSizeF());
    f.setFontWeight(QFont::Normal);
    f.setFontUnderline(false);
    f.setFontItalic(false);
    f.setForeground(QColor(Qt::black));
    return f;
}

} // namespace

QString Absatzdatei::Pfad(const QString &tempOrdner)
{
    QString o = tempOrdner;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o + QString::fromLatin1(kAbsatzdateiName);
}

Absatzdatei::Absatzdatei(const QString &pfad, Dateisystem &fs) : m_pfad(pfad), m_fs(fs)
{
    // A single thread runs the queued entries one after another, each one reading the file the
    // previous entry wrote.
    m_arbeiter.setMaxThreadCount(1);
}

Absatzdatei::~Absatzdatei()
{
    warten();
}

void Absatzdatei::setSchnittgrenzen(int zeichen, qint64 bytes)
{
    // Waiting first means entries already queued are written with the limits they were handed over
    // under, since schreiben reads m_zeichen and m_bytes on the worker thread.
    warten();
    m_zeichen = zeichen;
    m_bytes = bytes;
}

QFont Absatzdatei::Grundschrift()
{
    return QFont(QStringLiteral("Arial"), 10);
}

void Absatzdatei::anfuegen(const Eintrag &e)
{
    // The entry is captured by value, so the caller's copy may go away; this is captured as a
    // pointer, and the destructor's wait keeps it valid for queued tasks.
    m_arbeiter.start([this, e] { schreiben(e); });
}

void Absatzdatei::warten()
{
    m_arbeiter.waitForDone();
}

bool Absatzdatei::loeschen(DateiFehler &f)
{
    warten();
    if (!m_fs.info(m_pfad).vorhanden)
        return true;
    return m_fs.entfernen(m_pfad, f);
}

DateiInfo Absatzdatei::info()
{
    warten();
    return m_fs.info(m_pfad);
}

bool Absatzdatei::lesen(QByteArray &inhalt, DateiFehler &f)
{
    warten();
    return m_fs.lesen(m_pfad, inhalt, f);
}

QStringList Absatzdatei::fehlerAbholen()
{
    QMutexLocker l(&m_mutex);
    return std::exchange(m_fehler, {});
}

void Absatzdatei::eintragEinfuegen(QTextDocument &doc, const Eintrag &e, qint64 bytes, int zeichen, qint64 maxBytes)
{
    doc.setDefaultFont(Grundschrift());
    const QTextCharFormat grund = grundFormat();
    QTextCursor c(&doc);
    c.beginEditBlock();
    const int laenge = doc.characterCount() - 1;
    // The store is cut when the text is longer than zeichen characters, or when the file's byte
    // size is above maxBytes and more than one character remains. Example: 30002 characters with
    // zeichen 30000 replaces the first 15001 characters, the older half, with the marker line.
    if (laenge > zeichen || (bytes > maxBytes && laenge > 1)) {
        c.setPosition(0);
        c.setPosition(int(GanzzahlGerundet(laenge / 2.0)), QTextCursor::KeepAnchor);
        c.insertText(QString::fromLatin1(kSchnittMarke) + QLatin1Char('\n'), grund);
    }
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\n\n\n\n"), grund);

    QTextCharFormat kopf = grund;
    kopf.setFontWeight(QFont::Bold);
    kopf.setFontPointSize(20);
    c.insertText(e.kopf + QLatin1Char('\n'), kopf);
    c.movePosition(QTextCursor::End);

    if (e.rtf) {
        QTextDocument teil;
        teil.setDefaultFont(Grundschrift());
        RtfLeseOptionen o;
        o.fragment = true;
        RtfLesen(e.inhalt, teil, o);
        c.insertFragment(QTextDocumentFragment(&teil));
        BilderUebernehmen(teil, teil, doc);
    } else {
        c.insertText(QString::fromUtf8(e.inhalt), grund);
    }
    c.movePosition(QTextCursor::End);
    c.insertText(e.nachsatz ? QStringLiteral("\n\n\n") : QStringLiteral("\n"), grund);
    c.endEditBlock();
}

void Absatzdatei::schreiben(const Eintrag &e)
{
    DateiFehler f;
    // A missing file starts from the text "-" and a line break, and its folder is created before
    // the first write.
    QByteArray alt = "-\r\n";
    const DateiInfo info = m_fs.info(m_pfad);
    if (info.vorhanden) {
        // A store that cannot be read is left as it is rather than replaced.
        if (!m_fs.lesen(m_pfad, alt, f)) {
            QMutexLocker l(&m_mutex);
            m_fehler << Fehlerliste::meldung(f.nummer, f.beschreibung, kLabel);
            return;
        }
    } else {
        QDir().mkpath(QFileInfo(m_pfad).absolutePath());
    }
    QTextDocument doc;
    RtfLesen(alt, doc);
    eintragEinfuegen(doc, e, alt.size(), m_zeichen, m_bytes);
    // On failure the message is only queued for fehlerAbholen; the entry is not retried.
    if (!SicherSchreiben(m_fs, m_pfad, RtfSchreiben(doc), f)) {
        QMutexLocker l(&m_mutex);
        m_fehler << Fehlerliste::meldung(f.nummer, f.beschreibung, kLabel);
    }
}

} // namespace km
