#!/usr/bin/env python3
"""Writes the baby's room's pictures as SVGs into tools/art/svg (tools/make-art.sh turns them
into content/art PNGs): the room (wall and floor), the window, six curtains, the bed and four
covers, six rugs, the sticker board, the two bins and the panel the item grids sit on.

Pieces that replace each other share a canvas: every curtain is drawn on the window's 360 x 360
(the drapes at the sides, the middle left clear), every cover on the bed's top, so a swap
changes the pattern and nothing moves. src/activities/decoration/make-room-decoration.py
places them. Run: python3 tools/art/make-room.py"""
from svglib import OUTLINE, svg, write

# Patterns a piece can wear: a name, the ground, the figure's colour.
CURTAINS = [("stripes", "#ff9cc2", "#ffd6e6"), ("dots", "#7cc4ff", "#ffffff"),
            ("stars", "#ffd24a", "#fff6c8"), ("hearts", "#ff8a8a", "#ffe0e0"),
            ("checks", "#8fdc8a", "#d9f7d4"), ("waves", "#b9a2ff", "#ece4ff")]
COVERS = [("hearts", "#ffb3cf", "#ff6f9f"), ("stars", "#8ecbff", "#ffe36b"),
          ("checks", "#ffd98a", "#ffb347"), ("dots", "#a8e6a0", "#ffffff")]
RUGS = [("rainbow", "#fff3da", None), ("dots", "#ff9f7a", "#ffe1d4"), ("stripes", "#7fd3c8", "#d6f5f0"),
        ("stars", "#6f8cff", "#ffe36b"), ("zigzag", "#ffd24a", "#ff7f7f"), ("flowers", "#c8a2ff", "#fff0fa")]


def star_path(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def heart_path(cx, cy, s):
    return (f"M{cx} {cy + s * 0.9} C{cx - s * 1.4} {cy - s * 0.1} {cx - s * 0.7} {cy - s * 1.1} {cx} {cy - s * 0.35} "
            f"C{cx + s * 0.7} {cy - s * 1.1} {cx + s * 1.4} {cy - s * 0.1} {cx} {cy + s * 0.9} Z")


def pattern(pid, kind, ground, figure, size=40):
    """A repeating fill named `pid`."""
    s = size
    body = f'<rect width="{s}" height="{s}" fill="{ground}"/>'
    if kind == "stripes":
        body += f'<rect width="{s / 2}" height="{s}" fill="{figure}"/>'
    elif kind == "dots":
        body += f'<circle cx="{s / 4}" cy="{s / 4}" r="{s / 8}" fill="{figure}"/>' \
                f'<circle cx="{3 * s / 4}" cy="{3 * s / 4}" r="{s / 8}" fill="{figure}"/>'
    elif kind == "stars":
        body += f'<path d="{star_path(s / 2, s / 2, s / 3)}" fill="{figure}"/>'
    elif kind == "hearts":
        body += f'<path d="{heart_path(s / 2, s / 2, s / 4)}" fill="{figure}"/>'
    elif kind == "checks":
        body += f'<rect width="{s / 2}" height="{s / 2}" fill="{figure}"/><rect x="{s / 2}" y="{s / 2}" ' \
                f'width="{s / 2}" height="{s / 2}" fill="{figure}"/>'
    elif kind == "waves":
        body += f'<path d="M0 {s / 2} Q{s / 4} {s / 4} {s / 2} {s / 2} T{s} {s / 2}" fill="none" ' \
                f'stroke="{figure}" stroke-width="{s / 8}"/>'
    elif kind == "zigzag":
        body += f'<path d="M0 {s * 0.7} L{s / 4} {s * 0.3} L{s / 2} {s * 0.7} L{3 * s / 4} {s * 0.3} L{s} {s * 0.7}" ' \
                f'fill="none" stroke="{figure}" stroke-width="{s / 7}" stroke-linejoin="round"/>'
    elif kind == "flowers":
        petals = "".join(f'<circle cx="{s / 2 + dx}" cy="{s / 2 + dy}" r="{s / 9}" fill="{figure}"/>'
                         for dx, dy in ((0, -s / 7), (s / 7, 0), (0, s / 7), (-s / 7, 0)))
        body += petals + f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 12}" fill="#ffd24a"/>'
    return f'<pattern id="{pid}" width="{s}" height="{s}" patternUnits="userSpaceOnUse">{body}</pattern>'


