#!/usr/bin/env python3
"""Writes content/scenes/CribDecoration.json: decorating the baby's crib in a sunny nursery.
Six category buttons in a column on the left (below the kit's bars) slide in one item grid each
on the right; an item pressed there becomes that part of the crib. The crib's six layers come
from tools/art/make-crib.py, all on one canvas, so they stand at one place. The baby sits on
a cushion beside the crib, cheers every change and giggles when tapped. Next slides in from the right once every
category was opened and goes back to the selection screen.

World positions are units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); the menus are a
screen canvas of 1280 x 720 reference pixels with (0, 0) in the middle. Nothing a child touches
lies in the banner's strip (below y -3.75 in the world, -270 on the canvas).
Run: python3 tools/scenes/generate.py make-crib"""
import importlib.util
import sys

from scenelib import ROOT, call, image, obj, rect, sprite, use, write

# The art script shares the crib's canvas and where each part lies on it. It has this file's
# name, so it is loaded from its path.
sys.path.insert(0, str(ROOT / "tools/art"))
_spec = importlib.util.spec_from_file_location("crib_art", ROOT / "tools/art/make-crib.py")
art = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(art)

MANAGER = "CribDecoration"
BABY = "Baby"
ROOM_SCALE = 1.39  # the 1280 x 720 room over the whole screen
CRIB_AT = (-0.9, -0.43)
CRIB_SCALE = 1.15
BABY_AT = (4.4, -1.95)

# Category order = the item handlers' order = the manager's part table.
CATEGORIES = [
    # (part picture prefix, object in the crib, handler, spoken clip)
    ("back", "Back", "OnClick_CribBack_GridBtn", "pick a crib back.ogg"),
    ("backdeco", "BackOrnament", "OnClick_CribDimondBack_GridBtn", "pick a crib ornament.ogg"),
    ("bottom", "Bottom", "OnClick_CribBottom_GridBtn", "pick a crib bottom.ogg"),
    ("mattress", "Mattress", "OnClick_CribForm_GridBtn", "pick a mattress.ogg"),
    ("pillow", "Pillow", "OnClick_CribPillow_GridBtn", "pick a pillow.ogg"),
    ("frontdeco", "FrontOrnament", "OnClick_CribFrontDimond_GridBtn", "pick a front ornament.ogg"),
]
FIELDS = [("_Ref_CribBack", "_Ref_CribBackSprt"), ("_Ref_CribBack_Dimond", "_Ref_CribBack_DimondSprt"),
          ("_Ref_CribBottom", "_Ref_CribBottomSprt"), ("_Ref_CribForm", "_Ref_CribFormSprt"),
          ("_Ref_CribPillow", "_Ref_CribPillowSprt"), ("_Ref_FrontDimond", "_Ref_FrontDimondSprt")]
HELLO = "lets decorate the crib.ogg"
NEXT_LINE = "tap here.ogg"
# The look each category button shows: the most telling one of its part.
ICON_LOOK = {"back": 2, "backdeco": 2, "bottom": 2, "mattress": 1, "pillow": 1, "frontdeco": 3}

CELL = 104      # an item button
CATEGORY = 84   # a category button
GRID_HOLDER_X = 125  # the grids sit at local x 383 in it (right edge 1213 of 1280), 580 is off screen
NEXT_HOLDER = (330, 120)
NEXT_OUT = 700  # Next waits off the right edge and slides to local x 0


def manager_call(op, arg=None):
    return call(MANAGER, f"CribDecorationManage.{op}", arg)


def looks(part):
    return [f"crib-{part}{k}.png" for k in range(1, art.LOOKS + 1)]


def column(count, step):
    top = (count - 1) * step / 2
    return [top - k * step for k in range(count)]


# --- the world: room, crib, baby ----------------------------------------------------------------

def spot(part):
    # The middle of where the part lies on the crib's canvas, in the crib's local units.
    x, y, w, h = art.CROPS[part]
    if part == "back":
        x, y, w, h = 44, 40, 552, 150  # the headboard, not the whole canvas
    return ((x + w / 2 - art.W / 2) / 100, (art.H / 2 - (y + h / 2)) / 100)


