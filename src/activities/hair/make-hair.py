#!/usr/bin/env python3
"""Writes content/scenes/HairStyle.json: the hair salon. A child sits in a salon cape with tousled
hair; the comb, the hair dryer, the roller and the scissors wait in their slots on the right.
Passing a tool over the hair reveals its new style strip by strip; the 331st strip makes it the
child's hair and the tool flies home.

The head and the five hairdos are drawn on one canvas by tools/art/make-hair.py, which also lays
out the strips over every pixel any hairdo paints (tools/art/hair-layout.json: the cells in
pixels of the canvas, x right and y down from its top left corner). Each strip is a 3D trigger
box the size of its cell and a mask a little larger, acting only on the two hair pictures'
orders: "OldHair" shows inside the masks, "NewHair" outside them, so a done strip (its mask off)
shows the new style and hides the old one.

Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); the kit's bars take
the top unit and nothing the child must touch lies in the banner's strip (y below -3.75). The
tools' slots are the manager's fields, set here; each tool's own 3D box covers its tip, so a
press on the tip picks the tool up (the tips have no pictures and rank below their tools).
"HairArea" is a plain 2D box over the strips for scripts to sweep (2D boxes never meet the 3D
triggers); a tap on it makes the child giggle.
Run: python3 tools/scenes/generate.py make-hair"""
import json

from scenelib import ROOT, bob, box3d, call, obj, sprite, use, write

LAYOUT = json.loads((ROOT / "tools/art/hair-layout.json").read_text())
STRIPS = 331
HAIR_TOP_LEFT = (-4.0, 3.5)   # where the canvas's top left corner lies in the world
PPU = 100
OLD_ORDER, NEW_ORDER = 5, 6   # the hair pictures; the masks act on (4, 6] only
KIT = "ActivityKit"

# The tools: their index (1 comb, 2 dryer, 3 roller, 4 scissors), object name, tip name, picture,
# scale, the slot, the picture's box (size and centre, in the picture's units; the tool's own box
# covers it and the tip's) and the tip's box (centre and size, same units).
TOOLS = [
    (4, "ScissorHandler", "ScissorTrigger", "hair-scissors.png", 0.8, (3.32, 2.02),
     ((3.0, 1.7), (0, 0)), ((-0.72, 0.0), (1.5, 1.0))),
    (1, "Comb", "CombTrigger", "hair-comb.png", 0.8, (3.32, 0.53),
     ((3.2, 1.04), (0, 0)), ((-0.55, -0.12), (1.9, 0.8))),
    (2, "HairDryer", "DryerTrigger", "hair-dryer.png", 0.66, (3.32, -1.01),
     ((2.8, 2.4), (0, 0)), ((-1.5, 0.37), (1.6, 1.4))),
    (3, "Roller", "RollerTrigger", "hair-roller.png", 0.75, (3.32, -2.18),
     ((3.0, 1.12), (0, 0)), ((-0.61, 0.0), (1.6, 1.1))),
]
NEXT_START, NEXT_Y = (10.5, -2.95), -2.95   # off screen on the right; the comb brings it to x 0
HINT_REPEAT = 9                             # seconds without progress before a hint comes again


def world(px, py):
    """A point of the hair's canvas (pixels, y down) in the world."""
    return HAIR_TOP_LEFT[0] + px / PPU, HAIR_TOP_LEFT[1] - py / PPU


def canvas_centre(w, h):
    return world(w / 2, h / 2)


def strips():
    cell = LAYOUT["cell"]
    out = []
    for i, (left, top) in enumerate(LAYOUT["strips"], 1):
        x, y = world(left + cell / 2, top + cell / 2)
        out.append(obj(f"Strip{i:03d}", (x, y), [
            box3d(cell / PPU, cell / PPU),
            {"type": "SpriteMask", "sprite": "hair-strip.png", "isCustomRangeActive": True,
             "backSortingOrder": OLD_ORDER - 1, "frontSortingOrder": NEW_ORDER}], tag="T2"))
    assert len(out) == STRIPS, f"{len(out)} strips: a styling ends on the {STRIPS}th"
    return out


def strips_box():
    cell = LAYOUT["cell"]
    xs = [c[0] for c in LAYOUT["strips"]]
    ys = [c[1] for c in LAYOUT["strips"]]
    (x0, y0), (x1, y1) = world(min(xs), min(ys)), world(max(xs) + cell, max(ys) + cell)
    return x0, y1, x1, y0   # left, bottom, right, top


