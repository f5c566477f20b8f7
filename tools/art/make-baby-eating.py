#!/usr/bin/env python3
"""Writes the baby's meal's pictures as SVGs into tools/art/svg (tools/make-art.sh turns them
into content/art PNGs): the baby sitting up, drawn as the dressing baby is, with her arms apart
(down, or thrown up with joy) and her mouth apart (smiling, or open for a spoonful), the high
chair, its front tray, the bowl, the spoon, a kitchen counter, a shelf, four stacking cups,
each food as a mash in its own colour, and the three wedges that cut the portions out of the
mash.

The mash and its wedges share one 180 x 80 canvas, so every wedge lies where its portion is;
src/activities/feeding/make-baby-feeding.py places the portions' boxes on the same thirds.
Run: python3 tools/art/make-baby-eating.py"""
from svglib import OUT, OUTLINE, svg, write

SKIN = "#ffd9bd"  # the dressing baby's skin
MASH = (180, 80)

# The foods the baby can eat, by the name of their mash picture, with the mash's colour and a
# darker shade for its ridges. The grid of the scene shows them in this order.
FOODS = {
    "banana": ("#ffe27a", "#e8bf3c"),
    "carrot": ("#ffa24c", "#e07a22"),
    "porridge": ("#ecd9b0", "#c9ad7a"),
    "rice": ("#fbf7ee", "#d9d0bd"),
    "avocado": ("#b7dc78", "#86b24a"),
    "strawberry": ("#ff9bb0", "#e0667f"),
}
CUPS = {"red": "#ff6b6b", "yellow": "#ffd24a", "green": "#6ccf7f", "blue": "#5aa7f0"}


def baby():
    # Sitting up, 240 x 300: the head on top, a bib over a blue romper, the legs forward at
    # the bottom. The arms are separate pictures on the same canvas.
    parts = [
        f'<ellipse cx="88" cy="282" rx="30" ry="15" fill="{SKIN}" {OUTLINE}/>',
        f'<ellipse cx="152" cy="282" rx="30" ry="15" fill="{SKIN}" {OUTLINE}/>',
        f'<rect x="72" y="236" width="96" height="44" rx="20" fill="#9fd0ff" {OUTLINE}/>',
        f'<rect x="110" y="118" width="20" height="24" fill="{SKIN}"/>',
        f'<rect x="64" y="132" width="112" height="128" rx="34" fill="#9fd0ff" {OUTLINE}/>',
        # the bib, white with a red heart
        '<path d="M82 140 Q120 128 158 140 Q162 196 120 204 Q78 196 82 140 Z" fill="#fff" stroke="#e0c9c9" stroke-width="3"/>',
        '<path d="M120 186 Q100 170 108 160 Q116 152 120 162 Q124 152 132 160 Q140 170 120 186 Z" fill="#ff6b81"/>',
        f'<circle cx="120" cy="74" r="58" fill="{SKIN}" {OUTLINE}/>',
        '<circle cx="98" cy="72" r="7" fill="#3b2a22"/><circle cx="142" cy="72" r="7" fill="#3b2a22"/>',
        '<circle cx="100" cy="70" r="2.4" fill="#fff"/><circle cx="144" cy="70" r="2.4" fill="#fff"/>',
        '<circle cx="84" cy="92" r="10" fill="#ff9fb0" opacity="0.6"/><circle cx="156" cy="92" r="10" fill="#ff9fb0" opacity="0.6"/>',
        '<path d="M116 20 Q120 2 134 8 Q122 12 126 24" fill="none" stroke="#b8763e" stroke-width="6" stroke-linecap="round"/>',
    ]
    write("feed-baby", svg(240, 300, "".join(parts)))


def mouths():
    # 60 x 40 each, drawn on the face where the spoon goes in: a smile, and a round "aah" for
    # a spoonful on its way.
    lips = 'fill="#c94f5e" stroke="#8e2f3c" stroke-width="3" stroke-linejoin="round"'
    write("feed-mouth-smile", svg(60, 40, f'<path d="M12 12 Q30 36 48 12 Q30 20 12 12 Z" {lips}/>'))
    write("feed-mouth-open", svg(60, 40, (
        f'<ellipse cx="30" cy="20" rx="15" ry="16" {lips}/>'
        '<ellipse cx="30" cy="27" rx="9" ry="6" fill="#ff8a9a"/>')))


