#!/usr/bin/env python3
"""Draws the 30 toolbar pictures of Kritzmappe3 twice: "Menu<Wort>-.svg"
(normal) and "Menu<Wort>_.svg" (under the mouse: the same lines on a warm
backdrop). 32 x 32 grid, 2 px round lines. Run it in this folder after a
change; the SVG files are what the program ships."""

import os

LINIE = "#2f4b6e"      # normal line colour
LINIE_HELL = "#1d3150" # line colour on the backdrop
AKZENT = "#d2452f"     # red accent (colour, delete, cut)
GRUEN = "#2f8f4e"      # green accent (new, paste)
BLAU = "#2f6fd0"       # blue accent (web, search)

def g(inhalt):
    return inhalt

# Each picture: SVG elements drawn with {L} for the line colour.
BILDER = {
"Neu": """
<path d="M8 4h11l6 6v18H8z" fill="#fff" stroke="{L}"/>
<path d="M19 4v6h6" stroke="{L}"/>
<path d="M16.5 14v10M11.5 19h10" stroke="%s" stroke-width="2.5"/>
""" % GRUEN,
"Speichern": """
<path d="M5 5h18l4 4v18H5z" fill="#fff" stroke="{L}"/>
<path d="M10 5v7h11V5" stroke="{L}"/>
<path d="M17 7v3" stroke="{L}"/>
<rect x="9" y="17" width="14" height="10" rx="1" fill="#e8eef6" stroke="{L}"/>
""",
"Text": """
<path d="M7 4h18v24H7z" fill="#fff" stroke="{L}"/>
<path d="M11 10h10M11 14h10M11 18h10M11 22h6" stroke="{L}"/>
""",
"Web": """
<circle cx="16" cy="16" r="11" fill="#fff" stroke="%s"/>
<ellipse cx="16" cy="16" rx="4.5" ry="11" stroke="%s"/>
<path d="M5 16h22M7 10h18M7 22h18" stroke="%s"/>
""" % (BLAU, BLAU, BLAU),
"Kopieren": """
<path d="M5 4h12v16H5z" fill="#fff" stroke="{L}"/>
<path d="M13 11h14v17H13z" fill="#fff" stroke="{L}"/>
<path d="M17 16h6M17 20h6M17 24h4" stroke="{L}"/>
""",
"Einfuegen": """
<path d="M8 6h-2v22h20V6h-2" fill="#fff" stroke="{L}"/>
<rect x="11" y="3" width="10" height="6" rx="1.5" fill="#e8eef6" stroke="{L}"/>
<path d="M11 15h10M11 19h10M11 23h6" stroke="%s"/>
""" % GRUEN,
"Standard": """
<path d="M6 25L13 7h2l7 18M8.5 19h11" stroke="{L}"/>
<path d="M23 25v-9M23 16c3 0 4 1 4 4.5S26 25 23 25" stroke="{L}"/>
<path d="M5 29h23" stroke="{L}" stroke-width="1.5"/>
""",
"Zitat": """
<path d="M9 21c-3 0-4-2-4-4.5S7 12 9.5 12c2.5 0 3.5 2 3.5 4 0 4-3 8-7 9" stroke="{L}"/>
<path d="M21 21c-3 0-4-2-4-4.5S19 12 21.5 12c2.5 0 3.5 2 3.5 4 0 4-3 8-7 9" stroke="{L}"/>
""",
"Hilfsprogramm": """
<path d="M20.5 4.5a6 6 0 0 0-6.8 8.2L5 21.4V27h5.6l8.7-8.7a6 6 0 0 0 8.2-6.8l-3.7 3.7-4.2-1-1-4.2z" fill="#fff" stroke="{L}"/>
""",
"Bildkleiner": """
<rect x="4" y="6" width="24" height="20" rx="1" fill="#fff" stroke="{L}"/>
<path d="M4 22l7-7 5 5 4-4 8 8" stroke="{L}"/>
<circle cx="21" cy="11.5" r="2" stroke="{L}"/>
<rect x="10" y="12" width="12" height="9" stroke="%s" stroke-dasharray="2 2" stroke-width="1.5"/>
<path d="M4 6l5 5M9 7.5V11H5.5" stroke="%s" stroke-width="1.5"/>
""" % (AKZENT, AKZENT),
"Album": """
<path d="M6 5h19v22H6z" fill="#fff" stroke="{L}"/>
<path d="M9 5v22" stroke="{L}"/>
<rect x="12" y="9" width="10" height="8" fill="#e8eef6" stroke="{L}"/>
<path d="M12 17l3.5-3.5 2.5 2.5 1.5-1.5 2.5 2.5" stroke="{L}" stroke-width="1.5"/>
<path d="M12 21h10M12 24h6" stroke="{L}" stroke-width="1.5"/>
""",
"Schriftformat": """
<path d="M5 26L12 6h2l7 20M7.5 19h11" stroke="{L}"/>
<path d="M22 12h6M25 12v14M23 26h4" stroke="{L}"/>
""",
"Striche": """
<path d="M8 8v6M12 8v6M20 18v6M24 18v6" stroke="{L}" stroke-width="2.5"/>
<path d="M5 28h22" stroke="{L}" stroke-width="1.5"/>
""",
"Unter": """
<path d="M10 5v11a6 6 0 0 0 12 0V5" stroke="{L}" stroke-width="2.5"/>
<path d="M7 27h18" stroke="{L}" stroke-width="2.5"/>
""",
"Farbe": """
<path d="M8 22L14.5 5h3L24 22M10.5 16h11" stroke="{L}"/>
<rect x="5" y="25" width="22" height="4" rx="1" fill="%s" stroke="none"/>
""" % AKZENT,
"Fett": """
<path d="M9 5h8a5 5 0 0 1 0 10H9zM9 15h9.5a6 6 0 0 1 0 12H9z" stroke="{L}" stroke-width="3"/>
""",
"Kursiv": """
<path d="M14 5h10M8 27h10M19 5l-6 22" stroke="{L}" stroke-width="2.5"/>
""",
"Schriftanpassen": """
<path d="M3 22L7.5 9h1L13 22M4.7 17.5h6.6" stroke="{L}"/>
<path d="M19 22l4.5-13h1L29 22M20.7 17.5h6.6" stroke="{L}"/>
<path d="M10 27h12M19 24.5l3 2.5-3 2.5" stroke="%s" stroke-width="1.5"/>
""" % BLAU,
"Links": """
<path d="M5 7h22M5 12h14M5 17h22M5 22h14M5 27h18" stroke="{L}"/>
""",
"Farbfuellung": """
<path d="M6 15L15 6l10 10-9 9z" fill="#fff" stroke="{L}"/>
<path d="M11 11l-4-4" stroke="{L}"/>
<path d="M6 15h19" stroke="{L}"/>
<path d="M26.5 20c1.5 2.5 2.5 4 2.5 5.2a2.5 2.5 0 0 1-5 0c0-1.2 1-2.7 2.5-5.2z" fill="%s" stroke="none"/>
<rect x="4" y="27.5" width="16" height="2.5" rx="1" fill="#f2c200" stroke="none"/>
""" % AKZENT,
"DoppelteAbsaetze": """
<path d="M19 5v22M23 5v22M23 5h-9a5.5 5.5 0 0 0 0 11h5" fill="none" stroke="{L}"/>
<path d="M4 21h8M4 25h8" stroke="%s" stroke-width="1.5"/>
<path d="M8 17v12" stroke="%s" stroke-width="1.5"/>
""" % (AKZENT, AKZENT),
"Suchen": """
<circle cx="13" cy="13" r="8" fill="#fff" stroke="{L}"/>
<path d="M19 19l8 8" stroke="{L}" stroke-width="3"/>
<path d="M9.5 11a4 4 0 0 1 3.5-2.5" stroke="%s" stroke-width="1.5"/>
""" % BLAU,
"Loeschen": """
<path d="M5 8h14M5 13h10M5 18h8" stroke="{L}"/>
<path d="M17 17l10 10M27 17L17 27" stroke="%s" stroke-width="2.5"/>
""" % AKZENT,
"Ausschneiden": """
<circle cx="9" cy="23" r="4" stroke="{L}"/>
<circle cx="23" cy="23" r="4" stroke="{L}"/>
<path d="M11.5 20L23 4M20.5 20L9 4" stroke="{L}"/>
<path d="M4 12h3M25 12h3" stroke="%s" stroke-width="1.5" stroke-dasharray="1.5 2"/>
""" % AKZENT,
"Rueckgaengig": """
<path d="M9 12h11a7 7 0 0 1 0 14h-8" stroke="{L}" stroke-width="2.5"/>
<path d="M13 7l-5 5 5 5" stroke="{L}" stroke-width="2.5"/>
""",
"KopierenAB": """
<path d="M3 9h5l2 2h5v9H3z" fill="#fff" stroke="{L}"/>
<path d="M17 16h5l2 2h5v9H17z" fill="#fff" stroke="{L}"/>
<path d="M9 23h5M12 20l3 3-3 3" stroke="%s" stroke-width="1.5"/>
<path d="M6 15.5h1.5M20 22.5h1.5" stroke="{L}" stroke-width="1.5"/>
""" % GRUEN,
"Punkte": """
<circle cx="7" cy="8" r="2" fill="{L}" stroke="none"/>
<circle cx="7" cy="16" r="2" fill="{L}" stroke="none"/>
<circle cx="7" cy="24" r="2" fill="{L}" stroke="none"/>
<path d="M12 8h15M12 16h15M12 24h15" stroke="{L}"/>
""",
"Linkszug": """
<path d="M5 6h22M15 12h12M15 17h12M15 22h12M5 27h22" stroke="{L}"/>
<path d="M11 17H4M7 14l-3 3 3 3" stroke="%s" stroke-width="1.5"/>
""" % BLAU,
"Rechtszug": """
<path d="M5 6h22M15 12h12M15 17h12M15 22h12M5 27h22" stroke="{L}"/>
<path d="M4 17h7M8 14l3 3-3 3" stroke="%s" stroke-width="1.5"/>
""" % BLAU,
"Menue": """
<rect x="4" y="5" width="24" height="22" rx="2" fill="#fff" stroke="{L}"/>
<path d="M8 11h10M8 16h10M8 21h10" stroke="{L}"/>
<path d="M21 14l2.5 3 2.5-3" stroke="{L}" stroke-width="1.5"/>
""",
}

