#!/usr/bin/env python3
"""Writes the crib-decorating scene's pictures as SVGs into tools/art/svg (tools/make-art.sh
turns them into content/art PNGs): the sunny nursery, the floor cushion the baby sits in, and
six layers of the crib, back to front, five looks each:

  back       the headboard with its posts        crib-back1..5
  backdeco   an ornament on the headboard        crib-backdeco1..5
  bottom     the base under the mattress         crib-bottom1..5
  mattress   the mattress                        crib-mattress1..5
  pillow     the pillow                          crib-pillow1..5
  frontdeco  an ornament on the base's front     crib-frontdeco1..5

Every layer is drawn on the same 640 x 520 canvas with the same origin, so any look of one part
fits any look of another; the scene puts all six at one place. Each look also gets a small
picture for its button (`-icon`), the same drawing cropped to where that part is.
The style follows the bedtime crib (crib-back, crib-front): soft pastel fills, rounded bars and
an outline a shade darker than the fill. `crib-tile` is one decorated crib for the selection
screen."""
import math

from svglib import svg, write

W, H = 640, 520
FLOOR = 500

# Where each part lies on the canvas (x, y, width, height): what its button shows.
CROPS = {
    "back": (0, 0, 640, 520),
    "backdeco": (230, 40, 200, 180),
    "bottom": (20, 290, 320, 220),
    "mattress": (40, 230, 250, 130),
    "pillow": (72, 170, 236, 130),
    "frontdeco": (170, 335, 300, 120),
}
PARTS = list(CROPS)
LOOKS = 5

# Pastel fills and the outline that goes with each.
LILAC, PINK, MINT, SKY, SUN, PEACH = [
    ("#f3ecff", "#b9a6e6"), ("#ffe0ee", "#e58db1"), ("#d9f6e6", "#6fc297"),
    ("#dcefff", "#7fb2e5"), ("#fff1bf", "#e0ae3a"), ("#ffe4d2", "#e49a72")]


def line(color, width=4):
    return f'stroke="{color}" stroke-width="{width}" stroke-linejoin="round"'


# --- shapes, each around a centre, sized by `s` --------------------------------------------------

def heart(cx, cy, s, fill, stroke=None, width=3):
    d = (f"M{cx:.1f} {cy + 0.45 * s:.1f} "
         f"C{cx - 0.62 * s:.1f} {cy + 0.02 * s:.1f} {cx - 0.5 * s:.1f} {cy - 0.52 * s:.1f} {cx:.1f} {cy - 0.2 * s:.1f} "
         f"C{cx + 0.5 * s:.1f} {cy - 0.52 * s:.1f} {cx + 0.62 * s:.1f} {cy + 0.02 * s:.1f} {cx:.1f} {cy + 0.45 * s:.1f} Z")
    return f'<path d="{d}" fill="{fill}" {line(stroke, width) if stroke else ""}/>'


def star(cx, cy, r, fill, stroke=None, width=3, inner=0.48, turn=0.0):
    pts = []
    for k in range(10):
        a = math.pi / 5 * k - math.pi / 2 + turn
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {line(stroke, width) if stroke else ""}/>'


def moon(cx, cy, r, fill, stroke=None, width=3):
    # A crescent opening to the right: the outer circle's left half and a narrower inner curve.
    d = (f"M{cx:.1f} {cy - r:.1f} A{r} {r} 0 0 0 {cx:.1f} {cy + r:.1f} "
         f"A{0.55 * r:.1f} {r} 0 0 1 {cx:.1f} {cy - r:.1f} Z")
    return f'<path d="{d}" fill="{fill}" {line(stroke, width) if stroke else ""}/>'


def cloud(cx, cy, s, fill, stroke=None, width=3):
    puffs = [(-0.5, 0.12, 0.3), (-0.18, -0.12, 0.38), (0.22, -0.06, 0.34), (0.5, 0.14, 0.26), (0, 0.16, 0.32)]
    circles = lambda extra: "".join(
        f'<circle cx="{cx + dx * s:.1f}" cy="{cy + dy * s:.1f}" r="{r * s:.1f}" {extra}/>' for dx, dy, r in puffs)
    out = ""
    if stroke:  # the outline drawn wide underneath, the fill on top: one outline round the puffs
        out += f'<g fill="{stroke}" stroke="{stroke}" stroke-width="{2 * width}">{circles("")}</g>'
    return out + f'<g fill="{fill}">{circles("")}</g>'