def arms():
    # Down at her sides, and thrown up with joy; both start at the shoulders of the body.
    def arm(x0, y0, x1, y1):
        return (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="#6b4a3a" stroke-width="30" stroke-linecap="round"/>'
                f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{SKIN}" stroke-width="24" stroke-linecap="round"/>'
                f'<path d="M{x0} {y0} L{(x0 * 2 + x1) / 3:.0f} {(y0 * 2 + y1) / 3:.0f}" stroke="#9fd0ff" stroke-width="30" stroke-linecap="round"/>')
    write("feed-arms-down", svg(240, 300, arm(72, 152, 46, 226) + arm(168, 152, 194, 226)))
    write("feed-arms-up", svg(240, 300, arm(72, 150, 22, 86) + arm(168, 150, 218, 86)))


def chair():
    # The high chair, 320 x 470: a padded back that stands behind the baby, the seat, and
    # splayed legs down to the floor with a foot rest.
    wood = 'fill="#f7a8c0" stroke="#c9567c" stroke-width="4" stroke-linejoin="round"'
    parts = [
        '<path d="M92 250 L34 462 M228 250 L286 462" stroke="#c9567c" stroke-width="26" stroke-linecap="round"/>',
        '<path d="M92 250 L34 462 M228 250 L286 462" stroke="#f7a8c0" stroke-width="18" stroke-linecap="round"/>',
        f'<rect x="70" y="380" width="180" height="18" rx="9" {wood}/>',
        f'<rect x="44" y="0" width="232" height="250" rx="60" {wood}/>',
        '<rect x="66" y="22" width="188" height="206" rx="48" fill="#fff3c8"/>',
        *[f'<circle cx="{x}" cy="{y}" r="7" fill="#ffd36e"/>' for x, y in ((100, 60), (160, 48), (220, 60),
                                                                           (120, 120), (200, 120), (160, 180))],
        f'<rect x="30" y="226" width="260" height="40" rx="18" {wood}/>',
    ]
    write("high-chair", svg(320, 470, "".join(parts)))


def tray():
    # The chair's front tray, 380 x 100, seen a little from above.
    parts = [
        '<path d="M20 40 Q20 8 60 8 H320 Q360 8 360 40 L372 74 Q372 96 340 96 H40 Q8 96 8 74 Z" '
        'fill="#ffffff" stroke="#8aa4c0" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M40 30 Q40 20 66 20 H314 Q340 20 340 30 L346 56 H34 Z" fill="#dff0ff"/>',
        '<rect x="8" y="68" width="364" height="28" rx="14" fill="#bfe0ff" stroke="#8aa4c0" stroke-width="4"/>',
    ]
    write("tray", svg(380, 100, "".join(parts)))


def bowl():
    # The bowl, 200 x 120: its rim at the top, where the mash sits.
    defs = ('<linearGradient id="b" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#7fd0c0"/><stop offset="1" stop-color="#3aa390"/></linearGradient>')
    parts = [
        '<path d="M8 30 Q16 112 100 114 Q184 112 192 30 Z" fill="url(#b)" stroke="#2b7d6e" stroke-width="4" stroke-linejoin="round"/>',
        '<ellipse cx="100" cy="30" rx="92" ry="20" fill="#e8fbf6" stroke="#2b7d6e" stroke-width="4"/>',
        '<circle cx="60" cy="74" r="8" fill="#fff" opacity="0.6"/><circle cx="100" cy="84" r="8" fill="#fff" opacity="0.6"/>'
        '<circle cx="140" cy="74" r="8" fill="#fff" opacity="0.6"/>',
    ]
    write("bowl", svg(200, 120, "".join(parts), defs))


