// km3 colour WERT --to name|hex|value|rgb
// Looks a colour up in the table of named web colours and prints it in the
// wanted form; a "#" code, number or RGB text that no row holds is converted.

#include "km3.h"

#include "accessories/farbtabelle.h"

namespace {

// Pairs a word accepted by --to with the output form it selects.
struct Form
{
    const char *wort;
    km::Farbform form;
};

constexpr Form kFormen[] = {
    {"name", km::Farbform::Name},
    {"hex", km::Farbform::Code},
    {"value", km::Farbform::Wert},
    {"rgb", km::Farbform::Rgb},
};

// Compares without regard to case, so "HEX" selects the code form. An unknown word gives nullopt.
std::optional<km::Farbform> formLesen(const QString &wort)
{
    for (const Form &f : kFormen)
        if (wort.compare(QLatin1String(f.wort), Qt::CaseInsensitive) == 0)
            return f.form;
    return std::nullopt;
}

// A notation that is no row of the table, converted without the table.
int umrechnen(const QString &wert, km::Farbform form)
{
    // Tries the readers in order: "#" code, then colour number, then RGB text. The first one that
    // parses wins.
    std::optional<qint64> zahl = km::CodeLesen(wert);
    if (!zahl)
        zahl = km::WertLesen(wert);
    if (!zahl)
        zahl = km::RgbLesen(wert);
    // Nothing could read the value, so the message lists the accepted notations with examples.
    if (!zahl)
        return km3::fail(QStringLiteral("Unbekannte Farbe: \"%1\" (kein Farbname, kein #-Code wie #FF0000, keine Farbzahl "
                                        "0 bis 16777215, kein RGB-Text wie RGB(255, 0, 0))")
                             .arg(wert));
    switch (form) {
    // A colour name comes only from the table, so it cannot be derived from a number.
    case km::Farbform::Name:
        return km3::fail(QStringLiteral("Kein Farbname für \"%1\" in der Farbtabelle.").arg(wert));
    case km::Farbform::Code:
        km3::out() << km::WertZuCode(*zahl) << '\n';
        break;
    case km::Farbform::Wert:
        km3::out() << *zahl << '\n';
        break;
    case km::Farbform::Rgb:
        km3::out() << km::WertZuRgb(*zahl) << '\n';
        break;
    }
    return km3::Ok;
}

// Takes exactly one value and one --to, given either as "--to FORM" or "--to=FORM". A repeated
// --to is a usage error.
int run(const QStringList &args)
{
    QString wert;
    bool habeWert = false;
    QString formWort;
    bool habeForm = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--to")) {
            if (habeForm || i + 1 >= args.size())
                return km3::usage("colour");
            formWort = args.at(++i);
            habeForm = true;
        } else if (a.startsWith(QLatin1String("--to="))) {
            if (habeForm)
                return km3::usage("colour");
            formWort = a.mid(5);
            habeForm = true;
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            return km3::usage("colour");
        } else if (!habeWert) {
            wert = a;
            habeWert = true;
        } else {
            return km3::usage("colour");
        }
    }
    if (!habeWert || !habeForm)
        return km3::usage("colour");
    const std::optional<km::Farbform> form = formLesen(formWort);
    if (!form)
        return km3::fail(QStringLiteral("Unbekannte Form für --to: \"%1\" (erlaubt: name, hex, value, rgb)").arg(formWort));

    // Values that the table holds are answered from their row. Only other values are converted by
    // umrechnen.
    if (km::FarbeSuchen(wert)) {
        km3::out() << km::FarbeNachschlagen(wert, *form) << '\n';
        return km3::Ok;
    }
    return umrechnen(wert, *form);
}

km3::Register reg({"colour", "WERT --to name|hex|value|rgb",
                   "Sucht eine Farbe (Name, #-Code, Farbzahl oder RGB-Text) in der Farbtabelle und gibt sie in der "
                   "gewünschten Form aus; Codes ohne Tabellenzeile werden umgerechnet.",
                   &run, false});

} // namespace
