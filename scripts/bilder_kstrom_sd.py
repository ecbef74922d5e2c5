#!/usr/bin/env python3
"""Draws the circuit pictures of the constant-current and the star-delta page as SVG.

Run from the repository root: python3 scripts/bilder_kstrom_sd.py
The pnp (p-channel) circuits are the npn ones mirrored top to bottom; currents, voltage
arrows and diodes keep pointing the way the current really flows.
"""
import math
import os

ZIEL = os.path.join(os.path.dirname(__file__), "..", "resources", "bilder")
STRICH = 'fill="none" stroke="#000" stroke-width="2" stroke-linejoin="miter" stroke-linecap="butt"'
SCHRIFT = 'font-family="DejaVu Sans"'

# Rough advance widths of DejaVu Sans at 13 px, enough to place a subscript after its letter.
BREITE = {"R": 9.3, "U": 9.5, "I": 3.8, "T": 8.0, "D": 10.0, "+": 10.9, "-": 4.7, "1": 8.3, "2": 8.3, "3": 8.3}


class Bild:
    def __init__(self, breite, hoehe, spiegeln=False):
        self.b, self.h, self.spiegeln = breite, hoehe, spiegeln
        self.teile = []

    def y(self, y):
        return self.h - y if self.spiegeln else y

    def linie(self, *punkte):
        d = "M" + " L".join(f"{x:g} {self.y(y):g}" for x, y in punkte)
        self.teile.append(f'<path d="{d}" {STRICH}/>')

    def punkt(self, x, y):
        self.teile.append(f'<circle cx="{x:g}" cy="{self.y(y):g}" r="3" fill="#000"/>')

    def klemme(self, x, y):
        self.teile.append(f'<circle cx="{x:g}" cy="{self.y(y):g}" r="4" fill="#fff" stroke="#000" stroke-width="2"/>')

    def text(self, x, ymitte, haupt, index="", groesse=13, anker="start"):
        """Text whose middle lies at ymitte (mirrored as a position, never as a glyph)."""
        y = self.y(ymitte) + groesse * 0.36
        if anker == "middle":
            breite = sum(BREITE.get(c, 7.5) for c in haupt) + 5.5 * len(index)
            x -= breite / 2
        self.teile.append(f'<text x="{x:g}" y="{y:g}" {SCHRIFT} font-size="{groesse}">{haupt}</text>')
        if index:
            dx = sum(BREITE.get(c, 7.5) for c in haupt) * groesse / 13
            self.teile.append(f'<text x="{x + dx:g}" y="{y + 4:g}" {SCHRIFT} font-size="9">{index}</text>')

    def widerstand_senkrecht(self, x, ym, lang=48):
        oben = self.y(ym) - lang / 2
        self.teile.append(f'<rect x="{x - 8:g}" y="{oben:g}" width="16" height="{lang:g}" {STRICH}/>')

    def pfeilspitze(self, x, y, richtung_grad, laenge=9, breite=4):
        """Filled head whose tip is at (x, y) in picture coordinates, pointing towards richtung_grad."""
        w = math.radians(richtung_grad)
        dx, dy = math.cos(w), math.sin(w)
        bx, by = x - dx * laenge, y - dy * laenge
        px, py = -dy * breite, dx * breite
        self.teile.append(
            f'<path d="M{x:g} {y:g} L{bx + px:g} {by + py:g} L{bx - px:g} {by - py:g} Z" fill="#000"/>')

    def pfeil_abwaerts(self, x, y1, y2, name, index="", links=False, spannung=False):
        """Current or voltage arrow from y1 to y2 (npn coordinates); always drawn pointing down."""
        a, b = sorted((self.y(y1), self.y(y2)))
        breite = "1.5" if spannung else "2"
        self.teile.append(f'<path d="M{x:g} {a:g} L{x:g} {b - 8:g}" fill="none" stroke="#000" stroke-width="{breite}"/>')
        self.pfeilspitze(x, b, 90)
        tx = x - 6 - (sum(BREITE.get(c, 7.5) for c in name) + 5.5 * len(index)) if links else x + 6
        ym = (a + b) / 2
        self.teile.append(f'<text x="{tx:g}" y="{ym + 4.7:g}" {SCHRIFT} font-size="13">{name}</text>')
        if index:
            dx = sum(BREITE.get(c, 7.5) for c in name)
            self.teile.append(f'<text x="{tx + dx:g}" y="{ym + 8.7:g}" {SCHRIFT} font-size="9">{index}</text>')

    def diode_abwaerts(self, x, ym, z=False):
        """Diode whose forward direction points down the picture; z: a Z-diode pointing up."""
        m = self.y(ym)
        if z:  # cathode on top: triangle points up, bent bar on top
            self.teile.append(f'<path d="M{x - 10:g} {m + 8:g} L{x + 10:g} {m + 8:g} L{x:g} {m - 8:g} Z" {STRICH}/>')
            self.teile.append(f'<path d="M{x - 14:g} {m - 12:g} L{x - 10:g} {m - 8:g} L{x + 10:g} {m - 8:g} '
                              f'L{x + 14:g} {m - 4:g}" {STRICH}/>')
        else:
            self.teile.append(f'<path d="M{x - 10:g} {m - 8:g} L{x + 10:g} {m - 8:g} L{x:g} {m + 8:g} Z" {STRICH}/>')
            self.teile.append(f'<path d="M{x - 10:g} {m + 8:g} L{x + 10:g} {m + 8:g}" {STRICH}/>')

    def transistor(self, bx, by, s, pnp):
        """Bipolar transistor: base bar at x=bx, collector and emitter at x=bx+15s, collector
        above (npn coordinates), leads ending 25 px above and below the base."""
        self.teile.append(f'<circle cx="{bx + 6 * s:g}" cy="{self.y(by):g}" r="21" {STRICH}/>')
        self.teile.append(f'<path d="M{bx:g} {self.y(by - 12):g} L{bx:g} {self.y(by + 12):g}" fill="none" '
                          f'stroke="#000" stroke-width="3"/>')
        ex = bx + 15 * s
        self.linie((bx, by - 6), (ex, by - 16), (ex, by - 25))
        self.linie((bx, by + 6), (ex, by + 16), (ex, by + 25))
        # emitter arrow: npn points away from the bar, pnp towards it
        x0, y0, x1, y1 = bx, self.y(by + 6), ex, self.y(by + 16)
        w = math.degrees(math.atan2(y1 - y0, x1 - x0))
        if pnp:
            self.pfeilspitze(x0 + (x1 - x0) * 0.25, y0 + (y1 - y0) * 0.25, w + 180)
        else:
            self.pfeilspitze(x0 + (x1 - x0) * 0.85, y0 + (y1 - y0) * 0.85, w)

    def jfet(self, kx, ky, pkanal):
        """J-FET: channel bar at x=kx, drain above and source below at x=kx+10, gate from the left."""
        self.teile.append(f'<circle cx="{kx + 2:g}" cy="{self.y(ky):g}" r="21" {STRICH}/>')
        self.teile.append(f'<path d="M{kx:g} {self.y(ky - 13):g} L{kx:g} {self.y(ky + 13):g}" fill="none" '
                          f'stroke="#000" stroke-width="3"/>')
        self.linie((kx, ky - 8), (kx + 10, ky - 8), (kx + 10, ky - 25))
        self.linie((kx, ky + 8), (kx + 10, ky + 8), (kx + 10, ky + 25))
        self.linie((kx - 40, ky + 8), (kx, ky + 8))
        gy = self.y(ky + 8)
        if pkanal:
            self.pfeilspitze(kx - 14, gy, 180)
        else:
            self.pfeilspitze(kx - 2, gy, 0)

    def svg(self):
        kopf = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.b}" height="{self.h}" '
                f'viewBox="0 0 {self.b} {self.h}">')
        return "\n".join([kopf] + ["  " + t for t in self.teile] + ["</svg>", ""])


