#include "texttools/befehle.h"

namespace km {

namespace {
Befehl zeile(const QString &id, const QString &text, Teil teil, const char *slot, const char *taste = "",
             const char *tasteText = "", const char *wort = "")
{
    Befehl b;
    b.id = id;
    b.text = text;
    b.menue = QStringLiteral("mnuBearbeiten");
    b.teil = teil;
    b.slot = QString::fromUtf8(slot);
    b.taste = QString::fromUtf8(taste);
    b.tasteText = QString::fromUtf8(tasteText);
    b.wort = QString::fromUtf8(wort);
    return b;
}

QString x(int i)
{
    return QStringLiteral("mnuEinfuegenX(%1)").arg(i);
}
} // namespace

QList<Befehl> EinfuegeBefehle()
{
    QList<Befehl> z;
    z << zeile(x(0), QStringLiteral("Einfügen als Nur-Text   "), Teil::Einfuegefilter, "einfuegenNurText", "Ctrl+T", "Strg+T")
      // F2 itself is a window key of the table (it runs "Einfuegen" unless the list page is shown)
      << zeile(x(1), QStringLiteral("E&infügen 1"), Teil::Einfuegefilter, "einfuegenFilter1", "", "", "Einfuegen")
      << zeile(x(2), QStringLiteral("     - Einstellung: Filter1 ändern..."), Teil::Filterdialog, "filterDialog1")
      << zeile(x(3), QStringLiteral("Einfügen 2"), Teil::Einfuegefilter, "einfuegenFilter2")
      << zeile(x(4), QStringLiteral("     -Einstellung:  Filter2 ändern..."), Teil::Filterdialog, "filterDialog2")
      << zeile(x(5), QStringLiteral("Einfügen 3       ohne Bilder"), Teil::Einfuegefilter, "einfuegenFilter3")
      << zeile(x(6), QStringLiteral("Einfügen 4       ohne <HTML-Tags>"), Teil::HtmlText, "einfuegenOhneHtml");
    return z;
}

QString einfuegeTitel(const QString &beschriftung)
{
    QString c = beschriftung;
    c.remove(u'&');
    return QStringLiteral("Kritzmappe3 - ") + c.trimmed();
}

QStringList ohneAuswahlZeilen()
{
    return {QStringLiteral("Ohne Auswahl?"), QString(), QStringLiteral("Tipp: In ein Textfeld klicken.")};
}

} // namespace km
