#!/usr/bin/python3
"""Cuts the colouring book's pictures out of Fluent emoji: each picture a few big parts a
fingertip can hit, each part a white sprite with a dark line along its edge (a tint colours the
white and keeps the line), a pale slot ghost of the same shape, and collider outlines traced
from its pixels; per picture the white silhouette and the outline of every part border, which
is drawn above all drawing so strokes never hide the lines.

Reads tools/art/coloring.txt and writes content/art/coloring/<Picture>/, the layout
tools/art/coloring-layout.json and the contact sheet tools/art/coloring-sheet.png, then checks
what it wrote. `make-coloring.py --check` checks the committed files alone, without the emoji
package. `make-coloring.py --regions EMOJI` writes /tmp/regions-EMOJI.png and prints the
emoji's regions (e1, e2, ... in paint order, with area and colour), to write a list line.

How a picture is cut:
- Regions: every painted element of the SVG is rendered alone (the others hidden, so
  gradients, clip paths, filters and transforms stay as drawn). A region is the element's
  opaque pixels minus the opaque pixels of every element painted after it: regions never
  overlap and together make the emoji's silhouette.
- Parts: regions of elements drawn with the same geometry (the emoji's shading layers over one
  shape) go together first, then touching regions of nearly the same colour (a gradient
  counts as its mean). A group under 1.5 % of the silhouette (eyes, highlights, shine) or a
  thin strip or ring (the rim of a shape, a stick) joins the neighbour it shares the longest
  border with, and while there are more than 15 the smallest does the same. The list line's
  parts override that (see coloring.txt). Parts are ordered as the emoji paints them. Pixels
  of a part in a strip too thin for a line on both sides go to the neighbouring part, so no
  part is a sliver.
- Details: a small region that joined a part and is clearly darker than it, wholly inside it
  (eyes, nostrils), stays as ink in the part's sprite and the outline, so faces keep their
  eyes; lighter ones (shine) go.
- The last picture is the free drawing page: our own white sheet, one part, no outline.

Sizes: everything is cut on a 1536-pixel render and written at the 768-pixel raster (the page
camera's closest zoom shows a picture about 930 pixels high, so lines stay crisp), parts and
outline cropped to what they cover; silhouettes at half that (384), since they only feed the
background mask and the album's thumbnails. Offsets and outline points are pixels of the
768 raster from the picture's centre, x to the right and y up.

Needs python3 with numpy and PIL (Debian: python3-numpy, python3-pil), rsvg-convert
(librsvg2-bin) and npm; the emoji package is the one tools/make-art.sh installs, same version.
"""
import argparse
import concurrent.futures
import io
import json
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
LIST = ROOT / "tools/art/coloring.txt"
LAYOUT = ROOT / "tools/art/coloring-layout.json"
SHEET = ROOT / "tools/art/coloring-sheet.png"
ART = ROOT / "content/art"
OUT = ART / "coloring"

RASTER = 768           # parts, ghosts and outline
SUPER = 2              # cut on a render this many times finer, for smooth edges
SILHOUETTE_SCALE = 2   # the silhouette is written at RASTER / 2
LINE = 2.5             # the dark line inside each part's edge, raster pixels
OPAQUE = 128           # an element's pixel counts from this alpha on
SMALL = 0.015          # a part below this share of the silhouette is too small to hit
DETAIL_DARK = 35       # a small region this dark (Lab lightness) is inked in
DETAIL_DARKER = 15     # one this much darker than its part gets a line around it
THIN = 14              # nor is a strip narrower than this on average (raster pixels)
MIN_PARTS, MAX_PARTS = 5, 15
SIMILAR = 8.0          # colour distance (CIE76 in Lab) under which touching regions join
TOLERANCE = 1.5        # collider outlines stay within this many pixels of the mask
MAX_POINTS = 300       # points an outline
PART_ALPHA = 128       # a sprite pixel belongs to its part above this alpha

INK = (43, 33, 52)            # the dark lines
GHOST_FILL = (234, 234, 239)  # a slot still waiting for its piece
GHOST_EDGE = (200, 200, 210)
SHEET_SOURCE = "sheet"        # the free drawing page: our own white sheet, no emoji
SHEET_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">'
             '<rect x="2" y="2.5" width="28" height="27" rx="1.4" fill="#ffffff"/></svg>')

SVG_NS = "http://www.w3.org/2000/svg"
PAINTED = {"path", "circle", "rect", "ellipse", "polygon", "polyline", "line"}
NOT_DRAWN = {"defs", "clipPath", "mask", "pattern", "filter", "linearGradient", "radialGradient",
             "symbol", "marker"}
GEOMETRY = ("d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "x1", "y1",
            "x2", "y2", "transform")
SAFE_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")


class ListError(Exception):
    def __init__(self, line, message):
        super().__init__(f"{LIST.relative_to(ROOT)}:{line}: {message}")


# ---------------------------------------------------------------------------------------------
# The list


