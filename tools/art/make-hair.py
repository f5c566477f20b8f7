#!/usr/bin/env python3
"""Writes the hair salon's pictures as SVGs into tools/art/svg (tools/make-art.sh turns them into
content/art PNGs), and the strips that cover the hair into tools/art/hair-layout.json.

The child's head and shoulders (hair-head) and the five hairdos are drawn on one canvas, so
they line up when placed at one point: the tousled hair the child comes in with (hair-messy) and
the four new styles, straight (hair-straight, the comb), blow-dried (hair-blowdry, the dryer),
curly (hair-curly, the roller) and short (hair-short, the scissors). The head's picture is
taller than the hair's (the shoulders run off the screen's bottom); both start at the same top
left corner. The eyes and the mouth are pictures of their own, so the face can change.

Every hairdo is made of simple shapes (circles, ellipses, closed curves and thick lines); the
same shapes are drawn and rasterised here into the hair's coverage, so the strips cover every
pixel any hairdo can show. The hair's masks need that: the old hair shows only inside strips,
the new one only outside them, so a pixel of hair under no strip would show the new style
before it is made. The strips are the cells of one grid that any hair touches, the grid's cell
chosen so that there are exactly STRIPS of them (the styling ends on the last).
Run: python3 tools/art/make-hair.py"""
import json
import math
from pathlib import Path

from svglib import OUTLINE, svg, write

W, H = 540, 640          # the hair's canvas
HEAD_H = 880             # the head's canvas: the same width and top, the shoulders below
STRIPS = 331
LAYOUT = Path(__file__).resolve().parent / "hair-layout.json"

SKIN = "#ffd9bd"
HAIR = "#9a5530"
HAIR_DARK = "#6e3a1f"
HAIR_LIGHT = "#c98a55"

# The face: what every hairdo leaves free below its fringe (a hair of 1.5 pixels round it, so
# the face's own outline shows), and the neck the long hair falls behind.
FACE = (270, 310, 140, 158)
FACE_CUT = (FACE[0], FACE[1], FACE[2] + 1.5, FACE[3] + 1.5)
NECK = (226, 420, 88, 260)  # x, y, w, h
EYES_AT = (270, 322)
MOUTH_AT = (270, 405)


# Shapes ---------------------------------------------------------------------------------------

class Ellipse:
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, rx if ry is None else ry

    def svg(self, style):
        if self.rx == self.ry:
            return f'<circle cx="{self.cx:g}" cy="{self.cy:g}" r="{self.rx:g}" {style}/>'
        return f'<ellipse cx="{self.cx:g}" cy="{self.cy:g}" rx="{self.rx:g}" ry="{self.ry:g}" {style}/>'

    def spans(self, y):
        d = (y - self.cy) / self.ry
        if abs(d) >= 1:
            return []
        half = self.rx * math.sqrt(1 - d * d)
        return [(self.cx - half, self.cx + half)]


class Poly:
    """A closed shape through its points (a polygon, or a smooth curve sampled densely)."""

    def __init__(self, points):
        self.points = [(round(x, 1), round(y, 1)) for x, y in points]

    def svg(self, style):
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in self.points) + " Z"
        return f'<path d="{d}" {style}/>'

    def spans(self, y):
        xs = []
        pts = self.points
        for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
            if (y1 <= y < y2) or (y2 <= y < y1):
                xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        return list(zip(xs[::2], xs[1::2]))


class Line:
    """An open thick line through its points (a strand, a band); round ends."""

    def __init__(self, points, width):
        self.points = [(round(x, 1), round(y, 1)) for x, y in points]
        self.width = width

    def svg(self, style):
        d = "M" + " L".join(f"{x:g} {y:g}" for x, y in self.points)
        return (f'<path d="{d}" fill="none" stroke-width="{self.width:g}" stroke-linecap="round" '
                f'stroke-linejoin="round" {style}/>')

    def stamps(self):
        # Discs along the line, close enough that they cover its whole width.
        step = max(1.0, self.width / 4)
        for (x1, y1), (x2, y2) in zip(self.points, self.points[1:]):
            n = max(1, int(math.hypot(x2 - x1, y2 - y1) / step))
            for k in range(n + 1):
                yield x1 + (x2 - x1) * k / n, y1 + (y2 - y1) * k / n, self.width / 2


def smooth(points, per=10):
    """A closed Catmull-Rom curve through the points, sampled `per` times a segment."""
    out = []
    n = len(points)
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    return out