# --- constant-current circuits -------------------------------------------------------
B, H = 296, 440
OBEN, UNTEN = 40, 400      # rails (npn coordinates)
KL = 16                    # supply terminals
XB, XT = 110, 220          # bias column, current column
YB, YE = 200, 290          # base node, emitter node


def stromquelle(art, pnp):
    g = Bild(B, H, spiegeln=pnp)
    # supply and rails
    g.klemme(KL, OBEN)
    g.klemme(KL, UNTEN)
    g.linie((KL + 4, OBEN), (XT, OBEN))
    g.linie((KL + 4, UNTEN), (XT, UNTEN))
    # The positive rail is on top in both drawings.
    g.teile.append(f'<text x="{KL - 5}" y="{OBEN - 12}" {SCHRIFT} font-size="15">+</text>')
    g.teile.append(f'<text x="{KL - 5}" y="{UNTEN + 26}" {SCHRIFT} font-size="15">\u2212</text>')
    g.pfeil_abwaerts(KL, OBEN + 14, UNTEN - 14, "U", spannung=True)

    # load and current transistor
    g.linie((XT, OBEN), (XT, 76))
    g.widerstand_senkrecht(XT, 100)
    g.text(XT + 14, 100, "R", "L")
    g.linie((XT, 124), (XT, YB - 25))
    g.pfeil_abwaerts(XT + 12, 140, 168, "I")
    if art == "jfet":
        g.jfet(XT - 10, YB, pkanal=pnp)
        g.text(XT + 26, YB, "T1")
        # gate to the rail the source resistor ends on
        g.linie((XT - 50, YB + 8), (XT - 80, YB + 8), (XT - 80, UNTEN))
        g.punkt(XT - 80, UNTEN)
    else:
        g.transistor(XT - 15, YB, 1, pnp)
        g.text(XT + 30, YB, "T1")
    g.linie((XT, YB + 25), (XT, 316))
    g.widerstand_senkrecht(XT, 340)
    g.text(XT + 14, 340, "R", "1")
    g.linie((XT, 364), (XT, UNTEN))

    if art == "trans":
        g.punkt(XT, YE)
    if art in ("trans", "jfet"):
        g.pfeil_abwaerts(262, 304, 394, "U", "BE" if art == "trans" else "GS", spannung=True)
    if art == "jfet":
        return g.svg()

    # bias branch: R2 from the rail to the base node
    g.linie((XB, OBEN), (XB, 76))
    g.punkt(XB, OBEN)
    g.widerstand_senkrecht(XB, 100)
    g.text(XB + 14, 100, "R", "2")
    g.linie((XB, 124), (XB, YB))
    g.pfeil_abwaerts(XB - 12, 140, 168, "I", "q", links=True)
    g.punkt(XB, YB)
    g.linie((XB, YB), (XT - 15, YB))
    g.punkt(XB, UNTEN)
    if art == "trans":
        g.transistor(XB + 15, YE, -1, pnp)
        g.linie((XB, YB), (XB, YE - 25))
        g.linie((XB, YE + 25), (XB, UNTEN))
        g.linie((XB + 15, YE), (XT, YE))
        g.text(XB - 46, YE, "T2")
    elif art == "dioden":
        g.linie((XB, YB), (XB, 242))
        g.diode_abwaerts(XB, 250)
        g.linie((XB, 258), (XB, 302))
        g.diode_abwaerts(XB, 310)
        g.linie((XB, 318), (XB, UNTEN))
        g.text(XB + 18, 250, "D1")
        g.text(XB + 18, 310, "D2")
        g.pfeil_abwaerts(XB - 34, YB + 12, UNTEN - 8, "U", "f", links=True, spannung=True)
    elif art == "zdiode":
        g.linie((XB, YB), (XB, 292))
        g.diode_abwaerts(XB, 300, z=True)
        g.linie((XB, 308), (XB, UNTEN))
        g.text(XB + 20, 300, "D1")
        g.pfeil_abwaerts(XB - 34, YB + 12, UNTEN - 8, "U", "Z", links=True, spannung=True)
    return g.svg()