def parse_list(text):
    """One picture a line: emoji name, picture name, then optional tokens
    NAME=eA+eB...   a part of exactly these regions (taken out of the automatic grouping);
    NAME@eA+eB...   the automatic parts holding these regions, joined and named;
    similar=N       the colour distance for this picture's automatic grouping."""
    pictures = []
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        if len(words) < 2:
            raise ListError(number, "expected an emoji name and a picture name")
        source, name, tokens = words[0], words[1], words[2:]
        if not SAFE_NAME.match(name):
            raise ListError(number, f"picture name '{name}' is not letters, digits and _")
        if any(p["name"] == name for p in pictures):
            raise ListError(number, f"picture '{name}' is listed twice")
        entry = {"line": number, "source": source, "name": name, "exact": [], "joined": [],
                 "similar": SIMILAR}
        seen_parts, seen_regions = set(), set()
        for token in tokens:
            m = re.fullmatch(r"similar=([0-9.]+)", token)
            if m:
                entry["similar"] = float(m.group(1))
                continue
            m = re.fullmatch(r"([^=@]+)([=@])(e[0-9]+(?:\+e[0-9]+)*)", token)
            if not m:
                raise ListError(number, f"cannot read '{token}' (NAME=e1+e2, NAME@e1+e2 or similar=N)")
            part, kind, regions = m.group(1), m.group(2), [int(r[1:]) for r in m.group(3).split("+")]
            if not SAFE_NAME.match(part):
                raise ListError(number, f"part name '{part}' is not letters, digits and _")
            if part in seen_parts:
                raise ListError(number, f"part '{part}' is named twice")
            for r in regions:
                if r in seen_regions:
                    raise ListError(number, f"region e{r} is in two parts")
                seen_regions.add(r)
            seen_parts.add(part)
            entry["exact" if kind == "=" else "joined"].append((part, regions))
        pictures.append(entry)
    if not pictures:
        raise ListError(1, "no pictures listed")
    for p in pictures[:-1]:
        if p["source"] == SHEET_SOURCE:
            raise ListError(p["line"], "the free drawing sheet must be the last picture")
    if pictures[-1]["source"] != SHEET_SOURCE:
        raise ListError(pictures[-1]["line"], f"the last picture must be the free drawing '{SHEET_SOURCE}'")
    return pictures


# ---------------------------------------------------------------------------------------------
# Regions


def painted_elements(root):
    found = []

    def walk(element, hidden):
        tag = element.tag.split("}")[-1]
        hidden = hidden or tag in NOT_DRAWN
        if not hidden and tag in PAINTED:
            found.append(element)
        for child in element:
            walk(child, hidden)

    walk(root, False)
    return found


def geometry_key(element):
    return (element.tag,) + tuple(element.get(k, "") for k in GEOMETRY)


def render(svg_bytes, size):
    done = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "--keep-aspect-ratio",
                           "-f", "png"], input=svg_bytes, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed: {done.stderr.decode(errors='replace').strip()}")
    image = Image.open(io.BytesIO(done.stdout)).convert("RGBA")
    if image.size != (size, size):
        canvas = Image.new("RGBA", (size, size))
        canvas.paste(image, ((size - image.width) // 2, (size - image.height) // 2))
        image = canvas
    return np.asarray(image)


def srgb_to_lab(rgb):
    c = np.asarray(rgb, dtype=np.float64) / 255.0
    c = np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    m = np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]])
    xyz = c @ m.T / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > 0.008856, np.cbrt(xyz), 7.787 * xyz + 16 / 116)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def regions_of(svg_text, size):
    """The label map (0 outside, i for the region of painted element i, 1-based) and, per
    element, its region's pixel count, mean colour and geometry key."""
    ET.register_namespace("", SVG_NS)
    ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    root = ET.fromstring(svg_text)
    elements = painted_elements(root)
    if not elements:
        raise RuntimeError("the SVG paints nothing")
    keys = [geometry_key(e) for e in elements]

    def alone(index):
        for i, e in enumerate(elements):
            if i == index:
                e.attrib.pop("display", None)
            else:
                e.set("display", "none")
        return ET.tostring(root)

    documents = [alone(i) for i in range(len(elements))]
    labels = np.zeros((size, size), dtype=np.int16)
    covered = np.zeros((size, size), dtype=bool)
    info = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        order = list(range(len(elements) - 1, -1, -1))
        for i, rgba in zip(order, pool.map(lambda i: render(documents[i], size), order)):
            opaque = rgba[..., 3] >= OPAQUE
            region = opaque & ~covered
            covered |= opaque
            count = int(region.sum())
            if count:
                labels[region] = i + 1
                weights = rgba[..., 3][region].astype(np.float64)
                colour = (rgba[..., :3][region] * weights[:, None]).sum(0) / weights.sum()
                info[i + 1] = {"pixels": count, "colour": colour, "key": keys[i]}
    return labels, info


def cached_regions(svg_text, size, cache):
    if cache is None:
        return regions_of(svg_text, size)
    import hashlib
    import pickle
    cache.mkdir(parents=True, exist_ok=True)
    key = hashlib.sha256(f"{size} {OPAQUE} ".encode() + svg_text.encode()).hexdigest()[:20]
    path = cache / f"{key}.pickle"
    if path.exists():
        return pickle.loads(path.read_bytes())
    result = regions_of(svg_text, size)
    path.write_bytes(pickle.dumps(result))
    return result


def adjacency(labels, count):
    """Border lengths between labels (0 is outside): a (count+1) square matrix."""
    border = np.zeros((count + 1, count + 1), dtype=np.int64)
    for a, b in ((labels[:, :-1], labels[:, 1:]), (labels[:-1, :], labels[1:, :])):
        differ = a != b
        pairs = a[differ].astype(np.int64) * (count + 1) + b[differ]
        np.add.at(border.reshape(-1), pairs, 1)
    return border + border.T


# ---------------------------------------------------------------------------------------------
# Parts


class Grouping:
    def __init__(self, regions):
        self.group = {r: r for r in regions}

    def find(self, r):
        while self.group[r] != r:
            self.group[r] = self.group[self.group[r]]
            r = self.group[r]
        return r

    def join(self, a, b):
        a, b = self.find(a), self.find(b)
        if a != b:
            self.group[max(a, b)] = min(a, b)
        return min(a, b)


