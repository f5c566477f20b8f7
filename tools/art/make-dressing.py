#!/usr/bin/env python3
"""Writes the dressing scene's pictures as SVGs into tools/art/svg (tools/make-art.sh turns
them into content/art PNGs): the paper-doll mother and baby, and the clothes. Every piece of a
kind is drawn on the same canvas as its slot on the doll, so it lands where it belongs.

The slots (x, y, width, height on the 300 x 620 doll, y down) are shared with
src/activities/dressing/make-dressing.py, which places them on the doll in the scene."""
from svglib import OUTLINE, svg, write

DOLL = (300, 620)
SLOTS = {
    "band": (90, 20, 120, 36),
    "shirt": (55, 140, 190, 170),
    "skirt": (50, 300, 200, 140),
    "trousers": (80, 300, 140, 290),
    "leg": (90, 455, 120, 130),
    "shoes": (80, 580, 140, 40),
}


def doll(baby):
    skin = "#ffd9bd" if baby else "#f5c6a0"
    limb = 4 if baby else 0  # a baby's arms and legs are chubbier
    head_r = 56 if baby else 52
    parts = []
    if not baby:
        parts.append('<ellipse cx="150" cy="112" rx="70" ry="92" fill="#8a4b2a"/>')
    # arms, legs, feet, body
    parts += [
        f'<rect x="{62 - limb}" y="152" width="{30 + limb}" height="178" rx="15" fill="{skin}" {OUTLINE}/>',
        f'<rect x="208" y="152" width="{30 + limb}" height="178" rx="15" fill="{skin}" {OUTLINE}/>',
        f'<circle cx="{77 - limb // 2}" cy="336" r="14" fill="{skin}" {OUTLINE}/>',
        f'<circle cx="{223 + limb // 2}" cy="336" r="14" fill="{skin}" {OUTLINE}/>',
        f'<rect x="{102 - limb}" y="318" width="{43 + limb}" height="270" rx="18" fill="{skin}" {OUTLINE}/>',
        f'<rect x="155" y="318" width="{43 + limb}" height="270" rx="18" fill="{skin}" {OUTLINE}/>',
        f'<ellipse cx="123" cy="598" rx="26" ry="13" fill="{skin}" {OUTLINE}/>',
        f'<ellipse cx="177" cy="598" rx="26" ry="13" fill="{skin}" {OUTLINE}/>',
        f'<rect x="140" y="124" width="20" height="28" fill="{skin}"/>',
        f'<rect x="95" y="145" width="110" height="165" rx="26" fill="{skin}" {OUTLINE}/>',
        # simple underclothes
        '<rect x="100" y="160" width="100" height="140" rx="20" fill="#fff6e8" stroke="#e8d8c0" stroke-width="3"/>',
        '<path d="M98 292 H202 V330 Q176 338 152 326 Q126 338 98 330 Z" fill="#e9f4ff" stroke="#c8dcef" stroke-width="3"/>',
        f'<circle cx="150" cy="80" r="{head_r}" fill="{skin}" {OUTLINE}/>',
        '<circle cx="132" cy="84" r="6" fill="#3b2a22"/><circle cx="168" cy="84" r="6" fill="#3b2a22"/>',
        '<circle cx="134" cy="82" r="2" fill="#fff"/><circle cx="170" cy="82" r="2" fill="#fff"/>',
        '<circle cx="120" cy="100" r="9" fill="#ff9fb0" opacity="0.6"/><circle cx="180" cy="100" r="9" fill="#ff9fb0" opacity="0.6"/>',
        '<path d="M136 106 Q150 118 164 106" fill="none" stroke="#c0504d" stroke-width="4" stroke-linecap="round"/>',
    ]
    if baby:
        parts.append('<path d="M146 26 Q150 8 164 14 Q152 18 156 30" fill="none" stroke="#b8763e" stroke-width="6" stroke-linecap="round"/>')
    else:
        parts.append('<path d="M98 74 Q104 24 150 26 Q198 24 202 74 Q186 46 150 48 Q116 46 98 74 Z" fill="#8a4b2a"/>')
    write("dress-baby" if baby else "dress-mom", svg(*DOLL, "".join(parts)))