def dot_pattern(pid, bg, fg, shape, size=40, r=7):
    draw = {
        "dots": lambda x, y: f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fg}"/>',
        "hearts": lambda x, y: heart(x, y, r * 2.2, fg),
        "stars": lambda x, y: star(x, y, r * 1.35, fg),
        "moons": lambda x, y: moon(x, y, r * 1.2, fg),
        "clouds": lambda x, y: cloud(x, y, r * 2.6, fg),
    }[shape]
    h = size / 2
    body = draw(h / 2, h / 2) + draw(h / 2 + h, h / 2 + h)
    return (f'<pattern id="{pid}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">'
            f'<rect width="{size}" height="{size}" fill="{bg}"/>{body}</pattern>')


def stripe_pattern(pid, a, b, size=28, vertical=False):
    bar = f'<rect width="{size / 2}" height="{size}" fill="{b}"/>' if vertical else \
        f'<rect width="{size}" height="{size / 2}" fill="{b}"/>'
    return (f'<pattern id="{pid}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">'
            f'<rect width="{size}" height="{size}" fill="{a}"/>{bar}</pattern>')


def wave_pattern(pid, bg, fg, size=40):
    return (f'<pattern id="{pid}" width="{size}" height="{size / 2}" patternUnits="userSpaceOnUse">'
            f'<rect width="{size}" height="{size / 2}" fill="{bg}"/>'
            f'<path d="M0 12 Q{size / 4} 2 {size / 2} 12 T{size} 12" fill="none" stroke="{fg}" stroke-width="4"/></pattern>')


# --- the back: posts and headboard -----------------------------------------------------------------

def posts(fill, stroke, cap):
    out = ""
    for x in (14, 586):
        out += f'<rect x="{x}" y="40" width="40" height="{FLOOR - 40}" rx="16" fill="{fill}" {line(stroke)}/>'
        cx = x + 20
        if cap == "ball":
            out += f'<circle cx="{cx}" cy="34" r="24" fill="{fill}" {line(stroke)}/>'
        elif cap == "heart":
            out += heart(cx, 30, 52, "#ff8fb8", stroke)
        elif cap == "star":
            out += star(cx, 28, 30, "#ffd86b", stroke)
        elif cap == "cone":
            out += f'<path d="M{cx - 26} 50 L{cx} 0 L{cx + 26} 50 Z" fill="#9fc8f5" {line(stroke)}/>'
        out += f'<rect x="{x - 4}" y="{FLOOR - 18}" width="48" height="18" rx="8" fill="{stroke}"/>'
    return out


def slats(fill, stroke, top=64, bottom=300, step=56):
    return "".join(f'<rect x="{x}" y="{top}" width="16" height="{bottom - top}" rx="6" fill="{fill}" {line(stroke, 3)}/>'
                   for x in range(78, 560, step))


def backs():
    looks = []
    # 1: the bedtime crib's lilac bars with round caps
    f, s = LILAC
    looks.append(("", slats("#ece2ff", "#c9b8ee") + f'<rect x="44" y="40" width="552" height="30" rx="14" fill="{f}" {line(s)}/>'
                  + posts(f, s, "ball")))
    # 2: a pink arched headboard with heart caps
    f, s = PINK
    arch = f'<path d="M50 300 V120 Q320 -30 590 120 V300 Z" fill="{f}" {line(s)}/>'
    inner = '<path d="M84 300 V140 Q320 20 556 140 V300 Z" fill="#fff3f8" stroke="#f3b6cf" stroke-width="3"/>'
    looks.append(("", arch + inner + posts(f, s, "heart")))
    # 3: mint bars under a scalloped top rail with star caps
    f, s = MINT
    bumps = "".join(f"Q{x + 46} {0} {x + 92} 56 " for x in range(44, 596, 92))
    top = f'<path d="M44 76 V56 {bumps} V76 Z" fill="{f}" {line(s)}/>'
    looks.append(("", slats("#eafbf1", "#8fd4ae", top=70) + top + posts(f, s, "star")))
    # 4: a sky-blue castle: battlements on top, cone towers
    f, s = SKY
    teeth = "".join(f"H{x} V40 H{x + 46} V70 " for x in range(66, 560, 92))
    wall = f'<path d="M44 300 V70 {teeth}H596 V300 Z" fill="{f}" {line(s)}/>'
    window = ''.join(f'<path d="M{x - 22} 240 V150 Q{x} 118 {x + 22} 150 V240 Z" fill="#ffffff" stroke="#a8ccef" stroke-width="3"/>'
                     for x in (150, 250, 390, 490))
    looks.append(("", wall + window + posts(f, s, "cone")))
    # 5: a sunny yellow striped panel with round caps
    f, s = SUN
    panel = f'<rect x="44" y="50" width="552" height="250" rx="40" fill="url(#sunstripes)" {line(s)}/>'
    looks.append((stripe_pattern("sunstripes", "#fff6d6", "#ffe79a", 36, vertical=True), panel + posts(f, s, "ball")))
    return looks