def open_curve(points, per=10):
    """An open Catmull-Rom curve through the points (the ends repeated)."""
    pts = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(per):
            t = k / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    out.append(points[-1])
    return out


def face_arc(a_from, a_to, grow=6, steps=40):
    """Points on the face's ellipse grown by `grow`, from angle a_from to a_to (degrees, 0 the
    right, counter-clockwise as seen, y down)."""
    cx, cy, rx, ry = FACE
    out = []
    for k in range(steps + 1):
        a = math.radians(a_from + (a_to - a_from) * k / steps)
        out.append((cx + (rx + grow) * math.cos(a), cy - (ry + grow) * math.sin(a)))
    return out


def on_face(angle):
    cx, cy, rx, ry = FACE
    a = math.radians(angle)
    return cx + rx * math.cos(a), cy - ry * math.sin(a)


def fringe(edge, left=165, right=15):
    """The hair over the forehead: from the face's edge at `right` degrees along `edge` (points
    from right to left, its ends on the face) to the face's edge at `left` degrees, and back over
    the top of the face. Returns the filled shape and the edge for its outline."""
    pts = [on_face(right)] + list(edge) + [on_face(left)]
    shape = Poly(pts + face_arc(left, right))
    return shape, pts


# A hairdo ---------------------------------------------------------------------------------------

class Hairdo:
    """Shapes behind the face (cut round the face and the neck) and shapes in front (the fringe,
    a clip); each entry is (shape, fill style), drawn in order."""

    def __init__(self, name):
        self.name = name
        self.back, self.front, self.details, self.front_details = [], [], [], []

    def svg(self):
        cx, cy, rx, ry = FACE_CUT
        nx, ny, nw, nh = NECK
        defs = (f'<mask id="cut" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
                f'<rect width="{W}" height="{H}" fill="#fff"/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000"/>'
                f'<rect x="{nx}" y="{ny}" width="{nw}" height="{nh}" rx="20" fill="#000"/></mask>')
        back = "".join(s.svg(style) for s, style in self.back + self.details)
        front = "".join(s.svg(style) for s, style in self.front + self.front_details)
        return svg(W, H, f'<g mask="url(#cut)">{back}</g>{front}', defs)

    def coverage(self):
        """The pixels this hairdo may paint, as rows of booleans (y down), cut as drawn."""
        back, front = Raster(), Raster()
        for s, _ in self.back + self.details:
            back.add(s)
        for s, _ in self.front + self.front_details:
            front.add(s)
        cut = Raster()
        cut.add(Ellipse(*FACE_CUT))
        nx, ny, nw, nh = NECK
        cut.add(Poly([(nx, ny), (nx + nw, ny), (nx + nw, ny + nh), (nx, ny + nh)]))
        return [[(b and not c) or f for b, c, f in zip(br, cr, fr)]
                for br, cr, fr in zip(back.rows, cut.rows, front.rows)]


class Raster:
    """Which pixels of the hair's canvas shapes cover, tested at each pixel's centre. Outlines
    and soft edges reach past a shape's own edge: the strips' margin (SLACK) takes them."""

    def __init__(self):
        self.rows = [[False] * W for _ in range(H)]

    def add(self, shape):
        if isinstance(shape, Line):
            for x, y, r in shape.stamps():
                for py in range(max(0, int(y - r)), min(H, int(y + r) + 2)):
                    dy = py + 0.5 - y
                    if abs(dy) > r:
                        continue
                    half = math.sqrt(r * r - dy * dy)
                    self.fill(py, x - half, x + half)
            return
        for py in range(H):
            for a, b in shape.spans(py + 0.5):
                self.fill(py, a, b)

    def fill(self, py, a, b):
        lo, hi = max(0, math.ceil(a - 0.5)), min(W - 1, math.floor(b - 0.5))
        if hi >= lo:
            self.rows[py][lo:hi + 1] = [True] * (hi + 1 - lo)


def outlined(fill):
    return f'fill="{fill}" {OUTLINE}'


def plain(fill, opacity=None):
    return f'fill="{fill}"' + (f' opacity="{opacity}"' if opacity is not None else "")


def stroke(color, opacity=None):
    return f'stroke="{color}"' + (f' opacity="{opacity}"' if opacity is not None else "")


def strands(h, lines, color=HAIR_DARK, width=3, opacity=0.55, front=False):
    for pts in lines:
        (h.front_details if front else h.details).append((Line(open_curve(pts, 6), width), stroke(color, opacity)))


def fringe_outline(h, edge_pts, color="#6b4a3a"):
    # The fringe's edge only: the rest of it lies on the hair behind.
    h.front_details.append((Line(open_curve(edge_pts, 4) if len(edge_pts) > 3 else edge_pts, 3), stroke(color)))