def room():
    # 1280 x 720, drawn at scale 1.39 over the whole screen; the floor starts at y 410.
    defs = (pattern("paper", "dots", "#fff4e4", "#ffe2c4", 48) +
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#e9b783"/><stop offset="1" stop-color="#d79a62"/></linearGradient>')
    planks = "".join(f'<path d="M0 {y} H1280" stroke="#c98b55" stroke-width="3"/>' for y in (470, 540, 620, 700))
    seams = "".join(f'<path d="M{x} {y0} V{y0 + h}" stroke="#c98b55" stroke-width="3"/>'
                    for y0, h, xs in ((410, 60, (180, 560, 940)), (470, 70, (360, 760, 1140)),
                                      (540, 80, (90, 480, 880)), (620, 80, (300, 700, 1100)))
                    for x in xs)
    body = ('<rect width="1280" height="410" fill="url(#paper)"/>'
            '<rect width="1280" height="310" y="410" fill="url(#floor)"/>' + planks + seams +
            '<rect y="392" width="1280" height="22" fill="#ffffff" stroke="#e6d2bd" stroke-width="3"/>')
    write("room-bg", svg(1280, 720, body, defs))


def window():
    # 360 x 360: the sky through a white frame; the curtains hang over its sides.
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#8fd3ff"/><stop offset="1" stop-color="#d9f2ff"/></linearGradient>')
    body = (f'<rect x="60" y="50" width="240" height="270" rx="14" fill="#ffffff" {OUTLINE}/>'
            '<rect x="76" y="66" width="208" height="238" rx="6" fill="url(#sky)"/>'
            '<circle cx="230" cy="120" r="28" fill="#ffe36b"/>'
            '<path d="M100 220 q10 -26 34 -16 q12 -22 36 -6 q22 -4 22 20 z" fill="#ffffff"/>'
            '<path d="M180 64 V306 M76 185 H284" stroke="#ffffff" stroke-width="12"/>'
            f'<rect x="44" y="312" width="272" height="22" rx="8" fill="#ffffff" {OUTLINE}/>')
    write("room-window", svg(360, 360, body, defs))


def curtain(i, kind, ground, figure):
    # Two gathered drapes and a valance, on the window's canvas.
    defs = pattern("p", kind, ground, figure, 36)
    drape_l = "M20 40 H130 Q120 120 100 170 Q140 260 120 340 H30 Q16 200 20 40 Z"
    drape_r = "M340 40 H230 Q240 120 260 170 Q220 260 240 340 H330 Q344 200 340 40 Z"
    folds = ('<path d="M50 60 Q46 200 56 330 M80 60 Q80 200 88 330 M310 60 Q314 200 304 330 M280 60 Q280 200 272 330" '
             'fill="none" stroke="#000" stroke-opacity="0.12" stroke-width="6"/>')
    ties = (f'<rect x="88" y="178" width="34" height="16" rx="8" fill="{figure}" {OUTLINE}/>'
            f'<rect x="238" y="178" width="34" height="16" rx="8" fill="{figure}" {OUTLINE}/>')
    valance = f'<path d="M10 24 H350 V62 Q320 82 290 62 Q260 82 230 62 Q200 82 180 62 Q160 82 130 62 Q100 82 70 62 Q40 82 10 62 Z" ' \
              f'fill="url(#p)" {OUTLINE}/>'
    rod = f'<rect x="4" y="14" width="352" height="14" rx="7" fill="#b07a4a" {OUTLINE}/>'
    body = (f'<path d="{drape_l}" fill="url(#p)" {OUTLINE}/><path d="{drape_r}" fill="url(#p)" {OUTLINE}/>' +
            folds + ties + rod + valance)
    write(f"curtain{i}", svg(360, 360, body, defs))


def bed():
    # 420 x 300: the headboard, the mattress and the legs; the cover lies over the mattress.
    wood = 'fill="#f3b8d0"'
    body = (f'<rect x="20" y="10" width="380" height="190" rx="60" {wood} {OUTLINE}/>'
            '<rect x="50" y="36" width="320" height="140" rx="44" fill="#fff0f6"/>'
            f'<circle cx="210" cy="90" r="26" fill="#ffd24a" {OUTLINE}/>'
            f'<rect x="30" y="250" width="30" height="46" rx="10" {wood} {OUTLINE}/>'
            f'<rect x="360" y="250" width="30" height="46" rx="10" {wood} {OUTLINE}/>'
            f'<rect x="16" y="150" width="388" height="110" rx="24" fill="#ffffff" {OUTLINE}/>'
            f'<ellipse cx="120" cy="150" rx="74" ry="30" fill="#ffffff" {OUTLINE}/>')
    write("bed-frame", svg(420, 300, body))


def cover(i, kind, ground, figure):
    # 400 x 140, over the mattress from the pillow down, with a folded hem at its top.
    defs = pattern("p", kind, ground, figure, 44)
    body = (f'<path d="M14 20 Q200 4 386 20 L392 120 Q200 140 8 120 Z" fill="url(#p)" {OUTLINE}/>'
            f'<path d="M14 20 Q200 4 386 20 L388 46 Q200 30 12 46 Z" fill="#ffffff" {OUTLINE}/>')
    write(f"cover{i}", svg(400, 140, body, defs))


def rug(i, kind, ground, figure):
    # 460 x 170, an oval rug seen from above and in front, with a fringe.
    if kind == "rainbow":
        rings = "".join(f'<ellipse cx="230" cy="85" rx="{200 - k * 30}" ry="{70 - k * 11}" fill="{c}"/>'
                        for k, c in enumerate(("#ff7f7f", "#ffb35c", "#ffe36b", "#8fdc8a", "#7cc4ff", "#b9a2ff")))
        defs, fill = "", ground
    else:
        defs, fill, rings = pattern("p", kind, ground, figure, 40), "url(#p)", ""
    fringe = "".join(f'<path d="M{x} 150 v14" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
                     for x in range(70, 400, 20))
    body = (fringe + f'<ellipse cx="230" cy="85" rx="220" ry="78" fill="{fill}" {OUTLINE}/>' + rings +
            '<ellipse cx="230" cy="85" rx="206" ry="66" fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="14 10"/>')
    write(f"rug{i}", svg(460, 170, body, defs))


def board():
    # 380 x 300: a cork board in a wooden frame, pinned with two tacks.
    defs = ('<pattern id="cork" width="24" height="24" patternUnits="userSpaceOnUse"><rect width="24" height="24" fill="#e8c28e"/>'
            '<circle cx="6" cy="8" r="2" fill="#d4a86c"/><circle cx="17" cy="18" r="2.4" fill="#d4a86c"/></pattern>')
    body = (f'<rect x="6" y="6" width="368" height="288" rx="22" fill="#b07a4a" {OUTLINE}/>'
            '<rect x="26" y="26" width="328" height="248" rx="10" fill="url(#cork)"/>'
            f'<circle cx="60" cy="40" r="9" fill="#ff6f9f" {OUTLINE}/><circle cx="320" cy="40" r="9" fill="#7cc4ff" {OUTLINE}/>')
    write("sticker-board", svg(380, 300, body, defs))


def bin_(name, colour, shade):
    # 120 x 140, a round-lidded bin with a friendly face.
    body = (f'<path d="M20 44 H100 L92 132 Q60 140 28 132 Z" fill="{colour}" {OUTLINE}/>'
            f'<path d="M44 56 V122 M60 56 V124 M76 56 V122" stroke="{shade}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="10" y="26" width="100" height="20" rx="10" fill="{shade}" {OUTLINE}/>'
            f'<path d="M46 26 Q60 6 74 26" fill="none" stroke="{shade}" stroke-width="8" stroke-linecap="round"/>')
    write(name, svg(120, 140, body))


def panel():
    # 320 x 430: the sheet the open grid's buttons sit on.
    body = ('<rect x="8" y="12" width="304" height="410" rx="36" fill="#b07a4a" opacity="0.35"/>'
            '<rect x="8" y="6" width="304" height="410" rx="36" fill="#fffaf2" stroke="#f3b8d0" stroke-width="8"/>')
    write("deco-panel", svg(320, 430, body))


def main():
    room()
    window()
    for i, c in enumerate(CURTAINS, 1):
        curtain(i, *c)
    bed()
    for i, c in enumerate(COVERS, 1):
        cover(i, *c)
    for i, r in enumerate(RUGS, 1):
        rug(i, *r)
    board()
    bin_("bin-sticker", "#ff9cc2", "#e0668f")
    bin_("bin-toy", "#7cc4ff", "#3f8fd6")
    panel()


if __name__ == "__main__":
    main()
