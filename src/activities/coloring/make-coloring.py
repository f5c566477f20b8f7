#!/usr/bin/env python3
"""Writes the colouring book: content/scenes/Main.json (the book's cover), content/scenes/Game.json
(the page: a picture assembled as a jigsaw, then filled with colours) and one template per
picture in content/templates/, all from the layout tools/art/coloring-layout.json.

Two cameras look at the same place with the same size: "MiddleCamera" draws only the page (the
object layer PAGE_LAYER: pictures, their drawing, the background) and "MainCamera" draws
everything else above it without clearing. The jigsaw compares a piece's world position (seen
through the main camera) with its slot's (seen through the drawing camera), so the two must
stay equal. The tools are a world canvas on the main camera whose 1280 x 720 reference pixels
fill its view; positions below are reference pixels there, (0, 0) in the middle. Nothing that
takes a touch lies in the banner's strip (y below -270).
Run: python3 tools/scenes/generate.py make-coloring"""
import bisect
import json
import math

from scenelib import ROOT, call, image, obj, rect, use, write

LAYOUT = json.loads((ROOT / "tools/art/coloring-layout.json").read_text())
PICTURES = LAYOUT["pictures"]

PAGE_LAYER = 8  # GameManager's kMiddleCameraLayer
LENS_LAYER = 9  # StrokeBaker::kLensLayer: finished strokes, for a magnifier or a zoomed page
BAKED_LAYER = 10  # StrokeBaker::kBakedLayer: the pictures those strokes are painted into
CAMERA_SIZE = 3.7
PX = 2 * CAMERA_SIZE / 720  # world units per reference pixel of the tool canvas
KIT_SCALE = CAMERA_SIZE / 5  # the activity kit is laid out for a camera of size 5

# Where a picture lands: ShapesCanvas puts it at (0, -120) with scale 2 in its container, so
# the container's scale and place decide. A picture of the 768 raster is then PICTURE_SCALE x
# 7.68 world units wide, inside the sticker bounds x -1.56 to 1.95, y -1.54 to 2.26.
PICTURE_SCALE = 0.5
PICTURE_CENTRE = (0.195, 0.36)
CONTAINER_SCALE = PICTURE_SCALE / 2
CONTAINER_POS = (PICTURE_CENTRE[0], PICTURE_CENTRE[1] + 120 * CONTAINER_SCALE)
DRAWING_AREA_SCALE = 0.02  # a sticker's scale of 50 makes it one world unit


def px(world):
    return world / PX


PICTURE_PX = (px(PICTURE_CENTRE[0]), px(PICTURE_CENTRE[1]))
# A piece shown at its slot's size: picture pixels to reference pixels.
PIECE_UNIT = PICTURE_SCALE / 100 / PX

COLOURS = [  # name, colour, extra shades (name, colour) or None
    ("Red", "#f23a3a", [("Cherry", "#b3122e"), ("Coral", "#ff7a63"), ("Rose", "#ff9eb0"), ("Tomato", "#ff5533")]),
    ("Orange", "#ff9626", None),
    ("Yellow", "#ffe135", None),
    ("Lime", "#a6e23a", None),
    ("Green", "#35b84a", [("Leaf", "#1f8a3a"), ("Mint", "#8ee8b0"), ("Olive", "#8a9a2a"), ("Jade", "#17a58a")]),
    ("Sky", "#6cd0ff", None),
    ("Blue", "#2f6bff", [("Navy", "#1c2f8f"), ("Ocean", "#1a8fd6"), ("Baby blue", "#a8d4ff"), ("Teal", "#1fb5b5")]),
    ("Purple", "#9b4dff", None),
    ("Pink", "#ff6fcf", None),
    ("Brown", "#9a5b2e", None),
    ("Grey", "#9aa3ad", None),
    ("Black", "#2b2b33", None),
]
# The pieces are tinted so each stands out from the white page; placed, a part is white again.
PIECE_TINTS = ["#ffb3c7", "#a8e0ff", "#ffe08a", "#b8f0a8", "#d8c2ff", "#ffc99a"]
BACKGROUNDS = ["bg-sky.png", "bg-meadow.png", "bg-stars.png"]
# The stamps (white shapes the content colour tints), the stickers (never tinted) and the
# pattern pens' tiles (one tile a world unit of line, eight times as long as it is wide).
STAMPS = [("Star", "stamp-star.png", "#ffc21a"), ("Heart", "stamp-heart.png", "#ff4d6d"),
          ("Flower", "stamp-flower.png", "#ff7ad9"), ("Paw", "stamp-paw.png", "#9a5b2e"),
          ("Moon", "stamp-moon.png", "#6c7dff"), ("Drop", "stamp-drop.png", "#2fa8ff"),
          ("Bolt", "stamp-bolt.png", "#ff9626"), ("Cloud", "stamp-cloud.png", "#7fd3ff")]
