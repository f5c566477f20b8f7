#!/usr/bin/env python3
"""Writes content/scenes/BabyBath.json and the bath's bubble templates: the baby bath, with
its eighty bubble spots, water drops, fog cells and tools. The JSON is what the game loads;
change the layout here and run this again (python3 tools/scenes/generate.py make-bath)."""
import math
import random

from scenelib import bob, box3d, call, hint, obj, shower_spray, sprite, use, write

rng = random.Random(7)  # the same scene every run


BABY = (0.6, -0.35)
# The part of the baby above the water: the bubble spots, drops and magnifier spots lie here.
SPOT_C, SPOT_R = (0.6, 0.05), (1.45, 1.25)


def inside(x, y, c=SPOT_C, r=SPOT_R, shrink=1.0):
    return ((x - c[0]) / (r[0] * shrink)) ** 2 + ((y - c[1]) / (r[1] * shrink)) ** 2 <= 1


def spots():
    pts = []
    step = 0.255
    y = SPOT_C[1] - SPOT_R[1]
    while y <= SPOT_C[1] + SPOT_R[1]:
        x = SPOT_C[0] - SPOT_R[0]
        while x <= SPOT_C[0] + SPOT_R[0]:
            jx, jy = x + rng.uniform(-0.05, 0.05), y + rng.uniform(-0.05, 0.05)
            if inside(jx, jy):
                pts.append((jx, jy))
            x += step
        y += step
    rng.shuffle(pts)
    pts = sorted(pts[:84], key=lambda p: (-p[1], p[0]))
    assert len(pts) >= 80, len(pts)
    out = []
    for i, (x, y) in enumerate(pts):
        out.append(obj(f"Spot{i + 1}", (x, y), [box3d(0.22, 0.22, enabled=False)],
                       [obj("Foam", None, [sprite("bubbles.png", 6)], scale=[0, 0, 1])], tag="soapBubble"))
    return out


def drops():
    pts = []
    while len(pts) < 14:
        x, y = rng.uniform(-0.6, 1.8), rng.uniform(-0.85, 0.6)
        if inside(x, y, shrink=0.85) and all(math.dist((x, y), p) > 0.42 for p in pts):
            pts.append((x, y))
    return [obj(f"Drop{i + 1}", p, [sprite("droplet.png", 7, color=[1, 1, 1, 0]), box3d(0.7, 0.7)],
                tag="WaterDrop", scale=0.45) for i, p in enumerate(pts)]


FOG_SCALE = 17.8 / 1.6  # fog.png is 160 x 90 pixels: 1.6 x 0.9 units