def mash(name, colour, shade):
    # A heap of mash across the bowl's rim, three bumps for three spoonfuls.
    w, h = MASH
    parts = [
        f'<path d="M6 66 Q4 40 30 36 Q40 8 70 18 Q90 2 112 18 Q142 8 150 36 Q176 40 174 66 Q90 84 6 66 Z" '
        f'fill="{colour}" stroke="{shade}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M40 44 Q56 34 70 44 M98 36 Q112 28 126 38 M136 50 Q148 44 158 54" fill="none" '
        f'stroke="{shade}" stroke-width="4" stroke-linecap="round"/>',
        '<ellipse cx="52" cy="30" rx="10" ry="5" fill="#fff" opacity="0.55"/>',
    ]
    write(f"mash-{name}", svg(w, h, "".join(parts)))


def wedges():
    # Three slanted thirds of the mash's canvas, left to right: the first spoonful is taken
    # from the left. A little overlap, so no seam of mash stays between two portions.
    w, h = MASH
    cuts = [0, 62, 120, w]
    for i in range(3):
        left, right = cuts[i] - (2 if i else 0), cuts[i + 1] + (2 if i < 2 else 0)
        slant = 8 if 0 < i else 0
        slant_r = 8 if i < 2 else 0
        path = f"M{left + slant} 0 L{right + slant_r} 0 L{right - slant_r} {h} L{left - slant} {h} Z"
        write(f"portion-mask{i + 1}", svg(w, h, f'<path d="{path}" fill="#000"/>'))


def spoon():
    # 320 x 90, the scoop on the left, the handle going right.
    parts = [
        '<path d="M110 44 Q200 30 306 34 Q316 44 306 54 Q200 58 110 52 Z" fill="#ffb4c8" stroke="#c9567c" stroke-width="4" stroke-linejoin="round"/>',
        '<ellipse cx="62" cy="46" rx="54" ry="32" fill="#eef3f8" stroke="#8aa4c0" stroke-width="4"/>',
        '<ellipse cx="62" cy="44" rx="40" ry="20" fill="#d3dde8"/>',
        '<ellipse cx="48" cy="36" rx="10" ry="5" fill="#fff" opacity="0.8"/>',
    ]
    write("spoon", svg(320, 90, "".join(parts)))


def counter():
    # A low kitchen counter, 460 x 200, for the fruits and the basket.
    parts = [
        '<rect x="10" y="28" width="440" height="172" rx="8" fill="#7fc4a8" stroke="#4e9a7c" stroke-width="4"/>',
        '<rect x="0" y="4" width="460" height="34" rx="14" fill="#f3e6cf" stroke="#c9a97a" stroke-width="4"/>',
        '<rect x="34" y="62" width="180" height="120" rx="10" fill="#95d4ba" stroke="#4e9a7c" stroke-width="4"/>',
        '<rect x="246" y="62" width="180" height="120" rx="10" fill="#95d4ba" stroke="#4e9a7c" stroke-width="4"/>',
        '<circle cx="196" cy="122" r="8" fill="#ffd36e"/><circle cx="264" cy="122" r="8" fill="#ffd36e"/>',
    ]
    write("counter", svg(460, 200, "".join(parts)))


def shelf():
    write("shelf", svg(400, 30, '<rect x="2" y="2" width="396" height="24" rx="10" fill="#e6a06a" stroke="#a3623a" stroke-width="4"/>'))


def cups():
    # Stacking cups, 90 x 80 each, open side up.
    for name, colour in CUPS.items():
        parts = [
            f'<path d="M8 14 L20 74 Q45 80 70 74 L82 14 Z" fill="{colour}" stroke="#6b4a3a" stroke-width="3" stroke-linejoin="round"/>',
            f'<ellipse cx="45" cy="14" rx="37" ry="9" fill="{colour}" stroke="#6b4a3a" stroke-width="3"/>',
            '<ellipse cx="45" cy="14" rx="28" ry="5" fill="#000" opacity="0.18"/>',
            '<path d="M22 30 L28 64" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.5"/>',
        ]
        write(f"cup-{name}", svg(90, 80, "".join(parts)))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    baby()
    mouths()
    arms()
    chair()
    tray()
    bowl()
    for name, (colour, shade) in FOODS.items():
        mash(name, colour, shade)
    wedges()
    spoon()
    counter()
    shelf()
    cups()


if __name__ == "__main__":
    main()