# The five hairdos -------------------------------------------------------------------------------

def messy():
    """The hair the child comes in with: tousled, tufts sticking out, a cowlick on top."""
    h = Hairdo("hair-messy")
    mass = smooth([(270, 52), (330, 40), (372, 62), (420, 70), (446, 108), (488, 120), (478, 160), (505, 205),
                   (484, 240), (512, 290), (480, 318), (498, 372), (470, 400), (486, 456), (452, 470), (440, 508),
                   (398, 492), (360, 512), (330, 470), (210, 470), (180, 512), (142, 490), (100, 508), (90, 470),
                   (54, 456), (72, 402), (40, 372), (62, 320), (28, 290), (56, 240), (34, 204), (62, 160),
                   (52, 118), (96, 106), (118, 70), (168, 62), (210, 40)], 8)
    # Tufts and a cowlick sticking out, drawn first so the mass hides where they grow from.
    for base_a, tip, base_b in [((236, 62), (250, 10), (276, 56)), ((286, 58), (322, 18), (318, 64)),
                                ((462, 136), (526, 120), (486, 176)), ((78, 136), (14, 120), (54, 176)),
                                ((488, 312), (532, 336), (486, 350)), ((52, 312), (8, 336), (54, 350)),
                                ((430, 470), (470, 522), (406, 492)), ((110, 470), (70, 522), (134, 492))]:
        mid = ((base_a[0] + base_b[0]) / 2, (base_a[1] + base_b[1]) / 2)
        bend = ((mid[0] + tip[0]) / 2 + (tip[1] - mid[1]) * 0.15, (mid[1] + tip[1]) / 2 - (tip[0] - mid[0]) * 0.15)
        h.back.append((Poly(open_curve([base_a, bend, tip], 6) + open_curve([tip, base_b], 2)[1:]),
                       outlined("#8f5230")))
    h.back.append((Poly(mass), outlined("#8f5230")))
    strands(h, [[(150, 110), (120, 200), (110, 300), (96, 400)], [(390, 110), (420, 200), (430, 300), (450, 400)],
                [(200, 80), (160, 160)], [(340, 80), (380, 160)], [(120, 330), (90, 420), (70, 440)],
                [(420, 330), (452, 420), (468, 440)]])
    edge = [(402, 246), (378, 212), (352, 252), (326, 206), (300, 244), (272, 204), (246, 250), (218, 210),
            (192, 248), (166, 214), (142, 250)]
    shape, pts = fringe(edge, left=166, right=16)
    h.front.append((shape, plain("#8f5230")))
    fringe_outline(h, pts)
    strands(h, [[(270, 160), (272, 200)], [(220, 160), (214, 200)], [(320, 160), (326, 200)]], front=True)
    return h


def straight():
    """Combed: long, sleek and straight to below the shoulders, a blunt fringe, a pink clip."""
    h = Hairdo("hair-straight")
    mass = smooth([(270, 50), (352, 58), (420, 104), (452, 190), (458, 320), (462, 470), (470, 600), (420, 616),
                   (340, 608), (200, 608), (120, 616), (70, 600), (78, 470), (82, 320), (88, 190), (120, 104),
                   (188, 58)], 10)
    h.back.append((Poly(mass), outlined(HAIR)))
    # Straight strands down the sides and a shine over the top.
    strands(h, [[(110 + 22 * k, 250), (100 + 22 * k, 600)] for k in range(5)]
            + [[(348 + 22 * k, 250), (356 + 22 * k, 600)] for k in range(5)], width=2.5, opacity=0.45)
    h.details.append((Line(open_curve([(130, 150), (200, 84), (270, 72), (340, 84), (410, 150)], 8), 16),
                      stroke(HAIR_LIGHT, 0.75)))
    edge = [(330, 236), (210, 236)]
    shape, pts = fringe(edge, left=152, right=28)
    h.front.append((shape, plain(HAIR)))
    fringe_outline(h, pts)
    strands(h, [[(170 + 40 * k, 162), (170 + 40 * k, 226)] for k in range(6)], width=2.5, opacity=0.45,
            front=True)
    h.front.append((Line(open_curve([(170, 178), (270, 160), (370, 178)], 8), 10), stroke(HAIR_LIGHT, 0.8)))
    # The clip.
    clip = Poly([(386, 150), (440, 130), (448, 152), (394, 172)])
    h.front.append((clip, outlined("#ff6fae")))
    h.front.append((Ellipse(416, 151, 9), plain("#ffffff", 0.9)))
    return h