def fog():
    cells = []
    cols, rows = 12, 10
    for r in range(rows):
        for c in range(cols):
            wx = -7.7 + c * (15.4 / (cols - 1))
            wy = -4.2 + r * (7.9 / (rows - 1))
            cells.append(obj("fogTrigger", (wx / FOG_SCALE, wy / FOG_SCALE),
                             [box3d(1.1 / FOG_SCALE, 0.8 / FOG_SCALE)], tag="fogTrigger"))
    wipe_hand = obj("WipeHand", (0, -0.5 / FOG_SCALE), [sprite("hand.png", 45), {
        "type": "Animator", "defaultState": "Wipe", "states": [{"name": "Wipe", "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [-0.12, -0.04]], [0.6, [0.12, -0.04]], [1.2, [-0.12, -0.04]]]}]}]}],
        scale=0.8 / FOG_SCALE)
    return obj("Fog", (0, 0), [
        sprite("fog.png", 40, color=[1, 1, 1, 0], maskInteraction="VisibleOutsideMask"),
        {"type": "BoxCollider2D", "size": [1.6, 0.9]},
        {"type": "FogRemover", "_Prefeb": "WipeMark"}], cells + [wipe_hand], active=False, scale=FOG_SCALE)


def hose():
    seg = obj("StartSegment", (-8.15, 0.2), [
        sprite("hose-seg.png", 9),
        {"type": "Rigidbody2D", "mass": 1, "linearDrag": 0.08},
        {"type": "HingeJoint2D", "connectedBody": "Hose/Anchor"},
        {"type": "DistanceJoint2D", "connectedBody": "Hose/Anchor", "enabled": False},
        {"type": "LimitRotation", "enabled": False},
        {"type": "SegmentDistanceScale"}], rotation=180)
    anchor = obj("Anchor", (-8.15, 0.2), [sprite("tap.png", 10), {"type": "Rigidbody2D", "isKinematic": True}],
                 rotation=0, scale=1.2)
    return obj("Hose", None, [], [anchor, seg])


# The shower's place, where it goes back after each rinse (a world position: the nozzle is a
# scene root), and the magnifier's local x under its rail, off the screen's right edge and over
# the baby. The bath manager reads them from its fields, so they are written only here.
SHOWER_HOME = (-4, 1.38)
ZOOMER_OUT_X, ZOOMER_IN_X = 982, 207


def nozzle():
    water = obj("ShowerTrigger", (-0.5, -0.5), [
        shower_spray(12),
        box3d(1.0, 2.2, center=(0, -1.0)),
        {"type": "BathCollider"}, {"type": "StreamTrigger"}])
    return obj("Nozzle", SHOWER_HOME, [
        sprite("shower.png", 11),
        {"type": "CircleCollider2D", "radius": 0.75, "enabled": False},
        {"type": "WaterHose", "StartSegment": "Hose/StartSegment", "EndSegment": "Nozzle/HoseEnd",
         "segmentCount": 130}], [
        obj("HoseEnd", (-0.55, -0.05), [{"type": "Rigidbody2D", "isKinematic": True},
                                        {"type": "HingeJoint2D", "autoConfigureConnectedAnchor": False,
                                         "connectedAnchor": [0.08, 0]}]),
        obj("splash", (-0.5, -0.5), [], [obj("testPos", (0, -0.6))]),
        water], scale=0.85)


def tools():
    soap = obj("SoapHandler", (15, 0), [sprite("soap.png", 10), box3d(1.2, 0.9), {"type": "BathCollider"}],
               scale=0.75)
    sponge = obj("SpongeHandler", (12.5, 0), [sprite("sponge.png", 10), box3d(1.3, 1.0, enabled=False),
                                              {"type": "BathCollider"}], scale=0.8)
    return obj("Tools", (0, 0), [], [soap, sponge])


def shampoo():
    stream = obj("ShampooTrigger", (0, 0.75), [
        {"type": "ParticleSystem", "playOnAwake": False, "looping": True, "rateOverTime": 30,
         "lifetime": [0.5, 0.8], "speed": [0.8, 1.4], "angle": 150, "spread": 20, "gravity": 7,
         "startSize": [0.16, 0.26], "startColor": [1, 0.6, 0.85, 1], "endColor": [1, 0.7, 0.9, 0.3],
         "sprite": "shampoo-drop.png", "sortingOrder": 12},
        box3d(1.2, 1.6, center=(-0.85, -0.75)),
        {"type": "BathCollider"}, {"type": "StreamTrigger"}])
    return obj("shampoo", (10.5, 0.5), [sprite("shampoo.png", 10), {"type": "CircleCollider2D", "radius": 0.8}],
               [stream], scale=0.9)


def magnifier():
    lens = obj("ZoomerTrigger", (-0.25, 0.25), [box3d(0.55, 0.55), {"type": "BathCollider"}])
    zoomer = obj("Zoomer", (ZOOMER_OUT_X, 0), [sprite("magnifier.png", 20), {"type": "CircleCollider2D", "radius": 0.85},
                                      {"type": "Drag"}], [lens], scale=[100, 100, 1])
    return obj("ZoomerRail", (0.5, 2.4), [], [zoomer], scale=[0.01, 0.01, 1])


GERM_COLORS = ["#7ad04a", "#b06fe0", "#ff9a3c", "#46c3d6", "#f25f8a"]


def germs():
    places = [(-0.3, 0.55), (1.45, 0.75), (0.1, -0.55), (1.35, -0.45), (0.6, 1.05)]
    gs = []
    for i, p in enumerate(places):
        burst = obj("Burst", None, [{"type": "ParticleSystem", "playOnAwake": False, "looping": False,
                                     "duration": 0.3, "rateOverTime": 0, "bursts": [[0, 16]], "lifetime": [0.25, 0.3],
                                     "speed": [2, 4], "startSize": [0.15, 0.3], "sprite": "circle.png",
                                     "sortingOrder": 14}])
        gs.append(obj(f"Germ{i + 1}", p, [sprite("germ-big.png", 8), {"type": "CircleCollider2D", "radius": 1.7},
                                          {"type": "EventTrigger", "onPointerDown": [
                                              call("BathManager", "GermsController.OnClickGerm", i + 1)]}],
                      [burst], active=False, scale=0.0))
    looks = [(-0.5, 0.9), (1.7, 0.9), (0.6, 0.2), (-0.4, -0.5), (1.6, -0.5), (0.6, -0.9)]
    zs = [obj("ZoomerPos", p, [box3d(0.4, 0.4)]) for p in looks]
    return obj("GermsHolder", None, [], gs + zs, active=False)


def germ_popup():
    return obj("GermsPopUp", (0, 0.4), [sprite("panel.png", 60)], [
        obj("Germ", (0, 0.55), [sprite("germ-big.png", 61)], scale=0.55 / 0.8),
        obj("Yes", (-1.2, -1.1), [sprite("round-button.png", 61), {"type": "CircleCollider2D", "radius": 0.6},
                                  {"type": "SpriteButton", "onClick": [call("BathManager", "BabyBathSceneManager.OnClickPopUpYesBtn")]}],
            [obj("Icon", None, [sprite("sparkles.png", 62)], scale=0.6)], scale=1.1 / 0.8),
        obj("No", (1.2, -1.1), [sprite("round-button.png", 61), {"type": "CircleCollider2D", "radius": 0.6},
                                {"type": "SpriteButton", "onClick": [call("BathManager", "BabyBathSceneManager.OnClickPopUpNoBtn")]}],
            [obj("Icon", None, [sprite("cross.png", 62)], scale=0.6)], scale=1.1 / 0.8),  # a clear no
    ], active=False, scale=0.8)


# The water buttons and the dial, above the bottom banner (the lowest 1.25 units of the 10).
WATER_Y = -2.95
# Where the soap, the sponge and the shampoo wait (BabyBathSceneManager::kToolPark): right of
# the tub, below the duck.
TOOL_PARK = (6.3, -1.5)


def water_controls():
    def button(name, art, x, op):
        return obj(name, (x, WATER_Y), [sprite("round-button.png", 15), {"type": "CircleCollider2D", "radius": 0.62},
                                     {"type": "SpriteButton", "onClick": [call("BathManager", op)]}],
                   [obj("Icon", None, [sprite(art, 16)], scale=0.65)], scale=0.95)
    return [
        button("HotWaterBtn", "hot.png", -6.0, "BabyBathSceneManager.OnClickHotWater"),
        obj("Dial", (-4.6, WATER_Y), [sprite("dial.png", 15)], [
            obj("Nozel", None, [sprite("needle.png", 16)], rotation=-177.82, scale=0.8)], scale=0.9),
        button("ColdWaterBtn", "cold.png", -3.2, "BabyBathSceneManager.OnClickColdWater"),
    ]


def baby():
    return obj("Baby", BABY, [
        sprite("baby.png", 2),
        {"type": "BoxCollider2D", "size": [2.2, 2.0], "offset": [0, 0.27]},
        {"type": "EventTrigger", "onPointerDown": [call("BathManager", "BabyBathSceneManager.PlayBabyLaugh")]},
        {"type": "Animator", "bools": ["babycool", "babyhot"], "defaultState": "Idle", "states": [
            {"name": "Idle", "loop": True, "tracks": [
                {"property": "rotation", "keys": [[0, 0], [1.2, 3], [2.4, 0], [3.6, -3], [4.8, 0]]},
                {"property": "color", "keys": [[0, [1, 1, 1, 1]]]}]},
            {"name": "Cool", "loop": True, "tracks": [
                {"property": "color", "keys": [[0, [0.78, 0.9, 1, 1]]]},
                {"property": "rotation", "keys": [[0, -2], [0.08, 2], [0.16, -2]]}]},
            {"name": "Hot", "loop": True, "tracks": [
                {"property": "color", "keys": [[0, [1, 0.74, 0.68, 1]]]},
                {"property": "scale", "keys": [[0, [1.3, 1.3]], [0.5, [1.34, 1.27]], [1, [1.3, 1.3]]]}]}],
         "transitions": [
            {"from": "Idle", "to": "Cool", "bool": "babycool"},
            {"from": "Idle", "to": "Hot", "bool": "babyhot"},
            {"from": "Cool", "to": "Idle", "bool": "babycool", "value": False},
            {"from": "Hot", "to": "Idle", "bool": "babyhot", "value": False}]}], scale=1.3)


def shine():
    return obj("BabyShine", (BABY[0], BABY[1] + 0.4), [
        sprite("sparkles.png", 13, color=[1, 1, 1, 0]),
        {"type": "Animator", "enabled": False, "defaultState": "Shine", "states": [{"name": "Shine", "loop": True, "tracks": [
            {"property": "color", "keys": [[0, [1, 1, 1, 0]], [0.5, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]},
            {"property": "scale", "keys": [[0, [1.6, 1.6]], [0.5, [2.3, 2.3]], [1, [1.6, 1.6]]]},
            {"property": "rotation", "keys": [[0, 0], [1, 20]]}]}]}], scale=1.6)


def duck():
    return obj("Duck", (4.7, -0.537), [sprite("duck.png", 5), {
        "type": "Animator", "defaultState": "Rock", "states": [{"name": "Rock", "loop": True, "tracks": [
            {"property": "rotation", "keys": [[0, -6], [0.9, 6], [1.8, -6]]}]}]}],
        [obj("TapBox", None, [{"type": "CircleCollider2D", "radius": 0.8},
                              {"type": "EventTrigger", "onPointerDown": [call("BathManager", "BabyBathSceneManager.OnClickDuck")]}])],
        scale=0.8)


SOUNDS = {
    "lets give baby a bath": "lets give baby a bath.ogg", "take shower": "take shower.ogg",
    "use sponge to clean my baby": "use sponge to clean my baby.ogg",
    "please remove germs from my baby": "please remove germs from my baby.ogg",
    "DuckJump": "squeak.ogg", "wel done": "well done.ogg", "soap_bubbles": "bubbles.ogg",
    "sop rubbing": "rub.ogg", "very nice": "very nice.ogg", "FodSound": "wipe.ogg", "BubbleClick": "pop.ogg",
    "you soap the clean": "you soap the clean.ogg", "ShampoBubbleSound": "bubbles.ogg",
    "now find germs": "now find germs.ogg",
    "too hot": "too hot.ogg", "too cold": "too cold.ogg", "just right": "just right.ogg",
}


def sounds():
    kids = [obj(name, None, [{"type": "AudioSource", "clip": clip}]) for name, clip in SOUNDS.items()]
    kids.append(obj("shower", None, [{"type": "AudioSource", "clip": "water.ogg", "loop": True, "volume": 0.6}]))
    kids.append(use("BabyLaughs"))
    return obj("BathSounds", None, [], kids)


def bubbles():
    xs = [0, -7.2, -4.6, -2.0, 0.8, 3.4, 6.0, 7.6]
    return obj("BubbleSpawns", None, [], [obj(f"Spawn{i}", (x, 5.9)) for i, x in enumerate(xs)])


def manager():
    refs = {
        "_Fog": "Fog", "_DuckObject": "Duck", "_Shower": "Nozzle", "_Soap": "Tools/SoapHandler",
        "_Spung": "Tools/SpongeHandler", "_Shampoo": "shampoo", "_Zoomer": "ZoomerRail/Zoomer",
        "_Nozel": "Dial/Nozel", "_Showerindicatore": "ShowerIndicator", "_ShampoIndicatore": "ShampooIndicator",
        "_SoapIndicatore": "SoapIndicator", "_SpongIndicatore": "SpongeIndicator",
        "_Baby": "Baby", "_BabyShine": "BabyShine", "GermsHolder": "GermsHolder", "_GermsPopUp": "GermsPopUp",
        "_HotWaterBtn": "HotWaterBtn", "_ColdWaterBtn": "ColdWaterBtn",
        "_ShowerHome": list(SHOWER_HOME), "_ZoomerInX": ZOOMER_IN_X, "_ZoomerOutX": ZOOMER_OUT_X}
    return obj("BathManager", None, [
        dict({"type": "BabyBathSceneManager"}, **refs),
        {"type": "BubbleEffect", "_SpawnPoint": [f"BubbleSpawns/Spawn{i}" for i in range(8)],
         "_Bubble_Pref": ["BathBubble", "BathBubble", "BathCoinBubble"], "_KissSprt": "kiss.png"},
        {"type": "GermsController", "_Germs": [f"GermsHolder/Germ{i}" for i in range(1, 6)],
         "_germsColor": GERM_COLORS}])


def scene():
    objects = [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#bfe8f2"}]),
        use("ActivityKit"),
        manager(),
        use("Backdrop", name="Bathroom", components=[{"type": "SpriteRenderer", "sprite": "bathroom.png"}]),
        baby(), shine(),
        obj("Tub", (BABY[0] + 1.0, -2.55), [sprite("bathtub.png", 4)], scale=1.25),
        obj("Spots", None, [], spots()),
        obj("Drops", None, [], drops()),
        duck(),
        hose(), nozzle(), tools(), shampoo(), magnifier(), germs(), germ_popup(),
        *water_controls(),
        # One pointing hand a step, over where its tool waits: the bath shows one at a time.
        hint("ShowerIndicator", (-4, 2.75)), hint("SoapIndicator", (TOOL_PARK[0], TOOL_PARK[1] + 0.975)),
        hint("SpongeIndicator", (TOOL_PARK[0], TOOL_PARK[1] + 1.025)),
        hint("ShampooIndicator", (TOOL_PARK[0], TOOL_PARK[1] + 1.925)),
        # The pictures the sponge and the shampoo swap in; never drawn themselves.
        obj("ShampooBubble", (0, 30), [sprite("foam-pink.png", 0, enabled=False)]),
        obj("ShampooDrop", (0, 30), [sprite("shampoo-drop.png", 0, enabled=False)]),
        obj("FogTrigger", (0, 30), [box3d(1.3, 1.3), {"type": "BathCollider"}]),
        fog(),
        bubbles(),
        sounds(),
    ]
    return {"objects": objects}


def bubble_template(name, art, op):
    # The bubble's own picture is empty until it is tapped and shows the kiss; the ball is a
    # child, so the tap can hide it. Bubbles rise behind the tools and the tub.
    ball = obj("Ball", None, [sprite(art, 3)], scale=0.6)
    return {"name": name, "position": [0, -5.8], "components": [
        sprite("", 3), {"type": "CircleCollider2D", "radius": 0.58}, {"type": "BubbleBtn"},
        {"type": "EventTrigger", "onPointerDown": [{"call": op}]}], "children": [ball]}


def main():
    write("scenes/BabyBath.json", scene())
    plain = bubble_template("BathBubble", "bubble.png", "BubbleBtn.OnClickSimpleBubble")
    coin = bubble_template("BathCoinBubble", "coin-bubble.png", "BubbleBtn.OnClickCoinBubble")
    # A wipe mark clears the fog under it; its (unseen) picture puts its tap box above the fog's.
    wipe = {"name": "WipeMark", "tag": "T3", "scale": [0.45, 0.45, 1], "components": [
        {"type": "SpriteMask", "sprite": "circle.png"},
        sprite("circle.png", 41, color=[1, 1, 1, 0]),
        {"type": "CircleCollider2D", "radius": 1.1}]}
    for t in (plain, coin, wipe):
        write(f"templates/{t['name']}.json", t)


if __name__ == "__main__":
    main()