def head():
    hw, hh = LAYOUT["headCanvas"]
    w, h = LAYOUT["canvas"]
    ex, ey = LAYOUT["eyes"]
    mx, my = LAYOUT["mouth"]
    left, bottom, right, top = strips_box()
    assert bottom > -3.75 + 0.3, "the lowest strips lie where a finger must go, above the banner"
    return obj("Child", None, [], [
        obj("Head", canvas_centre(hw, hh), [sprite("hair-head.png", 2)]),
        obj("Face", None, [{"type": "StylingFace", "_Eyes": "Child/Face/Eyes", "_Mouth": "Child/Face/Mouth",
                            "_EyesOpen": "hair-eyes-open.png", "_EyesClosed": "hair-eyes-closed.png",
                            "_EyesHappy": "hair-eyes-happy.png", "_MouthSmile": "hair-mouth-smile.png",
                            "_MouthWow": "hair-mouth-wow.png", "_MouthLaugh": "hair-mouth-laugh.png"}], [
            obj("Eyes", world(ex, ey), [sprite("hair-eyes-open.png", 3)]),
            obj("Mouth", world(mx, my), [sprite("hair-mouth-smile.png", 3)]),
        ]),
        obj("OldHair", canvas_centre(w, h), [sprite("hair-messy.png", OLD_ORDER, maskInteraction="VisibleInsideMask")]),
        obj("NewHair", canvas_centre(w, h), [sprite("hair-straight.png", NEW_ORDER, enabled=False,
                                                    maskInteraction="VisibleOutsideMask")]),
        obj("Strips", None, [], strips()),
        obj("HairArea", ((left + right) / 2, (bottom + top) / 2), [
            {"type": "BoxCollider2D", "isTrigger": True, "size": [round(right - left, 3), round(top - bottom, 3)]},
            {"type": "EventTrigger", "onPointerDown": [call("Child/Face", "StylingFace.Giggle")]}]),
        obj("Sparkles", ((left + right) / 2, (bottom + top) / 2 + 0.5), [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.6,
            "bursts": [[0, 24]], "lifetime": [0.6, 1.1], "speed": [1.5, 3.5], "startSize": [0.3, 0.55],
            "endSizeScale": 0.2, "radius": 1.6, "gravity": -0.5, "spin": 180,
            "startColor": [1, 1, 0.8, 1], "endColor": [1, 0.85, 1, 0], "sprite": "sparkles.png",
            "sortingOrder": 40}]),
    ])


def tool(index, name, tip, picture, scale, slot, own, tip_box, order):
    (tx, ty), (tw, th) = tip_box
    # The tool's own box covers its picture and its tip, so a press on the tip picks it up.
    (pw, ph), (pcx, pcy) = own
    left, right = min(pcx - pw / 2, tx - tw / 2), max(pcx + pw / 2, tx + tw / 2)
    bottom, top = min(pcy - ph / 2, ty - th / 2), max(pcy + ph / 2, ty + th / 2)
    ow, oh = round(right - left, 3), round(top - bottom, 3)
    oc = (round((left + right) / 2, 3), round((bottom + top) / 2, 3))
    # At home no tip may reach the hair: its left edge right of the strips' right edge.
    _, _, right, _ = strips_box()
    assert slot[0] + scale * (tx - tw / 2) > right + 0.2, f"{tip} touches the hair at home"
    tip_kids = []
    if tip == "ScissorTrigger":
        # The tuft that falls every fourth cut: hidden here, shown on its copies.
        tip_kids.append(obj("Tuft", (0, 0), [sprite("hair-tuft.png", 38, enabled=False)], scale=0.9))
    return obj(name, slot, [
        sprite(picture, order), box3d(ow, oh, center=oc if oc != (0, 0) else None), {"type": "Drag"},
        {"type": "EventTrigger", "onPointerDown": [
            call(KIT, "SoundHalper.PlaySoundOnce", "ClickSound1"),
            call("HairStylist", "HairStyleManager.ToolPressed", index)],
         "onPointerUp": [call("HairStylist", "HairStyleManager.ToolReleased", index)]}], [
        obj(tip, (tx, ty), [box3d(tw, th), {"type": "HairCollider"}], tip_kids),
        # Under the tool's own box: a press lands here only while that box is off (another tool's
        # styling runs), and is answered with a soft "not now" and the hand at the busy tool.
        obj("Busy", None, [{"type": "BoxCollider2D", "isTrigger": True, "size": [ow, oh], "offset": list(oc)},
                           {"type": "EventTrigger", "onPointerDown": [
                               call("HairStylist", "HairStyleManager.ToolBusy", index)]}]),
    ], scale=scale)