def cut_parts(entry, labels, info):
    """Regions into parts: a list of (name, [regions]) in paint order."""
    line = entry["line"]
    regions = sorted(info)
    total = sum(info[r]["pixels"] for r in regions)
    for part, members in entry["exact"] + entry["joined"]:
        for r in members:
            if r not in info:
                raise ListError(line, f"part '{part}' names e{r}, which is no region of "
                                      f"{entry['source']} (regions: e{regions[0]} to e{regions[-1]}, "
                                      f"see --regions {entry['source']})")
    grouping = Grouping(regions)
    exact = {}
    for part, members in entry["exact"]:
        for r in members[1:]:
            grouping.join(members[0], r)
        exact[part] = members
    fixed = {r for members in exact.values() for r in members}
    free = [r for r in regions if r not in fixed]
    border = adjacency(labels, int(labels.max()))

    # the shading layers of one shape, then touching regions of nearly the same colour
    first_of_shape = {}
    for r in free:
        key = info[r]["key"]
        if key in first_of_shape:
            grouping.join(first_of_shape[key], r)
        else:
            first_of_shape[key] = r
    lab = {r: srgb_to_lab(info[r]["colour"]) for r in free}
    min_border = 4 * SUPER
    for i, a in enumerate(free):
        for b in free[i + 1:]:
            if border[a, b] >= min_border and np.linalg.norm(lab[a] - lab[b]) < entry["similar"]:
                grouping.join(a, b)

    names = {}
    for part, members in entry["joined"]:
        for r in members:
            if r in fixed:
                raise ListError(line, f"part '{part}' joins e{r}, which is already in an exact part")
        root = members[0]
        for r in members[1:]:
            root = grouping.join(root, r)
        for other, named in list(names.items()):
            if grouping.find(other) == grouping.find(root) and named != part:
                raise ListError(line, f"parts '{named}' and '{part}' are one automatic part")
        names[grouping.find(root)] = part
    for part, members in exact.items():
        names[grouping.find(members[0])] = part

    def groups():
        result = {}
        for r in regions:
            result.setdefault(grouping.find(r), []).append(r)
        return result

    def size(members):
        return sum(info[r]["pixels"] for r in members)

    def thin(members):  # mean width 2 * area / perimeter, as of a strip or a ring
        perimeter = int(border[members].sum() - border[np.ix_(members, members)].sum())
        return 2 * size(members) < THIN * SUPER * perimeter

    def name_of(root):
        for key, part in names.items():
            if grouping.find(key) == root:
                return part
        return None

    def longest_neighbour(members, current):
        shared = {}
        for other_root, other in current.items():
            if other is members:
                continue
            shared[other_root] = int(border[np.ix_(members, other)].sum())
        best = max(shared, key=lambda k: (shared[k], -k)) if shared else None
        if best is not None and shared[best] > 0:
            return best
        # an island: the group whose pixels come nearest
        ys, xs = np.nonzero(np.isin(labels, members))
        cy, cx = ys.mean(), xs.mean()
        nearest, distance = None, None
        for other_root, other in current.items():
            if other is members:
                continue
            oy, ox = np.nonzero(np.isin(labels, other))
            d = float(((oy - cy) ** 2 + (ox - cx) ** 2).min())
            if distance is None or d < distance:
                nearest, distance = other_root, d
        return nearest

    # too small to hit, then too many: the smallest unnamed group joins its neighbour
    while True:
        current = groups()
        if len(current) == 1:
            break
        unnamed = [root for root in current if name_of(root) is None]
        small = [root for root in unnamed
                 if size(current[root]) < SMALL * total or thin(current[root])]
        if not small and len(current) > MAX_PARTS:
            small = unnamed
        if not small:
            break
        root = min(small, key=lambda k: (size(current[k]), k))
        neighbour = longest_neighbour(current[root], current)
        named = name_of(neighbour)
        joined = grouping.join(root, neighbour)
        if named is not None:
            names = {k: v for k, v in names.items() if v != named}
            names[joined] = named

    current = groups()
    parts = []
    for root, members in sorted(current.items(), key=lambda kv: min(kv[1])):
        parts.append([name_of(root), members])
    for part, members in parts:
        if part is not None and size(members) < SMALL * total:
            raise ListError(line, f"part '{part}' is {100 * size(members) / total:.2f} % of the "
                                  f"picture, under {100 * SMALL:g} %")
    expected = (1, 1) if entry["source"] == SHEET_SOURCE else (MIN_PARTS, MAX_PARTS)
    if not expected[0] <= len(parts) <= expected[1]:
        problem = ListError(line, f"{len(parts)} parts, expected {expected[0]} to {expected[1]}")
        if not entry.get("preview"):
            raise problem
        print(problem)
    taken = {p for p, _ in parts if p}
    counter = 1
    for item in parts:
        if item[0] is None:
            while f"part{counter}" in taken:
                counter += 1
            item[0] = f"part{counter}"
            taken.add(item[0])
    return [(p, m) for p, m in parts]


def details_of(entry, parts, info, labels):
    """Small regions that joined a part and are clearly darker than it (eyes, nostrils, a
    nose) stay on the page as ink: very dark ones filled, the others as a thin line around
    them; lighter ones (shine, highlights) go. Only a region wholly inside its part is a
    detail, and none that the list names."""
    named = {r for _, members in entry["exact"] + entry["joined"] for r in members}
    total = sum(v["pixels"] for v in info.values())
    border = adjacency(labels, int(labels.max()))
    filled, lined = [], []
    for _, members in parts:
        main = max(members, key=lambda r: info[r]["pixels"])
        lightness = srgb_to_lab(info[main]["colour"])[0]
        inside = set(members)
        for r in members:
            if r == main or r in named or info[r]["pixels"] >= SMALL * total:
                continue
            if not set(np.nonzero(border[r])[0].tolist()) <= inside:
                continue  # a shadow along another part or the edge, not a feature
            own = srgb_to_lab(info[r]["colour"])[0]
            if own < DETAIL_DARK:
                filled.append(r)
            elif own < lightness - DETAIL_DARKER:
                lined.append(r)
    return filled, lined


# ---------------------------------------------------------------------------------------------
# Pixels


def disk(radius):
    r = int(np.ceil(radius))
    return [(dy, dx) for dy in range(-r, r + 1) for dx in range(-r, r + 1) if dy * dy + dx * dx <= radius * radius]


