#!/usr/bin/env python3
"""Writes the basic-programming pictures under content/sprites/basic/.

Flat vector, thick soft outlines (a dark tone of each fill, never black), no text. Track
pieces are 100 x 100 tiles whose track leaves the tile at the middle of two edges, so laid
pieces join; the kinds differ by the track's shape alone. Backgrounds are 160 x 90 (16:9)
in the stage palettes, calm in the middle where the board lies.

Run from the repository root: python3 tools/basic_coding/make_art.py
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


# ---- track pieces: the track as a water slide on a sand tile.
TRACK_PATHS = {
    "vertical": "M50 0 L50 100",
    "horizontal": "M0 50 L100 50",
    # Curves are quarter circles around the corner between their two edges (y grows down
    # in SVG, so "up" is the top edge).
    "leftToUp": "M0 50 A50 50 0 0 0 50 0",
    "leftToDown": "M0 50 A50 50 0 0 1 50 100",
    "rightToUp": "M100 50 A50 50 0 0 1 50 0",
    "rightToDown": "M100 50 A50 50 0 0 0 50 100",
}


def track_piece(path):
    return svg("0 0 100 100", f"""
  <g id="tile">
    <rect x="5" y="5" width="90" height="90" rx="16" fill="#FFE7A8" stroke="#C99A3C" stroke-width="5"/>
  </g>
  <g id="track" fill="none">
    <path id="track-edge" d="{path}" stroke="#2F7F8F" stroke-width="40"/>
    <path id="track-water" d="{path}" stroke="#7FDDE8" stroke-width="30"/>
    <path id="track-centre" d="{path}" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="9 9" stroke-linecap="round"/>
  </g>""")


def write_tracks():
    for kind, path in TRACK_PATHS.items():
        write(f"tracks/{kind}.svg", track_piece(path))
    write("tracks/socket.svg", svg("0 0 100 100", """
  <g id="socket">
    <rect x="7" y="7" width="86" height="86" rx="16" fill="#FFFFFF" fill-opacity="0.45" stroke="#5E7896" stroke-width="5" stroke-dasharray="14 9" stroke-linecap="round"/>
    <circle id="socket-dot" cx="50" cy="50" r="9" fill="#A9BCD3" stroke="#5E7896" stroke-width="3"/>
  </g>"""))
    write("tracks/backdrop.svg", svg("0 0 100 100", """
  <g id="backdrop">
    <rect x="2" y="2" width="96" height="96" rx="20" fill="#FFFFFF" fill-opacity="0.85" stroke="#9DB4CF" stroke-width="4"/>
  </g>"""))


# ---- start and goal of each kind.
def write_endpoints():
    write("endpoints/start_aquapark.svg", svg("0 0 100 100", """
  <g id="pool-edge">
    <rect x="8" y="14" width="84" height="74" rx="22" fill="#5CD1D6" stroke="#2E8C91" stroke-width="5"/>
    <path id="wave" d="M20 70 q8 -7 16 0 t16 0 t16 0 t16 0" fill="none" stroke="#D8F7F8" stroke-width="4" stroke-linecap="round"/>
  </g>
  <g id="swim-ring">
    <circle cx="50" cy="46" r="24" fill="none" stroke="#C2543C" stroke-width="19"/>
    <circle cx="50" cy="46" r="24" fill="none" stroke="#FF8A6B" stroke-width="13"/>
    <circle cx="50" cy="46" r="24" fill="none" stroke="#FFFFFF" stroke-width="13" stroke-dasharray="12.6 12.6"/>
  </g>"""))
    write("endpoints/goal_aquapark.svg", svg("0 0 100 100", """
  <g id="pool">
    <rect x="6" y="30" width="88" height="62" rx="20" fill="#3CC3CF" stroke="#237F88" stroke-width="5"/>
    <path id="wave" d="M16 60 q8 -7 16 0 t16 0 t16 0 t16 0" fill="none" stroke="#D8F7F8" stroke-width="4" stroke-linecap="round"/>
  </g>
  <g id="ladder" fill="none" stroke="#8A97A8" stroke-width="5" stroke-linecap="round">
    <path d="M66 52 V22 q0 -8 8 -8"/>
    <path d="M82 52 V22 q0 -8 8 -8"/>
    <path d="M66 30 H82 M66 42 H82"/>
  </g>
  <g id="star">
    <path d="M30 8 l5 11 12 1 -9 8 3 12 -11 -6 -11 6 3 -12 -9 -8 12 -1z" fill="#FFD23F" stroke="#D69E00" stroke-width="4" stroke-linejoin="round"/>
  </g>"""))
    write("endpoints/start_laboratory.svg", svg("0 0 100 100", """
  <g id="machine">
    <rect x="14" y="10" width="72" height="82" rx="18" fill="#9FE3C4" stroke="#4E9C7A" stroke-width="5"/>
    <rect id="base" x="8" y="80" width="84" height="14" rx="7" fill="#E9F5F0" stroke="#4E9C7A" stroke-width="5"/>
  </g>
  <g id="window">
    <circle cx="50" cy="44" r="22" fill="#BFE3FA" stroke="#4A86B5" stroke-width="5"/>
    <path id="shine" d="M38 38 q4 -8 12 -10" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>
  </g>
  <g id="lights">
    <circle cx="30" cy="74" r="5" fill="#FFD23F" stroke="#C79A00" stroke-width="3"/>
    <circle cx="50" cy="74" r="5" fill="#FF8A6B" stroke="#C2543C" stroke-width="3"/>
    <circle cx="70" cy="74" r="5" fill="#7FDDE8" stroke="#2F7F8F" stroke-width="3"/>
  </g>"""))
    write("endpoints/goal_laboratory.svg", svg("0 0 100 100", """
  <g id="goo">
    <circle cx="40" cy="22" r="7" fill="#9BE36A" stroke="#5A9B30" stroke-width="3"/>
    <circle cx="58" cy="14" r="5" fill="#9BE36A" stroke="#5A9B30" stroke-width="3"/>
    <ellipse cx="50" cy="42" rx="36" ry="9" fill="#9BE36A" stroke="#5A9B30" stroke-width="4"/>
  </g>
  <g id="cauldron">
    <path d="M12 42 h76 q2 38 -38 46 q-40 -8 -38 -46z" fill="#6F6487" stroke="#433A57" stroke-width="5" stroke-linejoin="round"/>
    <path id="leg-left" d="M28 80 l-6 12" stroke="#433A57" stroke-width="6" stroke-linecap="round"/>
    <path id="leg-right" d="M72 80 l6 12" stroke="#433A57" stroke-width="6" stroke-linecap="round"/>
    <path id="shine" d="M24 54 q2 12 10 20" fill="none" stroke="#9C92B5" stroke-width="5" stroke-linecap="round"/>
  </g>"""))


# ---- one background per stage (160 x 90).
BACKGROUNDS = {
    "acuapark": """
  <rect id="sky" width="160" height="90" fill="#C8F3EF"/>
  <g id="sun"><circle cx="134" cy="16" r="10" fill="#FFD23F" stroke="#E3A900" stroke-width="3"/></g>
  <g id="slide"><path d="M6 20 h14 q6 0 10 8 l18 40 h-12 l-16 -36 q-2 -4 -6 -4 h-8z" fill="#FF9D5C" stroke="#C9652A" stroke-width="3" stroke-linejoin="round"/></g>
  <g id="pool"><rect x="-4" y="66" width="168" height="30" rx="10" fill="#3CC3CF" stroke="#2A9AA4" stroke-width="3"/>
    <path d="M10 78 q6 -5 12 0 t12 0 t12 0 M104 82 q6 -5 12 0 t12 0 t12 0" fill="none" stroke="#DDF8F8" stroke-width="3" stroke-linecap="round"/></g>
  <g id="float"><circle cx="146" cy="74" r="6" fill="none" stroke="#FF8A6B" stroke-width="4"/></g>""",
    "laboratorio": """
  <rect id="wall" width="160" height="90" fill="#CFF2E1"/>
  <g id="floor"><rect y="70" width="160" height="20" fill="#FFFFFF" stroke="#9BCDB6" stroke-width="2"/>
    <path d="M20 70 v20 M40 70 v20 M60 70 v20 M80 70 v20 M100 70 v20 M120 70 v20 M140 70 v20" stroke="#D9EEE5" stroke-width="2"/></g>
  <g id="shelf"><rect x="8" y="22" width="40" height="4" rx="2" fill="#9BCDB6"/>
    <path d="M14 22 v-8 h6 v8z M28 22 q-4 -2 -4 -6 q0 -4 5 -5 q5 1 5 5 q0 4 -4 6z" fill="#A9D8F5" stroke="#5A95C2" stroke-width="2"/></g>
  <g id="flask"><path d="M136 40 h8 v10 l8 16 q1 4 -3 4 h-18 q-4 0 -3 -4 l8 -16z" fill="#A9D8F5" stroke="#5A95C2" stroke-width="3" stroke-linejoin="round"/></g>""",
    "barco_pirata": """
  <rect id="sky" width="160" height="90" fill="#D7ECFA"/>
  <g id="sail"><path d="M120 8 v40 h-26 q8 -20 26 -40z" fill="#F6EBCF" stroke="#C9B27E" stroke-width="3" stroke-linejoin="round"/>
    <path d="M122 6 v50" stroke="#7A4E27" stroke-width="3"/></g>
  <g id="sea"><rect y="62" width="160" height="28" fill="#3F86C9"/>
    <path d="M0 62 q10 -5 20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0 t20 0" fill="#3F86C9" stroke="#2C6399" stroke-width="3"/></g>
  <g id="deck"><path d="M86 56 h62 l-6 12 h-50z" fill="#A86E3A" stroke="#74491F" stroke-width="3" stroke-linejoin="round"/></g>
  <g id="cloud"><path d="M14 20 q2 -8 10 -6 q4 -6 10 0 q8 0 6 6z" fill="#FFFFFF" stroke="#B9D4EA" stroke-width="2"/></g>""",
    "mono": """
  <rect id="sky" width="160" height="90" fill="#DDF5C9"/>
  <g id="hills"><path d="M0 70 q40 -20 80 0 q40 -20 80 0 v20 h-160z" fill="#7CC35B" stroke="#4E8C36" stroke-width="3"/></g>
  <g id="palm-left"><path d="M16 90 q4 -30 -2 -52" fill="none" stroke="#8A5A2B" stroke-width="5" stroke-linecap="round"/>
    <path d="M14 38 q-14 -2 -18 8 M14 38 q12 -8 22 0 M14 38 q-2 -12 8 -16" fill="none" stroke="#3E9447" stroke-width="6" stroke-linecap="round"/></g>
  <g id="palm-right"><path d="M146 90 q-4 -30 2 -52" fill="none" stroke="#8A5A2B" stroke-width="5" stroke-linecap="round"/>
    <path d="M148 38 q14 -2 18 8 M148 38 q-12 -8 -22 0 M148 38 q2 -12 -8 -16" fill="none" stroke="#3E9447" stroke-width="6" stroke-linecap="round"/></g>
  <g id="bananas"><path d="M138 44 q6 8 14 4 q-6 -1 -10 -8z" fill="#FFD93B" stroke="#C9A100" stroke-width="2" stroke-linejoin="round"/></g>""",
    "topo": """
  <rect id="sky" width="160" height="90" fill="#F3E3C7"/>
  <g id="grass"><rect y="14" width="160" height="6" fill="#8CC46A"/></g>
  <g id="earth"><rect y="20" width="160" height="70" fill="#B98553"/>
    <path d="M0 48 q40 -6 80 0 t80 0 v42 h-160z" fill="#94673B"/></g>
  <g id="rocks"><ellipse cx="22" cy="34" rx="7" ry="4" fill="#A39B93" stroke="#6F675F" stroke-width="2"/>
    <ellipse cx="140" cy="76" rx="8" ry="5" fill="#A39B93" stroke="#6F675F" stroke-width="2"/></g>
  <g id="ore"><path d="M132 32 l4 -5 4 5 -4 5z M18 74 l4 -5 4 5 -4 5z" fill="#F2C14E" stroke="#B88A1C" stroke-width="2"/></g>""",
    "ninja": """
  <rect id="sky" width="160" height="90" fill="#2A4275"/>
  <g id="moon"><circle cx="130" cy="18" r="10" fill="#F8F1D8" stroke="#CFC4A0" stroke-width="3"/></g>
  <g id="roofs"><path d="M0 74 l20 -10 h30 l20 10z M96 76 l18 -8 h28 l18 8z" fill="#1B2C52" stroke="#131F3B" stroke-width="3" stroke-linejoin="round"/>
    <rect y="74" width="160" height="16" fill="#1B2C52"/></g>
  <g id="branch"><path d="M0 20 q20 4 36 -2" fill="none" stroke="#5B3A2E" stroke-width="4" stroke-linecap="round"/></g>
  <g id="blossoms"><circle cx="12" cy="20" r="4" fill="#F7A8C8" stroke="#C96F96" stroke-width="2"/>
    <circle cx="24" cy="22" r="4" fill="#F7A8C8" stroke="#C96F96" stroke-width="2"/>
    <circle cx="34" cy="16" r="3" fill="#F7A8C8" stroke="#C96F96" stroke-width="2"/></g>""",
    "rana": """
  <rect id="sky" width="160" height="90" fill="#DCF3D2"/>
  <g id="pond"><ellipse cx="80" cy="80" rx="96" ry="22" fill="#6FC1B0" stroke="#3E8E7E" stroke-width="3"/></g>
  <g id="reeds"><path d="M10 70 v-30 M16 70 v-24 M148 70 v-28 M154 70 v-20" stroke="#3E8E5A" stroke-width="4" stroke-linecap="round"/></g>
  <g id="lily-pads"><path d="M26 80 a10 5 0 1 0 1 -5 l-1 5z M130 84 a10 5 0 1 0 1 -5 l-1 5z" fill="#7CC77A" stroke="#3E8E5A" stroke-width="2"/></g>
  <g id="lily-flower"><circle cx="132" cy="78" r="4" fill="#F7A8C8" stroke="#C96F96" stroke-width="2"/></g>""",
    "submarino": """
  <rect id="sea" width="160" height="90" fill="#1F5494"/>
  <g id="light"><path d="M0 0 h160 v10 q-80 8 -160 0z" fill="#2F6DB0"/></g>
  <g id="sand"><path d="M0 80 q40 -6 80 0 t80 0 v10 h-160z" fill="#E8D3A2" stroke="#B99E62" stroke-width="2"/></g>
  <g id="coral"><path d="M14 82 v-16 m0 6 l-6 -6 m6 2 l6 -8 M146 82 v-14 m0 6 l6 -6 m-6 2 l-6 -6" fill="none" stroke="#FF7F6A" stroke-width="5" stroke-linecap="round"/></g>
  <g id="bubbles" fill="#FFFFFF" fill-opacity="0.8" stroke="#BFD7F0" stroke-width="1.5">
    <circle cx="30" cy="30" r="3"/><circle cx="34" cy="20" r="2"/><circle cx="128" cy="40" r="3"/><circle cx="124" cy="28" r="2"/></g>""",
}


def write_backgrounds():
    for name, body in BACKGROUNDS.items():
        write(f"backgrounds/{name}.svg", svg("0 0 160 90", body))


if __name__ == "__main__":
    write_tracks()
    write_endpoints()
    write_backgrounds()