def face(cx, cy):
    return (f'<circle cx="{cx - 22}" cy="{cy}" r="6" fill="#6b4a3a"/><circle cx="{cx + 22}" cy="{cy}" r="6" fill="#6b4a3a"/>'
            f'<path d="M{cx - 12} {cy + 16} Q{cx} {cy + 28} {cx + 12} {cy + 16}" fill="none" stroke="#6b4a3a" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="{cx - 36}" cy="{cy + 14}" r="8" fill="#ffb3c7" opacity="0.7"/><circle cx="{cx + 36}" cy="{cy + 14}" r="8" fill="#ffb3c7" opacity="0.7"/>')


# --- the back's ornament ---------------------------------------------------------------------------

def back_decos():
    # Above the pillow and the mattress: the headboard's middle.
    cx, cy = 330, 128
    rainbow = "".join(
        f'<path d="M{cx - r} {cy + 40} A{r} {r} 0 0 1 {cx + r} {cy + 40}" fill="none" stroke="{c}" stroke-width="14" stroke-linecap="round"/>'
        for r, c in zip((84, 70, 56, 42), ("#ff6f7d", "#ffb347", "#ffe066", "#7ed88b")))
    return [
        ("", heart(cx, cy + 4, 136, "#ff6f91", "#d94f73", 4) + heart(cx - 22, cy - 22, 34, "#ffffff80")),
        ("", star(cx, cy, 74, "#ffd23f", "#e0a800", 4) + star(cx - 18, cy - 20, 14, "#fff5c2")),
        ("", moon(cx + 10, cy, 66, "#ffe38a", "#e0b43a", 4) + star(cx + 50, cy - 40, 18, "#ffd23f", "#e0a800")
         + star(cx + 58, cy + 34, 12, "#ffd23f", "#e0a800")),
        ("", cloud(cx, cy + 6, 164, "#ffffff", "#9cc9ef", 3)
         + face(cx, cy + 12)),
        ("", rainbow + cloud(cx - 84, cy + 46, 70, "#ffffff", "#9cc9ef") + cloud(cx + 84, cy + 46, 70, "#ffffff", "#9cc9ef")),
    ]


# --- the base under the mattress --------------------------------------------------------------------

def bottoms():
    def base(fill, stroke, extra=""):
        return f'<rect x="44" y="300" width="552" height="156" rx="22" fill="{fill}" {line(stroke)}/>' + extra

    knobs = "".join(f'<circle cx="{x}" cy="420" r="9" fill="#fff" stroke="#e58db1" stroke-width="3"/>' for x in (182, 458))
    drawers = ('<rect x="70" y="396" width="226" height="48" rx="12" fill="#ffeef5" stroke="#e58db1" stroke-width="3"/>'
               '<rect x="344" y="396" width="226" height="48" rx="12" fill="#ffeef5" stroke="#e58db1" stroke-width="3"/>')
    scallop = "".join(f'<circle cx="{x}" cy="456" r="18" fill="#d9f6e6" stroke="#6fc297" stroke-width="3"/>'
                      for x in range(72, 590, 44))
    return [
        ("", base(*LILAC, "".join(f'<circle cx="{x}" cy="412" r="11" fill="#d8c8f6"/>' for x in range(100, 560, 88)))),
        ("", base(*PINK, drawers + knobs)),
        (stripe_pattern("bstripes", "#dcefff", "#bcdcff", 30), base("url(#bstripes)", SKY[1])),
        (wave_pattern("bwaves", "#eafbf1", "#9fdcb9"), scallop + base("url(#bwaves)", MINT[1])),
        (dot_pattern("bdots", "#ffe4d2", "#ffc3a0", "dots", 34, 6), base("url(#bdots)", PEACH[1])),
    ]


# --- the mattress ----------------------------------------------------------------------------------