def tools():
    return [tool(*t, order=30 + i * 2) for i, t in enumerate(TOOLS)]


# Where a hand points at a tool from, off its slot: over the tool's left half, where the tool
# above it leaves room (HairStyleManager::kHintDX, kHintDY).
HINT_DX, HINT_DY = -0.4, 0.55


def hint(name, pos, scale=0.5):
    # A pointing hand that bobs over what to touch next; the hint helper switches it on and off.
    return obj(name, None, [], [obj("Hand", [0, 0], [sprite("hand.png", 45), bob(0.2, 0.8)], scale=scale)],
               active=False, position=[round(v, 3) for v in pos])


def hints():
    comb = TOOLS[1][5]
    return obj("Hints", None, [], [
        # Over the comb at the start: pick a tool.
        hint("PickHint", (comb[0] + HINT_DX, comb[1] + HINT_DY)),
        # Over a tool let go of mid-styling: the manager moves it to that tool's slot.
        hint("KeepHint", (comb[0] + HINT_DX, comb[1] + HINT_DY)),
        # Over the Next button once it has come in.
        hint("NextHint", (0, NEXT_Y + 1.0), scale=0.65),
        # Over the nearest strip left when a styling stalls: the manager moves it there.
        hint("StripHint", (0, 0)),
    ])


def next_button():
    # Its press ends the level through the manager (the kit's coin rain, under the kit's blocker,
    # so a second press starts no second rain).
    return obj("NextBtn", NEXT_START, [
        sprite("next.png", 15), {"type": "CircleCollider2D", "radius": 0.75},
        {"type": "SpriteButton", "onClick": [
            call(KIT, "SoundHalper.PlaySoundOnce", "ClickSound1"),
            call("HairStylist", "HairStyleManager.NextPressed")]}], scale=0.85)


def sounds():
    def sound(name, clip, **extra):
        return obj(name, None, [dict({"type": "AudioSource", "clip": clip}, **extra)])
    return obj("HairSounds", None, [], [
        # The greeting, and the pick-a-tool hint's line.
        sound("hair pick a tool", "hair pick a tool.ogg", playOnAwake=True),
        sound("hair keep going", "hair keep going.ogg"),
        sound("hair try another", "hair try another.ogg"),
        sound("hair comb it", "hair comb it.ogg"),
        sound("hair dry it", "hair dry it.ogg"),
        sound("hair curl it", "hair curl it.ogg"),
        sound("hair cut it", "hair cut it.ogg"),
        sound("hair so pretty", "hair so pretty.ogg"),
        sound("hair love it", "hair love it.ogg"),
        sound("hair straight", "hair straight.ogg"),
        sound("hair dryer", "hair dryer.ogg"),
        sound("hair roller", "hair roller.ogg"),
        sound("scissor-cut", "scissor-cut.ogg", loop=True),
        sound("sparkle", "sparkle.ogg"),
        sound("hair not now", "WrongItemSnd.ogg"),
        use("CommonSounds"),
        use("BabyLaughs"),
    ])


def manager():
    slots = {t[1]: t[5] for t in TOOLS}
    return obj("HairStylist", None, [{
        "type": "HairStyleManager", "_Comb": "Comb", "_HairDryer": "HairDryer", "_Roller": "Roller",
        "_Scissor": "ScissorHandler",
        "_HairSprt": ["hair-straight.png", "hair-blowdry.png", "hair-curly.png", "hair-short.png"],
        "_NextBTn": "NextBtn",
        "_CombSlot": list(slots["Comb"]), "_HairDryerSlot": list(slots["HairDryer"]),
        "_RollerSlot": list(slots["Roller"]), "_ScissorSlot": list(slots["ScissorHandler"]),
        "_PickHint": "Hints/PickHint", "_KeepHint": "Hints/KeepHint", "_NextHint": "Hints/NextHint",
        "_StripHint": "Hints/StripHint",
        "_Face": "Child/Face", "_Sparkles": "Child/Sparkles", "_HintRepeat": HINT_REPEAT}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#ffe1ee"}]),
        use("Backdrop", name="Salon", components=[{"type": "SpriteRenderer", "sprite": "salon.png"}]),
        use(KIT),
        manager(),
        head(), *tools(), next_button(), hints(),
        sounds(),
    ]}


def main():
    write("scenes/HairStyle.json", scene())


if __name__ == "__main__":
    main()