def blowdry():
    """Blow-dried: big, soft and bouncy, the ends flicked out, a swept fringe, a yellow band."""
    h = Hairdo("hair-blowdry")
    mass = smooth([(270, 26), (380, 36), (470, 96), (514, 196), (520, 310), (506, 420), (530, 500), (508, 546),
                   (458, 530), (420, 556), (380, 528), (330, 540), (210, 540), (160, 528), (120, 556), (82, 530),
                   (32, 546), (10, 500), (34, 420), (20, 310), (26, 196), (70, 96), (160, 36)], 10)
    h.back.append((Poly(mass), outlined("#a65c33")))
    # Waves: soft arcs round the volume.
    strands(h, [[(60, 200), (44, 300), (70, 400), (50, 500)], [(100, 180), (86, 300), (110, 410), (96, 520)],
                [(480, 200), (496, 300), (470, 400), (490, 500)], [(440, 180), (454, 300), (430, 410), (444, 520)],
                [(150, 70), (100, 130), (70, 200)], [(390, 70), (440, 130), (470, 200)]],
            color="#7a4020", width=3.5, opacity=0.5)
    for pts in ([(110, 120), (190, 56), (270, 44)], [(70, 300), (60, 380)], [(470, 300), (480, 380)]):
        h.details.append((Line(open_curve(pts, 8), 12), stroke("#dba070", 0.7)))
    edge = [(412, 238), (380, 196), (320, 178), (250, 196), (190, 236), (150, 290)]
    shape, pts = fringe(edge, left=172, right=14)
    h.front.append((shape, plain("#a65c33")))
    fringe_outline(h, pts)
    strands(h, [[(380, 170), (320, 160), (250, 176), (180, 222)]], color="#7a4020", width=3, opacity=0.5,
            front=True)
    # The band, over the top of the head.
    band = open_curve([(124, 190), (170, 120), (270, 92), (370, 120), (416, 190)], 10)
    h.front.append((Line(band, 24), stroke("#6b4a3a")))
    h.front.append((Line(band, 18), stroke("#ffd23f")))
    h.front.append((Line(open_curve([(180, 122), (270, 98), (360, 122)], 8), 5), stroke("#fff6c2", 0.9)))
    return h


def curly():
    """Rolled: a cloud of round curls all about the head, curls over the forehead, a red bow."""
    h = Hairdo("hair-curly")
    h.back.append((Ellipse(270, 270, 218, 210), plain("#7e4526")))
    h.back.append((Poly([(60, 300), (480, 300), (470, 520), (70, 520)]), plain("#7e4526")))
    # The curls round the edge, from the bottom left over the top to the bottom right.
    ring = [(96, 536), (62, 480), (52, 416), (44, 350), (46, 284), (60, 220), (88, 160), (128, 108), (178, 70),
            (236, 50), (304, 50), (362, 70), (412, 108), (452, 160), (480, 220), (494, 284), (496, 350),
            (488, 416), (478, 480), (444, 536)]
    inner = [(120, 470), (112, 400), (104, 330), (112, 262), (140, 200), (180, 150), (236, 118), (304, 118),
             (360, 150), (400, 200), (428, 262), (436, 330), (428, 400), (420, 470)]
    for x, y in inner + ring:
        h.back.append((Ellipse(x, y, 40), outlined("#9a5530")))
        h.details.append((Line(open_curve([(x - 16, y + 4), (x - 6, y - 16), (x + 14, y - 10), (x + 10, y + 10),
                                           (x - 4, y + 8)], 5), 4), stroke(HAIR_DARK, 0.6)))
    edge = [(404, 252), (370, 232), (336, 240), (304, 226), (270, 240), (236, 226), (204, 240), (170, 232),
            (136, 252)]
    shape, pts = fringe(edge, left=166, right=14)
    h.front.append((shape, plain("#9a5530")))
    for x in (150, 190, 230, 270, 310, 350, 390):
        y = 214 if x in (150, 390) else 204
        h.front.append((Ellipse(x, y, 26), outlined("#9a5530")))
        h.front_details.append((Line(open_curve([(x - 10, y + 3), (x - 3, y - 10), (x + 9, y - 6),
                                                 (x + 6, y + 6)], 5), 3), stroke(HAIR_DARK, 0.6)))
    # The bow, at the top on the right.
    h.front.append((Poly([(392, 100), (352, 70), (346, 126)]), outlined("#ff4d5e")))
    h.front.append((Poly([(392, 100), (438, 64), (446, 128)]), outlined("#ff4d5e")))
    h.front.append((Ellipse(394, 100, 14), outlined("#ff7a86")))
    return h