# --- star and delta ------------------------------------------------------------------
def widerstand_schraeg(g, x1, y1, x2, y2, lang=44):
    """Resistor in the middle of the wire from (x1, y1) to (x2, y2)."""
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    w = math.degrees(math.atan2(y2 - y1, x2 - x1))
    l = math.hypot(x2 - x1, y2 - y1)
    dx, dy = (x2 - x1) / l, (y2 - y1) / l
    g.linie((x1, y1), (mx - dx * lang / 2, my - dy * lang / 2))
    g.linie((mx + dx * lang / 2, my + dy * lang / 2), (x2, y2))
    g.teile.append(f'<rect x="{-lang / 2:g}" y="-7" width="{lang:g}" height="14" {STRICH} '
                   f'transform="translate({mx:g} {my:g}) rotate({w:g})"/>')


def stern(g, mitte, klemmen, namen, nummern):
    mx, my = mitte
    for (kx, ky), (nx, ny, name), (zx, zy, nummer) in zip(klemmen, namen, nummern):
        widerstand_schraeg(g, mx, my, kx, ky)
        g.klemme(kx, ky)
        g.text(nx, ny, "R", name)
        g.text(zx, zy, nummer, groesse=12)
    g.punkt(mx, my)


def dreieck(g, klemmen, seiten, nummern):
    for (a, b, nx, ny, name) in seiten:
        (x1, y1), (x2, y2) = klemmen[a], klemmen[b]
        widerstand_schraeg(g, x1, y1, x2, y2)
        g.text(nx, ny, "R", name)
    for (kx, ky), (zx, zy, nummer) in zip(klemmen, nummern):
        g.klemme(kx, ky)
        g.text(zx, zy, nummer, groesse=12)