def mattresses():
    def m(pid, edge):
        return (f'<rect x="52" y="246" width="536" height="92" rx="34" fill="url(#{pid})" {line(edge)}/>'
                f'<path d="M78 258 H562" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    looks = [
        (dot_pattern("mh", "#ffd3e4", "#ff86b0", "hearts", 44, 8), "mh", "#e58db1"),
        (dot_pattern("ms", "#d2e8ff", "#ffd23f", "stars", 44, 8), "ms", "#7fb2e5"),
        (dot_pattern("mm", "#d9ccff", "#fff2a8", "moons", 44, 8), "mm", "#9a86d8"),
        (dot_pattern("mc", "#bfe3ff", "#ffffff", "clouds", 48, 8), "mc", "#7fb2e5"),
        (stripe_pattern("mst", "#d9f6e6", "#ffffff", 26, vertical=True), "mst", "#6fc297"),
    ]
    return [(defs, m(pid, edge)) for defs, pid, edge in looks]


# --- the pillow --------------------------------------------------------------------------------------

def pillows():
    cx, cy = 190, 236
    lace = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" stroke="#d6c6f2" stroke-width="3"/>'
                   for x in range(96, 290, 18) for y in (186, 286))
    plain = f'<rect x="92" y="190" width="196" height="92" rx="40" fill="#ffffff" {line("#d6c6f2", 5)}/>'
    return [
        ("", lace + plain + '<path d="M128 222 Q190 238 252 222" stroke="#ece3fb" stroke-width="5" fill="none"/>'),
        ("", heart(cx, cy + 6, 150, "#ffb3cf", "#e58db1", 5) + heart(cx - 22, cy - 18, 26, "#ffffff")),
        ("", star(cx, cy, 74, "#bfe0ff", "#7fb2e5", 5, inner=0.62, turn=0.0) + star(cx, cy + 4, 22, "#ffffff")),
        ("", cloud(cx, cy + 6, 166, "#fff6cf", "#e0ae3a", 4) + moon(cx, cy + 4, 22, "#ffd23f")),
        (stripe_pattern("pst", "#d9f6e6", "#aee8c8", 24), f'<rect x="92" y="192" width="196" height="90" rx="30" fill="url(#pst)" {line(MINT[1], 5)}/>'
         + '<circle cx="92" cy="237" r="10" fill="#6fc297"/><circle cx="288" cy="237" r="10" fill="#6fc297"/>'),
    ]


# --- the ornament on the front of the base -------------------------------------------------------

def garland(shape, colors):
    # A string sagging from post to post with five shapes hanging from it.
    out = '<path d="M66 352 Q320 410 574 352" fill="none" stroke="#b07d62" stroke-width="4"/>'
    for k, x in enumerate(range(126, 560, 97)):
        t = (x - 66) / 508
        y = 352 + 4 * t * (1 - t) * 58 * 0.5 * 2
        out += shape(x, y + 22, colors[k % len(colors)])
    return out


def front_decos():
    flags = ""
    for k, x in enumerate(range(96, 560, 56)):
        t = (x + 24 - 66) / 508
        y = 354 + 4 * t * (1 - t) * 24
        c = ("#ff6f7d", "#ffb347", "#ffe066", "#7ed88b", "#6fb6ff", "#b28dff")[k % 6]
        flags += f'<path d="M{x} {y:.1f} H{x + 48} L{x + 24} {y + 52:.1f} Z" fill="{c}" stroke="#ffffff" stroke-width="3"/>'
    bow = ('<path d="M320 392 L244 356 Q230 392 244 428 Z" fill="#ff86b0" stroke="#d94f73" stroke-width="4"/>'
           '<path d="M320 392 L396 356 Q410 392 396 428 Z" fill="#ff86b0" stroke="#d94f73" stroke-width="4"/>'
           '<path d="M310 396 L290 446 L306 440 L316 452 Z M330 396 L350 446 L334 440 L324 452 Z" fill="#ff86b0" stroke="#d94f73" stroke-width="3"/>'
           '<circle cx="320" cy="392" r="16" fill="#ffb3cf" stroke="#d94f73" stroke-width="4"/>')
    night = (cloud(320, 400, 130, "#ffffff", "#9cc9ef") + moon(320, 394, 26, "#ffd23f", "#e0a800")
             + "".join(star(x, y, 16, "#ffd23f", "#e0a800") for x, y in ((200, 380), (250, 416), (390, 416), (440, 380))))
    return [
        ("", garland(lambda x, y, c: heart(x, y, 44, c, "#d94f73", 3), ["#ff6f91", "#ffb3cf"])),
        ("", garland(lambda x, y, c: star(x, y, 22, c, "#e0a800", 3), ["#ffd23f", "#fff2a8"])),
        ("", '<path d="M66 352 Q320 400 574 352" fill="none" stroke="#b07d62" stroke-width="4"/>' + flags),
        ("", bow),
        ("", night),
    ]