STICKERS = [("Unicorn", "sticker-unicorn.png"), ("Butterfly", "sticker-butterfly.png"),
            ("Ladybird", "sticker-ladybird.png"), ("Fish", "sticker-fish.png"),
            ("Rocket", "sticker-rocket.png"), ("Sun", "sticker-sun.png"),
            ("Rainbow", "sticker-rainbow.png"), ("Cupcake", "sticker-cupcake.png")]
PATTERNS = [("Rainbow", "pattern-rainbow.png"), ("Stars", "pattern-stars.png"), ("Dots", "pattern-dots.png")]
# Line widths (world units) of the thickness buttons: the thinnest about 6 reference pixels.
THICKNESSES = [round(6 * PX, 4), round(11 * PX, 4), round(18 * PX, 4), round(28 * PX, 4)]
THICKNESS_START = 1  # the second is selected at first
THICKNESS_HOLDER_X = 68  # the panel's holder: shown at 202 + 68, between the page and the shades
LINE_TOOLS = ["CrayonTool", "PaintBrushTool", "EraserTool", "PatternPenTool"]

# The panels' places (reference pixels): where the jigsaw keeps them and where they come to.
BOTTOM_START_Y = -521
TOP_START_Y = 341
COLOUR_Y = -218
COLOUR_STEP = 85
COLOUR_SIZE = 80
COLOUR_X = 32  # the bar sits a little right, clear of the left tools
SHADES_X = 400  # the panels of shades stand between the page and the right-hand tools
SHADES_HIDDEN_X = 1556
LEFT_TOOLS_START_X = -900  # slides to -219.2
LEFT_TOOLS_X = -340        # the tools' x inside it: -559 once in
RIGHT_X = 570
TOOL_SIZE = 100


def contents_name(picture):
    return picture["name"]


def to_local(point, offset):
    return [round((point[0] - offset[0]) / 100, 4), round((point[1] - offset[1]) / 100, 4)]


def inside(point, outlines):
    """Even-odd: inside an odd number of the part's outlines."""
    x, y = point
    count = 0
    for o in outlines:
        pts = o["points"]
        c = False
        for i in range(len(pts)):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % len(pts)]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                c = not c
        count += c
    return count % 2 == 1


class _Rows:
    """inside() for many points of a few rows at once, with the same answers: a point is inside
    when an odd number of edge crossings of its row lie to its right (the outlines' odd counts
    add up to an odd total exactly when the total of their crossings is odd), and each row's
    crossings, worked out by the same sums as inside(), are sorted once."""

    def __init__(self, outlines):
        self.edges = [(pts[i], pts[(i + 1) % len(pts)]) for o in outlines for pts in [o["points"]]
                      for i in range(len(pts))]
        self.rows = {}

    def inside(self, x, y):
        xs = self.rows.get(y)
        if xs is None:
            xs = sorted((x2 - x1) * (y - y1) / (y2 - y1) + x1
                        for (x1, y1), (x2, y2) in self.edges if (y1 > y) != (y2 > y))
            self.rows[y] = xs
        return (len(xs) - bisect.bisect_right(xs, x)) % 2 == 1


_HOMES = {}


def home_point(part):
    """A point of the part itself, as near its middle as can be: a piece is held by it, so a
    piece laid over its slot finds its own part under it, even a ring round another part."""
    key = json.dumps(part["outlines"])
    if key not in _HOMES:
        _HOMES[key] = _home_point(part)
    return _HOMES[key]


def _home_point(part):
    pts = [p for o in part["outlines"] for p in o["points"]]
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
    if inside(centre, part["outlines"]):
        return centre
    rows = _Rows(part["outlines"])
    best, best_d = None, None
    step = 4
    for gx in range(int(min(xs)), int(max(xs)) + 1, step):
        for gy in range(int(min(ys)), int(max(ys)) + 1, step):
            if not rows.inside(gx, gy):
                continue
            # Keep away from the edges: the point must stay inside when the finger is a little off.
            if not all(rows.inside(gx + dx, gy + dy) for dx, dy in ((6, 0), (-6, 0), (0, 6), (0, -6))):
                continue
            d = (gx - centre[0]) ** 2 + (gy - centre[1]) ** 2
            if best_d is None or d < best_d:
                best, best_d = (gx, gy), d
    return best or centre


# --- Pictures ---------------------------------------------------------------------------------