def short():
    """Cut: a short bob that hugs the head and stops at the ears, a short fringe, a star clip."""
    h = Hairdo("hair-short")
    mass = smooth([(270, 70), (350, 78), (416, 122), (448, 200), (456, 290), (446, 360), (418, 392), (390, 384),
                   (270, 392), (150, 384), (122, 392), (94, 360), (84, 290), (92, 200), (124, 122), (190, 78)], 10)
    h.back.append((Poly(mass), outlined("#93502d")))
    strands(h, [[(120, 200), (104, 300), (112, 370)], [(420, 200), (436, 300), (428, 370)],
                [(150, 150), (126, 230)], [(390, 150), (414, 230)]], width=3, opacity=0.5)
    h.details.append((Line(open_curve([(140, 150), (200, 100), (270, 90), (340, 100), (400, 150)], 8), 14),
                      stroke(HAIR_LIGHT, 0.7)))
    edge = [(404, 236), (380, 210), (358, 222), (330, 200), (300, 214), (270, 198), (240, 214), (210, 200),
            (182, 222), (160, 210), (136, 236)]
    shape, pts = fringe(edge, left=165, right=15)
    h.front.append((shape, plain("#93502d")))
    fringe_outline(h, pts)
    # The star clip, on the left.
    star = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        r = 26 if k % 2 == 0 else 11
        star.append((156 + r * math.cos(a), 146 + r * math.sin(a)))
    h.front.append((Poly(star), outlined("#ffd23f")))
    return h


HAIRDOS = [messy, straight, blowdry, curly, short]


# The head, the face's parts, the tools ----------------------------------------------------------

def head():
    cx, cy, rx, ry = FACE
    nx, ny, nw, nh = NECK
    body = [
        # The salon chair's back behind the shoulders.
        '<rect x="60" y="600" width="420" height="300" rx="60" fill="#7b6cf0" stroke="#5a4cc8" stroke-width="6"/>',
        f'<rect x="{nx}" y="{ny}" width="{nw}" height="200" rx="20" fill="{SKIN}" {OUTLINE}/>',
        '<path d="M{0} 520 Q{1} 556 {2} 520" fill="#f0b894" opacity="0.8"/>'.format(nx + 4, cx, nx + nw - 4),
        # The salon cape over the shoulders, with dots and a collar.
        f'<path d="M0 {HEAD_H} L6 700 Q20 600 130 572 L220 552 Q270 574 320 552 L410 572 Q520 600 534 700 '
        f'L540 {HEAD_H} Z" fill="#3cc6c0" {OUTLINE}/>',
        *[f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" opacity="0.85"/>'
          for x, y in [(60, 700), (130, 640), (200, 720), (270, 650), (340, 720), (410, 640), (480, 700),
                       (100, 800), (180, 830), (270, 790), (360, 830), (440, 800)]],
        '<path d="M204 556 Q270 600 336 556 L330 580 Q270 620 210 580 Z" fill="#ffffff" stroke="#6b4a3a" stroke-width="3"/>',
        # Ears, the face, cheeks, nose and brows.
        f'<circle cx="{cx - rx + 4}" cy="{cy + 10}" r="30" fill="{SKIN}" {OUTLINE}/>',
        f'<circle cx="{cx + rx - 4}" cy="{cy + 10}" r="30" fill="{SKIN}" {OUTLINE}/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{SKIN}" {OUTLINE}/>',
        f'<circle cx="{cx - 80}" cy="{cy + 70}" r="22" fill="#ff9fb0" opacity="0.55"/>',
        f'<circle cx="{cx + 80}" cy="{cy + 70}" r="22" fill="#ff9fb0" opacity="0.55"/>',
        f'<path d="M{cx - 6} {cy + 44} Q{cx - 12} {cy + 64} {cx + 4} {cy + 66}" fill="none" stroke="#d9a07a" '
        'stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M{cx - 88} {cy - 26} Q{cx - 60} {cy - 42} {cx - 30} {cy - 28}" fill="none" stroke="#7a4a30" '
        'stroke-width="7" stroke-linecap="round"/>',
        f'<path d="M{cx + 30} {cy - 28} Q{cx + 60} {cy - 42} {cx + 88} {cy - 26}" fill="none" stroke="#7a4a30" '
        'stroke-width="7" stroke-linecap="round"/>',
    ]
    write("hair-head", svg(W, HEAD_H, "".join(body)))


