#!/usr/bin/env python3
"""Writes the pictures of the basic-programming scene around the board under
content/sprites/basic/: the eight figures (one per stage), the socket highlight, the panel
plate, the victory screen's glow and confetti, and its again / next buttons.

Flat vector, thick soft outlines (a dark tone of each fill), big friendly eyes, no text.
The figures differ by outline and headwear, not by colour alone.

Run from the repository root: python3 tools/basic_coding/make_scene_art.py
"""
import pathlib

OUT = pathlib.Path("content/sprites/basic")


def svg(view_box, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">\n'
            + body.strip("\n") + "\n</svg>\n")


def write(name, text):
    path = OUT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def eyes(y=46, dx=11, cx=50, r=7):
    return (f'<g id="eye-left"><circle cx="{cx - dx}" cy="{y}" r="{r}" fill="#fff" stroke="#3a3550" stroke-width="2"/>'
            f'<circle cx="{cx - dx + 1}" cy="{y + 1}" r="{r * 0.5:.1f}" fill="#2b2840"/></g>\n'
            f'<g id="eye-right"><circle cx="{cx + dx}" cy="{y}" r="{r}" fill="#fff" stroke="#3a3550" stroke-width="2"/>'
            f'<circle cx="{cx + dx + 1}" cy="{y + 1}" r="{r * 0.5:.1f}" fill="#2b2840"/></g>\n')


def smile(y=60, w=9, color="#8a3b3b"):
    return (f'<path id="smile" d="M{50 - w} {y} Q50 {y + 9} {50 + w} {y}" fill="none" '
            f'stroke="{color}" stroke-width="3.5" stroke-linecap="round"/>\n')


def face(skin="#f6c9a0", line="#b77c54"):
    return f'<circle id="head" cx="50" cy="50" r="24" fill="{skin}" stroke="{line}" stroke-width="4"/>\n'


FIGURES = {
    # A child in a swimming ring.
    "swimmer": (
        '<ellipse id="ring" cx="50" cy="76" rx="36" ry="14" fill="#ff7a59" stroke="#b9452c" stroke-width="4"/>\n'
        '<path d="M22 72 L30 84 M78 72 L70 84 M50 62 L50 90" stroke="#fff" stroke-width="6"/>\n'
        + face() + '<path id="cap" d="M26 44 Q50 14 74 44 Z" fill="#2bb8c9" stroke="#1a7c88" stroke-width="4"/>\n'
        + eyes(50) + smile(62)),
    # A young scientist with goggles.
    "scientist": (
        '<path id="coat" d="M24 96 Q26 70 50 68 Q74 70 76 96 Z" fill="#ffffff" stroke="#7aa7a1" stroke-width="4"/>\n'
        + face() + '<path id="hair" d="M26 44 Q30 22 50 22 Q72 22 74 44 Q62 34 50 36 Q36 34 26 44 Z" fill="#7b4b2a" stroke="#4e2e18" stroke-width="3"/>\n'
        '<rect id="goggles" x="30" y="37" width="40" height="18" rx="9" fill="#bfe6ff" stroke="#3d7fb3" stroke-width="4"/>\n'
        + eyes(46, 10, r=5) + smile(62)),
    # A pirate kid with a bandana and an eye patch.
    "pirate": (
        face() + '<path id="bandana" d="M26 42 Q50 14 74 42 Z" fill="#e0483e" stroke="#992a22" stroke-width="4"/>\n'
        '<circle cx="40" cy="30" r="3" fill="#fff"/><circle cx="58" cy="28" r="3" fill="#fff"/>\n'
        '<path d="M74 42 L86 50 L80 36 Z" fill="#e0483e" stroke="#992a22" stroke-width="3"/>\n'
        + eyes(50)
        + '<g id="patch"><path d="M30 40 L72 56" stroke="#3a2a20" stroke-width="3"/><circle cx="61" cy="50" r="8" fill="#3a2a20"/></g>\n'
        + smile(63)),
    # A monkey with round ears.
    "monkey": (
        '<circle id="ear-left" cx="24" cy="48" r="10" fill="#9b6a3f" stroke="#5f3d20" stroke-width="4"/>\n'
        '<circle id="ear-right" cx="76" cy="48" r="10" fill="#9b6a3f" stroke="#5f3d20" stroke-width="4"/>\n'
        '<circle id="head" cx="50" cy="50" r="25" fill="#9b6a3f" stroke="#5f3d20" stroke-width="4"/>\n'
        '<ellipse id="muzzle" cx="50" cy="58" rx="16" ry="12" fill="#f0cfa3" stroke="#b89066" stroke-width="3"/>\n'
        + eyes(44, 10, r=6) + smile(61, 7)),
    # A mole with a big pink nose and a miner's helmet.
    "mole": (
        '<ellipse id="body" cx="50" cy="56" rx="28" ry="26" fill="#8a7463" stroke="#54443a" stroke-width="4"/>\n'
        '<path id="helmet" d="M24 44 Q50 10 76 44 Z" fill="#f2c230" stroke="#a9841a" stroke-width="4"/>\n'
        '<circle id="lamp" cx="50" cy="30" r="6" fill="#fff6c0" stroke="#a9841a" stroke-width="3"/>\n'
        + eyes(50, 11, r=5)
        + '<ellipse id="nose" cx="50" cy="62" rx="8" ry="6" fill="#f59bb0" stroke="#b95f74" stroke-width="3"/>\n'),
    # A ninja kid: a hood with an eye slit.
    "ninja": (
        '<circle id="hood" cx="50" cy="50" r="26" fill="#2f3b6b" stroke="#1b2244" stroke-width="4"/>\n'
        '<rect id="slit" x="28" y="38" width="44" height="20" rx="10" fill="#f6c9a0" stroke="#b77c54" stroke-width="3"/>\n'
        '<path id="tails" d="M74 44 L92 36 M74 48 L90 54" stroke="#e85b8a" stroke-width="5" stroke-linecap="round"/>\n'
        '<path id="band" d="M25 36 Q50 30 75 36" stroke="#e85b8a" stroke-width="5" fill="none"/>\n'
        + eyes(48, 10, r=5)),
    # A frog: eyes on top of a wide head.
    "frog": (
        '<ellipse id="head" cx="50" cy="58" rx="32" ry="24" fill="#6cc24a" stroke="#3f7e2a" stroke-width="4"/>\n'
        '<circle cx="34" cy="36" r="12" fill="#6cc24a" stroke="#3f7e2a" stroke-width="4"/>\n'
        '<circle cx="66" cy="36" r="12" fill="#6cc24a" stroke="#3f7e2a" stroke-width="4"/>\n'
        + eyes(36, 16, r=7)
        + '<circle cx="30" cy="62" r="4" fill="#f59bb0"/><circle cx="70" cy="62" r="4" fill="#f59bb0"/>\n'
        + smile(62, 14, "#2f5e1e")),
    # A submarine with a porthole and a periscope.
    "submarine": (
        '<path id="periscope" d="M56 34 L56 16 L68 16" fill="none" stroke="#a9841a" stroke-width="5" stroke-linecap="round"/>\n'
        '<rect id="tower" x="40" y="30" width="24" height="16" rx="6" fill="#f2c230" stroke="#a9841a" stroke-width="4"/>\n'
        '<ellipse id="hull" cx="50" cy="58" rx="40" ry="20" fill="#f2c230" stroke="#a9841a" stroke-width="4"/>\n'
        '<path id="propeller" d="M10 50 L4 44 M10 66 L4 72" stroke="#a9841a" stroke-width="4" stroke-linecap="round"/>\n'
        '<circle id="porthole" cx="62" cy="58" r="10" fill="#bfe6ff" stroke="#6b6b6b" stroke-width="4"/>\n'
        + eyes(58, 0, 62, r=5)),
}