def picture_template(picture):
    parts = []
    for order, part in enumerate(picture["parts"], start=1):
        off = part["offset"]
        home = home_point(part)
        parts.append(obj(part["name"], (off[0] / 100, off[1] / 100), [
            {"type": "SpriteRenderer", "sprite": part["sprite"], "sortingOrder": order},
            {"type": "PolygonCollider2D", "paths": [[to_local(p, off) for p in o["points"]] for o in part["outlines"]]},
            {"type": "ShapePart"}],
            [obj("Home", (round((home[0] - off[0]) / 100, 3), round((home[1] - off[1]) / 100, 3)), layer=PAGE_LAYER)],
            layer=PAGE_LAYER))
    bounce = {"type": "Animator", "enabled": False, "defaultState": "Bounce", "states": [
        {"name": "Bounce", "loop": False, "tracks": [{"property": "scale", "keys": [
            [0, [1, 1]], [0.35, [1.12, 1.12]], [0.7, [0.94, 0.94]], [1.0, [1.04, 1.04]], [1.3, [1, 1]]]}],
         "events": [[1.3, "AnimationComplete"]]}]}
    sil = picture["silhouette"]
    outline = picture["outline"]
    children = [
        obj("Parts", None, [bounce, {"type": "ShapeAnimationController"},
                            {"type": "AudioSource", "clip": "well done.ogg"}], parts, layer=PAGE_LAYER),
        # Drawn only inside a canvas (the album's thumbnails); here it lends the background mask
        # its sprite.
        obj("Silhouette", (sil["offset"][0] / 100, sil["offset"][1] / 100),
            [rect(sil["size"][0] / 100, sil["size"][1] / 100), image(sil["sprite"], raycastTarget=False)],
            scale=sil["scale"], layer=PAGE_LAYER),
    ]
    if outline:
        children.append(obj("Outline", (outline["offset"][0] / 100, outline["offset"][1] / 100), [
            {"type": "SpriteRenderer", "sprite": outline["sprite"], "sortingLayer": 1, "sortingOrder": 0}],
            layer=PAGE_LAYER))
    else:  # the free page has no outline; the slot stays, empty
        children.append(obj("Outline", None, [
            {"type": "SpriteRenderer", "sprite": sil["sprite"], "sortingLayer": 1, "enabled": False}],
            layer=PAGE_LAYER))
    return obj(picture["name"], None, [], children, layer=PAGE_LAYER)


# --- The page (kept across scenes) ------------------------------------------------------------

def draw_canvas():
    view_w = 2 * CAMERA_SIZE * 16 / 9
    return obj("DrawCanvas", None, [
        {"type": "DrawCanvas", "_DrawCanvasChild": "DrawCanvas/Page", "drawingArea": "DrawCanvas/Page/DrawingArea"}], [
        obj("Page", None, [], [
            obj("ShapesCanvas", None, [{"type": "ShapesCanvas", "shapesContainer": "DrawCanvas/Page/ShapesCanvas/Shapes",
                                        "_Mask": "DrawCanvas/Page/_Mask", "_MaskSprt": "DrawCanvas/Page/_MaskSprt"}],
                [obj("Shapes", CONTAINER_POS, [], scale=CONTAINER_SCALE, layer=PAGE_LAYER)], layer=PAGE_LAYER),
            obj("DrawingArea", None, [], scale=DRAWING_AREA_SCALE, layer=PAGE_LAYER),
            obj("_Mask", PICTURE_CENTRE, [{"type": "SpriteMask", "sprite": PICTURES[0]["silhouette"]["sprite"]}],
                layer=PAGE_LAYER, active=False),
            obj("_MaskSprt", None, [{"type": "SpriteRenderer", "sprite": BACKGROUNDS[0], "sortingLayer": -1,
                                     "maskInteraction": "VisibleOutsideMask"}],
                scale=round(view_w / 13.2, 4), layer=PAGE_LAYER, active=False),
        ], layer=PAGE_LAYER),
    ], layer=PAGE_LAYER)


# --- The tools (a world canvas on the main camera) --------------------------------------------

def ui_events(op, arg=None):
    return call("UICanvas", f"UIEvents.{op}", arg)


def label(text, w, h, size=34, color="#5a2d82"):
    return [rect(w, h), {"type": "Text", "text": text, "fontSize": size, "color": color, "bestFit": True}]


def icon_button(name, pos, sprite, on_click, size=TOOL_SIZE, extra=None):
    comps = [rect(size, size), image(sprite, preserveAspect=True), {"type": "Button", "onClick": on_click}]
    return obj(name, pos, comps + (extra or []))


def run_scale():
    # The pulse of the selected colour (flag "RunScale").
    return {"type": "Animator", "bools": ["RunScale"], "defaultState": "Still", "states": [
        {"name": "Still", "loop": True, "tracks": [{"property": "scale", "keys": [[0, [1, 1]]]}]},
        {"name": "Pulse", "loop": True, "tracks": [{"property": "scale", "keys": [
            [0, [1, 1]], [0.3, [1.15, 1.15]], [0.6, [1, 1]]]}]}],
        "transitions": [{"from": "Still", "to": "Pulse", "bool": "RunScale"},
                        {"from": "Pulse", "to": "Still", "bool": "RunScale", "value": False}]}