KOPF = ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        '<title>{titel}</title>\n')

def svg(wort, hell):
    linie = LINIE_HELL if hell else LINIE
    teile = [KOPF.format(titel=wort)]
    if hell:
        teile.append('<rect x="0.75" y="0.75" width="30.5" height="30.5" rx="5" '
                     'fill="#ffe7a3" stroke="#d9a531" stroke-width="1.5"/>\n')
    teile.append('<g fill="none" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">')
    teile.append(BILDER[wort].replace("{L}", linie))
    teile.append('</g>\n</svg>\n')
    return "".join(teile)

WOERTER = ["Neu", "Speichern", "Text", "Web", "Kopieren", "Einfuegen", "Standard", "Zitat",
           "Hilfsprogramm", "Bildkleiner", "Album", "Schriftformat", "Striche", "Unter", "Farbe",
           "Fett", "Kursiv", "Schriftanpassen", "Links", "Farbfuellung", "DoppelteAbsaetze",
           "Suchen", "Loeschen", "Ausschneiden", "Rueckgaengig", "KopierenAB", "Punkte",
           "Linkszug", "Rechtszug", "Menue"]

if __name__ == "__main__":
    hier = os.path.dirname(os.path.abspath(__file__))
    assert sorted(WOERTER) == sorted(BILDER)
    for w in WOERTER:
        for hell, zeichen in ((False, "-"), (True, "_")):
            with open(os.path.join(hier, "Menu%s%s.svg" % (w, zeichen)), "w", encoding="utf-8") as f:
                f.write(svg(w, hell))