def stern_bild():
    g = Bild(200, 180)
    stern(g, (100, 100), [(100, 14), (24, 166), (176, 166)],
          [(110, 52, "s1"), (20, 120, "s2"), (150, 120, "s3")],
          [(110, 12, "1"), (6, 168, "2"), (184, 168, "3")])
    return g.svg()


def dreieck_bild():
    g = Bild(200, 180)
    k = [(100, 14), (24, 166), (176, 166)]
    dreieck(g, k, [(0, 2, 148, 80, "d1"), (0, 1, 22, 80, "d2"), (1, 2, 88, 146, "d3")],
            [(110, 12, "1"), (6, 168, "2"), (184, 168, "3")])
    return g.svg()


def pfeil_bild():
    g = Bild(56, 40)
    g.linie((6, 14), (42, 14))
    g.pfeilspitze(50, 14, 0)
    g.linie((14, 26), (50, 26))
    g.pfeilspitze(6, 26, 180)
    return g.svg()


def unterschrift(g, x, y, text):
    g.teile.append(f'<text x="{x:g}" y="{y:g}" {SCHRIFT} font-size="12" text-anchor="middle">{text}</text>')


def stern_andere():
    g = Bild(628, 225)
    # upside down
    stern(g, (105, 80), [(105, 176), (29, 14), (181, 14)],
          [(115, 134, "s1"), (22, 62, "s2"), (156, 62, "s3")],
          [(115, 182, "1"), (12, 12, "2"), (190, 12, "3")])
    unterschrift(g, 105, 214, "Stern, gedreht")
    # T network
    y = 60
    g.klemme(230, y); g.klemme(400, y); g.klemme(315, 176)
    widerstand_schraeg(g, 234, y, 315, y); widerstand_schraeg(g, 315, y, 396, y)
    widerstand_schraeg(g, 315, y, 315, 172)
    g.punkt(315, y)
    g.text(262, y - 20, "R", "s1"); g.text(344, y - 20, "R", "s3"); g.text(327, 118, "R", "s2")
    g.text(226, y - 18, "1", groesse=12); g.text(398, y - 18, "3", groesse=12); g.text(328, 180, "2", groesse=12)
    unterschrift(g, 315, 214, "T-Schaltung")
    # T network as a two-port
    g.klemme(458, y); g.klemme(616, y); g.klemme(458, 176); g.klemme(616, 176)
    widerstand_schraeg(g, 462, y, 537, y); widerstand_schraeg(g, 537, y, 612, y)
    widerstand_schraeg(g, 537, y, 537, 176)
    g.linie((462, 176), (612, 176))
    g.punkt(537, y); g.punkt(537, 176)
    g.text(486, y - 20, "R", "s1"); g.text(566, y - 20, "R", "s3"); g.text(549, 118, "R", "s2")
    g.text(446, y - 18, "1", groesse=12); g.text(612, y - 18, "3", groesse=12)
    g.text(446, 158, "2", groesse=12); g.text(612, 158, "2", groesse=12)
    unterschrift(g, 537, 214, "T-Vierpol")
    return g.svg()