# --- the room ----------------------------------------------------------------------------------------

def room():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e4f3ff"/>'
            '<stop offset="1" stop-color="#cfe7fb"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f0c998"/>'
            '<stop offset="1" stop-color="#dcae7c"/></linearGradient>'
            '<linearGradient id="day" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd0ff"/>'
            '<stop offset="1" stop-color="#c9ecff"/></linearGradient>'
            + dot_pattern("paper", "#00000000", "#ffffff", "stars", 90, 9))
    body = ['<rect width="1280" height="560" fill="url(#wall)"/>',
            '<rect width="1280" height="560" fill="url(#paper)" opacity="0.55"/>',
            # a shelf with a toy on it, top left
            '<rect x="170" y="150" width="170" height="14" rx="6" fill="#d9a36b"/>',
            '<rect x="196" y="110" width="30" height="40" rx="6" fill="#ff9fb0"/><rect x="234" y="118" width="30" height="32" rx="6" fill="#9fd8ff"/>'
            '<rect x="272" y="104" width="30" height="46" rx="6" fill="#ffe08a"/>',
            # the window with the day sky
            '<rect x="830" y="70" width="240" height="220" rx="18" fill="#fff6ea"/>',
            '<rect x="846" y="86" width="208" height="188" rx="10" fill="url(#day)"/>',
            '<circle cx="1000" cy="140" r="30" fill="#ffe066"/>',
            cloud(900, 220, 90, "#ffffff"),
            '<rect x="944" y="86" width="12" height="188" fill="#fff6ea"/><rect x="846" y="174" width="208" height="12" fill="#fff6ea"/>',
            '<path d="M810 60 Q850 180 816 300 L790 300 L790 60 Z" fill="#ffb3cf"/>',
            '<path d="M1090 60 Q1050 180 1084 300 L1110 300 L1110 60 Z" fill="#ffb3cf"/>',
            '<rect x="776" y="48" width="348" height="16" rx="8" fill="#e58db1"/>',
            # skirting, floor and a round rug under the crib
            '<rect y="540" width="1280" height="22" fill="#ffffff" opacity="0.8"/>',
            '<rect y="560" width="1280" height="160" fill="url(#floor)"/>',
            '<ellipse cx="575" cy="604" rx="380" ry="62" fill="#ffd3e4"/>',
            '<ellipse cx="575" cy="604" rx="330" ry="48" fill="none" stroke="#ffffff" stroke-width="6" stroke-dasharray="18 12"/>']
    write("crib-room", svg(1280, 720, "".join(body), defs))


def cushion():
    # The front of the floor cushion the baby sits in: it hides the bottom of the baby's picture.
    body = ('<path d="M10 70 Q10 20 60 26 Q150 44 240 26 Q290 20 290 70 Q290 118 150 118 Q10 118 10 70 Z" '
            'fill="#b9e3ff" stroke="#7fb2e5" stroke-width="4"/>'
            '<path d="M40 58 Q150 76 260 58" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>')
    write("crib-cushion", svg(300, 124, body))


def icon(name, part, defs, body):
    x, y, w, h = CROPS[part]
    scale = 160 / max(w, h)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * scale)}" height="{round(h * scale)}" '
            f'viewBox="{x} {y} {w} {h}"><defs>{defs}</defs>{body}</svg>\n')
    write(f"{name}-icon", text)


def tile(looks):
    # The selection screen's tile: one decorated crib, a look of each part.
    chosen = {"back": 2, "backdeco": 2, "bottom": 1, "mattress": 1, "pillow": 1, "frontdeco": 1}
    defs = "".join(looks[p][chosen[p] - 1][0] for p in PARTS)
    body = "".join(looks[p][chosen[p] - 1][1] for p in PARTS)
    write("crib-tile", f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="208" viewBox="0 0 {W} {H}">'
                       f'<defs>{defs}</defs>{body}</svg>\n')


def main():
    room()
    cushion()
    makers = {"back": backs, "backdeco": back_decos, "bottom": bottoms, "mattress": mattresses,
              "pillow": pillows, "frontdeco": front_decos}
    looks = {}
    for part in PARTS:
        looks[part] = makers[part]()
        assert len(looks[part]) == LOOKS, part
        for i, (defs, body) in enumerate(looks[part], 1):
            name = f"crib-{part}{i}"
            write(name, svg(W, H, body, defs))
            icon(name, part, defs, body)
    tile(looks)


if __name__ == "__main__":
    main()