def voice_clip(name):
    return f"colour {name.lower()}.ogg"


def colour_button(name, colour, path, pos, size, shades=None, voice_of=None):
    content = {"type": "ToolContent", "gradientColor": [colour], "sprite": "paint-blob.png",
               "_ColorSound": f"{voice_of or path}"}
    if shades:
        content["_NewColorGrid"] = shades
    comps = [rect(size, size), image("paint-blob.png", color=colour),
             {"type": "Button", "onClick": [ui_events("ToolContentClickEvent", path)]}, content, run_scale()]
    if voice_of is None:
        comps.append({"type": "AudioSource", "clip": voice_clip(name)})
    return obj(name, pos, comps)


def content_button(name, sprite, pos, size, colour=None, apply_color=True):
    path = f"UICanvas/_BottomGrid/GridBg/{name}"
    # Untinted contents still lend the picture counter a colour it can be read in.
    content = {"type": "ToolContent", "gradientColor": [colour or "#5a2d82"], "sprite": sprite,
               "applyColor": apply_color, "_isPlaySound": False}
    look = image(sprite, color=colour, preserveAspect=True) if colour else image(sprite, preserveAspect=True)
    return obj(name, pos, [rect(*size), look, {"type": "Button", "onClick": [ui_events("ToolContentClickEvent", path)]},
                           content, run_scale()], active=False)


def content_buttons():
    """The stamps, stickers and patterns, in the colour bar's place; each shows with its tool."""
    kids = []
    step = 110
    for items, prefix in ((STAMPS, "Stamp"), (STICKERS, "Sticker")):
        x0 = COLOUR_X - (len(items) - 1) * step / 2
        for i, item in enumerate(items):
            name = f"{prefix}{item[0]}"
            if prefix == "Stamp":
                kids.append(content_button(name, item[1], (x0 + i * step, 0), (90, 90), colour=item[2]))
            else:
                kids.append(content_button(name, item[1], (x0 + i * step, 0), (90, 90), apply_color=False))
    x0 = COLOUR_X - (len(PATTERNS) - 1) * 200 / 2
    for i, (name, sprite) in enumerate(PATTERNS):
        kids.append(content_button(f"Pattern{name}", sprite, (x0 + i * 200, 0), (180, 60), apply_color=False))
    return kids


def stamp_names():
    return [f"UICanvas/_BottomGrid/GridBg/Stamp{s[0]}" for s in STAMPS]


def sticker_names():
    return [f"UICanvas/_BottomGrid/GridBg/Sticker{s[0]}" for s in STICKERS]


def pattern_names():
    return [f"UICanvas/_BottomGrid/GridBg/Pattern{p[0]}" for p in PATTERNS]


def thickness_panel():
    """Four line widths, slid in beside the page while a line tool is in hand."""
    grid = "UICanvas/ThicknessHolder/ThicknessGrid"
    kids = []
    for i, value in enumerate(THICKNESSES):
        size = 34 + 12 * i
        name = f"Thickness{i + 1}"
        kids.append(obj(name, (0, 120 - 72 * i), [
            rect(size, size), image("circle.png"),
            {"type": "Button", "onClick": [ui_events("ThicknessSizeEvent", f"{grid}/{name}")]},
            {"type": "ThicknessSize", "value": value}]))
    return obj("ThicknessHolder", (THICKNESS_HOLDER_X, 30), [rect(10, 10)], [
        obj("ThicknessGrid", (661, 0), [rect(80, 330), {"type": "ThicknessHandler"}], [
            obj("Back", None, [rect(80, 320), image("panel.png", raycastTarget=False)]), *kids])])


def thickness_paths():
    return [f"UICanvas/ThicknessHolder/ThicknessGrid/Thickness{i + 1}" for i in range(len(THICKNESSES))]


def bottom_grid():
    bar, panels = [], []
    first_x = COLOUR_X - (len(COLOURS) - 1) * COLOUR_STEP / 2
    for i, (name, colour, shades) in enumerate(COLOURS):
        path = f"UICanvas/_BottomGrid/GridBg/{name}"
        panel = None
        if shades:
            panel_name = f"{name}Shades"
            panel = f"UICanvas/_BottomGrid/{panel_name}"
            kids = [obj("Back", (SHADES_X, 15), [rect(110, 400), image("panel.png", raycastTarget=False)])]
            for k, (shade, shade_colour) in enumerate(shades):
                kids.append(colour_button(shade.replace(" ", ""), shade_colour, f"{panel}/{shade.replace(' ', '')}",
                                          (SHADES_X, 150 - 90 * k), 78, voice_of=path))
            panels.append(obj(panel_name, (SHADES_HIDDEN_X, 0), [rect(10, 10)], kids))
        bar.append(colour_button(name, colour, path, (first_x + i * COLOUR_STEP, 0), COLOUR_SIZE, shades=panel))
    bar.extend(content_buttons())
    # The right-hand tools wait below the screen with the colours: the bar's start, 521 pixels
    # down, hides them where the top panel's 341 up would not.
    return obj("_BottomGrid", (0, BOTTOM_START_Y), [rect(1280, 720)], [
        obj("GridBg", (0, COLOUR_Y), [rect(1100, 100)], bar), *panels,
        icon_button("TrashButton", (RIGHT_X, 100), "wastebasket.png", [ui_events("ShowTrashConfirmDialog")]),
        icon_button("BackgroundButton", (RIGHT_X, -15), "framed-picture.png", [ui_events("OnClickChangeBgBtn")])])


