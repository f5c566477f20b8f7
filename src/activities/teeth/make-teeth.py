#!/usr/bin/env python3
"""Writes content/scenes/TeethCleaning.json: a big friendly face in the bathroom with a smelly
open mouth. The paste tube comes down onto the brush, the brush foams up the teeth, the scraper
takes the germs off the tongue, the picker lifts out the candies and the bottle rinses. Between
the tasks the mouth closes for three seconds, the hand over it.

Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); the kit's bars take
the top unit and nothing that takes a touch lies in the banner's strip (y below -3.75). The
mouth opens just below (0.48, 0.99), where the bottle pours; the tools wait off-screen on the
right and come in at the manager's numbers (TeathCleaningManager.h). Each tool's own 3D box
covers its tip, so a press on the tip picks up the tool: a tip has no picture, or one drawn
below the tool's, and the topmost collider is the one with the higher sorting order.
"TeethArea" and "TongueArea" are plain 2D boxes over the foam spots and the germs: the areas a
script sweeps. 2D boxes never meet the 3D triggers.
Run: python3 tools/scenes/generate.py make-teeth"""
from scenelib import bob, box3d, call, obj, sprite, use, write

MANAGER = "TeethManager"
FACE = (0.48, 0.35)
MOUTH = (0.48, -0.2)          # the open mouth's centre
WAIT_X = 12                   # where the tools wait, past the right edge
FOAM_SCALE = [0.25549, 0.2554896, 1]
UPPER_Y, LOWER_Y = 0.75, -0.72    # the rows of teeth, in the mouth's local units
UPPER_XS = [-1.48 + 0.42 * i for i in range(8)]
LOWER_XS = [-1.26 + 0.42 * i for i in range(7)]
CANDIES = [(-1.27, 0.55, "candy.png"), (-0.01, 0.52, "lollipop.png"), (1.25, 0.55, "candy.png"),
           (-0.84, -0.55, "lollipop.png"), (0.42, -0.55, "candy.png"), (1.05, -0.6, "lollipop.png")]
GERMS = [(-0.7, 0.02), (0.0, 0.1), (0.7, 0.0)]  # on the tongue, local


def hide_hint(tool):
    return call(f"{tool}/Hint", "GameObject.SetActive", 0)


def hint(pos, active=True):
    # A pointing hand over the tool's grip; it bobs in the tool's own space, so it leaves with
    # the tool.
    return obj("Hint", pos, [], [obj("Hand", [0, 0], [sprite("hand.png", 45), bob(0.25, 0.8)], scale=0.65)],
               **({} if active else {"active": False}))


def tool(name, start, picture, order, box, tip, extra=None, rotation=None, drag=True, hint_at=(1.2, 1.0),
         hint_active=True, first=None):
    comps = [sprite(picture, order), box]
    if drag:
        comps.append({"type": "Drag"})
    comps.append({"type": "EventTrigger", "onPointerDown": [hide_hint(name)]})
    kids = ([first] if first else []) + [tip] + (extra or []) + [hint(hint_at, hint_active)]
    more = {"rotation": rotation} if rotation is not None else {}
    return obj(name, start, comps, kids, **more)


def trigger(name, pos, w, h):
    return obj(name, pos, [box3d(w, h), {"type": "MouthCollider"}])


def face():
    return [
        use("Backdrop", name="Bathroom", components=[{"type": "SpriteRenderer", "sprite": "bathroom.png"}]),
        obj("Face", FACE, [sprite("teeth-face.png", 1)]),
        # The arm comes up from below the screen's edge (under the banner's strip, where it takes no
        # touch), so the sleeve never ends in mid-air.
        obj("Arm", (-1.0, -2.15), [sprite("teeth-arm-close.png", 20)]),
        obj("MouthClose", (0.48, -0.25), [sprite("teeth-mouth-closed.png", 3)]),
    ]


