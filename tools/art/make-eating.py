#!/usr/bin/env python3
"""Writes the mother's meal's pictures as SVGs into tools/art/svg (tools/make-art.sh turns them
into content/art PNGs): the kitchen, the mother at her table drawn as the dressing dolls are
(her head and her mouth apart, so the head can shake and the mouth chew), the table, the plate
and the thought cloud. Run: python3 tools/art/make-eating.py"""
from svglib import OUT, OUTLINE, svg, write

SKIN = "#f5c6a0"
HAIR = "#8a4b2a"


def kitchen():
    tiles = []
    for r in range(4):
        for c in range(14):
            x, y = 20 + c * 92 + (46 if r % 2 else 0), 250 + r * 46
            tiles.append(f'<rect x="{x}" y="{y}" width="86" height="40" rx="6" fill="#fff7e6" opacity="0.7"/>')
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fde7c8"/><stop offset="1" stop-color="#f8d3a8"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#d9a36f"/><stop offset="1" stop-color="#b97d4b"/></linearGradient>')
    body = [
        '<rect width="1280" height="720" fill="url(#wall)"/>',
        '<rect x="0" y="240" width="1280" height="200" fill="#f3c48f" opacity="0.45"/>',
        *tiles,
        # a window with a sunny sky, between the kit's bars and the pause buttons
        '<rect x="470" y="40" width="300" height="190" rx="16" fill="#fff" stroke="#c9895a" stroke-width="10"/>',
        '<rect x="482" y="52" width="276" height="166" rx="8" fill="#bfe6ff"/>',
        '<circle cx="700" cy="100" r="30" fill="#ffe27a"/>',
        '<ellipse cx="560" cy="160" rx="60" ry="22" fill="#fff" opacity="0.9"/>',
        '<rect x="615" y="52" width="10" height="166" fill="#c9895a"/>',
        '<rect x="482" y="130" width="276" height="10" fill="#c9895a"/>',
        # shelves with jars, on the right above the foods
        '<rect x="940" y="150" width="300" height="14" rx="6" fill="#c9895a"/>',
        '<rect x="965" y="100" width="44" height="50" rx="10" fill="#ff9e80" opacity="0.8"/>',
        '<rect x="1030" y="90" width="50" height="60" rx="12" fill="#9ad0a0" opacity="0.8"/>',
        '<rect x="1100" y="106" width="40" height="44" rx="10" fill="#9cc7f0" opacity="0.8"/>',
        '<rect x="1160" y="96" width="48" height="54" rx="12" fill="#ffd36e" opacity="0.8"/>',
        '<rect x="0" y="560" width="1280" height="160" fill="url(#floor)"/>',
        '<rect x="0" y="556" width="1280" height="10" fill="#a86a3c"/>',
    ]
    write("kitchen", svg(1280, 720, "".join(body), defs))


def body():
    # Shoulders and a cosy jumper, seen down to the table's edge; 360 x 260.
    parts = [
        f'<path d="M20 260 Q24 120 120 92 L240 92 Q336 120 340 260 Z" fill="#e8739a" {OUTLINE}/>',
        '<path d="M120 92 Q180 150 240 92" fill="none" stroke="#c9567c" stroke-width="8"/>',
        f'<rect x="160" y="40" width="40" height="62" fill="{SKIN}"/>',
        f'<path d="M122 94 Q180 160 238 94" fill="{SKIN}" {OUTLINE}/>',
        '<circle cx="120" cy="200" r="10" fill="#fff" opacity="0.6"/>',
        '<circle cx="240" cy="200" r="10" fill="#fff" opacity="0.6"/>',
        '<circle cx="180" cy="230" r="10" fill="#fff" opacity="0.6"/>',
    ]
    write("eat-mom-body", svg(360, 260, "".join(parts)))