def shifted(a, dy, dx, fill):
    out = np.full_like(a, fill)
    h, w = a.shape
    out[max(dy, 0):h + min(dy, 0), max(dx, 0):w + min(dx, 0)] = a[max(-dy, 0):h + min(-dy, 0), max(-dx, 0):w + min(-dx, 0)]
    return out


def square_filter(mask, r, op):
    """Erosion (op=np.logical_and) or dilation (np.logical_or) by a (2r+1) square."""
    fill = op is np.logical_and
    out = mask.copy()
    for axis_shift in ((0, 1), (1, 0)):
        acc = out.copy()
        for k in range(1, r + 1):
            for s in (k, -k):
                acc = op(acc, shifted(out, s * axis_shift[0], s * axis_shift[1], fill))
        out = acc
    return out


def remove_slivers(parts_map, count):
    """A part's pixels in a strip too thin to carry a line on both sides go to the part that
    surrounds them most (a part they alone make up stays)."""
    r = int(round(LINE * SUPER))
    result = parts_map.copy()
    for p in range(1, count + 1):
        mask = parts_map == p
        ys, xs = np.nonzero(mask)
        if not len(ys):
            continue
        y0, y1 = max(ys.min() - r - 1, 0), ys.max() + r + 2
        x0, x1 = max(xs.min() - r - 1, 0), xs.max() + r + 2
        crop = mask[y0:y1, x0:x1]
        opened = square_filter(square_filter(crop, r, np.logical_and), r, np.logical_or)
        thin = crop & ~opened
        if not thin.any() or not opened.any():
            continue
        # each thin pixel goes to the other part nearest to it: within r it scores 2, within 2r 1
        around = parts_map[y0:y1, x0:x1]
        best = np.zeros(crop.shape, dtype=parts_map.dtype)
        best_votes = np.zeros(crop.shape, dtype=np.int32)
        for q in np.unique(around):
            if q in (0, p):
                continue
            near = around == q
            votes = square_filter(near, 2 * r, np.logical_or).astype(np.int32)
            votes += square_filter(near, r, np.logical_or)
            better = thin & (votes > best_votes)
            best[better] = q
            best_votes[better] = votes[better]
        move = thin & (best > 0)
        region = result[y0:y1, x0:x1]
        region[move] = best[move]
    return result