def pattern(pid, kind, color, accent):
    if kind == "stripes":
        return (f'<pattern id="{pid}" width="20" height="20" patternUnits="userSpaceOnUse">'
                f'<rect width="20" height="20" fill="{color}"/><rect width="20" height="8" fill="{accent}"/></pattern>')
    if kind == "dots":
        return (f'<pattern id="{pid}" width="22" height="22" patternUnits="userSpaceOnUse">'
                f'<rect width="22" height="22" fill="{color}"/><circle cx="11" cy="11" r="4.5" fill="{accent}"/></pattern>')
    if kind == "checks":
        return (f'<pattern id="{pid}" width="24" height="24" patternUnits="userSpaceOnUse">'
                f'<rect width="24" height="24" fill="{color}"/><rect width="12" height="24" fill="{accent}" opacity="0.5"/>'
                f'<rect width="24" height="12" fill="{accent}" opacity="0.5"/></pattern>')
    return f'<pattern id="{pid}" width="10" height="10" patternUnits="userSpaceOnUse"><rect width="10" height="10" fill="{color}"/></pattern>'


LOOKS = [("plain", "#ff7eb3", "#ffffff"), ("stripes", "#7ec8ff", "#ffffff"),
         ("dots", "#ffd166", "#ff8c42"), ("checks", "#9be38a", "#4caf50")]


def bands():
    decos = [
        '<path d="M60 10 L44 0 L44 22 Z M60 10 L76 0 L76 22 Z" fill="{a}" {o}/><circle cx="60" cy="11" r="6" fill="{a}" {o}/>',
        '<g fill="{a}" {o}><circle cx="60" cy="4" r="7"/><circle cx="53" cy="12" r="7"/><circle cx="67" cy="12" r="7"/></g><circle cx="60" cy="10" r="5" fill="#fff59d"/>',
        '<path d="M60 -2 L64 8 L75 8 L66 14 L70 25 L60 18 L50 25 L54 14 L45 8 L56 8 Z" fill="{a}" {o}/>',
        '<g fill="{a}"><circle cx="30" cy="18" r="4"/><circle cx="60" cy="8" r="4"/><circle cx="90" cy="18" r="4"/></g>',
    ]
    colors = [("#ff5f9e", "#ffd1e6"), ("#7c6cff", "#ffe066"), ("#ff9f1c", "#ff5f5f"), ("#2ec4b6", "#ffffff")]
    for i, ((band, accent), deco) in enumerate(zip(colors, decos), 1):
        body = (f'<path d="M6 34 Q60 -6 114 34" fill="none" stroke="#6b4a3a" stroke-width="14" stroke-linecap="round"/>'
                f'<path d="M6 34 Q60 -6 114 34" fill="none" stroke="{band}" stroke-width="9" stroke-linecap="round"/>'
                + deco.format(a=accent, o=OUTLINE.replace("3", "2")))
        write(f"dress-band{i}", svg(120, 36, body))


def shirts():
    for i, (kind, color, accent) in enumerate(LOOKS, 1):
        shape = ("M40 8 Q62 4 76 14 Q95 30 114 14 Q128 4 150 8 L188 58 L160 84 L152 74 L152 166 "
                 "L38 166 L38 74 L30 84 L2 58 Z")
        body = (f'<path d="{shape}" fill="url(#p)" {OUTLINE}/>'
                '<path d="M76 14 Q95 34 114 14" fill="none" stroke="#6b4a3a" stroke-width="3"/>')
        if i == 1:
            body += '<path d="M95 70 C80 52 64 76 95 98 C126 76 110 52 95 70 Z" fill="#fff" opacity="0.9"/>'
        write(f"dress-shirt{i}", svg(190, 170, body, pattern("p", kind, color, accent)))