def head():
    # The head without its mouth, 240 x 280: hair behind, the face, hair in front.
    parts = [
        # Behind the face: a dome and two long locks at the sides, none under the chin.
        f'<ellipse cx="120" cy="110" rx="112" ry="100" fill="{HAIR}"/>',
        f'<rect x="8" y="96" width="52" height="170" rx="24" fill="{HAIR}"/>',
        f'<rect x="180" y="96" width="52" height="170" rx="24" fill="{HAIR}"/>',
        f'<circle cx="120" cy="140" r="86" fill="{SKIN}" {OUTLINE}/>',
        f'<path d="M34 128 Q40 40 120 38 Q200 40 206 128 Q168 84 120 92 Q70 84 34 128 Z" fill="{HAIR}"/>',
        '<circle cx="90" cy="140" r="10" fill="#3b2a22"/><circle cx="150" cy="140" r="10" fill="#3b2a22"/>',
        '<circle cx="93" cy="136" r="3.5" fill="#fff"/><circle cx="153" cy="136" r="3.5" fill="#fff"/>',
        '<path d="M74 116 Q90 106 106 116" fill="none" stroke="#6b4a3a" stroke-width="4" stroke-linecap="round"/>',
        '<path d="M134 116 Q150 106 166 116" fill="none" stroke="#6b4a3a" stroke-width="4" stroke-linecap="round"/>',
        '<circle cx="70" cy="172" r="15" fill="#ff9fb0" opacity="0.6"/>',
        '<circle cx="170" cy="172" r="15" fill="#ff9fb0" opacity="0.6"/>',
        '<path d="M116 150 Q112 166 122 168" fill="none" stroke="#d9a07a" stroke-width="4" stroke-linecap="round"/>',
        '<circle cx="182" cy="66" r="16" fill="#ffd36e" stroke="#e0a93c" stroke-width="3"/>',
    ]
    write("eat-mom-head", svg(240, 280, "".join(parts)))


def mouths():
    # 100 x 70 each, drawn over the face's lower half.
    lips = 'fill="#c94f5e" stroke="#8e2f3c" stroke-width="3" stroke-linejoin="round"'
    write("eat-mouth-smile", svg(100, 70, f'<path d="M22 24 Q50 54 78 24 Q50 36 22 24 Z" {lips}/>'))
    write("eat-mouth-open", svg(100, 70, (
        f'<ellipse cx="50" cy="36" rx="26" ry="24" {lips}/>'
        '<ellipse cx="50" cy="44" rx="16" ry="10" fill="#ff8a9a"/>'
        '<rect x="36" y="15" width="28" height="8" rx="3" fill="#fff"/>')))
    write("eat-mouth-chew", svg(100, 70, (
        f'<path d="M20 34 Q50 16 80 34 Q50 50 20 34 Z" {lips}/>'
        '<circle cx="14" cy="30" r="8" fill="#ff9fb0" opacity="0.7"/>'
        '<circle cx="86" cy="30" r="8" fill="#ff9fb0" opacity="0.7"/>')))


def table():
    # The table's top and front, 900 x 260.
    parts = [
        '<rect x="0" y="30" width="900" height="230" rx="10" fill="#c07a48"/>',
        '<rect x="0" y="0" width="900" height="48" rx="18" fill="#e6a06a" stroke="#a3623a" stroke-width="4"/>',
        '<path d="M0 70 H900" stroke="#a3623a" stroke-width="4"/>',
        '<path d="M40 48 L40 260 M860 48 L860 260" stroke="#a3623a" stroke-width="6"/>',
        # a checked cloth along the front
        *[f'<rect x="{60 + i * 60}" y="70" width="30" height="30" fill="#fff" opacity="0.35"/>' for i in range(13)],
    ]
    write("eat-table", svg(900, 260, "".join(parts)))


def plate():
    defs = ('<radialGradient id="p" cx="0.5" cy="0.45" r="0.6">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#dfe9f5"/></radialGradient>')
    parts = [
        '<ellipse cx="150" cy="66" rx="146" ry="50" fill="#9fb3c8" opacity="0.5"/>',
        '<ellipse cx="150" cy="58" rx="146" ry="50" fill="url(#p)" stroke="#8aa4c0" stroke-width="4"/>',
        '<ellipse cx="150" cy="58" rx="96" ry="30" fill="none" stroke="#b8cce0" stroke-width="4"/>',
    ]
    write("plate", svg(300, 124, "".join(parts), defs))


def cloud():
    # The thought cloud, 340 x 300, its big round part on top and two small puffs below left
    # that lead down to the mother's head.
    puff = 'fill="#ffffff" stroke="#9cc7f0" stroke-width="6"'
    parts = [
        f'<circle cx="60" cy="276" r="14" {puff}/>',
        f'<circle cx="92" cy="244" r="22" {puff}/>',
        f'<path d="M90 190 Q40 190 44 140 Q30 84 92 76 Q110 24 176 34 Q232 14 262 66 '
        f'Q326 80 310 140 Q332 196 268 206 Q240 246 180 224 Q130 244 90 190 Z" {puff}/>',
    ]
    write("thought-cloud", svg(340, 300, "".join(parts)))


def veil():
    # The grid's blocker: a plain rounded sheet, tinted see-through in the scene.
    write("veil", svg(600, 400, '<rect x="4" y="4" width="592" height="392" rx="48" fill="#ffffff"/>'))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    kitchen()
    body()
    head()
    mouths()
    table()
    plate()
    cloud()
    veil()


if __name__ == "__main__":
    main()