def downsample(a, factor):
    h, w = a.shape
    return a.reshape(h // factor, factor, w // factor, factor).mean(axis=(1, 3))


def bounds(mask):
    ys, xs = np.nonzero(mask)
    return int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1


def rgba_image(coverage, ink, fill, edge):
    """coverage and ink (a part of the coverage) in 0..1; straight-alpha RGBA."""
    alpha = np.clip(coverage, 0, 1)
    share = np.where(alpha > 0, np.clip(ink, 0, None) / np.maximum(alpha, 1e-9), 0)
    share = np.clip(share, 0, 1)[..., None]
    rgb = np.asarray(fill, float) * (1 - share) + np.asarray(edge, float) * share
    out = np.zeros(alpha.shape + (4,), np.uint8)
    out[..., :3] = np.round(rgb).astype(np.uint8)
    out[..., 3] = np.round(alpha * 255).astype(np.uint8)
    out[out[..., 3] == 0] = 0
    return Image.fromarray(out, "RGBA")


# ---------------------------------------------------------------------------------------------
# Outlines


def trace(mask):
    """Closed loops of pixel-corner points around the mask (x right, y down): outer loops run
    clockwise on screen, holes the other way. Pixels touching only at a corner are separate."""
    m = np.pad(mask, 1)
    inner = m[1:-1, 1:-1]
    ys, xs = np.nonzero(inner)
    edges = {}
    for side, (ny, nx) in enumerate(((-1, 0), (0, 1), (1, 0), (0, -1))):
        open_side = ~m[1 + ny:m.shape[0] - 1 + ny, 1 + nx:m.shape[1] - 1 + nx][ys, xs]
        for y, x in zip(ys[open_side].tolist(), xs[open_side].tolist()):
            if side == 0:
                a, b = (x, y), (x + 1, y)
            elif side == 1:
                a, b = (x + 1, y), (x + 1, y + 1)
            elif side == 2:
                a, b = (x + 1, y + 1), (x, y + 1)
            else:
                a, b = (x, y + 1), (x, y)
            edges.setdefault(a, []).append(b)
    loops = []
    while edges:
        start = min(edges)
        loop = [start]
        here, heading = start, None
        while True:
            outs = edges[here]
            if len(outs) == 1 or heading is None:
                nxt = outs[0]
            else:  # a corner shared by two diagonal pixels: turn right, around the same pixel
                right = (-heading[1], heading[0])
                nxt = next((o for o in outs if (o[0] - here[0], o[1] - here[1]) == right), outs[0])
            outs.remove(nxt)
            if not outs:
                del edges[here]
            heading = (nxt[0] - here[0], nxt[1] - here[1])
            here = nxt
            if here == start:
                break
            loop.append(here)
        loops.append(corners(loop))
    return loops


def corners(loop):
    n = len(loop)
    kept = []
    for i in range(n):
        a, b, c = loop[i - 1], loop[i], loop[(i + 1) % n]
        if (b[0] - a[0]) * (c[1] - b[1]) != (b[1] - a[1]) * (c[0] - b[0]):
            kept.append(b)
    return kept


def signed_area(points):
    p = np.asarray(points, float)
    return 0.5 * float((p[:, 0] * np.roll(p[:, 1], -1) - np.roll(p[:, 0], -1) * p[:, 1]).sum())


def douglas_peucker(points, tolerance):
    p = np.asarray(points, float)
    keep = np.zeros(len(p), bool)
    keep[0] = keep[-1] = True
    stack = [(0, len(p) - 1)]
    while stack:
        i, j = stack.pop()
        if j <= i + 1:
            continue
        a, b = p[i], p[j]
        seg = b - a
        length = np.hypot(*seg)
        mid = p[i + 1:j]
        if length == 0:
            d = np.hypot(*(mid - a).T)
        else:
            d = np.abs(seg[0] * (mid[:, 1] - a[1]) - seg[1] * (mid[:, 0] - a[0])) / length
        k = int(np.argmax(d))
        if d[k] > tolerance:
            keep[i + 1 + k] = True
            stack += [(i, i + 1 + k), (i + 1 + k, j)]
    return [points[i] for i in np.nonzero(keep)[0]]


def simplify_loop(loop, tolerance):
    if len(loop) <= 4:
        return loop
    p = np.asarray(loop, float)
    far = int(np.argmax(((p - p[0]) ** 2).sum(1)))
    first = douglas_peucker(loop[:far + 1], tolerance)
    second = douglas_peucker(loop[far:] + [loop[0]], tolerance)
    result = first[:-1] + second[:-1]
    return result if len(result) >= 3 else loop


def self_intersects(points):
    """Whether two edges of the closed outline that share no corner cross."""
    p = np.asarray(points, float)
    n = len(p)
    if n < 4:
        return False
    a, b = p, np.roll(p, -1, axis=0)

    def cross(o, q, r):
        return (q[..., 0] - o[..., 0]) * (r[..., 1] - o[..., 1]) - (q[..., 1] - o[..., 1]) * (r[..., 0] - o[..., 0])

    i, j = np.triu_indices(n, 2)
    adjacent = (i == 0) & (j == n - 1)
    i, j = i[~adjacent], j[~adjacent]
    d1 = cross(a[j], b[j], a[i])
    d2 = cross(a[j], b[j], b[i])
    d3 = cross(a[i], b[i], a[j])
    d4 = cross(a[i], b[i], b[j])
    apart_ij = ((d1 > 0) & (d2 < 0)) | ((d1 < 0) & (d2 > 0))
    apart_ji = ((d3 > 0) & (d4 < 0)) | ((d3 < 0) & (d4 > 0))
    return bool((apart_ij & apart_ji).any())


def outlines_of(mask, origin):
    """Collider outlines of a part's mask (its crop at `origin` on the raster): every island and
    hole, simplified, as points from the picture's centre with y up. A thin part loses more to
    the simplification, so it is simplified more finely until its outlines fill it to 1 %."""
    loops = trace(mask)
    full = np.zeros((RASTER, RASTER), bool)
    full[origin[1]:origin[1] + mask.shape[0], origin[0]:origin[0] + mask.shape[1]] = mask
    area = max(int(mask.sum()), 1)
    for tolerance in (TOLERANCE, 1.0, 0.75, 0.5):
        result = [simple_outline(loop, tolerance, origin) for loop in loops]
        if (fill_even_odd(result, RASTER) ^ full).sum() <= 0.01 * area:
            break
    return result


def simple_outline(loop, tolerance, origin):
    simple = simplify_loop(loop, tolerance)
    while self_intersects(simple) and tolerance > 0.3:
        tolerance *= 0.7
        simple = simplify_loop(loop, tolerance)
    while len(simple) > MAX_POINTS:
        tolerance *= 1.25
        simple = simplify_loop(loop, tolerance)
    hole = signed_area(loop) < 0  # holes run anticlockwise on screen: negative with y down
    points = [[x + origin[0] - RASTER // 2, RASTER // 2 - (y + origin[1])] for x, y in simple]
    return {"hole": hole, "points": points}


def fill_even_odd(outlines, size):
    """The raster pixels (by their centres) inside the outlines by the even-odd rule."""
    rows, cols = [], []
    for outline in outlines:
        p = np.asarray(outline["points"], float)
        x = p[:, 0] + size / 2
        y = size / 2 - p[:, 1]
        x0, y0, x1, y1 = x, y, np.roll(x, -1), np.roll(y, -1)
        lo, hi = np.minimum(y0, y1), np.maximum(y0, y1)
        first = np.ceil(lo - 0.5).astype(int)   # rows whose centre y + 0.5 is in [lo, hi)
        last = np.ceil(hi - 0.5).astype(int) - 1
        first, last = np.clip(first, 0, size), np.clip(last, -1, size - 1)
        counts = np.maximum(last - first + 1, 0)
        edge = np.repeat(np.arange(len(x)), counts)
        row = np.repeat(first, counts) + (np.arange(counts.sum()) - np.repeat(np.cumsum(counts) - counts, counts))
        yc = row + 0.5
        xc = x0[edge] + (yc - y0[edge]) * (x1[edge] - x0[edge]) / (y1[edge] - y0[edge])
        rows.append(row)
        cols.append(np.clip(np.ceil(xc - 0.5).astype(int), 0, size))
    toggles = np.zeros((size, size + 1), np.int32)
    if rows:
        np.add.at(toggles, (np.concatenate(rows), np.concatenate(cols)), 1)
    return (np.cumsum(toggles, axis=1)[:, :size] % 2).astype(bool)


# ---------------------------------------------------------------------------------------------
# A picture


def make_picture(entry, svg_text, cache=None):
    fine = RASTER * SUPER
    labels, info = cached_regions(svg_text, fine, cache)
    parts = cut_parts(entry, labels, info)
    filled, lined = details_of(entry, parts, info, labels)
    lookup = np.zeros(int(labels.max()) + 1, np.int16)
    for index, (_, members) in enumerate(parts, 1):
        lookup[members] = index
    parts_map = lookup[labels]
    parts_map = remove_slivers(parts_map, len(parts))

    # a fine pixel is on a line when another part (or the outside) lies within the line's width
    r = LINE * SUPER
    line = np.zeros(parts_map.shape, bool)
    for dy, dx in disk(r):
        if dy or dx:
            line |= parts_map != shifted(parts_map, dy, dx, 0)
    silhouette = parts_map > 0
    # details: eyes and the like, inked in or ringed with a thinner line
    detail = np.isin(labels, filled)
    ringed = np.isin(labels, lined)
    ring = np.zeros(parts_map.shape, bool)
    for dy, dx in disk(0.8 * LINE * SUPER):
        if dy or dx:
            ring |= ringed & ~shifted(ringed, dy, dx, False)
    detail = (detail | ring) & silhouette
    line |= detail
    if entry["source"] == SHEET_SOURCE:
        line &= silhouette  # the sheet's own edge only; it has no outline

    folder = f"coloring/{entry['name']}"
    files = {}
    layout_parts = []
    total = 0
    for index, (name, _) in enumerate(parts, 1):
        mask = parts_map == index
        coverage = downsample(mask.astype(float), SUPER)
        ink = downsample((mask & line).astype(float), SUPER)
        x0, y0, x1, y1 = bounds(coverage > 0)
        coverage, ink = coverage[y0:y1, x0:x1], ink[y0:y1, x0:x1]
        sprite = rgba_image(coverage, ink, (255, 255, 255), INK)
        ghost = rgba_image(coverage, ink, GHOST_FILL, GHOST_EDGE)
        own = np.asarray(sprite)[..., 3] > PART_ALPHA
        area = int(own.sum())
        total += area
        files[f"{folder}/{name}.png"] = sprite
        files[f"{folder}/{name}-ghost.png"] = ghost
        layout_parts.append({
            "name": name,
            "sprite": f"{folder}/{name}.png",
            "ghost": f"{folder}/{name}-ghost.png",
            "offset": centre_offset(x0, y0, x1, y1),
            "size": [x1 - x0, y1 - y0],
            "area": area,
            "outlines": outlines_of(own, (x0, y0)),
        })
    for part in layout_parts:
        part["share"] = round(part["area"] / total, 4)

    # silhouette and outline share one crop, on even raster pixels so the silhouette halves it
    drawn = downsample((silhouette | line).astype(float), SUPER) > 0
    x0, y0, x1, y1 = bounds(drawn)
    step = SILHOUETTE_SCALE
    x0, y0 = x0 // step * step, y0 // step * step
    x1, y1 = -(-x1 // step) * step, -(-y1 // step) * step
    whole = downsample(silhouette.astype(float), SUPER * step)[y0 // step:y1 // step, x0 // step:x1 // step]
    files[f"{folder}/silhouette.png"] = rgba_image(whole, np.zeros_like(whole), (255, 255, 255), INK)
    picture = {
        "name": entry["name"],
        "emoji": None if entry["source"] == SHEET_SOURCE else entry["source"],
        "raster": RASTER,
        "silhouette": {"sprite": f"{folder}/silhouette.png", "offset": centre_offset(x0, y0, x1, y1),
                       "size": [(x1 - x0) // step, (y1 - y0) // step], "scale": step},
        "outline": None,
        "parts": layout_parts,
    }
    picture["members"] = [(part, members) for part, (_, members) in zip(layout_parts, parts)]
    picture["details"] = (filled, lined)
    if entry["source"] != SHEET_SOURCE:
        ink = downsample(line.astype(float), SUPER)[y0:y1, x0:x1]
        files[f"{folder}/outline.png"] = rgba_image(ink, ink, INK, INK)
        picture["outline"] = {"sprite": f"{folder}/outline.png", "offset": centre_offset(x0, y0, x1, y1),
                              "size": [x1 - x0, y1 - y0]}
    return picture, files


def centre_offset(x0, y0, x1, y1):
    return [(x0 + x1) / 2 - RASTER / 2, RASTER / 2 - (y0 + y1) / 2]


# ---------------------------------------------------------------------------------------------
# The contact sheet

PALETTE = [(255, 99, 99), (255, 170, 60), (250, 220, 60), (120, 210, 90), (60, 190, 200),
           (90, 140, 250), (170, 110, 240), (250, 120, 200), (160, 110, 70), (140, 220, 180),
           (255, 200, 160), (200, 200, 90), (110, 170, 130), (230, 150, 120), (150, 160, 200)]


def place(canvas, image, offset, scale):
    w, h = image.size
    cx = canvas.width / 2 + offset[0] * scale
    cy = canvas.height / 2 - offset[1] * scale
    size = (max(1, round(w * scale)), max(1, round(h * scale)))
    small = image.resize(size, Image.LANCZOS)
    canvas.alpha_composite(small, (round(cx - size[0] / 2), round(cy - size[1] / 2)))


def tinted(image, colour):
    a = np.asarray(image).astype(float)
    a[..., :3] *= np.asarray(colour, float) / 255.0
    return Image.fromarray(np.round(a).astype(np.uint8), "RGBA")


def contact_sheet(layout, load):
    cell, margin, label = 232, 12, 22
    columns = 4
    rows = -(-len(layout["pictures"]) // columns)
    width = columns * (2 * cell + 3 * margin)
    sheet = Image.new("RGBA", (width, rows * (cell + label + 2 * margin)), (255, 255, 255, 255))
    draw = ImageDraw.Draw(sheet)
    scale = cell / RASTER
    for n, picture in enumerate(layout["pictures"]):
        x = (n % columns) * (2 * cell + 3 * margin) + margin
        y = (n // columns) * (cell + label + 2 * margin) + margin
        coloured = Image.new("RGBA", (cell, cell), (255, 255, 255, 255))
        ghosts = Image.new("RGBA", (cell, cell), (255, 255, 255, 255))
        for k, part in enumerate(picture["parts"]):
            place(coloured, tinted(load(part["sprite"]), PALETTE[k % len(PALETTE)]), part["offset"], scale)
            place(ghosts, load(part["ghost"]), part["offset"], scale)
        if picture["outline"]:
            place(coloured, load(picture["outline"]["sprite"]), picture["outline"]["offset"], scale)
        sheet.alpha_composite(coloured, (x, y))
        sheet.alpha_composite(ghosts, (x + cell + margin, y))
        draw.rectangle([x - 1, y - 1, x + 2 * cell + margin, y + cell], outline=(225, 225, 230))
        draw.text((x, y + cell + 5), f"{n + 1}. {picture['name']} ({len(picture['parts'])} parts)",
                  fill=(40, 40, 40))
    return sheet.convert("RGB")


# ---------------------------------------------------------------------------------------------
# The check


def check(layout, load, exists):
    problems = []
    pictures = layout.get("pictures", [])
    if len(pictures) != 20:
        problems.append(f"{len(pictures)} pictures, expected 20")
    if pictures and pictures[-1]["name"] != "FreeArea":
        problems.append("the last picture is not FreeArea")
    names = [p["name"] for p in pictures]
    for name in names:
        if not SAFE_NAME.match(name) or names.count(name) > 1:
            problems.append(f"picture name '{name}' is not safe or not unique")
    for picture in pictures:
        name = picture["name"]
        free = name == "FreeArea"
        files = [picture["silhouette"]["sprite"]] + ([picture["outline"]["sprite"]] if picture["outline"] else [])
        files += [f for part in picture["parts"] for f in (part["sprite"], part["ghost"])]
        missing = [f for f in files if not exists(f)]
        if missing:
            problems += [f"{name}: {f} does not exist" for f in missing]
            continue
        if free and picture["outline"]:
            problems.append(f"{name}: the free drawing page has an outline")
        if not free and not picture["outline"]:
            problems.append(f"{name}: no outline")
        parts = picture["parts"]
        low, high = (1, 1) if free else (MIN_PARTS, MAX_PARTS)
        if not low <= len(parts) <= high:
            problems.append(f"{name}: {len(parts)} parts, expected {low} to {high}")
        part_names = [p["name"] for p in parts]
        for part in part_names:
            if not SAFE_NAME.match(part) or part_names.count(part) > 1:
                problems.append(f"{name}: part name '{part}' is not safe or not unique")
        size = picture["raster"]
        owners = np.zeros((size, size), np.int32)
        coverage = np.zeros((size, size), float)
        masks = []
        for part in parts:
            alpha = np.asarray(load(part["sprite"]))[..., 3]
            h, w = alpha.shape
            x0 = round(size / 2 + part["offset"][0] - w / 2)
            y0 = round(size / 2 - part["offset"][1] - h / 2)
            if x0 < 0 or y0 < 0 or x0 + w > size or y0 + h > size:
                problems.append(f"{name}/{part['name']}: its sprite leaves the picture")
                masks.append(None)
                continue
            mask = np.zeros((size, size), bool)
            mask[y0:y0 + h, x0:x0 + w] = alpha > PART_ALPHA
            owners += mask
            coverage[y0:y0 + h, x0:x0 + w] += alpha / 255.0
            masks.append(mask)
        overlap = int((owners > 1).sum())
        if overlap:
            problems.append(f"{name}: parts overlap on {overlap} pixels")
        sil = picture["silhouette"]
        sil_alpha = np.asarray(load(sil["sprite"]))[..., 3] / 255.0
        step = sil["scale"]
        whole = np.zeros((size // step, size // step))
        h, w = sil_alpha.shape
        x0 = round((size / 2 + sil["offset"][0]) / step - w / 2)
        y0 = round((size / 2 - sil["offset"][1]) / step - h / 2)
        whole[y0:y0 + h, x0:x0 + w] = sil_alpha
        union = downsample(np.minimum(coverage, 1.0), step)
        covered = float(np.minimum(union, whole).sum() / max(whole.sum(), 1e-9))
        if covered < 0.99:
            problems.append(f"{name}: parts cover {100 * covered:.1f} % of the silhouette, under 99 %")
        spill = float(np.clip(union - whole, 0, None).sum() / max(whole.sum(), 1e-9))
        if spill > 0.01:
            problems.append(f"{name}: parts reach {100 * spill:.1f} % beyond the silhouette")
        total = sum(int(m.sum()) for m in masks if m is not None)
        for part, mask in zip(parts, masks):
            if mask is None:
                continue
            area = int(mask.sum())
            if not free and area < SMALL * total:
                problems.append(f"{name}/{part['name']}: {100 * area / max(total, 1):.2f} % of the picture, under 1.5 %")
            outlines = part["outlines"]
            if any(len(o["points"]) > MAX_POINTS or len(o["points"]) < 3 for o in outlines):
                problems.append(f"{name}/{part['name']}: an outline with under 3 or over {MAX_POINTS} points")
            filled = fill_even_odd(outlines, size)
            wrong = int((filled ^ mask).sum())
            if wrong > 0.02 * area:
                problems.append(f"{name}/{part['name']}: its outlines miss its pixels by "
                                f"{100 * wrong / max(area, 1):.1f} % of its area")
    return problems


# ---------------------------------------------------------------------------------------------


def emoji_folder(work):
    version = re.search(r"^version=(\S+)", (ROOT / "tools/make-art.sh").read_text(), re.M).group(1)
    subprocess.run(["npm", "install", "--silent", "--no-save", "--no-audit", "--no-fund", "--prefix",
                    str(work), f"fluentui-emoji@{version}"], check=True, stdout=subprocess.DEVNULL)
    return work / "node_modules/fluentui-emoji/icons/modern", version


def source_svg(entry, icons):
    if entry["source"] == SHEET_SOURCE:
        return SHEET_SVG
    svg = icons / f"{entry['source']}.svg"
    if not svg.is_file():
        raise ListError(entry["line"], f"no emoji named '{entry['source']}' in the emoji package")
    return svg.read_text()


def save_png(image, path):
    buffer = io.BytesIO()
    image.save(buffer, "PNG", optimize=True)
    data = buffer.getvalue()
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def layout_text(value, indent=""):
    """JSON with one key a line, but a point, an offset or an outline's points on one line."""
    inner = indent + " "
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {layout_text(v, inner)}" for k, v in value.items()]
        text = "{\n" + ",\n".join(items) + "\n" + indent + "}"
    elif isinstance(value, list) and value and not all(isinstance(v, (int, float, list)) for v in value):
        text = "[\n" + ",\n".join(inner + layout_text(v, inner) for v in value) + "\n" + indent + "]"
    else:
        text = json.dumps(value, separators=(", ", ": "))
    return text + ("\n" if not indent else "")


def write_all(layout, files):
    written = set()
    for name, image in files.items():
        save_png(image, ART / name)
        written.add((ART / name).resolve())
    if OUT.exists():
        for old in sorted(OUT.rglob("*"), reverse=True):
            if old.is_file() and old.resolve() not in written:
                old.unlink()
            elif old.is_dir() and not any(old.iterdir()):
                old.rmdir()
    text = layout_text(layout)
    if not LAYOUT.exists() or LAYOUT.read_text() != text:
        LAYOUT.write_text(text)


def committed_loader():
    cache = {}

    def load(name):
        if name not in cache:
            cache[name] = Image.open(ART / name).convert("RGBA")
        return cache[name]

    return load, lambda name: (ART / name).is_file()


def run_check():
    try:
        layout = json.loads(LAYOUT.read_text())
    except (OSError, ValueError) as error:
        print(f"cannot read {LAYOUT.relative_to(ROOT)}: {error}", file=sys.stderr)
        return 1
    load, exists = committed_loader()
    problems = check(layout, load, exists)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check failed: {len(problems)} problems", file=sys.stderr)
        return 1
    print(f"check passed: {len(layout['pictures'])} pictures, "
          f"{sum(len(p['parts']) for p in layout['pictures'])} parts")
    return 0


def show_regions(emoji, icons, cache):
    svg = icons / f"{emoji}.svg"
    labels, info = cached_regions(svg.read_text(), RASTER * SUPER, cache)
    labels = labels[::SUPER, ::SUPER]
    total = sum(v["pixels"] for v in info.values())
    picture = np.full(labels.shape + (3,), 255, np.uint8)
    for r, v in info.items():
        picture[labels == r] = np.round(v["colour"]).astype(np.uint8)
    image = Image.fromarray(picture)
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(str(ROOT / "content/fonts/Comfortaa-Bold.ttf"), 15)
    border = adjacency(labels, int(labels.max()))
    for r, v in sorted(info.items()):
        ys, xs = np.nonzero(labels == r)
        i = len(ys) // 2
        order = np.lexsort((xs, ys))
        y, x = ys[order[i]], xs[order[i]]
        draw.text((int(x) - 10, int(y) - 8), f"e{r}", fill=(0, 0, 0), font=font)
        touching = [f"e{o}:{border[r, o]}" for o in np.argsort(-border[r])[:4] if border[r, o] and o]
        print(f"e{r:<3} {100 * v['pixels'] / total:6.2f} %  colour #{''.join(f'{int(c):02x}' for c in v['colour'])}"
              f"  touches {' '.join(touching)}")
    out = Path(f"/tmp/regions-{emoji}.png")
    image.save(out)
    print(f"wrote {out}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="check the committed files only")
    parser.add_argument("--regions", metavar="EMOJI", help="show an emoji's regions")
    parser.add_argument("--preview", metavar="PICTURE", nargs="+",
                        help="cut only these pictures of the list into /tmp/coloring-preview.png, "
                             "writing nothing else")
    parser.add_argument("--cache", type=Path, help="keep each emoji's regions in this folder "
                                                   "between runs (for writing the list)")
    parser.add_argument("--icons", type=Path, help="the emoji package's icons/modern folder, "
                                                   "already installed (default: install it)")
    args = parser.parse_args()
    if args.check:
        return run_check()
    try:
        entries = [] if args.regions else parse_list(LIST.read_text())
    except (OSError, ListError) as error:
        print(error, file=sys.stderr)
        return 1
    work = Path(tempfile.mkdtemp())
    try:
        icons = args.icons
        if icons is None:
            icons, _ = emoji_folder(work)
        if args.regions:
            show_regions(args.regions, icons, args.cache)
            return 0
        layout = {"comment": "Written by tools/art/make-coloring.py from tools/art/coloring.txt; "
                             "pixels of the raster, offsets and points from the picture's centre, y up.",
                  "raster": RASTER, "pictures": []}
        files = {}
        if args.preview:
            entries = [dict(e, preview=True) for e in entries if e["name"] in args.preview]
        for entry in entries:
            picture, picture_files = make_picture(entry, source_svg(entry, icons), args.cache)
            print(f"{entry['name']}: {', '.join(p['name'] for p in picture['parts'])}")
            if args.preview:
                for part, members in picture.pop("members"):
                    print(f"  {part['name']:14} {100 * part['share']:5.1f} % at "
                          f"({part['offset'][0]:+.0f}, {part['offset'][1]:+.0f})  "
                          f"{'+'.join(f'e{r}' for r in members)}")
            picture.pop("members", None)
            filled, lined = picture.pop("details")
            if args.preview:
                print(f"  details: inked {filled}, ringed {lined}")
            layout["pictures"].append(picture)
            files.update(picture_files)
    except ListError as error:
        print(error, file=sys.stderr)
        print("nothing written", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if args.preview:
        memory = {name: image for name, image in files.items()}
        preview = contact_sheet(layout, lambda name: memory[name])
        preview.save("/tmp/coloring-preview.png")
        for problem in check(layout, lambda name: memory[name], lambda name: name in memory):
            print(problem)
        print("wrote /tmp/coloring-preview.png")
        return 0
    write_all(layout, files)
    load, exists = committed_loader()
    save_png(contact_sheet(layout, load), SHEET)
    print(f"wrote {len(layout['pictures'])} pictures to {OUT.relative_to(ROOT)}")
    return run_check()


if __name__ == "__main__":
    sys.exit(main())