def pieces_panel(index, picture):
    """The jigsaw pieces of one picture, half on each side of the page, each held by its home
    point (the pivot), so laying it over its slot finds its own part under it."""
    parts = picture["parts"]
    n = len(parts)
    left = math.ceil(n / 2)
    kids = []
    for k, part in enumerate(parts):
        side, row = (0, k) if k < left else (1, k - left)
        rows = left if side == 0 else n - left
        top, bottom = 225, -250
        cell_h = (top - bottom) / max(rows, 1)
        cx = -455 if side == 0 else 470
        cy = top - cell_h * (row + 0.5)
        w, h = part["size"][0] * PIECE_UNIT, part["size"][1] * PIECE_UNIT
        scale = round(min(0.7, cell_h * 0.92 / h, 330 / w), 3)
        home = home_point(part)
        off = part["offset"]
        pivot = [round((home[0] - (off[0] - part["size"][0] / 2)) / part["size"][0], 4),
                 round((home[1] - (off[1] - part["size"][1] / 2)) / part["size"][1], 4)]
        pos = (round(cx + (pivot[0] - 0.5) * w * scale, 2), round(cy + (pivot[1] - 0.5) * h * scale, 2))
        kids.append(obj(part["name"], pos, [
            rect(round(w, 2), round(h, 2), pivot=pivot), image(part["sprite"], color=PIECE_TINTS[k % len(PIECE_TINTS)]),
            {"type": "EventTrigger"},
            {"type": "OnDragShapePart", "_PartSprite": part["sprite"], "_GhostSprite": part["ghost"]}],
            scale=scale))
    return obj(f"{picture['name']}Pieces", None, [rect(1280, 720)], kids, active=False)


def top_grid():
    return obj("_TopGrid", (0, TOP_START_Y), [rect(1280, 720)], [
        icon_button("PreviousButton", (PICTURE_PX[0] - 190, 228), "left-arrow.png",
                    [ui_events("PreviousButtonClickEvent")], size=90),
        obj("ShapeOrder", (PICTURE_PX[0], 228), label("1/20", 170, 70, 44, "#5a2d82")),
        icon_button("NextButton", (PICTURE_PX[0] + 190, 228), "right-arrow.png",
                    [ui_events("NextButtonClickEvent")], size=90),
    ])


def thickness_call(show):
    return call("UICanvas/ThicknessHolder/ThicknessGrid",
                "ThicknessHandler.ShowThicknessGrid" if show else "ThicknessHandler.HideThicknessGrid")


def tool_button(name, pos, sprite, tool, voice, size=84, extra=None):
    path = f"UICanvas/_StartHideButtons1/{name}"
    clicks = [ui_events("ToolClickEvent", path), thickness_call(name in LINE_TOOLS)]
    return icon_button(name, pos, sprite, clicks, size=size, extra=[
        dict({"type": "Tool"}, **tool), {"type": "AudioSource", "clip": voice}, run_scale(), *(extra or [])])


def drawing_tools():
    colours = [f"UICanvas/_BottomGrid/GridBg/{c[0]}" for c in COLOURS]
    bx, cx = LEFT_TOOLS_X + 114, LEFT_TOOLS_X + 228
    return [
        tool_button("CrayonTool", (bx, 180), "crayon.png",
                    {"feature": "Line", "contents": colours, "roundedEdges": True}, "crayon.ogg"),
        tool_button("PaintBrushTool", (bx, 90), "paintbrush.png",
                    {"feature": "Line", "contents": colours, "createPaintLines": True,
                     "lineThicknessFactor": 1.4}, "paint brush.ogg"),
        # The eraser is its own content, white: it draws the page's white over what is there.
        tool_button("EraserTool", (bx, 0), "eraser.png",
                    {"feature": "Line", "useAsToolContent": True, "lineThicknessFactor": 2.5}, "eraser.ogg",
                    extra=[{"type": "ToolContent", "gradientColor": ["#ffffff"], "sprite": "circle.png",
                            "_isPlaySound": False}]),
        tool_button("PatternPenTool", (bx, -90), "pattern-pen.png",
                    {"feature": "Line", "contents": pattern_names(), "repeatedTexture": True,
                     "lineTextureMode": "Tile", "lineThicknessFactor": 1.6}, "pattern pen.ogg"),
        tool_button("StampTool", (cx, 180), "stamp-tool.png",
                    {"feature": "Stamp", "contents": stamp_names(), "audioClip": "thump.ogg"}, "stamps.ogg"),
        tool_button("StickerTool", (cx, 90), "sticker-tool.png",
                    {"feature": "Sticker", "contents": sticker_names(), "audioClip": "pop.ogg"}, "stickers.ogg"),
        tool_button("MagicWandTool", (cx, 0), "magic-wand.png",
                    {"feature": "Megic", "audioClip": "sparkle.ogg"}, "magic wand.ogg"),
    ]


