#!/usr/bin/env python3
"""Writes content/scenes/PetBathroomScene.json: the pet bathroom. Four task buttons (the
mites on the left, the tub, the shower and the soap in a column on the right) lead the child
through spraying six mites off a close-up panel, filling the tub, showering the puppy's 28
drops, soaping its 68 spots and rinsing them away. Positions are world units of the size-5
camera (x -8.9 to 8.9, y -5 to 5); nothing that takes a touch lies in the banner's strip
(y below -3.75).
Run: python3 tools/scenes/generate.py make-pet-bathroom"""
import math
import random

from scenelib import box3d, call, obj, shower_spray, sprite, use, write

rng = random.Random(35)  # the same scene every run

MANAGER = "PetBathroom"
BANNER_TOP = -3.75

# The puppy (puppy.png is 512 x 512 pixels: 5.12 units at scale 1) and where on it the soap
# spots, drops and dirt lie: its body and its head, as ellipses in world units.
PUPPY = (-0.4, -0.3)
BODY = [((PUPPY[0] + 0.2, PUPPY[1] + 0.05), (1.5, 0.72)), ((PUPPY[0] - 1.3, PUPPY[1] + 0.95), (0.75, 0.55))]
SPOTS, DROPS = 68, 28

# The task buttons: the first sways to x -5.19, the others to 5.21 (BathroomManager).
BUTTON1 = (-5.45, 0.6)
COLUMN_X, COLUMN_YS = 5.47, [2.4, 0.85, -0.7]
# Each icon with its scale: the pictures come in different sizes (128, 512 and 192 pixels).
ICONS = [("mite.png", 0.9), ("bathtub.png", 0.25), ("shower.png", 0.62), ("soap.png", 0.62)]
# What each button's tap says: the step the child is on now (the shower's line serves the
# rinse too). Only the live button's tap part is enabled, so only the live step speaks.
VOICES = ["spray the bugs away", "into the tub", "hold the shower over the puppy", "rub the soap on the puppy"]

PANEL = (-0.4, 0.4)         # the mite panel, 5.2 x 4.2 at scale 1
SPRAY_REST_Y = 1.9          # the spray slides in to x 3.73 at this height
SPRAY_START_X = 10.5
BOTTLE_START = (11.5, -2.7)  # slides in to x 3.37, out to 8.78; its picture sits 1 to the right
SHOWER_REST = (3.37, 0.09)
SHOWER_START_X = 10.33
SOAP_Y = 0.5
SOAP_START_X = 113.37


def manager_call(op, arg=None):
    return call(MANAGER, f"BathroomManager.{op}", arg)


def inside(x, y, shrink=1.0):
    return any(((x - c[0]) / (r[0] * shrink)) ** 2 + ((y - c[1]) / (r[1] * shrink)) ** 2 <= 1 for c, r in BODY)


def grid(count, step, shrink):
    """`count` points of a jittered grid over the puppy, in reading order."""
    pts = []
    y = -1.2
    while y <= 1.8:
        x = -3.0
        while x <= 1.6:
            jx, jy = x + rng.uniform(-0.04, 0.04), y + rng.uniform(-0.04, 0.04)
            if inside(jx, jy, shrink):
                pts.append((jx, jy))
            x += step
        y += step
    assert len(pts) >= count, (count, len(pts))
    rng.shuffle(pts)
    return sorted(pts[:count], key=lambda p: (-round(p[1], 1), p[0]))


def soap_spots():
    # Their boxes are off until the soap comes in: a first shower must not wash them away.
    # Each spot's first child is its foam, at scale 0 until the soap rubs it.
    spots = [obj(f"Spot{i + 1}", p, [box3d(0.24, 0.24, enabled=False)],
                 [obj("Foam", None, [], [obj("Bubbles", None, [sprite("bubbles.png", 8)], scale=0.32)],
                      scale=[0, 0, 1])], tag="SoapBubble")
             for i, p in enumerate(grid(SPOTS, 0.25, 0.97))]
    return obj("SoapBubbles", None, [], spots, active=False)


