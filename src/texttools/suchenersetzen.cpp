/*
 * Runs the search line. SucheErsetzen carries out "Suche weiter" and "Ersetze weiter" against a
 * Suchfeld, keeps the recent search and replace words in the settings, and asks the user when a
 * pass returns to a position it already showed. DokumentSuchfeld is the Suchfeld over a
 * QTextDocument and a cursor. It searches a Textspiegel: a plain-text copy kept as a child of the
 * document and patched from its contentsChange signal, so repeated searches need not copy the
 * whole text again. The free functions decide search-line toggles, button texts and dropdown
 * choices, and SuchBefehle builds the edit-menu rows and the Ctrl+F3 key.
 */
#include "texttools/suchenersetzen.h"

#include "platform/richtext/rtf.h"
#include "settings/storedlist.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace km {

namespace {

// Settings sections of the two recent lists, written through RecentHinzufuegen and read through
// Recent_einlesen.
const QString kSuche = QStringLiteral("Recent_Suche");
const QString kErsetze = QStringLiteral("Recent_Ersetze");
// Option key whose value, zero or not, records whether the replace part of the search line is
// shown.
const QString kLeiste = QStringLiteral("SucheErsetzeLeiste");

// Line and paragraph separators of the document count as "\n".
QString normalisiert(QString t)
{
    // "\r\n" is turned into one "\n" before any lone "\r", so a pair does not become two line
    // breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

QString Zeilenauszug(const QString &text, const QString &trenner, int kopf, int schwanz, int breite,
                     const QString &trennzeile)
{
    // An empty separator keeps the whole text as one line.
    const QStringList teile = trenner.isEmpty() ? QStringList{text} : text.split(trenner);
    const auto zeile = [&](int i) {
        QString t = teile.at(i);
        // Lines longer than breite are cut to breite characters and marked with "...".
        if (t.size() > breite)
            t = t.left(breite) + QStringLiteral("...");
        return QString::number(i + 1) + QStringLiteral(": ") + t;
    };
    QStringList aus;
    const int n = int(teile.size());
    if (n <= kopf + schwanz) {
        for (int i = 0; i < n; ++i)
            aus << zeile(i);
        return aus.join(QLatin1Char('\n'));
    }
    for (int i = 0; i < kopf; ++i)
        aus << zeile(i);
    aus << trennzeile;
    for (int i = n - schwanz; i < n; ++i)
        aus << zeile(i);
    return aus.join(QLatin1Char('\n'));
}

// --- Textspiegel --------------------------------------------------------------


Textspiegel::Textspiegel(QTextDocument *doc) : QObject(doc), m_doc(doc)
{
    // von finds this mirror among the document's children by this object name.
    setObjectName(QStringLiteral("km_Textspiegel"));
    // Parented to the document, the mirror lives as long as the document and receives every
    // content change.
    connect(doc, &QTextDocument::contentsChange, this, &Textspiegel::geaendert);
}

Textspiegel &Textspiegel::von(QTextDocument *doc)
{
    // Only direct children are searched, and a missing mirror is created on first use, so later
    // calls return the same object.
    auto *s = doc->findChild<Textspiegel *>(QStringLiteral("km_Textspiegel"), Qt::FindDirectChildrenOnly);
    return s ? *s : *new Textspiegel(doc);
}

void Textspiegel::geaendert(int von, int entfernt, int hinzu)
{
    // Before the first full copy nothing is tracked; the first text() call copies everything
    // anyway.
    if (!m_gebaut)
        return;
    // First change since the last patch: the dirty span is [von, von+entfernt) in the copy and
    // [von, von+hinzu) in the document.
    if (!m_schmutzig) {
        m_lo = von;
        m_hiAlt = von + entfernt;
        m_hiNeu = von + hinzu;
        m_schmutzig = true;
        return;
    }
    // Merge with the span changed before: [m_lo, m_hiNeu) of the document
    // stands for [m_lo, m_hiAlt) of the copy; behind it positions shift.
    const int endeJetzt = std::max(m_hiNeu, von + entfernt);
    m_hiAlt = endeJetzt + (m_hiAlt - m_hiNeu);
    m_hiNeu = endeJetzt + (hinzu - entfernt);
    m_lo = std::min(m_lo, von);
}

const QString &Textspiegel::text()
{
    // characterCount includes the closing paragraph separator, hence the minus one.
    const int laenge = std::max(0, m_doc->characterCount() - 1);
    if (m_gebaut && m_schmutzig) {
        // The bounds are clamped to the copy and document lengths, so a span from stale numbers
        // cannot reach past either text.
        const int lo = std::clamp(m_lo, 0, int(m_text.size()));
        const int hiAlt = std::clamp(m_hiAlt, lo, int(m_text.size()));
        const int hiNeu = std::clamp(m_hiNeu, lo, laenge);
        // Only the dirty span is copied from the document and spliced into the cached text.
        m_text.replace(lo, hiAlt - lo, DokumentTextPositionsgleich(*m_doc, lo, hiNeu));
        m_schmutzig = false;
    }
    // Whenever the copy and the document disagree in length, copy afresh.
    if (!m_gebaut || m_text.size() != laenge) {
        // The fresh copy is cut to the document length, so the two sizes match afterwards.
        m_text = DokumentTextPositionsgleich(*m_doc);
        if (m_text.size() > laenge)
            m_text.truncate(laenge);
        m_gebaut = true;
        m_schmutzig = false;
    }
    return m_text;
}

// --- DokumentSuchfeld -------------------------------------------------------

DokumentSuchfeld::DokumentSuchfeld(QTextDocument *doc) : m_doc(doc), m_cursor(doc)
{
}

DokumentSuchfeld::DokumentSuchfeld(QTextDocument *doc, const QTextCursor &cursor) : m_doc(doc), m_cursor(cursor)
{
}

int DokumentSuchfeld::selStart() const
{
    return m_cursor.selectionStart();
}

int DokumentSuchfeld::selLength() const
{
    return m_cursor.selectionEnd() - m_cursor.selectionStart();
}

QString DokumentSuchfeld::selText() const
{
    // selectedText marks paragraph and line breaks as U+2029 and U+2028; both become "\n", like
    // the normalised search text.
    QString t = m_cursor.selectedText();
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    return t;
}

int DokumentSuchfeld::textLaenge() const
{
    // Same length rule as the mirror: the closing paragraph separator is left out.
    return std::max(0, m_doc->characterCount() - 1);
}

void DokumentSuchfeld::setAuswahl(int start, int laenge)
{
    const int max = textLaenge();
    // The start is clamped to the text, a negative length counts as zero, and the end never goes
    // past the end of the text.
    start = std::clamp(start, 0, max);
    const int ende = std::clamp(start + std::max(0, laenge), start, max);
    m_cursor.setPosition(start);
    m_cursor.setPosition(ende, QTextCursor::KeepAnchor);
}

int DokumentSuchfeld::finde(const QString &text, int start, bool grossKlein) const
{
    // An empty text after normalising finds nothing.
    const QString suche = normalisiert(text);
    if (suche.isEmpty())
        return -1;
    // The index found in the mirror copy is returned as a document position, which setAuswahl then
    // selects directly.
    const QString &t = Textspiegel::von(m_doc).text();
    start = std::clamp(start, 0, int(t.size()));
    return int(t.indexOf(suche, start, grossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

void DokumentSuchfeld::ersetzeAuswahl(const QString &text)
{
    m_cursor.insertText(text);
}

int DokumentSuchfeld::zeileVon(int pos) const
{
    // A line function set from outside takes precedence over the layout.
    if (m_zeile)
        return m_zeile(pos);
    const QTextBlock b = m_doc->findBlock(pos);
    if (!b.isValid())
        return 0;
    // Visual line: the block's first line number plus the line of pos within the block's layout.
    // Without a laid-out block, only the first line number counts.
    int zeile = b.firstLineNumber();
    const QTextLayout *l = b.layout();
    if (l && l->lineCount() > 0) {
        const QTextLine tl = l->lineForTextPosition(pos - b.position());
        if (tl.isValid())
            zeile += tl.lineNumber();
    }
    return zeile;
}

// --- Suche_weiter / Ersetze_weiter ------------------------------------------------

SucheErsetzen::SucheErsetzen(SettingsStore &store, Dialoge &dialoge) : m_store(store), m_dialoge(dialoge)
{
}

QString SucheErsetzen::Titel()
{
    return QStringLiteral("Kritzmappe3 - Suche");
}

Frage SucheErsetzen::OhneAuswahlFrage(const QString &titel)
{
    Frage f;
    f.titel = titel;
    f.zeilen = {QStringLiteral("Ohne Auswahl?"), QString(), QStringLiteral("(Hinweis: In ein Textfeld klicken)"),
                QString()};
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    return f;
}

Frage SucheErsetzen::AusgangspunktFrage(const QString &suchtext)
{
    // A long text with line breaks is listed short; one long line is shown whole.
    const QString n = normalisiert(suchtext);
    const QString gezeigt = n.size() > 400 && n.contains(QLatin1Char('\n')) ? Zeilenauszug(n) : suchtext;
    Frage f;
    f.titel = Titel();
    f.zeilen = {QStringLiteral("Suche: "),
                gezeigt,
                QString(),
                QString(),
                QStringLiteral("Der Such-Durchlauf ist wieder am Ausgangspunkt."),
                QString(),
                QStringLiteral("Tipp: Suchzeichen genau eingeben (Abc <> a b C)"),
                QString(),
                QString(),
                QStringLiteral("Ja = zurück zur Cursorposition"),
                QString(),
                QStringLiteral("Nein = Zurück zum Anfang (Vorgang wiederholen)"),
                QString()};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

// An entered word goes to the top of its list (the list changes whenever
// there is a word); "" or the error-list line of a refused store step.
QString SucheErsetzen::merken(const QString &abschnitt, const QString &wert)
{
    // A successful store step converts to true and yields an empty string; otherwise the error's
    // line is handed back for the result's message.
    const Ergebnis<> r = RecentHinzufuegen(m_store, abschnitt, wert);
    return r ? QString() : r.fehler().zeile();
}

bool SucheErsetzen::gezeigt(int p) const
{
    const QString eintrag = QString::number(p);
    // cursorposvorher is a comma-separated list of the positions already shown, newest first, e.g.
    // "40,5,". p matches only a whole entry, so 4 does not match 40.
    const auto teile = QStringView(m_z.cursorposvorher).split(QLatin1Char(','));
    return std::any_of(teile.begin(), teile.end(), [&](QStringView t) { return t == eintrag; });
}

SuchErgebnis SucheErsetzen::sucheWeiter(Suchfeld *ziel, QString &suchfeld, const QString &zwischenablage)
{
    SuchErgebnis e;
    // An empty search field takes the clipboard text, and that text is what gets remembered and
    // searched for.
    if (suchfeld.isEmpty())
        suchfeld = zwischenablage;
    const QString t = suchfeld;
    const QString fehler = merken(kSuche, t);
    // Tells the caller the recent list changed whenever there is a word.
    e.listeGeaendert = !t.isEmpty();

    if (!ziel) {
        m_dialoge.frage(OhneAuswahlFrage(Titel()));
        e.art = SuchErgebnis::OhneAuswahl;
        e.fehler = fehler.isEmpty() ? QString() : fehler + QStringLiteral(", Suchen");
        return e;
    }

    int s = 0;
    int von = 0;
    // Only rich-text targets start from their selection; other targets always search from the top.
    if (ziel->richText()) {
        s = ziel->selStart();
        m_z.gemerkteLaenge = ziel->selLength();
        // From a selection (a match shown) the next match lies behind its
        // first character; from a bare caret a match right there counts.
        von = m_z.gemerkteLaenge > 0 ? s + 1 : s;
    }
    int p = ziel->finde(t, von, m_grossKlein);
    // Searching again from 0 wraps the pass around the end of the text.
    if (p < 0)
        p = ziel->finde(t, 0, m_grossKlein);   // from the top, the very first character included

    // A match already shown in this pass ends the pass. E.g. matches at 5 and 40 leave "40,5," in
    // the list, so finding 5 again counts as no match.
    if (p >= 0 && gezeigt(p))
        p = -1;
    // -1 is also stored when nothing was found, but in that case the list is cleared right after.
    m_z.cursorposvorher.prepend(QString::number(p) + QLatin1Char(','));

    if (p < 0) {
        m_z.cursorposvorher.clear();
        // The caret goes to the end while the question is open. Ja returns to the remembered caret
        // position, limited to the text end, with the remembered length. Nein goes to the top. Any
        // other answer leaves the caret at the end.
        const int ende = ziel->textLaenge();
        ziel->setAuswahl(ende, 0);
        e.art = SuchErgebnis::Ausgangspunkt;
        e.antwort = m_dialoge.frage(AusgangspunktFrage(t));
        if (e.antwort == Antwort::Ja)
            ziel->setAuswahl(std::min(m_z.cursorposmerken, ende), m_z.gemerkteLaenge);
        else if (e.antwort == Antwort::Nein)
            ziel->setAuswahl(0, 0);
    } else {
        e.art = SuchErgebnis::Treffer;
        e.position = p;
        // The selection has the length of the normalised search text, which is what finde searched
        // for.
        ziel->setAuswahl(p, int(normalisiert(t).size()));
        // A match at position 0 gets no line label.
        if (p > 0)
            e.zeilenLabel = suchleiste::zeilenLabel(ziel->zeileVon(p));
    }
    if (suchfeld != t)
        suchfeld = t;
    // A store error, if any, is reported with the suffix ", Suchen".
    if (!fehler.isEmpty())
        e.fehler = fehler + QStringLiteral(", Suchen");
    return e;
}

SuchErgebnis SucheErsetzen::ersetzeWeiter(Suchfeld *ziel, QString &suchfeld, QString &ersetzfeld,
                                          const QString &zwischenablage)
{
    if (!ziel) {
        m_dialoge.frage(OhneAuswahlFrage(QString()));
        return SuchErgebnis{};
    }
    const QString auswahl = ziel->selText();
    // With no selection, or when the selection already reads as the replacement, the press acts as
    // a search. So one press finds a match and the next press replaces it.
    if (auswahl.isEmpty() || auswahl == ersetzfeld)
        return sucheWeiter(ziel, suchfeld, zwischenablage);

    const QString r = ersetzfeld;
    ziel->ersetzeAuswahl(r);
    // After insertText the cursor sits behind the inserted text with no selection, so start plus
    // length is the end of the new text. The replacement is then selected by stepping back by its
    // length.
    const int nach = ziel->selStart() + ziel->selLength();
    ziel->setAuswahl(nach - int(r.size()), int(r.size()));

    SuchErgebnis e;
    e.art = SuchErgebnis::Treffer;
    e.ersetzt = true;
    e.position = nach - int(r.size());
    // Only the replacement word goes to its recent list; the search word is not remembered again
    // here.
    const QString fehler = merken(kErsetze, r);
    e.listeGeaendert = !r.isEmpty();
    if (ersetzfeld != r)
        ersetzfeld = r;
    if (!fehler.isEmpty())
        e.fehler = fehler + QStringLiteral(", Suchen");
    return e;
}

QStringList SucheErsetzen::suchworte() const
{
    return Recent_einlesen(m_store, kSuche);
}

QStringList SucheErsetzen::ersetzworte() const
{
    return Recent_einlesen(m_store, kErsetze);
}

// --- Search line ------------------------------------------------------------

SuchleistenSchritt SuchleisteUmschalten(bool webseiteGezeigt, bool listeSichtbar, bool adresszeileSichtbar)
{
    // A shown web page with a hidden list turns the toggle into a web search. Otherwise a hidden
    // address line is shown first, and only after that the search line itself.
    if (webseiteGezeigt && !listeSichtbar)
        return SuchleistenSchritt::WebSuche;
    if (!adresszeileSichtbar)
        return SuchleistenSchritt::AdresszeileZeigen;
    return SuchleistenSchritt::SuchleisteZeigen;
}

bool ErsetzenGezeigt(const SettingsStore &store)
{
    return optionZahl(store, kLeiste) != 0;
}

bool ErsetzenUmschalten(SettingsStore &store)
{
    // Any stored value other than 0 counts as shown, so the flip writes "0" in that case and "1"
    // otherwise; the new state is returned.
    const bool neu = optionZahl(store, kLeiste) == 0;
    optionSchreiben(store, kLeiste, neu ? QStringLiteral("1") : QStringLiteral("0"));
    return neu;
}

QString EinfuegeKnopfText(bool linkeMaustaste, const QString &markiert, const QString &zwischenablage)
{
    // The right mouse button always inserts the clipboard. The left button prefers the marked
    // text, then the clipboard, then a prompt text.
    if (!linkeMaustaste)
        return zwischenablage;
    if (!markiert.isEmpty())
        return markiert;
    if (!zwischenablage.isEmpty())
        return zwischenablage;
    return QStringLiteral("Erst markieren...");
}

DropdownWahl DropdownWahlVon(const QString &zeile)
{
    // Substring tests, with "Öffnen-Liste..." checked first, so a line holding both markers counts
    // as the open list.
    if (zeile.contains(QStringLiteral("Öffnen-Liste...")))
        return DropdownWahl::OeffnenListe;
    if (zeile.contains(QLatin1String("[Abbrechen]")))
        return DropdownWahl::Abbrechen;
    return DropdownWahl::Text;
}

namespace suchleiste {
QString sucheCaption() { return QStringLiteral(" Suche"); }
QString ersetzeCaption() { return QStringLiteral(" Ersetze"); }
QString einfuegenTipp()
{
    return QStringLiteral("Markierten Text hier einfügen  /  Textkopie einfügen mit re. Maustaste");
}
QString suchfeldTipp() { return QStringLiteral("Suchzeichen oder Text eingeben (Klein- und Großschreibung beachten)"); }
QString ersetzfeldTipp() { return QStringLiteral("Zeichen oder Text eingeben (Klein- und Großschreibung beachten)"); }
QString suchPfeilTipp() { return QStringLiteral("Liste vergangener Suchzeichen / Öffnen-Liste..."); }
QString sucheTipp() { return QStringLiteral("Suche  weiter >   / Öffnen-Liste..."); }
QString ersetzeTipp() { return QStringLiteral("Suche ab Position weiter > / Öffnen-Liste..."); }
QString sucheAusTipp() { return QStringLiteral("Suche-Ersetze  Ein/Aus  /  Ersetze Ein/Aus "); }
QString ersetzeAusTipp() { return QStringLiteral("Suche Ein/Aus  /  Ersetze Ein/Aus "); }
QString suchDropdownTipp() { return QStringLiteral("Eine Zeile auswählen für Suche"); }
QString ersetzDropdownTipp() { return QStringLiteral("Eine Zeile auswählen für Ersetze"); }
QString adresseAusTipp() { return QStringLiteral("Such-Leiste einblenden?"); }
// Line numbers are zero-based inside and shown one-based.
QString zeilenLabel(int zeile) { return QStringLiteral("in Zeile ") + QString::number(zeile + 1); }
} // namespace suchleiste

QList<Befehl> SuchBefehle()
{
    // Search rows belong to the edit menu and the Suchen part, and each carries the name of its
    // slot.
    const auto zeile = [](const char *id, const char *text, const char *slot) {
        Befehl b;
        b.id = QString::fromUtf8(id);
        b.text = QString::fromUtf8(text);
        b.menue = QStringLiteral("mnuBearbeiten");
        b.teil = Teil::Suchen;
        b.slot = QString::fromUtf8(slot);
        return b;
    };
    QList<Befehl> z;
    Befehl suchen = zeile("mnuSuchen", "&Suchen...           Ein/Aus", "SuchleisteUmschalten");
    suchen.tasteText = QStringLiteral("Strg+F3");
    suchen.wort = QStringLiteral("Suchen");
    z << suchen << zeile("mnuSuchenOeffnenListe", "    - Öffnen-Liste...", "SuchenOeffnenListe")
      << zeile("mnuErsetzen", "&Ersetzen...         Ein/Aus", "ErsetzenUmschalten")
      << zeile("mnuErsetzenOeffnenListe", "    - Öffnen-Liste...", "ErsetzenOeffnenListe");
    // Ctrl+F3 is a window key targeting mnuSuchen; the menu entry shows the same "Strg+F3" as its
    // key text.
    Befehl taste;
    taste.id = QStringLiteral("key:Ctrl+F3");
    taste.text = QStringLiteral("Strg+F3");
    taste.taste = QStringLiteral("Ctrl+F3");
    taste.tasteText = QStringLiteral("Strg+F3");
    taste.ziel = QStringLiteral("mnuSuchen");
    taste.art = Art::Taste;
    taste.teil = Teil::Suchen;
    z << taste;
    return z;
}

} // namespace km