def left_tools():
    fill_tool = icon_button("PaintingCanTool", (LEFT_TOOLS_X, 180), "bucket.png",
                            [ui_events("ToolClickEvent", "UICanvas/_StartHideButtons1/PaintingCanTool"),
                             thickness_call(False)], extra=[
        {"type": "Tool", "feature": "Fill", "contents": [f"UICanvas/_BottomGrid/GridBg/{c[0]}" for c in COLOURS],
         "audioClip": "drop.ogg"},
        {"type": "AudioSource", "clip": "paint bucket.ogg"}, run_scale()])
    return obj("_StartHideButtons1", (LEFT_TOOLS_START_X, 0), [rect(1280, 720)], [
        fill_tool,
        *drawing_tools(),
        icon_button("UndoButton", (LEFT_TOOLS_X, 70), "undo.png", [ui_events("UndoClickEvent")]),
        icon_button("RedoButton", (LEFT_TOOLS_X, -40), "redo.png", [ui_events("RedoClickEvent")]),
        # Done: the coin rain, whenever the child likes the picture.
        icon_button("DoneButton", (LEFT_TOOLS_X, -150), "check.png", [
            call("ActivityKit", "PopUpHandler.Active_LevelComplete_CoinPopUp")], size=96),
    ])


def jigsaw_title():
    # The jigsaw's hint: its title, and a hand bobbing over the first pieces; both go up and
    # away with the jigsaw.
    hand = obj("Hand", (-455, 262), [rect(80, 80), image("hand.png", raycastTarget=False, preserveAspect=True), {
        "type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [-455, 262]], [0.4, [-455, 240]], [0.8, [-455, 262]]]}]}]}])
    return obj("_StartHideButtons0", (0, 0), [rect(1280, 720)], [
        obj("Title", (PICTURE_PX[0], 238), [rect(560, 70), image("hud-pill.png", raycastTarget=False)], [
            obj("Label", None, label("Put the picture together!", 520, 60, 36, "#5a2d82"))]),
        hand])


def draw_hand():
    # The page's hint: a hand bobbing over the picture, asking the child to draw; it goes while
    # the child draws and comes back after a while without drawing.
    x, y = PICTURE_PX[0] + 40, PICTURE_PX[1] - 20
    return obj("DrawHand", (x, y), [rect(90, 90), image("hand.png", raycastTarget=False, preserveAspect=True), {
        "type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [x, y]], [0.4, [x, y - 24]], [0.8, [x, y]]]}]}]}], active=False)


def trash_dialog():
    dialog = f"UICanvas/TrashConfirmDialog"
    show = {"type": "Animator", "triggers": ["On", "Off"], "defaultState": "Hidden", "states": [
        {"name": "Hidden", "loop": True, "tracks": [{"property": "scale", "keys": [[0, [0, 0]]]}]},
        {"name": "Shown", "loop": False, "tracks": [{"property": "scale", "keys": [[0, [0.6, 0.6]], [0.2, [1, 1]]]}]}],
        "transitions": [{"from": "any", "to": "Shown", "trigger": "On"}, {"from": "any", "to": "Hidden", "trigger": "Off"}]}
    still = {"type": "Animator", "triggers": ["Running"], "defaultState": "Still", "states": [
        {"name": "Still", "loop": True, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 0.7]]]}]}]}
    return obj("TrashConfirmDialog", None, [rect(1280, 720), {"type": "ConfirmDialog"}, show], [
        obj("whiteArea", None, [rect(1280, 720), image("circle.png", color=[1, 1, 1, 0.7]), still],
            scale=[4, 4, 1]),
        obj("Card", (0, 20), [rect(560, 330), image("panel.png")], [
            obj("Question", (0, 90), label("Throw the picture away?", 480, 80, 40)),
            obj("Bin", (0, 5), [rect(90, 90), image("wastebasket.png", raycastTarget=False, preserveAspect=True)]),
            icon_button("YesButton", (-120, -95), "check.png",
                        [ui_events("TrashConfirmDialogEvent", f"{dialog}/Card/YesButton")], size=110),
            icon_button("NoButton", (120, -95), "left-arrow.png",
                        [ui_events("TrashConfirmDialogEvent", f"{dialog}/Card/NoButton")], size=110),
        ]),
    ], scale=[0, 0, 1])


def particles(name, colour, sprite="star.png", count=14):
    return obj(name, None, [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5,
                             "rateOverTime": 0, "bursts": [[0, count]], "lifetime": [0.4, 0.8], "speed": [1, 2.4],
                             "startSize": [0.1, 0.24], "endSizeScale": 0.3, "startColor": colour,
                             "endColor": [1, 1, 1, 0], "sprite": sprite, "sortingOrder": 40}])