def water_drops():
    drops = [obj(f"Drop{i + 1}", p, [sprite("droplet.png", 9, color=[1, 1, 1, 0]), box3d(1.0, 1.0)],
                 tag="WaterDrop", scale=0.42) for i, p in enumerate(grid(DROPS, 0.36, 0.9))]
    return obj("WaterDrops", None, [], drops, active=False)


def puppy():
    # Dirt over the coat, in puppy-local units; the soap rubs it away.
    dirt = [(-0.9, 0.3), (0.2, 0.5), (1.1, 0.1), (-0.3, -0.3), (0.8, -0.4), (-1.5, 1.2), (-1.0, 1.45),
            (1.5, 0.55), (-0.2, 0.2)]
    mud = [obj(f"Dirt{i + 1}", p, [sprite("mud.png", 3)], tag="dust", scale=round(rng.uniform(0.45, 0.7), 2),
               rotation=rng.randrange(0, 360)) for i, p in enumerate(dirt)]
    return obj("Puppy", PUPPY, [sprite("puppy.png", 2)], mud, active=False)


def task_buttons():
    def button(n, pos):
        # The hand points at the button from the outer side, where nothing else lies: from the
        # left at the first button, from the right at the column.
        side = -1 if n == 1 else 1
        rest, near = [side * 1.05, 0], [side * 0.8, 0]
        hand = obj("PointHand", rest, [sprite("hand.png", 45, color=[1, 1, 1, 0]), {
            "type": "Animator", "bools": ["StartHand"], "defaultState": "Rest", "states": [
                {"name": "Rest", "loop": True, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 0]]]}]},
                {"name": "Point", "loop": True, "tracks": [
                    {"property": "color", "keys": [[0, [1, 1, 1, 1]]]},
                    {"property": "position", "keys": [[0, rest], [0.4, near], [0.8, rest]]}]}],
            "transitions": [{"from": "Rest", "to": "Point", "bool": "StartHand"},
                            {"from": "Point", "to": "Rest", "bool": "StartHand", "value": False}]}],
            rotation=-90 * side, scale=0.6)
        picture_comps = [sprite("round-button.png", 15)]
        if n == 1:
            picture_comps.append({"type": "niddle"})
        return obj(f"TaskBtn{n}", pos, [], [
            obj("Picture", None, picture_comps, [obj("Icon", None, [sprite(ICONS[n - 1][0], 16)], scale=ICONS[n - 1][1])]),
            obj("Tap", None, [{"type": "CircleCollider2D", "radius": 0.8},
                              {"type": "SpriteButton", "enabled": n == 1,
                               "onClick": [manager_call("OnClick_Items", n),
                                           call(f"PetSounds/{VOICES[n - 1]}", "AudioSource.Play")]}]),
            obj("Tick", (0.55, -0.55), [], [obj("Mark", None, [sprite("tick.png", 17)], scale=0.55)], scale=[0, 0, 1]),
            hand], scale=0.9)
    buttons = [button(1, BUTTON1)] + [button(n + 2, (COLUMN_X, y)) for n, y in enumerate(COLUMN_YS)]
    sparkle = obj("BtnActiveParticel", BUTTON1, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4, "rateOverTime": 0,
        "bursts": [[0, 18]], "lifetime": [0.4, 0.7], "speed": [1.5, 3], "startSize": [0.2, 0.35],
        "startColor": [1, 0.95, 0.5, 1], "endColor": [1, 1, 1, 0], "sprite": "sparkles.png", "sortingOrder": 18}])
    return obj("TaskButtons", None, [], buttons + [sparkle])