def crib():
    layers = [obj(name, None, [sprite(f"crib-{part}1.png", order)])
              for order, (part, name, _, _) in enumerate(CATEGORIES, 1)]
    spots = obj("Spots", None, [], [obj(f"Spot{k}", spot(part)) for k, (part, *_) in enumerate(CATEGORIES, 1)])
    c = CRIB_SCALE
    # A poke at the crib answers with a click and a little wobble.
    wobble = {"type": "Animator", "triggers": ["wobble"], "defaultState": "Still", "states": [
        {"name": "Still", "loop": True, "tracks": [{"property": "scale", "keys": [[0, [c, c]]]}]},
        {"name": "Wobble", "loop": False, "tracks": [
            {"property": "scale", "keys": [[0, [c, c]], [0.1, [c * 1.03, c * 0.97]], [0.22, [c * 0.98, c * 1.02]],
                                           [0.34, [c, c]]]}]}],
        "transitions": [{"from": "any", "to": "Wobble", "trigger": "wobble"}, {"from": "Wobble", "to": "Still", "atEnd": True}]}
    poke = [{"type": "BoxCollider2D", "size": [5.8, 4.8]},
            {"type": "EventTrigger", "onPointerDown": [call("Crib", "Animator.SetTrigger", "wobble"),
                                                       call("CribSounds/CommonSounds/ClickSound2", "AudioSource.Play")]}]
    return obj("Crib", CRIB_AT, [wobble] + poke, layers + [spots], scale=CRIB_SCALE)


def sparkle():
    # A burst where a part just changed; the manager moves it there and emits.
    return obj("Sparkle", None, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "rateOverTime": 0,
        "lifetime": [0.45, 0.8], "speed": [1.6, 3.2], "spread": 360, "gravity": -0.5, "radius": 0.4,
        "startSize": [0.45, 0.8], "endSizeScale": 0.3, "spin": 180, "sprite": "glowing-star.png",
        "sortingOrder": 20}])


def baby():
    face = [
        obj("Eyes", (0, 0.65), [sprite("eyes-sad.png", 11), {"type": "BlinkEffect"}]),
        obj("Nose", (0, 0.38), [sprite("nose.png", 11)]),
        obj("Mouth", (0, 0.12), [sprite("mouth-sad.png", 11)]),
        obj("HappyCloseEyes", (0, 0.65), [sprite("eyes-closed.png", 12)], active=False),
        # Hearts float up over the baby once it is happy (the face's "tail").
        obj("Hearts", (0.7, 1.0), [sprite("heart.png", 12, color=[1, 1, 1, 0]), {
            "type": "Animator", "enabled": False, "defaultState": "Float", "states": [
                {"name": "Float", "loop": True, "tracks": [
                    {"property": "position", "keys": [[0, [0.7, 1.0]], [1.8, [1.2, 1.9]]]},
                    # Seen only while it floats: the first key (the pose at rest) is clear.
                    {"property": "color", "keys": [[0, [1, 1, 1, 0]], [0.3, [1, 1, 1, 1]], [1.4, [1, 1, 1, 1]],
                                                   [1.8, [1, 1, 1, 0]]]},
                    {"property": "scale", "keys": [[0, [0.25, 0.25]], [1.8, [0.4, 0.4]]]}]}]}],
            scale=0.3),
    ]
    fields = {
        "_EyesObj": f"{BABY}/Eyes", "_NoseObj": f"{BABY}/Nose", "_MouthObj": f"{BABY}/Mouth",
        "_HappyCloseEyeObj": f"{BABY}/HappyCloseEyes",
        "_HappyEyes_Sprt": "eyes-happy.png", "_HappyNose_Sprt": "nose-happy.png", "_HappyMouth_Sprt": "mouth-happy.png",
        "_SadEyes_Sprt": "eyes-sad.png", "_SadNose_Sprt": "nose.png", "_SadMouth_Sprt": "mouth-sad.png",
        "_Tail": f"{BABY}/Hearts", "_FoodSmell": None,
    }
    s = 0.72
    hop = {"type": "Animator", "triggers": ["hop"], "defaultState": "Sit", "states": [
        {"name": "Sit", "loop": True, "tracks": [{"property": "scale", "keys": [[0, [s, s]]]}]},
        {"name": "Hop", "loop": False, "tracks": [
            {"property": "scale", "keys": [[0, [s, s]], [0.12, [s * 1.08, s * 0.94]], [0.3, [s * 0.96, s * 1.08]],
                                           [0.45, [s, s]]]}]}],
        "transitions": [{"from": "any", "to": "Hop", "trigger": "hop"}, {"from": "Hop", "to": "Sit", "atEnd": True}]}
    return [
        # A tap on the baby makes it giggle and bounce.
        obj(BABY, BABY_AT, [sprite("sleepy-baby.png", 10), dict({"type": "CharacterHandler"}, **fields), hop,
                            {"type": "BoxCollider2D", "size": [2.2, 2.9]},
                            {"type": "EventTrigger", "onPointerDown": [
                                call(BABY, "CharacterHandler.ChangeExpressionToHappy"),
                                call(BABY, "Animator.SetTrigger", "hop"),
                                call("ActivityKit", "SoundHalper.PlayBabyLaugh")]}],
            face, scale=s),
        obj("Cushion", (BABY_AT[0], BABY_AT[1] - 0.9), [sprite("crib-cushion.png", 13)], scale=0.62),
    ]


# --- the menus ----------------------------------------------------------------------------------