def eyes():
    # 220 x 90, centred on EYES_AT; the eyes 110 apart.
    def pair(draw):
        return svg(220, 90, draw(55) + draw(165))
    write("hair-eyes-open", pair(lambda x: (
        f'<ellipse cx="{x}" cy="48" rx="24" ry="28" fill="#ffffff" {OUTLINE}/>'
        f'<circle cx="{x + 2}" cy="52" r="16" fill="#3b2a22"/><circle cx="{x + 8}" cy="45" r="6" fill="#fff"/>'
        f'<circle cx="{x - 4}" cy="58" r="3" fill="#fff" opacity="0.8"/>'
        f'<path d="M{x - 22} 30 L{x - 30} 20 M{x} 20 L{x} 9 M{x + 22} 30 L{x + 30} 20" stroke="#3b2a22" '
        'stroke-width="4" stroke-linecap="round"/>')))
    write("hair-eyes-closed", pair(lambda x: (
        f'<path d="M{x - 24} 50 Q{x} 66 {x + 24} 50" fill="none" stroke="#3b2a22" stroke-width="6" '
        'stroke-linecap="round"/>'
        f'<path d="M{x - 18} 60 L{x - 24} 70 M{x} 64 L{x} 76 M{x + 18} 60 L{x + 24} 70" stroke="#3b2a22" '
        'stroke-width="4" stroke-linecap="round"/>')))
    write("hair-eyes-happy", pair(lambda x: (
        f'<path d="M{x - 24} 58 Q{x} 26 {x + 24} 58" fill="none" stroke="#3b2a22" stroke-width="7" '
        'stroke-linecap="round"/>')))


def mouths():
    # 140 x 90, centred on MOUTH_AT.
    write("hair-mouth-smile", svg(140, 90, (
        '<path d="M30 36 Q70 70 110 36" fill="none" stroke="#c0504d" stroke-width="7" stroke-linecap="round"/>')))
    write("hair-mouth-wow", svg(140, 90, (
        f'<ellipse cx="70" cy="46" rx="22" ry="26" fill="#a33a3a" {OUTLINE}/>'
        '<ellipse cx="70" cy="60" rx="13" ry="8" fill="#ff7f8f"/>')))
    write("hair-mouth-laugh", svg(140, 90, (
        f'<path d="M24 30 Q70 34 116 30 Q110 84 70 84 Q30 84 24 30 Z" fill="#a33a3a" {OUTLINE}/>'
        '<path d="M34 34 H106 Q104 44 98 46 H42 Q36 44 34 34 Z" fill="#ffffff"/>'
        '<ellipse cx="70" cy="70" rx="22" ry="10" fill="#ff7f8f"/>')))