def mites():
    starts = [(-1.6, 1.0), (0.2, 1.3), (1.5, 0.6), (-1.2, -0.6), (0.4, -0.2), (1.4, -1.0)]
    kids, points = [], []
    for i, s in enumerate(starts, 1):
        # The first point is where the mite starts; the others are where it wanders.
        n = 2 + (i % 4)
        pts = [s] + [(max(-2.0, min(2.0, s[0] + rng.uniform(-1.0, 1.0))),
                      max(-1.4, min(1.6, s[1] + rng.uniform(-0.8, 0.8)))) for _ in range(n - 1)]
        names = [f"mite{i}_{k}" for k in range(n)]
        points += [obj(name, p) for name, p in zip(names, pts)]
        kids.append(obj(f"mite{i}", s, [
            sprite("mite.png", 32), box3d(1.0, 1.0),
            {"type": "Animator", "defaultState": "Legs", "states": [{"name": "Legs", "loop": True, "tracks": [
                {"property": "rotation", "keys": [[0, -10], [0.15, 10], [0.3, -10]]}]}]},
            {"type": "MiteMovement", "_Postions": [f"MitePanel/Wander/{name}" for name in names]}], scale=0.6))
    return obj("MitePanel", PANEL, [sprite("mite-panel.png", 30)],
               [obj("Wander", None, [], points)] + kids, scale=[0, 0, 1])


def spray():
    # The holder stays at the root: a world move under a parent at scale 0 would land on its
    # origin, and the spray moves in while the panel is still growing. Child 0 sways beside the
    # spray, child 3 points at it; both come on when the panel is open.
    rest = (3.73, SPRAY_REST_Y)
    nozzle = obj("SprayNozzle", (-0.62, 0.68), [
        box3d(0.9, 0.9), {"type": "MiteColliderHandler"},
        {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "rateOverTime": 0,
         "bursts": [[0, 22]], "lifetime": [0.3, 0.5], "speed": [2, 3.5], "angle": 180, "spread": 30,
         "startSize": [0.15, 0.3], "startColor": [0.8, 0.95, 1, 0.9], "endColor": [1, 1, 1, 0],
         "sprite": "circle.png", "sortingOrder": 34}])
    bottle = obj("mites-spray-bottle", (SPRAY_START_X, SPRAY_REST_Y), [
        sprite("spray-bottle.png", 36), {"type": "BoxCollider2D", "size": [1.7, 2.3]}, {"type": "PuppyDrag"}],
        [nozzle], scale=0.8)
    hand = obj("SprayHand", (rest[0], rest[1] + 1.35), [sprite("hand.png", 45, enabled=False), {
        "type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [rest[0], rest[1] + 1.35]], [0.4, [rest[0], rest[1] + 1.1]],
                                              [0.8, [rest[0], rest[1] + 1.35]]]}]}]}], scale=0.6)
    return obj("SprayHolder", None, [], [
        obj("SpraySparkle", (rest[0] - 0.85, rest[1] + 0.75), [sprite("sparkles.png", 35, enabled=False),
                                                              {"type": "niddle"}], scale=0.55),
        bottle,
        obj("SprayRest", rest),
        hand])


def tools():
    water = obj("ShowerWater", (-0.55, -0.75), [
        shower_spray(22),
        box3d(1.0, 1.4, center=(-0.1, -0.5)), {"type": "WaterDropCollider"}])
    # The shower's own box covers its water, so a press on the water picks it up.
    shower = obj("shower_Hand", (SHOWER_START_X, SHOWER_REST[1]), [
        sprite("shower.png", 21), {"type": "BoxCollider2D", "size": [2.2, 3.0], "offset": [-0.3, -0.6],
                                   "enabled": False}], [water])
    soap = obj("soap_Hand", (SOAP_START_X, SOAP_Y), [
        sprite("soap.png", 21), box3d(1.35, 1.05), {"type": "SoapCollider"}], scale=0.75)
    killer = obj("MiteKillerBottle", BOTTLE_START, [], [
        obj("Bottle", (1.0, 0), [sprite("mite-killer.png", 33)], scale=0.7)])
    return [
        # The soap's parent is at the origin, so its world and local moves agree.
        obj("SoapHolder", (0, 0), [], [soap]),
        shower, killer,
        obj("Tub", (PUPPY[0], -1.72), [sprite("bathtub.png", 5)], active=False, scale=0.85),
    ]


