#!/usr/bin/env python3
"""Writes the per-stage board pictures of the sequences game and their end-of-level parts.

content/sprites/sequences/stages/<stage>/<element>.svg for the eight stages, and the extra
end-of-level pieces under content/sprites/sequences/end/. Flat vector on a 100 x 100 box, soft
outlines in a dark tone of each fill (never black), big friendly eyes, grumpy (never scary)
faces on the deadly things, no text. Within a stage every element has its own silhouette, so
the board reads in greyscale too; the floor tile stays pale and calm so everything on it stands
out.

Run from the repository root: python3 tools/sequences_art/make_art.py
(--list prints the element picture names instead).
"""
import colorsys
import pathlib
import sys

OUT = pathlib.Path("content/sprites/sequences")
STAGES = ["acuapark", "laboratorio", "barcopirata", "mono", "topo", "ninja", "rana",
          "submarino"]

EYE = "#2B2B40"
CHEEK = "#FF9A9A"


# ---------------------------------------------------------------- helpers
def dark(colour, factor=0.66):
    """The outline tone of a fill: same hue, about two thirds of the brightness."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l * factor, min(1.0, s * 1.05))
    return "#%02X%02X%02X" % (round(r * 255), round(g * 255), round(b * 255))


def paint(fill, width=5, outline=None):
    return (f'fill="{fill}" stroke="{outline or dark(fill)}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"')


def line(colour, width=4):
    return (f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            'stroke-linejoin="round"')


def g(name, *parts, extra=""):
    attrs = f' id="{name}"' + (f" {extra}" if extra else "")
    return f"  <g{attrs}>" + "".join(parts) + "</g>\n"


def svg(body, view_box="0 0 100 100", size=(100, 100)):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}" '
            f'width="{size[0]}" height="{size[1]}">\n{body}</svg>\n')


def circle(cx, cy, r, style):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" {style}/>'


def ellipse(cx, cy, rx, ry, style):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {style}/>'


def rect(x, y, w, h, rx, style):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {style}/>'


def path(d, style):
    return f'<path d="{d}" {style}/>'


def eyes(cx, cy, dx, r=6.5):
    """Big dark eyes with two white catch-lights each."""
    out = ""
    for x in (cx - dx, cx + dx):
        out += circle(x, cy, r, f'fill="{EYE}"')
        out += circle(round(x + r * 0.35, 1), round(cy - r * 0.35, 1), round(r * 0.38, 1),
                      'fill="#FFFFFF"')
        out += circle(round(x - r * 0.3, 1), round(cy + r * 0.35, 1), round(r * 0.18, 1),
                      'fill="#FFFFFF"')
    return out


def happy_face(cx, cy, dx=10, r=6, mouth=8, outline="#7A4A3A"):
    return (g("eyes", eyes(cx, cy, dx, r))
            + g("cheeks", circle(cx - dx - 6, cy + 9, 4, f'fill="{CHEEK}" opacity="0.8"'),
                circle(cx + dx + 6, cy + 9, 4, f'fill="{CHEEK}" opacity="0.8"'))
            + g("mouth", path(f"M{cx - mouth} {cy + 10} Q{cx} {cy + 10 + mouth} {cx + mouth} "
                              f"{cy + 10}", line(outline, 3.5))))


def grumpy_face(cx, cy, dx=10, r=5.5, outline="#3A2A4A"):
    """Frowning brows and a pout: cross, not frightening."""
    brows = path(f"M{cx - dx - 7} {cy - 11} L{cx - dx + 5} {cy - 6} "
                 f"M{cx + dx + 7} {cy - 11} L{cx + dx - 5} {cy - 6}", line(outline, 4))
    mouth = path(f"M{cx - 7} {cy + 13} Q{cx} {cy + 7} {cx + 7} {cy + 13}", line(outline, 3.5))
    return g("eyes", eyes(cx, cy, dx, r)) + g("brows", brows) + g("mouth", mouth)


def blob(cx, cy, rx, ry, bumps=9, depth=0.12):
    """A soft wobbly closed outline (puddles, clouds of goo)."""
    import math
    pts = []
    for i in range(bumps * 2):
        a = math.pi * 2 * i / (bumps * 2)
        k = 1 + (depth if i % 2 == 0 else -depth * 0.4)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(1, len(pts) + 1, 2):
        c = pts[i % len(pts)]
        e = pts[(i + 1) % len(pts)]
        d += f"Q{c[0]:.1f} {c[1]:.1f} {e[0]:.1f} {e[1]:.1f} "
    return d + "Z"


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    import math
    d = ""
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        d += ("M" if i == 0 else "L") + f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f} "
    return d + "Z"


def star(cx, cy, outer, fill="#FFCE3A"):
    return path(star_path(cx, cy, outer, outer * 0.5), paint(fill, 5)) + path(
        f"M{cx - outer * 0.3:.1f} {cy - outer * 0.2:.1f} l{outer * 0.15:.1f} "
        f"{-outer * 0.12:.1f}", line("#FFFFFF", 3.5))


def puff(fill, accents=""):
    cloud = ""
    for cx, cy, r in ((34, 58, 20), (62, 60, 22), (48, 38, 22), (70, 38, 15), (28, 36, 13)):
        cloud += circle(cx, cy, r, f'fill="{fill}" stroke="{dark(fill, 0.8)}" stroke-width="5"')
    for cx, cy, r in ((34, 58, 20), (62, 60, 22), (48, 38, 22), (70, 38, 15), (28, 36, 13)):
        cloud += circle(cx, cy, r - 2.5, f'fill="{fill}"')
    return g("puff", cloud) + accents


def hole(rim, inner, rx=40, ry=30, cy=54):
    return g("hole", ellipse(50, cy, rx, ry, paint(rim, 5)),
             ellipse(50, cy + 4, rx - 10, ry - 9, f'fill="{inner}"'),
             ellipse(50, cy + 8, rx - 20, ry - 17, f'fill="{dark(inner, 0.6)}"'))


def water_tile(fill, wave="#FFFFFF", extra=""):
    return (g("water", rect(4, 4, 92, 92, 18, paint(fill, 5)))
            + g("waves", path("M16 36 Q26 28 36 36 T56 36 T76 36 T86 34", line(wave, 4.5)),
                path("M14 62 Q24 54 34 62 T54 62 T74 62 T86 60", line(wave, 4.5)))
            + g("bubbles", circle(76, 78, 4, line(wave, 3)), circle(24, 80, 3, line(wave, 3)))
            + extra)


def earth_mound(fill):
    return g("earth", path("M6 72 Q50 50 94 72 L94 94 L6 94 Z", paint(fill, 4)),
             circle(22, 84, 2.5, f'fill="{dark(fill)}"'), circle(78, 86, 2.5,
                                                                  f'fill="{dark(fill)}"'))


def tongue_tip(fill="#F06292"):
    return g("tongue-tip", circle(50, 50, 34, paint(fill, 6)),
             ellipse(40, 38, 10, 7, 'fill="#FFFFFF" opacity="0.55"'),
             path("M50 66 L50 78", line(dark(fill), 4)))


# ---------------------------------------------------------------- characters
def kid(skin, body_fill, hair=None, extra_back="", extra_front="", face_y=44):
    """A round-headed child: body, head, face; accessories before and after."""
    out = extra_back
    out += g("body", rect(30, 62, 40, 32, 14, paint(body_fill, 5)))
    out += g("head", circle(50, face_y, 27, paint(skin, 5)))
    if hair:
        out += g("hair", hair)
    out += happy_face(50, face_y + 2, dx=10, r=6.5)
    return out + extra_front


def character(stage):
    skin = "#FFD3B0"
    if stage == "acuapark":
        cap = path("M24 40 Q26 14 50 14 Q74 14 76 40 Q50 30 24 40 Z", paint("#3EC9C7", 5))
        goggles = (rect(30, 24, 17, 10, 5, paint("#9EE7F5", 3, "#2E8C91"))
                   + rect(53, 24, 17, 10, 5, paint("#9EE7F5", 3, "#2E8C91")))
        ring = g("swim-ring", ellipse(50, 78, 34, 12, line("#C2543C", 16)),
                 ellipse(50, 78, 34, 12, line("#FF7A6B", 10)),
                 ellipse(50, 78, 34, 12,
                         'fill="none" stroke="#FFFFFF" stroke-width="10" '
                         'stroke-dasharray="12 14"'))
        return svg(kid(skin, "#3EC9C7", cap + g("goggles", goggles), extra_front=ring))
    if stage == "laboratorio":
        hair = path("M23 40 Q22 14 50 15 Q78 14 77 40 Q70 24 60 28 Q50 20 40 28 Q30 24 23 40 Z",
                    paint("#8C5A3C", 5))
        glasses = (circle(40, 46, 10, line("#4D7FA8", 3.5)) + circle(60, 46, 10,
                                                                    line("#4D7FA8", 3.5))
                   + path("M50 46 L50 46", line("#4D7FA8", 3)))
        coat = g("coat-collar", path("M40 64 L50 80 L60 64", line("#B5C7CF", 4)))
        flask = g("flask", path("M74 60 L74 70 L66 86 Q65 92 71 92 L87 92 Q93 92 92 86 "
                                "L84 70 L84 60 Z", paint("#9ED3F5", 4)),
                  path("M69 82 L89 82 L91 88 Q91 90 87 90 L71 90 Q67 90 67 88 Z",
                       'fill="#6CCFA6"'))
        return svg(kid(skin, "#FFFFFF", hair, extra_front=coat + g("glasses", glasses) + flask))
    if stage == "barcopirata":
        bandana = (path("M23 38 Q24 15 50 15 Q76 15 77 38 Z", paint("#E25D4E", 5))
                   + circle(40, 26, 3, 'fill="#FFF1D0"') + circle(58, 24, 3, 'fill="#FFF1D0"')
                   + path("M76 30 L88 24 M76 32 L87 38", line("#A83E33", 5)))
        cannon = g("cannon", rect(66, 74, 28, 13, 6, paint("#6B7A8A", 4)),
                   circle(72, 90, 6, paint("#B9773E", 4)), circle(94, 80, 4, 'fill="#3C4550"'))
        shirt = g("stripes", path("M32 72 L68 72 M32 82 L68 82", line("#4F9ED9", 5)))
        return svg(kid(skin, "#FFF1D0", bandana, extra_front=shirt + cannon))
    if stage == "mono":
        fur = "#A8693A"
        ears = g("ears", circle(20, 42, 10, paint(fur, 5)), circle(80, 42, 10, paint(fur, 5)),
                 circle(20, 42, 5, 'fill="#F2C79A"'), circle(80, 42, 5, 'fill="#F2C79A"'))
        tail = g("tail", path("M66 86 Q92 88 88 66 Q86 56 78 60", line(dark(fur), 9)),
                 path("M66 86 Q92 88 88 66 Q86 56 78 60", line(fur, 5)))
        face = g("face-patch", ellipse(50, 52, 19, 16, 'fill="#F2C79A"'))
        banana = g("banana", path("M18 70 Q22 90 42 88 Q28 84 26 68 Z", paint("#FFE05A", 4)))
        body = (tail + g("body", rect(30, 62, 40, 32, 14, paint(fur, 5))) + ears
                + g("head", circle(50, 44, 27, paint(fur, 5))) + face
                + happy_face(50, 46, dx=9, r=6) + banana)
        return svg(body)
    if stage == "topo":
        mole = "#8C7B70"
        helmet = g("helmet", path("M24 36 Q26 12 50 12 Q74 12 76 36 Z", paint("#FFCB3D", 5)),
                   circle(50, 20, 6, paint("#FFF4C8", 3)))
        claws = g("claws", ellipse(24, 80, 9, 7, paint("#F2B8A8", 4)),
                  ellipse(76, 80, 9, 7, paint("#F2B8A8", 4)))
        nose = g("nose", ellipse(50, 56, 6, 4.5, paint("#FF8FA3", 3)))
        body = (g("body", ellipse(50, 76, 24, 18, paint(mole, 5)))
                + g("head", circle(50, 46, 27, paint(mole, 5))) + helmet
                + g("eyes", eyes(50, 44, 10, 5.5)) + nose
                + g("mouth", path("M44 63 Q50 68 56 63", line("#4A3E38", 3.5))) + claws)
        return svg(body)
    if stage == "ninja":
        hood = "#3E4C8A"
        tails = g("headband-tails", path("M74 30 L92 22 M74 34 L90 42", line("#D9668F", 6)))
        body = (tails + g("body", rect(30, 62, 40, 32, 14, paint(hood, 5)))
                + g("belt", path("M31 78 L69 78", line("#FF9EC2", 5)))
                + g("hood", circle(50, 44, 27, paint(hood, 5)))
                + g("face-opening", rect(28, 36, 44, 20, 10, paint(skin, 3)))
                + g("headband", path("M25 30 Q50 22 75 30", line("#FF9EC2", 6)))
                + g("eyes", eyes(50, 46, 10, 6)))
        return svg(body)
    if stage == "rana":
        frog = "#6CCB5F"
        body = (g("legs", ellipse(24, 84, 14, 8, paint(frog, 5)),
                  ellipse(76, 84, 14, 8, paint(frog, 5)))
                + g("body", ellipse(50, 62, 36, 28, paint(frog, 5)))
                + g("belly", ellipse(50, 72, 20, 14, 'fill="#D8F2B8"'))
                + g("eye-bumps", circle(33, 34, 14, paint(frog, 5)),
                    circle(67, 34, 14, paint(frog, 5)))
                + g("eyes", eyes(50, 34, 17, 7.5))
                + g("cheeks", circle(26, 58, 5, f'fill="{CHEEK}"'),
                    circle(74, 58, 5, f'fill="{CHEEK}"'))
                + g("mouth", path("M32 54 Q50 70 68 54", line("#3F7F38", 4))))
        return svg(body)
    if stage == "submarino":
        sub = "#FFCF3F"
        body = (g("propeller", path("M8 52 L16 40 L16 64 Z", paint("#FF7F6E", 4)))
                + g("periscope", path("M58 32 L58 14 L70 14", line(dark(sub), 9)),
                    path("M58 32 L58 14 L70 14", line(sub, 5)))
                + g("tower", rect(42, 26, 28, 16, 6, paint(sub, 5)))
                + g("hull", ellipse(52, 58, 40, 24, paint(sub, 5)))
                + g("porthole", circle(32, 58, 7, paint("#EAF6FF", 4, "#A8841A")))
                + g("eyes", eyes(64, 54, 9, 6.5))
                + g("mouth", path("M58 68 Q64 73 70 68", line("#A8841A", 3.5)))
                + g("bubbles", circle(92, 32, 4, line("#EAF6FF", 3)),
                    circle(86, 20, 3, line("#EAF6FF", 3))))
        return svg(body)
    raise ValueError(stage)


# ---------------------------------------------------------------- floor tiles
FLOOR = {
    "acuapark": ("#DDF5F2", "M50 8 L50 92 M8 50 L92 50"),
    "laboratorio": ("#EEF8F3", "M20 20 L80 20 L80 80 L20 80 Z"),
    "barcopirata": ("#EBC79B", "M8 36 L92 36 M8 64 L92 64"),
    "mono": ("#D6EEBB", "M24 30 l3 -7 l3 7 M66 72 l3 -7 l3 7"),
    "topo": ("#ECD9BE", "M26 28 l0.1 0 M72 40 l0.1 0 M40 74 l0.1 0"),
    "ninja": ("#EEE6C4", "M8 22 L92 22 M8 78 L92 78"),
    "rana": None,
    "submarino": ("#F3E6C0", "M18 40 Q30 34 42 40 M56 66 Q68 60 80 66"),
}


def floor(stage):
    if stage == "rana":
        pad = "#A6DC8E"
        return svg(g("lily-pad", path("M50 50 L62 6 A45 45 0 1 1 38 6 Z", paint(pad, 3.5)),
                     path("M50 50 L26 28 M50 50 L76 30 M50 50 L50 88", line(dark(pad, 0.85), 3))))
    fill, detail = FLOOR[stage]
    return svg(g("tile", rect(3, 3, 94, 94, 14, paint(fill, 3, dark(fill, 0.88))))
               + g("tile-detail", path(detail, line(dark(fill, 0.9), 3))))


# ---------------------------------------------------------------- goals
def flag(pole_fill, flag_fill, base):
    return (g("base", base)
            + g("pole", rect(27, 10, 7, 80, 3, paint(pole_fill, 3)))
            + g("flag", path("M34 12 Q58 16 82 28 Q58 40 34 46 Z", paint(flag_fill, 4)),
                star(54, 29, 7, "#FFFFFF")))


def goal(stage):
    if stage == "acuapark":
        return svg(g("pool", rect(10, 56, 80, 36, 14, paint("#3EC9C7", 4)),
                     path("M20 72 Q30 66 40 72 T60 72 T80 72", line("#BFF0EC", 4)))
                   + g("ladder", path("M32 78 L32 22 Q32 10 44 12 M68 78 L68 22 Q68 10 80 12",
                                      line("#7D8FA0", 9)),
                       path("M32 78 L32 22 Q32 10 44 12 M68 78 L68 22 Q68 10 80 12",
                            line("#E8F0F6", 5)),
                       path("M32 34 L68 34 M32 50 L68 50", line("#7D8FA0", 6)))
                   + g("flag", path("M80 12 L80 4", line("#7D8FA0", 3)),
                       path("M80 4 L94 8 L80 13 Z", paint("#FF7A6B", 3))))
    if stage == "laboratorio":
        return svg(g("door", path("M22 92 L22 30 Q22 8 50 8 Q78 8 78 30 L78 92 Z",
                                  paint("#9ED3F5", 5)),
                     path("M32 92 L32 34 Q32 18 50 18 Q68 18 68 34 L68 92", line("#FFFFFF", 4)))
                   + g("green-light", circle(50, 36, 9, paint("#6CCFA6", 4)))
                   + g("knob", circle(60, 64, 4, 'fill="#4D7FA8"')))
    if stage == "barcopirata":
        return svg(g("chest", rect(14, 44, 72, 46, 10, paint("#B9773E", 5)),
                     path("M14 44 Q14 20 50 20 Q86 20 86 44 Z", paint("#D08C4E", 5)),
                     path("M14 58 L86 58", line("#7A4D26", 4)))
                   + g("lock", rect(43, 50, 14, 16, 4, paint("#FFCE3A", 4)))
                   + g("shine", star(78, 16, 8, "#FFF1D0")))
    if stage == "mono":
        return svg(flag("#B58A4A", "#FFE05A",
                        ellipse(30, 90, 22, 6, paint("#5DBB5A", 3))))
    if stage == "topo":
        return svg(g("mound", path("M6 92 Q14 30 50 28 Q86 30 94 92 Z", paint("#B98A5E", 5)))
                   + g("door", path("M36 92 L36 62 Q36 48 50 48 Q64 48 64 62 L64 92 Z",
                                    paint("#7A4D2E", 4)))
                   + g("lamp", circle(50, 38, 6, paint("#FFCB3D", 3)))
                   + g("knob", circle(58, 74, 3, 'fill="#FFCB3D"')))
    if stage == "ninja":
        red = "#E2566A"
        return svg(g("gate", path("M8 20 Q50 10 92 20", line(dark(red), 11)),
                     path("M8 20 Q50 10 92 20", line(red, 6)),
                     path("M24 22 L24 92 M76 22 L76 92", line(dark(red), 11)),
                     path("M24 22 L24 92 M76 22 L76 92", line(red, 6)),
                     path("M18 38 L82 38", line(dark(red), 8)))
                   + g("blossom", circle(50, 64, 10, paint("#FF9EC2", 4)),
                       circle(50, 64, 3.5, 'fill="#FFF4C8"')))
    if stage == "rana":
        return svg(g("lotus", path("M50 26 Q64 44 50 70 Q36 44 50 26 Z", paint("#FFB3CF", 4)),
                     path("M26 40 Q44 48 50 70 Q28 64 26 40 Z", paint("#FF9EC2", 4)),
                     path("M74 40 Q56 48 50 70 Q72 64 74 40 Z", paint("#FF9EC2", 4)))
                   + g("pad", ellipse(50, 78, 40, 13, paint("#4FB35A", 4)))
                   + g("centre", circle(50, 58, 5, 'fill="#FFE05A"')))
    if stage == "submarino":
        return svg(g("buoy", path("M26 90 L34 46 L66 46 L74 90 Z", paint("#FF7F6E", 5)),
                     path("M30 68 L70 68", line("#FFFFFF", 8)))
                   + g("pole", path("M50 46 L50 12", line("#1F3F7A", 4)))
                   + g("flag", path("M50 12 L76 20 L50 28 Z", paint("#FFCF3F", 4)))
                   + g("lamp", circle(50, 40, 5, paint("#FFF4C8", 3))))
    raise ValueError(stage)


# ---------------------------------------------------------------- obstacles
def obstacle(stage):
    if stage == "acuapark":  # an inflatable duck float
        duck = "#FFD84A"
        return svg(g("float-body", path("M12 62 Q12 90 50 90 Q88 90 88 62 Q70 70 50 66 "
                                        "Q30 62 12 62 Z", paint(duck, 5)))
                   + g("neck-head", path("M62 66 Q58 40 66 28 Q76 16 86 26", line(dark(duck), 16)),
                       path("M62 66 Q58 40 66 28 Q76 16 86 26", line(duck, 10)),
                       circle(74, 26, 13, paint(duck, 5)))
                   + g("beak", path("M86 26 L96 30 L86 34 Z", paint("#FF9A3C", 3)))
                   + g("eye", circle(76, 22, 3.5, f'fill="{EYE}"'))
                   + g("stripe", path("M24 76 Q50 84 76 76", line("#FFFFFF", 5))))
    if stage == "laboratorio":  # a machine with dials and a gear
        box = "#A9BCC8"
        return svg(g("machine", rect(12, 24, 76, 66, 10, paint(box, 5)))
                   + g("screen", rect(22, 34, 30, 22, 5, paint("#6CCFA6", 4)),
                       path("M26 46 L32 40 L38 50 L44 42 L48 46", line("#2E7D5B", 3)))
                   + g("dials", circle(70, 44, 9, paint("#FFCE3A", 4)),
                       path("M70 44 L75 39", line("#8A6A10", 3)))
                   + g("buttons", circle(30, 74, 5, paint("#FF7F6E", 3)),
                       circle(46, 74, 5, paint("#5B94DF", 3)),
                       rect(60, 68, 20, 12, 4, paint("#E8F0F6", 3)))
                   + g("chimney", rect(56, 8, 14, 18, 4, paint(box, 4))))
    if stage == "barcopirata":  # a barrel
        wood = "#B9773E"
        return svg(g("barrel", path("M22 14 Q12 50 22 88 L78 88 Q88 50 78 14 Z", paint(wood, 5)))
                   + g("hoops", path("M18 32 L82 32 M18 70 L82 70", line("#6B7A8A", 6)))
                   + g("staves", path("M40 16 Q36 50 40 86 M60 16 Q64 50 60 86",
                                      line(dark(wood, 0.8), 3))))
    if stage == "mono":  # a tree stump
        bark = "#9A6A3E"
        return svg(g("stump", path("M18 30 L18 84 Q18 92 30 92 L70 92 Q82 92 82 84 L82 30 Z",
                                   paint(bark, 5)))
                   + g("top", ellipse(50, 30, 32, 12, paint("#E8C38C", 5)),
                       ellipse(50, 30, 18, 6, line("#B58A4A", 3)))
                   + g("leaf", path("M70 62 Q88 50 92 64 Q80 74 70 62 Z", paint("#5DBB5A", 3)))
                   + g("roots", path("M18 86 L8 92 M82 86 L92 92", line(dark(bark), 5))))
    if stage == "topo":  # a rock
        rock = "#A4A2A8"
        return svg(g("rock", path("M10 86 Q8 56 24 40 Q36 18 60 22 Q84 28 90 56 Q94 80 86 88 Z",
                                  paint(rock, 5)))
                   + g("cracks", path("M40 40 L48 52 L42 62 M66 44 L72 56", line(dark(rock), 3)))
                   + g("shine", path("M30 50 Q34 40 42 36", line("#E0DFE3", 4))))
    if stage == "ninja":  # a bundle of bamboo
        cane = "#8FCB6A"
        canes = ""
        for x, top in ((30, 14), (50, 8), (70, 16)):
            canes += rect(x - 9, top, 18, 90 - top, 8, paint(cane, 4))
            canes += path(f"M{x - 8} {top + 28} L{x + 8} {top + 28} M{x - 8} {top + 54} "
                          f"L{x + 8} {top + 54}", line(dark(cane), 3))
        return svg(g("bamboo", canes) + g("rope", path("M18 62 L82 62", line("#C9A15A", 6))))
    if stage == "rana":  # cattail reeds
        reed = "#5DA84F"
        return svg(g("reeds", path("M30 92 Q28 50 24 30 M50 92 L50 22 M70 92 Q72 50 78 34",
                                   line(dark(reed), 9)),
                     path("M30 92 Q28 50 24 30 M50 92 L50 22 M70 92 Q72 50 78 34", line(reed, 5)))
                   + g("cattails", rect(18, 22, 12, 26, 6, paint("#9A6A3E", 4)),
                       rect(44, 10, 12, 28, 6, paint("#9A6A3E", 4)),
                       rect(72, 26, 12, 24, 6, paint("#9A6A3E", 4)))
                   + g("leaves", path("M40 92 Q20 70 12 56 Q30 66 44 84", paint(reed, 3))))
    if stage == "submarino":  # coral
        coral = "#FF7F6E"
        branches = "M50 92 L50 50 M50 64 L30 44 L28 24 M30 44 L16 36 M50 56 L70 36 L72 18 M70 36 L84 30 M50 50 L50 22"
        return svg(g("coral", path(branches, line(dark(coral), 15)), path(branches, line(coral, 9)))
                   + g("rock", ellipse(50, 90, 26, 7, paint("#7B8BA8", 3))))
    raise ValueError(stage)


# ---------------------------------------------------------------- collectables
def collectable(stage):
    if stage == "acuapark":
        return svg(g("star", star(50, 52, 40)))
    if stage == "laboratorio":  # a flask with bubbling potion
        return svg(g("flask", path("M40 10 L60 10 M43 10 L43 38 L18 80 Q14 90 26 90 L74 90 "
                                   "Q86 90 82 80 L57 38 L57 10", paint("#E4F4FF", 5, "#6FA3C8")))
                   + g("potion", path("M30 62 L70 62 L79 80 Q81 86 74 86 L26 86 Q19 86 21 80 Z",
                                      'fill="#A157E3"'))
                   + g("bubbles", circle(44, 50, 4, line("#A157E3", 3)),
                       circle(56, 40, 3, line("#A157E3", 3)))
                   + g("shine", path("M30 78 L36 68", line("#FFFFFF", 4))))
    if stage == "barcopirata":  # a gold coin with an anchor
        gold = "#FFCE3A"
        return svg(g("coin", circle(50, 50, 38, paint(gold, 5)), circle(50, 50, 28,
                                                                        line(dark(gold), 3)))
                   + g("anchor", path("M50 30 L50 70 M38 40 L62 40 M34 58 Q36 72 50 70 "
                                      "Q64 72 66 58", line(dark(gold), 5))))
    if stage == "mono":  # a bunch of bananas
        banana = "#FFE05A"
        return svg(g("bananas", path("M46 18 Q20 40 30 82 Q38 88 40 80 Q34 50 52 26 Z",
                                     paint(banana, 4)),
                     path("M50 18 Q44 50 60 84 Q68 88 68 80 Q56 54 56 24 Z", paint(banana, 4)),
                     path("M54 18 Q64 44 84 68 Q92 70 88 62 Q72 42 60 20 Z", paint(banana, 4)))
                   + g("stem", rect(44, 10, 14, 12, 4, paint("#7BA83E", 3))))
    if stage == "topo":  # a faceted gem
        gem = "#5BC8F0"
        return svg(g("gem", path("M30 20 L70 20 L90 42 L50 90 L10 42 Z", paint(gem, 5)),
                     path("M10 42 L90 42 M30 20 L40 42 L50 90 L60 42 L70 20", line(dark(gem), 3)))
                   + g("shine", path("M30 30 L26 36", line("#FFFFFF", 4))))
    if stage == "ninja":  # a scroll
        paper = "#FFF4C8"
        return svg(g("scroll", rect(22, 22, 56, 56, 6, paint(paper, 5)))
                   + g("rolls", rect(12, 14, 76, 14, 7, paint("#C9A15A", 4)),
                       rect(12, 72, 76, 14, 7, paint("#C9A15A", 4)))
                   + g("marks", path("M38 40 L62 40 M38 52 L56 52 M38 64 L60 64",
                                     line("#3E4C8A", 4)))
                   + g("ribbon", path("M78 50 L92 46 L92 58 Z", paint("#FF9EC2", 3))))
    if stage == "rana":  # a pink water lily blossom
        petal = "#FFB3CF"
        petals = ""
        for a in range(0, 360, 60):
            petals += (f'<ellipse cx="50" cy="30" rx="11" ry="20" transform="rotate({a} 50 52)" '
                       f'{paint(petal, 4)}/>')
        return svg(g("blossom", petals) + g("centre", circle(50, 52, 10, paint("#FFE05A", 4))))
    if stage == "submarino":  # a pearl in an open shell
        shell = "#FFB8A8"
        return svg(g("shell-top", path("M14 48 Q50 0 86 48 Z", paint(shell, 5)),
                     path("M50 14 L50 46 M32 22 L40 46 M68 22 L60 46", line(dark(shell), 3)))
                   + g("shell-bottom", path("M14 56 Q50 100 86 56 Z", paint(shell, 5)))
                   + g("pearl", circle(50, 56, 14, paint("#F4F8FF", 4, "#9AA8C0")),
                       circle(45, 51, 4, 'fill="#FFFFFF"')))
    raise ValueError(stage)


# ---------------------------------------------------------------- enemies (grumpy)
def enemy(stage):
    if stage == "acuapark":  # a grumpy jellyfish
        jelly = "#C99AF0"
        return svg(g("tentacles", path("M30 64 Q24 76 32 90 M44 66 Q40 80 46 94 M56 66 Q60 80 54 94 "
                                       "M70 64 Q76 76 68 90", line(dark(jelly), 6)))
                   + g("dome", path("M12 64 Q12 14 50 14 Q88 14 88 64 Q70 72 50 66 Q30 72 12 64 Z",
                                    paint(jelly, 5)))
                   + grumpy_face(50, 44))
    if stage == "laboratorio":  # a grumpy little robot
        metal = "#9FB0BE"
        return svg(g("antenna", path("M50 18 L50 6", line(dark(metal), 4)),
                     circle(50, 6, 4, paint("#FF7F6E", 3)))
                   + g("wheels", circle(28, 88, 8, paint("#5E6E7C", 4)),
                       circle(72, 88, 8, paint("#5E6E7C", 4)))
                   + g("body", rect(14, 18, 72, 66, 16, paint(metal, 5)))
                   + g("face-plate", rect(22, 28, 56, 44, 12, 'fill="#E4ECF2"'))
                   + grumpy_face(50, 48))
    if stage == "barcopirata":  # a grumpy crab
        crab = "#E9684F"
        return svg(g("legs", path("M20 66 L8 78 M24 72 L14 88 M80 66 L92 78 M76 72 L86 88",
                                  line(dark(crab), 5)))
                   + g("claws", circle(16, 36, 11, paint(crab, 5)), circle(84, 36, 11, paint(crab, 5)),
                       path("M10 30 L16 36 M90 30 L84 36", line(dark(crab), 4)),
                       path("M22 44 L30 54 M78 44 L70 54", line(dark(crab), 5)))
                   + g("shell", ellipse(50, 62, 32, 24, paint(crab, 5)))
                   + g("eye-stalks", path("M40 42 L38 30 M60 42 L62 30", line(dark(crab), 4)))
                   + grumpy_face(50, 60, dx=11, r=5.5))
    if stage == "mono":  # a grumpy coiled snake
        snake = "#8CC63F"
        return svg(g("coil", ellipse(50, 78, 38, 14, paint(snake, 5)),
                     ellipse(50, 64, 28, 11, paint(snake, 5)))
                   + g("spots", circle(30, 80, 3, f'fill="{dark(snake)}"'),
                       circle(68, 80, 3, f'fill="{dark(snake)}"'))
                   + g("head", ellipse(50, 38, 24, 20, paint(snake, 5)))
                   + g("tongue", path("M50 58 L50 66 M50 66 L46 70 M50 66 L54 70",
                                      line("#E2566A", 3)))
                   + grumpy_face(50, 36, dx=9, r=5))
    if stage == "topo":  # a grumpy beetle
        shell = "#6A7FC0"
        return svg(g("legs", path("M22 50 L8 44 M20 66 L8 70 M78 50 L92 44 M80 66 L92 70",
                                  line(dark(shell), 5)))
                   + g("antennae", path("M40 24 Q34 10 26 10 M60 24 Q66 10 74 10",
                                        line(dark(shell), 4)))
                   + g("shell", ellipse(50, 60, 32, 30, paint(shell, 5)),
                       path("M50 34 L50 90", line(dark(shell), 3)))
                   + g("head", ellipse(50, 32, 20, 14, paint("#4A5A90", 4)))
                   + grumpy_face(50, 58, dx=11, r=5.5, outline="#2A3260"))
    if stage == "ninja":  # a grumpy stone block
        stone = "#9A8FB8"
        return svg(g("block", rect(10, 14, 80, 76, 12, paint(stone, 5)))
                   + g("cracks", path("M20 26 L28 34 M80 78 L72 72", line(dark(stone), 3)))
                   + g("headband", path("M10 30 L90 30", line("#FF9EC2", 6)))
                   + grumpy_face(50, 56, dx=14, r=6))
    if stage == "rana":  # a grumpy snail
        shell = "#E0A04A"
        return svg(g("foot", path("M8 86 Q8 74 26 74 L88 74 Q94 74 94 86 Z", paint("#B8C7A0", 5)))
                   + g("shell", circle(58, 50, 30, paint(shell, 5)),
                       path("M58 50 m-4 0 a4 4 0 1 1 8 0 a10 10 0 1 1 -18 0 a16 16 0 1 1 30 4",
                            line(dark(shell), 4)))
                   + g("head", circle(22, 62, 15, paint("#B8C7A0", 5)),
                       path("M16 48 L12 36 M26 48 L28 36", line("#7C8A68", 4)))
                   + grumpy_face(22, 62, dx=6, r=4))
    if stage == "submarino":  # a grumpy sea mine
        mine = "#6C7C96"
        knobs = ""
        for x, y in ((50, 8), (50, 92), (8, 50), (92, 50), (20, 20), (80, 20), (20, 80), (80, 80)):
            knobs += circle(x, y, 6, paint("#FF7F6E", 4))
        return svg(g("knobs", knobs) + g("ball", circle(50, 50, 34, paint(mine, 5)))
                   + grumpy_face(50, 50, dx=12, r=6, outline="#2A3040"))
    raise ValueError(stage)


# ---------------------------------------------------------------- enemy areas (zones)
def zone(fill, motif):
    return g("zone", path(blob(50, 52, 42, 38), paint(fill, 5))) + motif


def enemy_area(stage):
    if stage == "acuapark":  # a hot, grumpy patch of sun-baked tiles
        hot = "#FF9A5A"
        return svg(zone(hot, g("heat", path("M26 26 Q30 20 26 14 M50 24 Q54 18 50 12 "
                                            "M74 26 Q78 20 74 14", line("#FFFFFF", 4)))
                        + grumpy_face(50, 56, dx=12, r=5.5, outline="#8A3A1A")))
    if stage == "laboratorio":  # green goo
        goo = "#8EDB4A"
        return svg(zone(goo, g("drips", path("M24 80 L24 90 M70 82 L70 92", line(dark(goo), 6)))
                        + g("bubbles", circle(28, 32, 6, paint("#C8F29A", 3)),
                            circle(74, 34, 4, paint("#C8F29A", 3)))
                        + grumpy_face(50, 54, dx=12, r=5.5, outline="#3E6A1A")))
    if stage == "barcopirata":  # a spilled ink puddle (the octopus sulks under it)
        ink = "#6E5AA8"
        return svg(zone(ink, g("tentacle-tips", path("M14 60 Q4 66 10 74 M86 60 Q96 66 90 74",
                                                     line(dark(ink), 6)))
                        + g("splashes", circle(30, 28, 4, 'fill="#A89AD8"'),
                            circle(72, 30, 3, 'fill="#A89AD8"'))
                        + grumpy_face(50, 54, dx=12, r=5.5, outline="#2A2050")))
    if stage == "mono":  # quicksand swirl
        sand = "#D9A860"
        return svg(zone(sand, g("swirl", path("M50 52 m-6 0 a6 6 0 1 1 12 0 a12 12 0 1 1 -24 0 "
                                              "a18 18 0 1 1 36 2 a24 24 0 1 1 -46 -4",
                                              line(dark(sand), 4)))
                        + g("eyes", eyes(50, 28, 8, 5))
                        + g("brows", path("M36 18 L46 22 M64 18 L54 22", line("#6A4A20", 4)))))
    if stage == "topo":  # bubbling mud
        mud = "#8A6246"
        return svg(zone(mud, g("bubbles", circle(26, 32, 7, paint("#B08A6A", 3)),
                               circle(76, 70, 6, paint("#B08A6A", 3)),
                               circle(72, 30, 4, paint("#B08A6A", 3)))
                        + grumpy_face(48, 56, dx=12, r=5.5, outline="#3A2A1A")))
    if stage == "ninja":  # soft caltrops on a dark mat
        mat = "#5A4E7A"
        spikes = ""
        for cx, cy in ((30, 32), (70, 32), (30, 70), (70, 70)):
            spikes += path(star_path(cx, cy, 13, 6, 4, 45), paint("#C0C4D8", 4))
        return svg(zone(mat, g("caltrops", spikes) + g("eyes", eyes(50, 52, 7, 4.5))
                        + g("brows", path("M38 44 L46 47 M62 44 L54 47", line("#FFFFFF", 3.5)))))
    if stage == "rana":  # slimy algae
        algae = "#3F8F5A"
        return svg(zone(algae, g("strands", path("M20 40 Q30 30 40 40 M60 74 Q70 64 80 74",
                                                 line("#7CCB7A", 4)))
                        + g("bubbles", circle(76, 32, 5, paint("#9ADBA0", 3)))
                        + grumpy_face(48, 56, dx=12, r=5.5, outline="#1A3A22")))
    if stage == "submarino":  # a patch of sea urchins
        urchin = "#8A5AB8"
        out = ""
        for cx, cy, r in ((30, 38, 15), (70, 40, 15), (50, 70, 17)):
            out += path(star_path(cx, cy, r + 7, r, 12), paint(urchin, 4))
        return svg(zone("#B7C4DA", g("urchins", out) + g("eyes", eyes(50, 70, 6, 4))
                        + g("brows", path("M40 60 L47 63 M60 60 L53 63", line("#FFFFFF", 3.5)))))
    raise ValueError(stage)


# ---------------------------------------------------------------- water
WATER = {
    "acuapark": ("#2FA7C9", ""),
    "laboratorio": ("#4C8FE0", g("tank-rim", path("M4 18 L96 18", line("#2E5A90", 5)))),
    "barcopirata": ("#3C82C4", g("fin", path("M60 54 Q70 36 78 54 Z", paint("#8FA3B8", 3)))),
    "mono": ("#3E9FB0", g("lily-leaf", ellipse(74, 78, 9, 5, paint("#5DBB5A", 3)))),
    "topo": ("#3F78A8", g("drip", path("M50 8 Q44 18 50 22 Q56 18 50 8 Z", paint("#9ED3F5", 3)))),
    "ninja": ("#2D4B92", g("moon-glint", ellipse(72, 76, 8, 3, 'fill="#FFF4C8"'))),
    "rana": ("#3F9FB8", ""),
    "submarino": ("#17366E", g("current", path("M30 48 Q50 40 70 48", line("#7FB0E8", 4)))),
}


def water(stage):
    fill, extra = WATER[stage]
    return svg(water_tile(fill, "#D8F4FF", extra))


# ---------------------------------------------------------------- falls (holes)
def fall(stage):
    if stage == "acuapark":  # the mouth of a water slide
        slide = "#FFCE3A"
        return svg(hole("#5FD4D0", "#1F5F78")
                   + g("slide", path("M8 18 Q40 14 50 48", line(dark(slide), 18)),
                       path("M8 18 Q40 14 50 48", line(slide, 11)),
                       path("M8 18 Q40 14 50 48", line("#8FE6F0", 3))))
    if stage == "laboratorio":  # an open hatch with warning stripes
        return svg(g("hatch", rect(8, 14, 84, 76, 14, paint("#FFCE3A", 5)),
                     path("M14 30 L30 14 M14 54 L54 14 M70 90 L92 68 M46 90 L92 44",
                          line("#3E4C5A", 6)))
                   + g("hole", rect(22, 28, 56, 48, 14, paint("#2A3440", 4, "#1A2028")),
                       rect(30, 40, 40, 28, 10, 'fill="#141A20"')))
    if stage == "barcopirata":  # broken deck planks
        return svg(hole("#C08A52", "#3A2A20")
                   + g("splinters", path("M14 40 L26 46 M84 44 L72 50 M40 80 L46 70",
                                         line("#7A4D26", 5))))
    if stage == "mono":  # a pit with a grass rim
        return svg(hole("#7BCB5E", "#3E2E20")
                   + g("grass", path("M14 38 l4 -10 l4 10 M80 36 l4 -10 l4 10 M46 24 l4 -10 l4 10",
                                     line("#3F8A3A", 4))))
    if stage == "topo":  # a burrow with a dirt rim
        return svg(hole("#B98A5E", "#3A2818")
                   + g("clods", circle(16, 30, 6, paint("#9C6B43", 3)),
                       circle(84, 32, 5, paint("#9C6B43", 3)),
                       circle(82, 84, 5, paint("#9C6B43", 3))))
    if stage == "ninja":  # a trapdoor opened in the floor
        return svg(g("frame", rect(10, 14, 80, 76, 10, paint("#B98A5E", 5)))
                   + g("hole", rect(20, 24, 60, 56, 8, 'fill="#1E2440"'),
                       rect(30, 38, 40, 30, 6, 'fill="#12162A"'))
                   + g("open-lid", path("M20 24 L30 6 L90 6 L80 24", paint("#D8B07E", 4))))
    if stage == "rana":  # a murky hole between the pads, ringed with reeds
        return svg(hole("#7A8A50", "#24342A")
                   + g("reeds", path("M12 40 L8 20 M20 34 L20 14 M86 38 L92 20",
                                     line("#3F7F38", 5))))
    if stage == "submarino":  # a trench in the sea floor
        return svg(hole("#C9B58A", "#0C1A34", rx=42, ry=32)
                   + g("rocks", circle(14, 34, 7, paint("#7B8BA8", 3)),
                       circle(86, 76, 7, paint("#7B8BA8", 3))))
    raise ValueError(stage)


# ---------------------------------------------------------------- covers over holes
def mask_hole(stage):
    if stage == "acuapark":  # a striped towel
        return svg(g("towel", rect(10, 12, 80, 76, 8, paint("#FFFFFF", 5, "#8AA8C0")),
                     path("M10 30 L90 30 M10 70 L90 70", line("#FF7A6B", 8)),
                     path("M10 50 L90 50", line("#3EC9C7", 8)))
                   + g("fringe", path("M18 90 L18 96 M34 90 L34 96 M50 90 L50 96 M66 90 L66 96 "
                                      "M82 90 L82 96", line("#8AA8C0", 3))))
    if stage == "laboratorio":  # a floor grate
        return svg(g("grate", rect(10, 10, 80, 80, 10, paint("#C8D4DC", 5)),
                     path("M30 16 L30 84 M50 16 L50 84 M70 16 L70 84", line("#7E909C", 5)))
                   + g("screws", circle(18, 18, 3, 'fill="#7E909C"'), circle(82, 82, 3,
                                                                           'fill="#7E909C"')))
    if stage == "barcopirata":  # a patch of crossed planks
        return svg(g("planks", rect(8, 16, 84, 24, 6, paint("#D08C4E", 4)),
                     rect(8, 60, 84, 24, 6, paint("#D08C4E", 4)))
                   + g("cross", path("M14 14 L86 86", line("#7A4D26", 9)),
                       path("M14 14 L86 86", line("#B9773E", 5)))
                   + g("nails", circle(16, 28, 3, 'fill="#6B7A8A"'),
                       circle(84, 72, 3, 'fill="#6B7A8A"')))
    if stage == "mono":  # a heap of big leaves
        leaf = "#6BBF59"
        leaves = ""
        for a, cx, cy in ((-30, 34, 40), (30, 66, 40), (0, 50, 66), (80, 30, 70), (-80, 72, 70)):
            leaves += (f'<path d="M{cx} {cy - 28} Q{cx + 18} {cy} {cx} {cy + 24} Q{cx - 18} {cy} '
                       f'{cx} {cy - 28} Z" transform="rotate({a} {cx} {cy})" '
                       f'{paint(leaf, 4)}/>')
        return svg(g("leaves", leaves))
    if stage == "topo":  # loose straw over the hole
        straw = "#E8C86A"
        return svg(g("straw", path(blob(50, 54, 42, 34, 7, 0.1), paint(straw, 5)),
                     path("M20 44 L44 36 M54 70 L80 58 M30 66 L46 72 M60 32 L76 42",
                          line(dark(straw), 4))))
    if stage == "ninja":  # a rolled-out straw mat
        mat = "#D8C07E"
        return svg(g("mat", rect(10, 10, 80, 80, 6, paint(mat, 5)),
                     path("M10 26 L90 26 M10 42 L90 42 M10 58 L90 58 M10 74 L90 74",
                          line(dark(mat, 0.85), 3)))
                   + g("border", path("M14 10 L14 90 M86 10 L86 90", line("#3E4C8A", 6))))
    if stage == "rana":  # a fallen autumn leaf floating on the pond
        leaf = "#E8A24A"
        return svg(g("leaf", path("M50 6 Q88 30 80 70 Q66 94 50 94 Q34 94 20 70 Q12 30 50 6 Z",
                                  paint(leaf, 5)),
                     path("M50 14 L50 92 M50 40 L30 30 M50 40 L70 30 M50 62 L28 56 M50 62 L72 56",
                          line(dark(leaf), 3))))
    if stage == "submarino":  # a carpet of seaweed
        weed = "#4FA86A"
        return svg(g("sand", path(blob(50, 56, 42, 32, 8, 0.08), paint("#D8C79A", 4)))
                   + g("seaweed", path("M24 80 Q16 60 26 44 Q34 30 26 14 M50 82 Q42 60 52 40 "
                                       "Q60 26 52 12 M76 80 Q68 60 78 44 Q84 32 78 18",
                                       line(dark(weed), 11)),
                       path("M24 80 Q16 60 26 44 Q34 30 26 14 M50 82 Q42 60 52 40 Q60 26 52 12 "
                            "M76 80 Q68 60 78 44 Q84 32 78 18", line(weed, 6))))
    raise ValueError(stage)


# ---------------------------------------------------------------- bugs (tongue food)
def winged(body_fill, wing_fill="#E6F4FF", stripes=None):
    out = g("wings", ellipse(32, 32, 18, 12, paint(wing_fill, 3, "#8AB0D0")),
            ellipse(68, 32, 18, 12, paint(wing_fill, 3, "#8AB0D0")))
    out += g("body", ellipse(50, 60, 20, 24, paint(body_fill, 5)))
    if stripes:
        out += g("stripes", path("M32 58 L68 58 M34 70 L66 70", line(stripes, 5)))
    out += g("eyes", eyes(50, 50, 8, 4.5))
    return out


def bug(stage):
    if stage == "acuapark":  # a dragonfly
        return svg(g("wings", ellipse(28, 36, 22, 8, paint("#E6F4FF", 3, "#8AB0D0")),
                     ellipse(72, 36, 22, 8, paint("#E6F4FF", 3, "#8AB0D0")),
                     ellipse(30, 52, 18, 7, paint("#E6F4FF", 3, "#8AB0D0")),
                     ellipse(70, 52, 18, 7, paint("#E6F4FF", 3, "#8AB0D0")))
                   + g("tail", rect(45, 40, 10, 52, 5, paint("#5B94DF", 4)))
                   + g("head", circle(50, 28, 12, paint("#5B94DF", 4)))
                   + g("eyes", eyes(50, 26, 6, 4)))
    if stage in ("laboratorio", "ninja"):  # a firefly with a glowing tail
        return svg(g("glow", circle(50, 76, 18, 'fill="#FFF4A0" opacity="0.6"'))
                   + winged("#6A6F9A", stripes="#FFE05A")
                   + g("light", ellipse(50, 78, 10, 7, paint("#FFE05A", 3))))
    if stage == "barcopirata":  # a ladybird
        return svg(g("shell", circle(50, 56, 30, paint("#E25D4E", 5)),
                     path("M50 28 L50 86", line("#7A2A22", 4)),
                     circle(36, 50, 5, 'fill="#5A2A22"'), circle(64, 50, 5, 'fill="#5A2A22"'),
                     circle(38, 70, 4, 'fill="#5A2A22"'), circle(62, 70, 4, 'fill="#5A2A22"'))
                   + g("head", circle(50, 26, 13, paint("#4A3A40", 4)))
                   + g("eyes", circle(45, 24, 3, 'fill="#FFFFFF"'), circle(55, 24, 3,
                                                                         'fill="#FFFFFF"')))
    if stage == "mono":  # a butterfly
        wing = "#FFA94A"
        return svg(g("wings", ellipse(28, 38, 20, 18, paint(wing, 4)),
                     ellipse(72, 38, 20, 18, paint(wing, 4)),
                     ellipse(32, 68, 14, 12, paint(wing, 4)), ellipse(68, 68, 14, 12, paint(wing, 4)),
                     circle(28, 38, 6, 'fill="#FFFFFF"'), circle(72, 38, 6, 'fill="#FFFFFF"'))
                   + g("body", rect(44, 26, 12, 56, 6, paint("#6A4A3A", 4)))
                   + g("antennae", path("M48 26 Q42 12 36 12 M52 26 Q58 12 64 12",
                                        line("#6A4A3A", 3))))
    if stage == "topo":  # a friendly earthworm
        worm = "#FF9AA8"
        return svg(g("worm", path("M14 74 Q26 54 40 70 Q54 86 66 62 Q74 46 82 40",
                                  line(dark(worm), 18)),
                     path("M14 74 Q26 54 40 70 Q54 86 66 62 Q74 46 82 40", line(worm, 12)))
                   + g("head", circle(80, 38, 12, paint(worm, 4)))
                   + g("eyes", eyes(80, 36, 5, 3.5)))
    if stage == "rana":  # a fly
        return svg(winged("#5A6A7A", stripes="#9AA8B8"))
    if stage == "submarino":  # a little shrimp
        shrimp = "#FF9A7A"
        return svg(g("body", path("M20 40 Q30 84 70 80 Q84 78 82 64 Q60 66 50 40 Z",
                                  paint(shrimp, 5)),
                     path("M36 56 L48 50 M46 68 L58 60 M60 74 L68 66", line(dark(shrimp), 3)))
                   + g("tail", path("M82 64 L94 54 L94 76 Z", paint(shrimp, 4)))
                   + g("head", circle(30, 36, 14, paint(shrimp, 5)))
                   + g("antennae", path("M22 26 Q14 10 6 12 M30 22 Q30 8 24 4", line(dark(shrimp), 3)))
                   + g("eyes", eyes(30, 34, 5, 4)))
    raise ValueError(stage)


# ---------------------------------------------------------------- ore (buried, dug out)
def ore(stage):
    mounds = {"acuapark": "#E8D29A", "laboratorio": "#B8C4CC", "barcopirata": "#E0C48A",
              "mono": "#8A6A4A", "topo": "#8A6A55", "ninja": "#8A7A6A", "rana": "#6E7A4A",
              "submarino": "#D8C79A"}
    items = {
        "acuapark": g("shell", path("M30 70 Q30 38 50 34 Q70 38 70 70 Z", paint("#FFB8A8", 4)),
                      path("M50 38 L50 68 M40 42 L42 68 M60 42 L58 68", line("#C8806E", 3))),
        "laboratorio": g("crystal", path("M36 72 L40 40 L50 28 L60 40 L64 72 Z",
                                         paint("#9ED3F5", 4)),
                         path("M50 28 L50 72", line("#5A8FB8", 3))),
        "barcopirata": g("chest-lid", path("M26 72 L26 52 Q26 38 50 38 Q74 38 74 52 L74 72 Z",
                                           paint("#B9773E", 4)),
                         rect(44, 50, 12, 12, 3, paint("#FFCE3A", 3))),
        "mono": g("coconut", circle(50, 60, 18, paint("#9A6A3E", 4)),
                  circle(44, 56, 3, 'fill="#5A3A1E"'), circle(54, 54, 3, 'fill="#5A3A1E"')),
        "topo": g("nugget", path("M30 70 L40 46 L62 40 L74 58 L66 76 L42 80 Z",
                                 paint("#FFCB3D", 5)),
                  path("M46 54 L56 50", line("#FFF6B0", 4))),
        "ninja": g("jade", ellipse(50, 58, 20, 16, paint("#6CCB9A", 4)),
                   circle(50, 58, 5, paint("#A8EBC8", 3))),
        "rana": g("radish", path("M50 76 Q30 66 36 50 Q42 40 50 42 Q58 40 64 50 Q70 66 50 76 Z",
                                 paint("#FF7FA8", 4)),
                  path("M50 42 L44 26 M50 42 L56 24", line("#4FB35A", 5))),
        "submarino": g("oyster", ellipse(50, 62, 24, 12, paint("#A89AB8", 4)),
                       circle(50, 54, 8, paint("#F4F8FF", 3, "#9AA8C0"))),
    }
    sparkle = g("sparkle", path("M80 20 L80 36 M72 28 L88 28", line("#FFFFFF", 4)),
                path("M80 20 L80 36 M72 28 L88 28", line("#FFCB3D", 2)))
    return svg(items[stage] + earth_mound(mounds[stage]) + sparkle)


# ---------------------------------------------------------------- shots
def bullet(stage):
    if stage == "acuapark":  # a water balloon
        return svg(g("balloon", path("M50 12 Q86 14 84 50 Q80 80 50 84 Q20 80 16 50 Q14 14 50 12 Z",
                                     paint("#5BC8F0", 6)),
                     path("M44 84 L50 94 L56 84", paint("#5BC8F0", 4)),
                     ellipse(36, 34, 9, 6, 'fill="#FFFFFF" opacity="0.7"')))
    if stage == "laboratorio":  # a soap bubble
        return svg(g("bubble", circle(50, 50, 38, paint("#D8F0FF", 6, "#6FA3C8")),
                     path("M28 40 Q32 28 44 24", line("#FFFFFF", 6)),
                     circle(66, 66, 5, 'fill="#FFB3CF"')))
    if stage == "barcopirata":  # a cannon ball
        return svg(g("ball", circle(50, 50, 38, paint("#4A5460", 6, "#2A3038")),
                     ellipse(36, 36, 11, 8, 'fill="#8A96A4"')))
    if stage == "mono":  # a coconut
        return svg(g("coconut", circle(50, 50, 38, paint("#9A6A3E", 6)),
                     circle(40, 40, 5, 'fill="#5A3A1E"'), circle(58, 38, 5, 'fill="#5A3A1E"'),
                     circle(50, 54, 5, 'fill="#5A3A1E"')))
    if stage == "topo":  # a pebble
        return svg(g("pebble", path(blob(50, 50, 38, 32, 5, 0.08), paint("#B8B2A8", 6)),
                     ellipse(38, 38, 9, 5, 'fill="#E4E0D8"')))
    if stage == "ninja":  # a rounded shuriken
        steel = "#B8C0D8"
        return svg(g("shuriken", path(star_path(50, 50, 44, 14, 4, -90), paint(steel, 6)),
                     circle(50, 50, 8, paint("#3E4C8A", 4))))
    if stage == "rana":  # a water drop
        return svg(g("drop", path("M50 8 Q82 48 80 62 Q76 90 50 90 Q24 90 20 62 Q18 48 50 8 Z",
                                  paint("#7CC7D6", 6)),
                     ellipse(38, 60, 6, 10, 'fill="#FFFFFF" opacity="0.7"')))
    if stage == "submarino":  # a torpedo, nose to the right (a shot to the left flips it)
        body = "#C8D0DC"
        return svg(g("fins", path("M20 36 L6 22 L6 78 L20 64 Z", paint("#FF7F6E", 4)))
                   + g("torpedo", rect(12, 32, 76, 36, 18, paint(body, 5)))
                   + g("nose", path("M70 34 Q94 50 70 66 Z", paint("#FFCF3F", 4)))
                   + g("stripe", path("M36 34 L36 66", line("#FF7F6E", 6))))
    raise ValueError(stage)


def explosion(stage):
    accents = {
        "acuapark": g("drops", circle(16, 16, 6, paint("#5BC8F0", 3)),
                      circle(86, 18, 5, paint("#5BC8F0", 3)), circle(88, 84, 5, paint("#5BC8F0", 3))),
        "laboratorio": g("sparkles", star(16, 18, 9, "#8EDB4A"), star(86, 84, 8, "#8EDB4A")),
        "barcopirata": g("stars", star(14, 20, 9), star(86, 82, 9)),
        "mono": g("leaves", ellipse(16, 18, 9, 5, paint("#6BBF59", 3)),
                  ellipse(86, 84, 9, 5, paint("#6BBF59", 3))),
        "topo": g("pebbles", circle(14, 20, 6, paint("#B8B2A8", 3)),
                  circle(88, 84, 5, paint("#B8B2A8", 3)), circle(84, 16, 4, paint("#B8B2A8", 3))),
        "ninja": g("petals", ellipse(14, 18, 8, 5, paint("#FF9EC2", 3)),
                   ellipse(88, 82, 8, 5, paint("#FF9EC2", 3)),
                   ellipse(86, 14, 6, 4, paint("#FF9EC2", 3))),
        "rana": g("splash", circle(16, 20, 6, paint("#7CC7D6", 3)),
                  circle(86, 84, 6, paint("#7CC7D6", 3))),
        "submarino": g("bubbles", circle(14, 20, 7, line("#EAF6FF", 3)),
                       circle(86, 14, 5, line("#EAF6FF", 3)), circle(88, 84, 6, line("#EAF6FF", 3))),
    }
    fill = {"laboratorio": "#E4FBD8", "topo": "#EADBC6", "submarino": "#DDEBFF"}.get(stage, "#F4F4FA")
    return svg(puff(fill, accents[stage]))


def tongue(stage):
    return svg(tongue_tip())


WRITERS = {
    "character": character, "floor": floor, "goal": goal, "obstacle": obstacle,
    "collectable": collectable, "enemy": enemy, "enemy_area": enemy_area, "water": water,
    "fall": fall, "mask_hole": mask_hole, "bug": bug, "ore": ore, "bullet": bullet,
    "tongue_tip": tongue, "explosion": explosion,
}
# The pictures of every stage, in contact-sheet order (preview.sh asks with --list).
ELEMENTS = list(WRITERS)


# ---------------------------------------------------------------- end-of-level parts
def end_parts():
    """Extra pieces of the per-stage victory and defeat animations."""
    dizzy = svg(g("dizzy-star", path(star_path(50, 50, 42, 21), paint("#FFE05A", 5)),
                  circle(42, 46, 4, f'fill="{EYE}"'), circle(58, 46, 4, f'fill="{EYE}"'),
                  path("M42 60 Q50 66 58 60", line("#A8841A", 3.5))))
    splash = svg(g("splash", path("M10 80 Q20 40 30 66 Q36 20 50 58 Q64 20 70 66 Q80 40 90 80 Z",
                                  paint("#7CCDEB", 5)))
                 + g("drops", circle(20, 22, 6, paint("#7CCDEB", 3)),
                     circle(50, 12, 5, paint("#7CCDEB", 3)), circle(80, 24, 6, paint("#7CCDEB", 3))))
    bubble = svg(g("bubble", circle(50, 50, 40, paint("#EAF6FF", 5, "#7FA8D8")),
                   path("M28 40 Q32 26 46 22", line("#FFFFFF", 6))))
    petal = svg(g("petal", path("M50 10 Q86 40 50 90 Q14 40 50 10 Z", paint("#FFB3CF", 5)),
                  path("M50 24 L50 74", line("#E07AA0", 3))))
    leaf = svg(g("leaf", path("M50 8 Q88 40 50 92 Q12 40 50 8 Z", paint("#7BCB5E", 5)),
                 path("M50 18 L50 84", line("#3F8A3A", 3))))
    dust = svg(puff("#E4D2B8"))
    goo = svg(g("goo-splat", path(blob(50, 56, 40, 32, 7, 0.18), paint("#8EDB4A", 5)),
                circle(30, 20, 6, paint("#8EDB4A", 3)), circle(74, 16, 5, paint("#8EDB4A", 3))))
    return {"dizzy_star": dizzy, "splash": splash, "bubble": bubble, "petal": petal,
            "leaf": leaf, "dust": dust, "goo": goo}


def main():
    for stage in STAGES:
        folder = OUT / "stages" / stage
        folder.mkdir(parents=True, exist_ok=True)
        for element in ELEMENTS:
            (folder / f"{element}.svg").write_text(WRITERS[element](stage))
    for name, text in end_parts().items():
        (OUT / "end" / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    if "--list" in sys.argv[1:]:
        print(" ".join(ELEMENTS))
    else:
        main()