def sound(name, clip):
    return obj(name, None, [{"type": "AudioSource", "clip": clip}])


def ui_canvas():
    pieces = [pieces_panel(i, p) for i, p in enumerate(PICTURES)]
    manager = {
        "type": "GameManager", "cursor": "UICanvas/Cursor", "arrowSprite": "crayon.png",
        "toolContentsParent": "UICanvas/_BottomGrid/GridBg", "currentTool": "UICanvas/_StartHideButtons1/PaintingCanTool",
        "drawCamera": "MiddleCamera", "_BottomGrid": "UICanvas/_BottomGrid", "PartsGrid": "UICanvas/PartsGrid",
        "_TopGrid": "UICanvas/_TopGrid", "_StartHideButtons": ["UICanvas/_StartHideButtons0", "UICanvas/_StartHideButtons1"],
        "ShapeParts": [f"UICanvas/PartsGrid/{p['name']}" for p in pieces], "_BgSprt": BACKGROUNDS,
        "linePrefab": "Line", "stampPrefab": "Stamp", "stickerPrefab": "Sticker", "_enableUpdate": False,
        "currentThickness": thickness_paths()[THICKNESS_START], "thicknessSizeImages": thickness_paths()}
    draw_area = obj("DrawArea", PICTURE_PX, [rect(380, 380), image("circle.png", color=[1, 1, 1, 0]), {
        "type": "EventTrigger", "passThrough": True,
        "onPointerDown": [ui_events("OnDrawAreaClickDown"), ui_events("EnableGameManager")],
        "onPointerUp": [ui_events("OnDrawAreaClickUp")],
        "onPointerEnter": [ui_events("OnPointerEnterDrawArea"), ui_events("ChangeCursorToCurrentSprite")],
        "onPointerExit": [ui_events("OnPointerExitDrawArea"), ui_events("ChangeCursorToArrow")]}])
    cursor = obj("Cursor", (0, -400), [rect(70, 70), image("crayon.png", raycastTarget=False, preserveAspect=True)], [
        obj("Shadow", (5, -5), [rect(70, 70), image("crayon.png", raycastTarget=False, preserveAspect=True,
                                                    color=[0, 0, 0, 0.25])])])
    return obj("UICanvas", None, [
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 10, "worldCamera": "MainCamera"},
        rect(1280, 720), manager, {"type": "UIEvents"}, {"type": "SceneStartup"},
        {"type": "EscapeEvent", "sceneName": "Main"}], [
        draw_area,
        jigsaw_title(),
        left_tools(),
        top_grid(),
        bottom_grid(),
        obj("PartsGrid", None, [rect(1280, 720)], pieces),
        thickness_panel(),
        draw_hand(),
        trash_dialog(),
        cursor,
    ], scale=[round(PX, 6), round(PX, 6), 1])


def effects():
    return obj("Effects", None, [], [
        particles("BtnClick", "#fff3a0", "sparkles.png", 10),
        particles("ButtonClicks", "#ffd84d", "star.png", 16),
        particles("Good2", "#ff7eb6", "star.png", 40),
        sound("pickerSnd", "pop.ogg"),
        sound("level_complete", "fanfare.ogg"),
        sound("click2", "click2.ogg"),
        sound("paper_trash", "paper crumple.ogg"),
        sound("lets colour", "lets colour.ogg"),
        sound("draw on the picture", "draw on the picture.ogg"),
        obj("lets put the picture together", None, [
            {"type": "AudioSource", "clip": "lets put the picture together.ogg", "playOnAwake": True}]),
    ])


def cameras():
    return [
        obj("MiddleCamera", (0, 0, -10), [{"type": "Camera", "orthographicSize": CAMERA_SIZE, "depth": 0,
                                           "cullingMask": (1 << PAGE_LAYER) | (1 << BAKED_LAYER),
                                           "backgroundColor": "#fffdf6"}]),
        obj("MainCamera", (0, 0, -10), [{"type": "Camera", "orthographicSize": CAMERA_SIZE, "depth": 1,
                                         "clearFlags": "DepthOnly",
                                         "cullingMask": ~((1 << PAGE_LAYER) | (1 << LENS_LAYER) | (1 << BAKED_LAYER))}],
            tag="MainCamera"),
    ]