def mouth():
    spots = [obj(f"Foam{i + 1}", (x, y), [sprite("teeth-foam.png", 10, enabled=False), box3d(1.6, 1.6)],
                 tag="SoapBubble", scale=FOAM_SCALE)
             for i, (x, y) in enumerate([(x, UPPER_Y) for x in UPPER_XS] + [(x, LOWER_Y) for x in LOWER_XS])]
    candies = [obj(f"Candy{i + 1}", (x, y), [sprite(pic, 9), box3d(0.9, 0.9)], tag="Candy", scale=0.45)
               for i, (x, y, pic) in enumerate(CANDIES)]
    # Unseen until the rinse switches its animator on: the first state only waits a moment (an
    # animator shows its first state's first keys as it wakes, switched on or not).
    gargle = obj("MouthBubble", (0, -0.1), [
        sprite("bubbles.png", 12, color=[1, 1, 1, 0]),
        {"type": "Animator", "enabled": False, "defaultState": "Still", "states": [
            {"name": "Still", "loop": False, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 0]], [0.1, [1, 1, 1, 0]]]}]},
            {"name": "Gargle", "loop": True, "tracks": [
                {"property": "color", "keys": [[0, [1, 1, 1, 0.9]], [0.4, [1, 1, 1, 1]], [0.8, [1, 1, 1, 0.9]]]},
                {"property": "scale", "keys": [[0, [0.9, 0.7]], [0.2, [1.1, 0.9]], [0.4, [0.95, 0.75]],
                                               [0.6, [1.15, 0.95]], [0.8, [0.9, 0.7]]]}]}],
         "transitions": [{"from": "Still", "to": "Gargle", "atEnd": True}]}])
    smoke = obj("MouthSmoke", (0, 1.3), [sprite("teeth-smoke.png", 11), {
        "type": "Animator", "defaultState": "Waft", "states": [{"name": "Waft", "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [0, 1.25]], [1, [0, 1.45]], [2, [0, 1.25]]]}]}]}], scale=0.6)
    return obj("SmellyMouth", MOUTH, [sprite("teeth-mouth-open.png", 2)], [
        obj("MouthWater", (0, -0.2), [sprite("teeth-water.png", 6, color=[1, 1, 1, 0])], scale=[0.92, 0.82, 1]),
        obj("Teeth", (0, 0.05), [sprite("teeth-teeth.png", 7)]),
        obj("teeth durt", (0, 0.05), [sprite("teeth-dirt.png", 8)]),
        *candies, *spots, gargle, smoke,
        obj("mouth-water", (0, 0.55), [box3d(2.6, 1.0)]),
        obj("TeethArea", (0, 0.0), [{"type": "BoxCollider2D", "isTrigger": True, "size": [3.6, 1.75]}]),
    ], active=False)


def tongue():
    germs = [obj(f"Germ{i + 1}", pos, [sprite("germ.png", 5), box3d(1.1, 1.1)], tag="T3", scale=0.42)
             for i, pos in enumerate(GERMS)]
    return obj("TongueBase", (0.48, -0.3), [sprite("teeth-tongue.png", 3)], [
        obj("Tongue", (0, 0.02), [sprite("teeth-coating.png", 4)]),
        *germs,
        obj("TongueArea", (0, 0.05), [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.9, 0.5]}]),
    ], scale=[0.85, 0.85, 1], active=False)


def tools():
    paste = obj("paste on brush", (0.02, 0.42), [
        sprite("teeth-paste.png", 30, maskInteraction="VisibleInsideMask"), box3d(1.4, 0.7),
        {"type": "MouthCollider"}])
    water = obj("Water", (0, 0), [{
        "type": "ParticleSystem", "playOnAwake": False, "rateOverTime": 40, "lifetime": [0.4, 0.5],
        "speed": [2, 3], "startSize": [0.18, 0.28], "angle": -100, "spread": 16, "gravity": 6,
        "startColor": [0.55, 0.8, 1, 1], "endColor": [0.55, 0.8, 1, 0.3], "sprite": "droplet.png",
        "sortingOrder": 36}])
    return [
        tool("ToothBrush", (WAIT_X, 0.69), "teeth-brush.png", 31, box3d(4.3, 1.7, center=(1.4, 0.0)),
             paste, drag=False, hint_at=(2.0, 1.0), hint_active=False),
        tool("PasteTube", (WAIT_X, 3.4), "teeth-tube.png", 33, box3d(1.7, 2.6),
             obj("PastTrigger", (0, -1.1), [box3d(0.45, 0.45)]), rotation=30, hint_at=(0, 0.9)),
        tool("TongueCleaner", (WAIT_X, 0.9), "teeth-scraper.png", 35, box3d(3.0, 1.7),
             trigger("TongueCleanerTriger", (-1.1, 0), 0.5, 1.1), hint_at=(0.6, 1.0)),
        tool("CandyRemover", (WAIT_X, 0.9), "teeth-picker.png", 36, box3d(4.6, 1.3),
             trigger("CandyRevomerTrigger", (-2.1, 0), 0.35, 0.35), hint_at=(1.5, 0.9)),
        tool("WaterBottle", (WAIT_X, -1.4), "teeth-bottle.png", 37, box3d(3.0, 1.9, center=(1.2, -0.4)),
             trigger("BottleTrigger", (0.1, 0), 0.5, 0.5), first=water, hint_at=(1.4, 0.7)),
    ]


def sounds():
    def sound(name, clip, **extra):
        return obj(name, None, [dict({"type": "AudioSource", "clip": clip}, **extra)])
    return [
        obj("TeethSounds", None, [], [
            sound("take the teath brush", "take the toothbrush.ogg"),
            sound("paste on the brush", "paste on the brush.ogg"),
            sound("remove germs from tongue", "scrape the tongue.ogg"),
            sound("remove the candy", "pick out the sweets.ogg"),
            sound("BrushComplete", "sparkling clean teeth.ogg"),
            sound("brush the teeth", "brush the teeth.ogg"),
            sound("rinse with water", "rinse with water.ogg"),
            sound("GermsRemover", "sparkle.ogg"),
            sound("pick", "click.ogg"),
            sound("water1", "water.ogg", loop=True),
            sound("gurgle2", "gurgle2.ogg"),
            sound("bubble_pop_01", "pop.ogg"),
            use("CommonSounds"),
            use("BabyLaughs"),
        ]),
        # Played by its path, "Candy/remover".
        obj("Candy", None, [], [sound("remover", "drop.ogg")]),
    ]


def manager():
    return obj(MANAGER, None, [{
        "type": "TeathCleaningManager", "_MouthClose": "MouthClose", "_Tongue": "TongueBase",
        "_SmellyMouth": "SmellyMouth", "_Arm": "Arm", "_openArm": "teeth-arm-open.png",
        "_CloseArm": "teeth-arm-close.png", "_MouthWaterSprite": "SmellyMouth/MouthWater",
        "_TeathBrush": "ToothBrush", "_TeathPast": "PasteTube", "_TeathPastOBrush": "ToothBrush/paste on brush",
        "_WaterBottle": "WaterBottle", "_MouthBubble": "SmellyMouth/MouthBubble",
        "_MouthSmoke": "SmellyMouth/MouthSmoke", "_TongueCleaner": "TongueCleaner",
        "_CandyRemover": "CandyRemover"}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#bfe6ff"}]),
        use("ActivityKit"),
        manager(),
        *face(), mouth(), tongue(), *tools(),
        *sounds(),
    ]}


def main():
    write("scenes/TeethCleaning.json", scene())


if __name__ == "__main__":
    main()
