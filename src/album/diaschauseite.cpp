/*
 * Builds the text of one slide-show page and the small pieces it is made from. DiaschauSeite
 * splits the page at the spot where the caller inserts the page-number link list, so a run can
 * join both halves around one list shared by all pages. The frame carries what all pages have in
 * common and the link set what differs per page. Titles and subtitles pass into the page as the
 * user typed them.
 */
#include "album/diaschauseite.h"

#include "base/datumformat.h"
#include "base/pfade.h"

#include <QRegularExpression>
#include <QStringList>

namespace km {

namespace {

const QString kProgramm = QString::fromLatin1(kProdukt);
const QString kZeile = QStringLiteral("\r\n");
const QString kQ = QStringLiteral("\"");

// Typed HTML of the user: its "&quot;" reads as a double quote, as in the
// template.
QString nutzerHtml(QString text)
{
    // Only this entity is turned back; any other markup passes unchanged.
    text.replace(QStringLiteral("&quot;"), kQ);
    return text;
}

} // namespace

// The Refresh header forwards after r.sekunden seconds to v.weiter. The picture is wrapped in a
// link to the same file, and r.zeit goes into a comment through DatumFormat.
DiaschauSeitenText DiaschauSeite(const DiaschauSeitenRahmen &r, const DiaschauSeitenVerweise &v)
{
    const QString i = QString::number(v.nummer);
    const QString n = QString::number(r.anzahl);
    QStringList z;
    z << QString() << QStringLiteral("<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">") << QStringLiteral("<html>")
      << QStringLiteral("<!-- Erstellt mit ") + kProgramm + QStringLiteral(" (freie Software) Software=") + kProgramm
             + QLatin1Char(' ') + DatumFormat(r.zeit, QStringLiteral("ddd dd-mm-yyyy hh:nn")) + QStringLiteral("-->")
      << QStringLiteral("<head>") << QStringLiteral("<title>Diaschau ") + i + QStringLiteral(" von ") + n + QStringLiteral(" </title>")
      << QStringLiteral("<!-- Zeichensatz -->") << QStringLiteral("<meta http-equiv=\"Language\" content=\"de\">")
      << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;CHARSET=iso-8859-1\">")
      << QStringLiteral("<!-- Verweist nach x Sekunden zur URL y -->")
      << QStringLiteral("<meta http-equiv=\"Refresh\" content=\"") + r.sekunden + QStringLiteral("; URL=") + v.weiter + kQ
             + QLatin1Char('>')
      << QStringLiteral("<!--Filter/Transition 1=Box out 3=Kreis 12=Zerbröseln 15=Wischer ----->") << r.uebergang
      << QStringLiteral("</head>") << QString() << QStringLiteral("<!-- bgcolor=Hintergrund-Farbe, text=Text-Farbe, size=Schriftgröße -->")
      << QStringLiteral("<body bgcolor=\"") + r.hintergrund + QStringLiteral("\" text=\"") + r.textfarbe + QStringLiteral("\" link=\"")
             + r.textfarbe + QStringLiteral("\" alink=\"SlateGray\" vlink=\"") + r.textfarbe + QStringLiteral("\">")
      << QStringLiteral("<font face=\"Arial\" size=\"3\">") << QString()
      << QStringLiteral("<!--Ueberschrifttext++++++++++++++++++++++++++-->") << nutzerHtml(DiaschauTitelblock(r.titel, r.hoehe))
      << QString() << QStringLiteral("<!--Ueberschrifttextende++++++++++++++++++++++-->") << QStringLiteral("<center>") << QString()
      << QStringLiteral("<!--Bild-->") << QStringLiteral("<a target=_self href=\"") + v.bild + QStringLiteral("\">")
      << QStringLiteral("<img src=\"") + v.bild
             + QStringLiteral("\" alt=\"Stopp&nbsp;&#187;&nbsp;Originalgr&ouml;&szlig;e&nbsp;zeigen&nbsp;") + v.bildText
             + QStringLiteral("&nbsp;&nbsp;[F11]Taste=Vollbildschirm_Ein/Aus\" border=0 vspace=0 hspace=0 width=\"") + r.breite
             + QStringLiteral("%\" height=\"") + r.hoehe + QStringLiteral("%\">")
      << QStringLiteral("</a>") << QString() << QStringLiteral("<!-- Rückwärts Diaschau Vorwärts -->")
      << QStringLiteral("<font face=\"Arial\" size=\"2\">")
      << QStringLiteral("<br><a href=") + kQ + v.vorher + kQ
             + QStringLiteral(" title=Rückwärts><font size=5>&#171;</font></a> Automatische Diaschau ") + i + QStringLiteral(" von ")
             + n + QStringLiteral(" <a href=") + kQ + v.naechste + kQ
             + QStringLiteral(" title=Vorwärts><font size=5>&#187;</font></a></font>")
      << QString() << QStringLiteral("<!--Abbrechen-->") << QStringLiteral("<p align=\"RIGHT\">")
      << QStringLiteral("<a target=\"_top\" href=\"") + r.ziel + QStringLiteral("\" title=\"Abbrechen\">")
      << QStringLiteral("<b>Abbrechen &nbsp; &#187;</b>") << QStringLiteral("</a>") << QStringLiteral("</p>")
      << QStringLiteral("</center>") << QString() << QStringLiteral("<!--Unterschrifttext++++++++++++++++++++++++++-->")
      << nutzerHtml(DiaschauUntertitelblock(r.untertitel)) << QString()
      << QStringLiteral("<!--Unterschrifttextende++++++++++++++++++++++-->");
    DiaschauSeitenText t;
    // vor ends with CR LF and nach starts with one, so a list inserted between them sits on its
    // own lines.
    t.vor = z.join(kZeile) + kZeile;
    QStringList f;
    // The credit line is left out when empty, as it is when the builder's field is off.
    if (!r.programmzeile.isEmpty())
        f << QStringLiteral("<br><font size=1 color=silver title=\"Erstellt mit ") + kProgramm + QStringLiteral("\">&copy; ")
                 + r.programmzeile + QStringLiteral("</font>");
    f << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    t.nach = kZeile + f.join(kZeile) + kZeile;
    return t;
}

QString DiaschauUebergang(bool weich, bool zufall)
{
    // Random comes before soft: random alone gives the reveal transition of one second, random
    // with soft a two-second blend, soft alone a one-second blend, and neither gives only a
    // comment.
    if (zufall && !weich)
        return QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=1,Transition=23)\">");
    if (zufall)
        return QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans(Duration=2,Transition=23)\">");
    if (weich)
        return QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans(Duration=1,Transition=12)\">");
    return QStringLiteral("<!-- Übergangseffekt ausgeschaltet --->");
}