def categories():
    ys = column(len(CATEGORIES), CATEGORY + 4)
    return obj("Categories", (-560, 0), [rect(110, 540)], [
        obj(f"Category{i}", (0, ys[i - 1]), [rect(CATEGORY, CATEGORY), image("round-button.png"), {
            "type": "Button", "onClick": [manager_call("ParentClickHolder", i), manager_call("PlaySound", clip)]}],
            [obj("Icon", None, [rect(62, 62), image(f"crib-{part}{ICON_LOOK[part]}-icon.png", preserveAspect=True, raycastTarget=False)])])
        for i, (part, _, _, clip) in enumerate(CATEGORIES, 1)])


def grids():
    ys = column(art.LOOKS, CELL - 2)  # five choices fit between the bars and the banner
    height = (art.LOOKS - 1) * (CELL - 2) + CELL + 24
    out = []
    for g, (part, _, handler, _) in enumerate(CATEGORIES, 1):
        items = [obj(f"Item{k}", (0, ys[k - 1]), [rect(CELL, CELL), image("round-button.png"), {
            "type": "Button", "onClick": [
                manager_call(handler, k),
                call(BABY, "CharacterHandler.ChangeExpressionToHappy"),
                call(BABY, "Animator.SetTrigger", "hop")]}],
            [obj("Picture", None, [rect(82, 82), image(pic.replace(".png", "-icon.png"), preserveAspect=True,
                                                         raycastTarget=False)])])
            for k, pic in enumerate(looks(part), 1)]
        # The grid's hand, beside its first item: it slides with the grid.
        items.append(hand("Hand", (-HAND_GAP, ys[0]), False))
        out.append(obj(f"Grid{g}", (580, 0), [rect(130, height), image("panel.png", raycastTarget=False)], items,
                       active=False))
    return out


HAND_GAP = 105  # CribDecorationManage::kHandGap: how far beside its target a hand sits


def hand(name, pos, points_left):
    # A pointing hand, off until its step; its finger pokes along the way it points.
    return obj(name, pos, [rect(10, 10)], [
        obj("Finger", None, [rect(100, 100), image("hand.png", raycastTarget=False), {
            "type": "Animator", "defaultState": "Poke", "states": [{"name": "Poke", "loop": True, "tracks": [
                {"property": "position", "keys": [[0, [0, 0]], [0.4, [0, 16]], [0.8, [0, 0]]]}]}]}])],
        rotation=-90 if points_left else 90, active=False)


def hint():
    # The categories' hand: the manager sets it beside the first category not yet opened.
    return obj("Hint", None, [{"type": "Canvas", "sortingOrder": 8}], [hand("Hand", None, True)])


def manager():
    fields = {
        "_ChildGrid": [f"Menus/GridHolder/Grid{i}" for i in range(1, 7)],
        "_NextBtn": "Menus/NextHolder/NextBtn",
        "_Hand": "Hint/Hand",
        "_CategoryBtns": [f"Menus/Categories/Category{i}" for i in range(1, 7)],
        "_GridHands": [f"Menus/GridHolder/Grid{i}/Hand" for i in range(1, 7)],
        "_NextHand": "Menus/NextHolder/NextBtn/Hand",
        "_HelloClip": HELLO,
        "_PartClips": [clip for *_, clip in CATEGORIES],
        "_NextClip": NEXT_LINE,
        "_Sparkle": "Sparkle",
        "_PartSpots": [f"Crib/Spots/Spot{i}" for i in range(1, 7)],
    }
    for (ref, sprites), (part, name, _, _) in zip(FIELDS, CATEGORIES):
        fields[ref] = f"Crib/{name}"
        fields[sprites] = looks(part)
    return obj(MANAGER, None, [dict({"type": "CribDecorationManage"}, **fields), {"type": "AudioSource"}])


def scene():
    menus = obj("Menus", None, [{"type": "Canvas", "sortingOrder": 6}], [
        categories(),
        obj("GridHolder", (GRID_HOLDER_X, 0), [rect(10, 10)], grids()),
        obj("NextHolder", NEXT_HOLDER, [rect(10, 10)], [
            obj("NextBtn", (NEXT_OUT, 0), [rect(140, 140), image("next.png"), {
                "type": "Button", "onClick": [manager_call("LoadNextBtn"),
                                              call("CribSounds/CommonSounds/ClickSound1", "AudioSource.Play")]}],
                [hand("Hand", (-HAND_GAP, 0), False)])]),
    ])
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#dcefff"}]),
        use("ActivityKit"),
        manager(),
        obj("Room", None, [sprite("crib-room.png", -10)], scale=ROOM_SCALE),
        crib(), sparkle(), *baby(),
        menus, hint(),
        obj("CribSounds", None, [], [use("CommonSounds"), use("BabyLaughs")]),
    ]}


def main():
    write("scenes/CribDecoration.json", scene())


if __name__ == "__main__":
    main()