def hints():
    # Active, with their sprites off: finds see active objects only.
    def hand(name, pos, tag=None):
        extra = {"tag": tag} if tag else {}
        return obj(name, pos, [sprite("hand.png", 45, enabled=False)], scale=0.6, **extra)
    return [
        hand("Newhand_Shower", (SHOWER_REST[0], 1.8)),
        hand("Newhand_Soap", (3.37, 1.65)),
        # Over the puppy while a tool is held: where to use it.
        hand("TaskHand", (PUPPY[0] - 0.3, 2.15), tag="TaskHand"),
    ]


def areas():
    # Plain 2D boxes for scripts to sweep over; 2D boxes never meet the tools' 3D triggers.
    return [
        obj("MiteArea", PANEL, [{"type": "BoxCollider2D", "size": [4.2, 3.2]}]),
        obj("PuppyArea", (PUPPY[0] - 0.45, PUPPY[1] + 0.45), [{"type": "BoxCollider2D", "size": [4.1, 2.7]}]),
    ]


def sounds():
    return obj("PetSounds", None, [], [
        obj("lets give the puppy a bath", None, [
            {"type": "AudioSource", "clip": "lets give the puppy a bath.ogg", "playOnAwake": True}]),
        *[obj(v, None, [{"type": "AudioSource", "clip": f"{v}.ogg"}]) for v in VOICES],
        obj("ShowerSound", None, [{"type": "AudioSource", "clip": "water.ogg", "loop": True, "volume": 0.6}]),
        obj("SpraySound", None, [{"type": "AudioSource", "clip": "spray.ogg"}]),
        obj("Bubble_Sound", None, [{"type": "AudioSource", "clip": "bubbles.ogg"}]),
        use("CommonSounds"),
    ])


def manager():
    fields = {
        "_GridItem": [f"TaskButtons/TaskBtn{n}" for n in range(1, 5)],
        "_MovingItem": ["SprayHolder/mites-spray-bottle", "Tub"],
        "_MitePanel": "MitePanel", "_MiteKillerBottle": "MiteKillerBottle",
        "_Shower": "shower_Hand", "_Soup": "SoapHolder/soap_Hand",
        "_SoapBubble": ["SoapBubbles"], "_WaterDrop": ["WaterDrops"], "_Puppy": ["Puppy"],
        "_TaskBar": "ActivityKit/TaskBar",
    }
    # One animator event at 0 s starts the buttons' sway; the state does not loop.
    starter = {"type": "Animator", "defaultState": "Start", "states": [
        {"name": "Start", "loop": False, "tracks": [{"property": "scale", "keys": [[0, [1, 1]], [0.5, [1, 1]]]}],
         "events": [[0, "MoveInItem"]]}]}
    return obj(MANAGER, None, [dict({"type": "BathroomManager"}, **fields), starter])


def scene():
    kit = use("ActivityKit", set={
        # The bar sits low on the left, above the banner and clear of the tub; its hand waves
        # over its left end.
        "TaskBar": {"position": [-4.8, -2.9]},
    })
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#bfe8f2"}]),
        kit,
        manager(),
        use("Backdrop", name="Bathroom", components=[{"type": "SpriteRenderer", "sprite": "bathroom.png"}]),
        puppy(), soap_spots(), water_drops(),
        *tools(), mites(), spray(), task_buttons(), *hints(), *areas(),
        sounds(),
    ]}


def main():
    write("scenes/PetBathroomScene.json", scene())


if __name__ == "__main__":
    main()