def tools():
    # The comb: a bar with its teeth hanging down on the left and a handle on the right.
    teeth = "".join(f'<rect x="{14 + 17 * k}" y="40" width="9" height="54" rx="4.5" fill="#ff7fb5" {OUTLINE}/>'
                    for k in range(11))
    write("hair-comb", svg(320, 104, teeth + (
        f'<rect x="6" y="18" width="206" height="34" rx="14" fill="#ff5fa2" {OUTLINE}/>'
        f'<rect x="196" y="24" width="118" height="26" rx="13" fill="#ff5fa2" {OUTLINE}/>'
        '<rect x="20" y="24" width="170" height="8" rx="4" fill="#ffffff" opacity="0.5"/>'
        '<circle cx="290" cy="37" r="6" fill="#ffffff" opacity="0.8"/>')))
    # The hair dryer: its nozzle to the left, the handle down, a glossy body.
    write("hair-dryer", svg(280, 240, (
        f'<path d="M150 118 L186 118 L206 226 Q188 236 170 226 Z" fill="#5b8def" {OUTLINE}/>'
        f'<rect x="20" y="52" width="96" height="62" rx="14" fill="#ffd23f" {OUTLINE}/>'
        f'<rect x="8" y="44" width="22" height="78" rx="8" fill="#ffb020" {OUTLINE}/>'
        f'<circle cx="176" cy="84" r="78" fill="#6aa6ff" {OUTLINE}/>'
        f'<circle cx="176" cy="84" r="46" fill="#4a86e8" {OUTLINE}/>'
        '<path d="M176 50 L182 78 L210 84 L182 90 L176 118 L170 90 L142 84 L170 78 Z" fill="#cfe2ff"/>'
        '<path d="M126 36 Q150 14 186 12" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
        '<circle cx="194" cy="196" r="8" fill="#ff5f5f"/>')))
    # The roller: a pink curler with soft bristles on a handle, the curler to the left.
    bristles = "".join(f'<path d="M{26 + 14 * k} 22 L{26 + 14 * k} 8 M{26 + 14 * k} 90 L{26 + 14 * k} 104" '
                       'stroke="#c2418a" stroke-width="4" stroke-linecap="round"/>' for k in range(10))
    write("hair-roller", svg(300, 112, bristles + (
        f'<rect x="150" y="46" width="144" height="22" rx="11" fill="#8b5cf6" {OUTLINE}/>'
        f'<rect x="14" y="18" width="150" height="76" rx="36" fill="#ff8ccf" {OUTLINE}/>'
        '<path d="M40 30 Q90 22 140 30" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
        + "".join(f'<path d="M{40 + 24 * k} 40 L{40 + 24 * k} 78" stroke="#e0559f" stroke-width="5" '
                  'stroke-linecap="round" opacity="0.7"/>' for k in range(5)))))
    # The scissors: blades open to the left, the finger loops on the right.
    write("hair-scissors", svg(300, 170, (
        f'<path d="M150 92 L12 46 Q6 40 14 36 L168 72 Z" fill="#dfe7f2" {OUTLINE}/>'
        f'<path d="M150 78 L12 124 Q6 130 14 134 L168 98 Z" fill="#c8d3e3" {OUTLINE}/>'
        f'<path d="M160 76 Q210 30 262 40 Q296 56 276 88 Q244 108 176 92 Z" fill="#ff5f5f" {OUTLINE}/>'
        f'<path d="M160 94 Q210 140 262 130 Q296 114 276 82 Q244 62 176 78 Z" fill="#ff7a3c" {OUTLINE}/>'
        '<ellipse cx="238" cy="62" rx="24" ry="12" fill="#fff3e8"/>'
        '<ellipse cx="238" cy="110" rx="24" ry="12" fill="#fff3e8"/>'
        f'<circle cx="158" cy="85" r="10" fill="#9aa8bd" {OUTLINE}/>')))
    # A snipped tuft that falls.
    write("hair-tuft", svg(90, 70, (
        f'<path d="M10 50 Q30 10 60 14 Q82 18 80 34 Q60 26 44 40 Q30 54 10 50 Z" fill="{HAIR}" {OUTLINE}/>'
        '<path d="M24 44 Q40 26 64 22" fill="none" stroke="#6e3a1f" stroke-width="3" opacity="0.6"/>')))


def salon():
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffe1ee"/><stop offset="1" stop-color="#ffd0e2"/></linearGradient>'
            '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#e8f7ff"/><stop offset="1" stop-color="#b9e3f7"/></linearGradient>'
            '<linearGradient id="floor" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#c9a0e8"/><stop offset="1" stop-color="#a57bd0"/></linearGradient>')
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="560" fill="#ffffff" opacity="0.35"/>'
                      for x in range(0, 1280, 110))
    body = [
        '<rect width="1280" height="720" fill="url(#wall)"/>', stripes,
        '<rect y="548" width="1280" height="172" fill="url(#floor)"/>',
        '<rect y="540" width="1280" height="14" fill="#8e5fc0"/>',
        # A big round mirror on the left, a shelf with bottles and a plant below it.
        '<ellipse cx="150" cy="250" rx="118" ry="150" fill="#ffc94d" stroke="#e0a020" stroke-width="8"/>',
        '<ellipse cx="150" cy="250" rx="96" ry="128" fill="url(#glass)"/>',
        '<path d="M96 190 L170 130 M104 250 L196 176" stroke="#ffffff" stroke-width="12" stroke-linecap="round" opacity="0.8"/>',
        '<rect x="36" y="440" width="240" height="16" rx="8" fill="#b07a4f"/>',
        '<rect x="56" y="380" width="40" height="60" rx="10" fill="#7fd3ff" stroke="#5aa6d6" stroke-width="4"/>',
        '<rect x="66" y="366" width="20" height="16" rx="4" fill="#5aa6d6"/>',
        '<rect x="112" y="396" width="46" height="44" rx="14" fill="#ff9ecb" stroke="#e0649e" stroke-width="4"/>',
        '<rect x="174" y="370" width="34" height="70" rx="12" fill="#b8f07a" stroke="#7cc84a" stroke-width="4"/>',
        '<circle cx="191" cy="362" r="9" fill="#7cc84a"/>',
        '<rect x="222" y="400" width="36" height="40" rx="8" fill="#ffd23f" stroke="#e0a020" stroke-width="4"/>',
        '<path d="M60 548 L74 480 H126 L140 548 Z" fill="#ff8c5a" stroke="#d9683a" stroke-width="4"/>',
        '<path d="M100 484 Q80 470 84 456 Q98 466 100 484 Q110 462 126 458 Q122 474 100 484" fill="#5cc870"/>',
        # Little sparkles on the wall.
        *[f'<path d="M{x} {y - 12} L{x + 4} {y - 4} L{x + 12} {y} L{x + 4} {y + 4} L{x} {y + 12} L{x - 4} {y + 4} '
          f'L{x - 12} {y} L{x - 4} {y - 4} Z" fill="#ffffff" opacity="0.8"/>'
          for x, y in [(330, 120), (1180, 470), (300, 470), (1230, 300)]],
    ]
    write("salon", svg(1280, 720, "".join(body), defs))