SKIRT_STYLES = {
    # A-line, tutu, pleated, bubble, tiered: each a shape on the 200 x 140 skirt canvas
    1: lambda: '<path d="M55 4 H145 L190 132 Q100 142 10 132 Z" fill="url(#p)" {o}/><rect x="52" y="2" width="96" height="14" rx="5" fill="url(#w)" {o}/>',
    2: lambda: ''.join(f'<g opacity="0.92">' + ''.join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#p)" {{o}}/>' for x in range(20 + row * 8, 190 - row * 8, 24))
        + '</g>' for row, (y, r) in enumerate([(108, 22), (78, 22), (48, 20)]))
        + '<rect x="52" y="2" width="96" height="16" rx="6" fill="url(#w)" {o}/>',
    3: lambda: '<path d="M56 4 H144 L180 134 H20 Z" fill="url(#p)" {o}/>' + ''.join(
        f'<line x1="{56 + k * 11}" y1="14" x2="{20 + k * 20}" y2="134" stroke="#6b4a3a" stroke-width="2" opacity="0.5"/>'
        for k in range(1, 8)) + '<rect x="52" y="2" width="96" height="14" rx="5" fill="url(#w)" {o}/>',
    4: lambda: '<path d="M56 6 Q6 40 30 110 Q100 136 170 110 Q194 40 144 6 Z" fill="url(#p)" {o}/>'
        '<path d="M36 112 Q100 128 164 112" fill="none" stroke="#6b4a3a" stroke-width="2"/>'
        '<rect x="52" y="2" width="96" height="14" rx="5" fill="url(#w)" {o}/>',
    5: lambda: '<path d="M40 84 H160 L194 134 H6 Z" fill="url(#p)" {o}/><path d="M48 44 H152 L172 92 H28 Z" fill="url(#p)" {o}/>'
        '<path d="M56 8 H144 L158 52 H42 Z" fill="url(#p)" {o}/><rect x="52" y="2" width="96" height="14" rx="5" fill="url(#w)" {o}/>',
}
SKIRT_LOOKS = [("plain", "#ff8fc8", "#ffffff"), ("dots", "#8fd3ff", "#ffffff"), ("stripes", "#c49bff", "#f3e8ff")]


def skirts():
    for style, shape in SKIRT_STYLES.items():
        for k, (kind, color, accent) in enumerate(SKIRT_LOOKS, 1):
            defs = pattern("p", kind, color, accent) + pattern("w", "plain", "#ffffff", "#ffffff")
            write(f"dress-skirt{style}-{k}", svg(200, 140, shape().replace("{o}", OUTLINE), defs))


def trousers():
    looks = [("plain", "#4f7cc9", "#3a5f9f"), ("plain", "#ff9ecb", "#ff7eb3"), ("checks", "#ffe08a", "#e8a33d"),
             ("stripes", "#8ad7c1", "#d4f5ec")]
    for i, (kind, color, accent) in enumerate(looks, 1):
        body = ('<path d="M18 4 H122 L124 286 H74 L70 60 L66 286 H16 Z" fill="url(#p)" ' + OUTLINE + '/>'
                '<rect x="16" y="2" width="108" height="16" rx="5" fill="' + accent + '" ' + OUTLINE + '/>')
        if i == 1:
            body += ('<path d="M28 30 Q40 50 60 40 M80 40 Q100 50 112 30" fill="none" stroke="#ffd166" stroke-width="3" '
                     'stroke-dasharray="6 4"/>')
        write(f"dress-trousers{i}", svg(140, 290, body, pattern("p", kind, color, accent)))


def legs():
    for i, (kind, color, accent) in enumerate(LOOKS, 1):
        sock = lambda x: (f'<rect x="{x}" y="10" width="44" height="116" rx="16" fill="url(#p)" {OUTLINE}/>'
                          f'<rect x="{x - 2}" y="2" width="48" height="18" rx="6" fill="{accent}" {OUTLINE}/>')
        write(f"dress-leg{i}", svg(120, 130, sock(10) + sock(64), pattern("p", kind, color, accent)))


def shoes():
    looks = [("#ffffff", "#ff5f9e"), ("#ff9ecb", "#d94f8a"), ("#a0522d", "#5c2e12"), ("#ffd166", "#e09f00")]
    for i, (upper, sole) in enumerate(looks, 1):
        shoe = lambda cx: (f'<path d="M{cx - 28} 26 Q{cx - 28} 6 {cx} 6 Q{cx + 28} 6 {cx + 28} 26 Z" fill="{upper}" {OUTLINE}/>'
                           f'<rect x="{cx - 30}" y="25" width="60" height="11" rx="5" fill="{sole}" {OUTLINE}/>')
        body = shoe(43) + shoe(97)
        if i == 1:
            body += '<path d="M34 14 L52 14 M88 14 L106 14" stroke="#7ec8ff" stroke-width="3"/>'
        write(f"dress-shoes{i}", svg(140, 40, body))


def main():
    doll(False)
    doll(True)
    bands()
    shirts()
    skirts()
    trousers()
    legs()
    shoes()


if __name__ == "__main__":
    main()