def kit(home_special):
    k = use("ActivityKit", scale=KIT_SCALE)
    if home_special:
        # The page's back key goes to the cover (EscapeEvent); the kit's pause on the same key
        # would open over the cover as it comes.
        k["components"] = [{"type": "HomeButtonHandler", "_DrawCanvas": "DrawCanvas"},
                           {"type": "BackKeyPause", "enabled": False}]
        k["set"] = {"Menu/Home": {"components": [
            {"type": "SpriteButton", "onClick": [call("ActivityKit", "HomeButtonHandler.SpecialGoBack")]}]}}
    return k


def shapes_manager():
    return obj("ShapesManager", None, [{"type": "ShapesManager", "shapes": [p["name"] for p in PICTURES]}])


def game_scene():
    return {"objects": [
        *cameras(),
        shapes_manager(),
        draw_canvas(),
        ui_canvas(),
        effects(),
        kit(True),
    ]}


# --- The cover ----------------------------------------------------------------------------------

def main_scene():
    cover = [obj(p["name"], pos, [{"type": "SpriteRenderer", "sprite": p["outline"]["sprite"], "sortingOrder": 3}],
                 scale=0.32, rotation=rot)
             for p, pos, rot in ((PICTURES[0], (-4.6, 0.6), 8), (PICTURES[7], (4.6, 0.7), -8),
                                 (PICTURES[11], (-4.2, -2.2), -6), (PICTURES[5], (4.4, -2.1), 6))]
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#ffe9c9"}]),
        shapes_manager(),
        obj("Cover", None, [], [
            obj("Back", None, [{"type": "SpriteRenderer", "sprite": "menu-bg.png", "sortingOrder": -5}], scale=1.39),
            obj("Palette", (0, 1.2), [{"type": "SpriteRenderer", "sprite": "palette.png", "sortingOrder": 2}], scale=0.7),
            obj("Crayon", (2.1, 2.1), [{"type": "SpriteRenderer", "sprite": "crayon.png", "sortingOrder": 4}],
                rotation=-20, scale=0.9),
            *cover]),
        obj("Canvas", None, [{"type": "Canvas", "sortingOrder": 5}, {"type": "UIEvents"}], [
            obj("Title", (0, 200), [rect(700, 90), image("hud-pill.png", raycastTarget=False)], [
                obj("Label", None, label("My colouring book", 660, 80, 52))]),
            obj("ColourButton", (0, -130), [rect(360, 130), image("button.png", color="#c6f5a8"),
                                            {"type": "Button", "onClick": [call("Canvas", "UIEvents.LoadGameScene")]}], [
                obj("Icon", (-110, 0), [rect(90, 90), image("paint-blob.png", raycastTarget=False, color="#ff6fcf")]),
                obj("Label", (40, 0), label("Colour!", 220, 90, 50, "#173d0a"))]),
            obj("BackButton", (-540, 200), [rect(110, 110), image("left-arrow.png", preserveAspect=True),
                                            {"type": "Button", "onClick": [call("Canvas", "UIEvents.GoBack")]}]),
        ]),
        obj("lets colour", None, [{"type": "AudioSource", "clip": "lets colour.ogg", "playOnAwake": True}]),
        use("ActivityKit"),
    ]}


# --- What the tools put on the page (children of the picture's drawing contents) --------------

def drawing_templates():
    line = obj("Line", None, [
        {"type": "LineRenderer", "numCapVertices": 6, "sortingLayer": 0, "startWidth": 0.1, "endWidth": 0.1},
        {"type": "Line", "pointZPosition": 0, "paintLinePrefab": "PaintLine"}], layer=PAGE_LAYER)
    drip = obj("PaintLine", None, [
        {"type": "LineRenderer", "numCapVertices": 4, "sortingLayer": 0}, {"type": "PaintLine"}], layer=PAGE_LAYER)
    # Under the drawing area (scale 0.02), a scale of 50 draws the picture at its own size.
    stamp = obj("Stamp", None, [{"type": "SpriteRenderer", "sprite": STAMPS[0][1], "sortingLayer": 0}],
                scale=[50, 50, 1], layer=PAGE_LAYER)
    # Its collider takes the finger that moves it (a sticker stands at world scale 1).
    sticker = obj("Sticker", None, [{"type": "SpriteRenderer", "sprite": STICKERS[0][1], "sortingLayer": 0},
                                    {"type": "CircleCollider2D", "radius": 0.48}, {"type": "PaintDrag"}],
                  layer=PAGE_LAYER)
    return {"Line": line, "PaintLine": drip, "Stamp": stamp, "Sticker": sticker}


def main():
    for p in PICTURES:
        write(f"templates/{p['name']}.json", picture_template(p))
    for name, template in drawing_templates().items():
        write(f"templates/{name}.json", template)
    write("scenes/Game.json", game_scene())
    write("scenes/Main.json", main_scene())


if __name__ == "__main__":
    main()