# The strips ------------------------------------------------------------------------------------

# How far a strip reaches past its cell on each side, in pixels: the outlines (1.5), soft edges
# and the sampling at pixel centres fall inside it, and neighbouring masks overlap a little so no
# seam of the new hair shows before its strips are done.
SLACK = 3


def union_coverage():
    rows = [[False] * W for _ in range(H)]
    for make in HAIRDOS:
        for y, row in enumerate(make().coverage()):
            rows[y] = [a or b for a, b in zip(rows[y], row)]
    return rows


def cells(rows, size, shift=(0, 0)):
    """The cells of a grid of `size` pixels, centred on the covered box and moved by `shift`
    (fractions of a cell), that hold covered pixels (each cell grown by SLACK when it is
    tested)."""
    ys = [y for y, row in enumerate(rows) if any(row)]
    xs = [x for x in range(W) if any(row[x] for row in rows)]
    x0, x1, y0, y1 = xs[0], xs[-1] + 1, ys[0], ys[-1] + 1
    nx, ny = math.ceil((x1 - x0) / size) + 1, math.ceil((y1 - y0) / size) + 1
    ox, oy = (x0 + x1 - nx * size) / 2 + shift[0] * size, (y0 + y1 - ny * size) / 2 + shift[1] * size
    # Prefix sums of covered pixels per row, for quick box tests.
    sums = []
    for row in rows:
        acc, s = [0], 0
        for v in row:
            s += v
            acc.append(s)
        sums.append(acc)
    found = []
    for j in range(ny):
        for i in range(nx):
            left, top = ox + i * size, oy + j * size
            a, b = max(0, int(left - SLACK)), min(W, math.ceil(left + size + SLACK))
            c, d = max(0, int(top - SLACK)), min(H, math.ceil(top + size + SLACK))
            if a < b and c < d and any(sums[y][b] - sums[y][a] for y in range(c, d)):
                found.append((round(left, 2), round(top, 2)))
    return found


def strips():
    rows = union_coverage()
    # The grid's cell, searched in steps of a tenth of a pixel, largest first (fewest strips),
    # each size at a few shifts of the grid.
    shifts = [(0, 0), (0.25, 0), (0, 0.25), (0.25, 0.25), (0.5, 0), (0, 0.5), (0.5, 0.5)]
    found = None
    for tenth in range(400, 150, -1):
        size = tenth / 10
        for shift in shifts:
            found = cells(rows, size, shift)
            if len(found) == STRIPS:
                break
        if len(found) == STRIPS:
            break
    else:
        raise SystemExit(f"no grid gives {STRIPS} strips")
    # A strip's mask: a plain square (only its alpha counts), its cell and the slack round it.
    side = math.ceil(size + 2 * SLACK)
    write("hair-strip", svg(side, side, f'<rect width="{side}" height="{side}" fill="#ffffff"/>'))
    layout = {"canvas": [W, H], "headCanvas": [W, HEAD_H], "eyes": list(EYES_AT), "mouth": list(MOUTH_AT),
              "cell": size, "mask": side, "strips": [list(c) for c in found]}
    text = json.dumps({k: v for k, v in layout.items() if k != "strips"}, indent=1)[:-2]
    rows = ",\n  ".join(json.dumps(c) for c in layout["strips"])
    LAYOUT.write_text(text + f',\n "strips": [\n  {rows}\n ]\n}}\n')
    print(f"{len(found)} strips of {size} px")


def main():
    for make in HAIRDOS:
        h = make()
        write(h.name, h.svg())
    head()
    eyes()
    mouths()
    tools()
    salon()
    strips()


if __name__ == "__main__":
    main()