QString DiaschauTitelblock(const QString &titel, const QString &hoehe)
{
    // Without a title a blank paragraph keeps some space unless the height exceeds 80: "85" gives
    // nothing, while "80" or "abc" (read as 0) give the spacer.
    if (titel.isEmpty())
        return DiaschauZahl(hoehe).toDouble() > 80.0 ? QString() : QStringLiteral("<p>&nbsp;</p>");
    return QStringLiteral("<center>") + titel + QStringLiteral("</center>");
}

QString DiaschauUntertitelblock(const QString &untertitel)
{
    // Nothing for an empty subtitle, else the subtitle followed by a line break.
    return untertitel.isEmpty() ? QString() : untertitel + QStringLiteral("<br>") + kZeile;
}

QString DiaschauProgrammzeile(int jahr)
{
    // The year comes from the run's clock, followed by the product name.
    return QString::number(jahr) + QStringLiteral(" Software: ") + kProgramm + QStringLiteral(" (freie Software)");
}

QString DiaschauZahl(const QString &text)
{
    // Takes the leading number: optional blanks and sign, digits, and a fraction only with digits
    // after the point. "12.5 Sek" gives "12.5", " +4" gives "4", "4." gives "4" and ".5" gives
    // "0.5"; "abc" or a lone "-" give "0" because the capture does not convert.
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?\\d*(?:\\.\\d+)?)"));
    const QString t = zahl.match(text).captured(1);
    bool ok = false;
    const double w = t.toDouble(&ok);
    // Up to 15 significant digits and no trailing zeros, so 4.0 becomes "4".
    return ok ? QString::number(w, 'g', 15) : QStringLiteral("0");
}

} // namespace km
