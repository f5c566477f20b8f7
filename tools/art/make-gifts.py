#!/usr/bin/env python3
"""Writes the gift shelf's pictures as SVGs into tools/art/svg (tools/make-art.sh turns them
into content/art PNGs): the playroom behind it, the cabinet with its two planks, a wrapped box
in each of eight colours, and the rays that spin behind a gift the child can open.

The cabinet is 1440 x 700 pixels, 14.4 x 7 world units at 100 pixels a unit;
src/activities/gifts/make-gifts.py stands it at CABINET_Y and rests the gifts on its planks,
whose tops lie PLANK_TOPS pixels below its top edge. A box is 400 x 400, drawn 5 x 5 units (the size
of the show's copy at the centre of the screen); on the shelf it stands at 0.4358 of that.
Run: python3 tools/art/make-gifts.py"""
import math

from svglib import OUTLINE, svg, write

CABINET = (1440, 700)
PLANK_TOPS = (297, 627)  # the generator's row bottoms: 3.65 - 0.68 and 3.65 + 2.62 units
PLANK_H = 26

# Each box: its wrapping, a darker shade for the lid's shadow, and its ribbon.
BOXES = {
    "red": ("#ff6b6b", "#d9484f", "#ffe066"),
    "orange": ("#ffa94d", "#e0802a", "#5aa7f0"),
    "yellow": ("#ffd84a", "#e0b421", "#ff6b9a"),
    "green": ("#6fd27f", "#43a95a", "#fff27a"),
    "teal": ("#4fd1c5", "#2aa69b", "#ff8a5c"),
    "blue": ("#5aa7f0", "#3a7fcc", "#ffd84a"),
    "purple": ("#b28dff", "#8a63db", "#7fe0a0"),
    "pink": ("#ff8fc8", "#e060a2", "#8fd8ff"),
}


def playroom():
    # 1280 x 720, shown over the whole screen: a pastel wall with little stars and a wooden
    # floor; the kit's bars lie over the top of the wall.
    parts = [
        '<rect width="1280" height="720" fill="url(#wall)"/>',
        '<rect y="590" width="1280" height="130" fill="url(#floor)"/>',
        '<rect y="580" width="1280" height="14" fill="#c98b58"/>',
    ]
    for i in range(40):
        x, y = (i * 137) % 1280 + 20, (i * 211) % 540 + 30
        parts.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffffff" opacity="0.55"/>')
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e6f4ff"/>'
            '<stop offset="1" stop-color="#cfe6fb"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e0ae7c"/>'
            '<stop offset="1" stop-color="#c08655"/></linearGradient>')
    write("playroom", svg(1280, 720, "".join(parts), defs))


def cabinet():
    w, h = CABINET
    parts = [
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="34" fill="#f3c48f" {OUTLINE}/>',
        f'<rect x="30" y="30" width="{w - 60}" height="{h - 60}" rx="22" fill="#fbe3c4"/>',
    ]
    for top in PLANK_TOPS:
        parts.append(f'<rect x="18" y="{top}" width="{w - 36}" height="{PLANK_H}" rx="10" '
                     f'fill="#d9925a" stroke="#a3623a" stroke-width="4"/>')
        parts.append(f'<rect x="30" y="{top + PLANK_H}" width="{w - 60}" height="10" fill="#e2b07f" opacity="0.7"/>')
    write("gift-cabinet", svg(w, h, "".join(parts)))


def box(name, wrap, shade, ribbon):
    # 400 x 400: the box from y 160 to 384, its lid from 118 to 184, the ribbon crossing both
    # and a big bow on top.
    r = f'fill="{ribbon}" stroke="#6b4a3a" stroke-width="3"'
    parts = [
        f'<rect x="52" y="160" width="296" height="224" rx="22" fill="{wrap}" {OUTLINE}/>',
        f'<rect x="52" y="176" width="296" height="22" fill="{shade}" opacity="0.6"/>',
        f'<rect x="172" y="160" width="56" height="224" {r}/>',
        f'<rect x="34" y="118" width="332" height="66" rx="18" fill="{wrap}" {OUTLINE}/>',
        f'<rect x="170" y="118" width="60" height="66" {r}/>',
        # the bow: two loops and their knot
        f'<path d="M200 118 C150 40 90 60 110 104 C120 122 170 124 200 118 Z" {r}/>',
        f'<path d="M200 118 C250 40 310 60 290 104 C280 122 230 124 200 118 Z" {r}/>',
        f'<circle cx="200" cy="114" r="22" {r}/>',
        # a shine on the wrapping, and a few dots
        '<rect x="72" y="206" width="18" height="120" rx="9" fill="#ffffff" opacity="0.45"/>',
        '<circle cx="112" cy="250" r="10" fill="#ffffff" opacity="0.5"/>',
        '<circle cx="290" cy="300" r="10" fill="#ffffff" opacity="0.5"/>',
        '<circle cx="120" cy="340" r="8" fill="#ffffff" opacity="0.5"/>',
        '<circle cx="292" cy="226" r="8" fill="#ffffff" opacity="0.5"/>',
    ]
    write(f"gift-box-{name}", svg(400, 400, "".join(parts)))


def rays():
    # 600 x 600, the glow behind an openable gift: twelve bright rays and a soft halo; it spins
    # half a turn at a time, so its rays repeat every 30 degrees.
    c = 300
    parts = ['<circle cx="300" cy="300" r="300" fill="url(#halo)"/>']
    for i in range(12):
        a = math.radians(i * 30)
        da = math.radians(7)
        pts = [(c, c), (c + 295 * math.sin(a - da), c - 295 * math.cos(a - da)),
               (c + 295 * math.sin(a + da), c - 295 * math.cos(a + da))]
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"
        parts.append(f'<path d="{d}" fill="url(#ray)"/>')
    defs = ('<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff3a0" stop-opacity="1"/>'
            '<stop offset="0.45" stop-color="#ffd23f" stop-opacity="0.75"/><stop offset="1" stop-color="#ffc21a" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="ray" cx="300" cy="300" r="300" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#fff6c0" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#ffb300" stop-opacity="0.1"/></radialGradient>')
    write("gift-rays", svg(600, 600, "".join(parts), defs))


def main():
    playroom()
    cabinet()
    for name, colours in BOXES.items():
        box(name, *colours)
    rays()


if __name__ == "__main__":
    main()