def dreieck_andere():
    g = Bild(628, 225)
    # upside down: 1 at the bottom
    k = [(105, 180), (29, 34), (181, 34)]
    dreieck(g, k, [(0, 2, 164, 108, "d1"), (0, 1, 26, 108, "d2"), (1, 2, 92, 16, "d3")],
            [(115, 186, "1"), (12, 30, "2"), (190, 30, "3")])
    unterschrift(g, 105, 214, "Dreieck, gedreht")
    # Pi network
    y = 60
    g.klemme(226, y); g.klemme(404, y); g.klemme(315, 176)
    widerstand_schraeg(g, 230, y, 400, y)
    g.linie((226 + 4, y), (250, y)); g.linie((380, y), (400, y))
    widerstand_schraeg(g, 250, y, 250, 160); widerstand_schraeg(g, 380, y, 380, 160)
    g.linie((250, 160), (380, 160)); g.linie((315, 160), (315, 172))
    g.punkt(250, y); g.punkt(380, y); g.punkt(315, 160)
    g.text(302, y - 20, "R", "d1"); g.text(206, 110, "R", "d2"); g.text(392, 110, "R", "d3")
    g.text(222, y - 18, "1", groesse=12); g.text(400, y - 18, "3", groesse=12); g.text(328, 180, "2", groesse=12)
    unterschrift(g, 315, 214, "\u03a0-Schaltung")
    # Pi network as a two-port
    g.klemme(458, y); g.klemme(616, y); g.klemme(458, 176); g.klemme(616, 176)
    g.linie((462, y), (482, y)); g.linie((592, y), (612, y))
    widerstand_schraeg(g, 482, y, 592, y)
    widerstand_schraeg(g, 482, y, 482, 176); widerstand_schraeg(g, 592, y, 592, 176)
    g.linie((462, 176), (612, 176))
    g.punkt(482, y); g.punkt(592, y); g.punkt(482, 176); g.punkt(592, 176)
    g.text(524, y - 20, "R", "d1"); g.text(494, 118, "R", "d2"); g.text(604, 100, "R", "d3")
    g.text(446, y - 18, "1", groesse=12); g.text(612, y - 18, "3", groesse=12)
    g.text(446, 158, "2", groesse=12); g.text(612, 158, "2", groesse=12)
    unterschrift(g, 537, 214, "\u03a0-Vierpol")
    return g.svg()


def main():
    dateien = {}
    for art, name in (("trans", "2trans"), ("dioden", "2dioden"), ("jfet", "jfet"), ("zdiode", "zdiode")):
        for pnp in (False, True):
            zusatz = ("p" if pnp else "n") if art == "jfet" else ("pnp" if pnp else "npn")
            dateien[f"kstrom_{name}_{zusatz}.svg"] = stromquelle(art, pnp)
    dateien["sterndreieck_stern.svg"] = stern_bild()
    dateien["sterndreieck_dreieck.svg"] = dreieck_bild()
    dateien["sterndreieck_pfeil.svg"] = pfeil_bild()
    dateien["sterndreieck_stern_andere.svg"] = stern_andere()
    dateien["sterndreieck_dreieck_andere.svg"] = dreieck_andere()
    for name, inhalt in dateien.items():
        with open(os.path.join(ZIEL, name), "w", encoding="utf-8") as f:
            f.write(inhalt)
        print(name)


if __name__ == "__main__":
    main()