def main():
    for look, body in FIGURES.items():
        write(f"figures/{look}.svg", svg("0 0 100 100", body))

    # A soft square glow around a socket (pulsed by the socket's Focus).
    write("tracks/highlight.svg", svg("0 0 100 100", """
<rect id="glow" x="4" y="4" width="92" height="92" rx="18" fill="none" stroke="#fff6a8" stroke-width="8"/>
"""))

    # The plate behind the panel of pieces.
    write("ui/panel.svg", svg("0 0 100 250", """
<rect id="plate" x="4" y="4" width="92" height="242" rx="18" fill="#fff8e6" fill-opacity="0.85" stroke="#d9b25c" stroke-width="5"/>
"""))

    # Again: a round arrow. Next: a play triangle. Both on a round button.
    write("ui/again.svg", svg("0 0 100 100", """
<circle id="button" cx="50" cy="50" r="44" fill="#5b94df" stroke="#33609c" stroke-width="5"/>
<path id="arrow" d="M70 44 A22 22 0 1 0 66 66" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round"/>
<path id="arrow-head" d="M58 38 L76 30 L76 50 Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>
"""))
    write("ui/next.svg", svg("0 0 100 100", """
<circle id="button" cx="50" cy="50" r="44" fill="#78c85a" stroke="#4a8a33" stroke-width="5"/>
<path id="play" d="M40 28 L72 50 L40 72 Z" fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>
"""))

    # The victory screen: a warm glow behind everything and confetti around the character.
    write("victory/glow.svg", svg("0 0 160 90", """
<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">
<stop offset="0" stop-color="#fff3b0" stop-opacity="1"/>
<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient></defs>
<ellipse id="glow" cx="80" cy="45" rx="70" ry="42" fill="url(#g)"/>
"""))
    colours = ["#ff7a59", "#2bb8c9", "#f2c230", "#6cc24a", "#e85b8a", "#a157e3"]
    bits = []
    for i in range(36):
        x = (i * 53) % 190 + 5
        y = (i * 37) % 100 + 6
        c = colours[i % len(colours)]
        if i % 3 == 0:
            bits.append(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{c}"/>')
        elif i % 3 == 1:
            bits.append(f'<rect x="{x}" y="{y}" width="8" height="4" rx="1.5" fill="{c}" '
                        f'transform="rotate({(i * 47) % 180} {x + 4} {y + 2})"/>')
        else:
            bits.append(f'<path d="M{x} {y} l4 7 l4 -7" fill="none" stroke="{c}" stroke-width="2.5" '
                        'stroke-linecap="round"/>')
    write("victory/confetti.svg", svg("0 0 200 112", '<g id="confetti">\n' + "\n".join(bits) + "\n</g>"))


if __name__ == "__main__":
    main()
