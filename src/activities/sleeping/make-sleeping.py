#!/usr/bin/env python3
"""Writes content/scenes/SleepingScene.json: bedtime in the nursery. Five big buttons on the
right (lamp, bottle, lullaby, dream, blanket) in any order, the baby dragged onto its pillow in
the crib, a sleepy moon in the window, and Next once all five were done, which ends in the coin
rain. Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); nothing that
takes a touch lies in the banner's strip (y below -3.75).
Run: python3 tools/scenes/generate.py make-sleeping"""
from scenelib import box3d, call, obj, sprite, use, write

MANAGER = "Bedtime"
BABY = "CharacterHandler"
BABY_START = (3.7, -1.25)
PILLOW = (-1.48, 0.94)  # where SleepCollider lays the baby
CRIB_X = -1.48
BLANKET_START_Y = 6.8   # above the screen; it comes down to -0.68
NEXT_START = (-11.0, 3.0)
ROOM_SCALE = 1.39       # 1280 x 720 pictures over the whole screen
BUTTON_X = 6.3
BUTTON_YS = [2.7, 1.35, 0.0, -1.35, -2.7]
BANNER_TOP = -3.75


def manager_call(op, arg=None):
    return call(MANAGER, f"SleepingManager.{op}", arg)


def baby_call(op):
    return call(BABY, f"CharacterHandler.{op}")


def once(state, op, scale):
    """An animator that calls `op` on its object once, at 0 s."""
    keep = [scale, scale]
    return {"type": "Animator", "defaultState": state, "states": [
        {"name": state, "loop": False, "tracks": [{"property": "scale", "keys": [[0, keep], [0.5, keep]]}],
         "events": [[0, op]]}]}


def room():
    return [
        obj("NightRoom", None, [sprite("nursery-night.png", -10)], scale=ROOM_SCALE),
        # The lit room is an opaque picture over the night one: the lamp switches it off.
        obj("Light", None, [sprite("nursery-day.png", -9)], scale=ROOM_SCALE),
        obj("Lamp", (-6.05, 0.3), [sprite("lamp.png", -4)]),
        obj("back-black-layer", (0, -3.6), [sprite("night-shade.png", -3)], scale=ROOM_SCALE),
    ]


def moon():
    frames = [obj(name, None, [sprite(f"moon-{name.lower()}.png", -5)], active=(name == "Open"))
              for name in ("Open", "Half", "Closed")]
    return obj("Moon", (3.55, 2.45), [
        {"type": "EyesEffect", "_CloseEyes": [f"Moon/{f['name']}" for f in frames], "speed": 0.2},
        # One event at 0 s wakes the blink; the state does not loop (and lasts a moment, so the
        # event is passed once).
        once("Wake", "Close1Part", 0.95)],
        frames, scale=0.95)


def crib():
    return [
        obj("CribBack", (CRIB_X, 0.2), [sprite("crib-back.png", 3)]),
        obj("Pillow", (CRIB_X, 1.25), [sprite("pillow.png", 4)]),
        obj("pillow_Trigger", PILLOW, [box3d(2.4, 1.6), {"type": "SleepCollider"}]),
        obj("Blanket", (CRIB_X, BLANKET_START_Y), [sprite("blanket.png", 10)]),
        obj("CribFront", (CRIB_X, -1.45), [sprite("crib-front.png", 11)]),
    ]


def baby():
    face = [
        # The eyes stay open in the lit room and blink only once the lamp is off.
        obj("Eyes", (0, 0.65), [sprite("eyes-sad.png", 8), {"type": "BlinkEffect", "startBlinking": False}]),
        obj("Nose", (0, 0.38), [sprite("nose.png", 8)]),
        obj("Mouth", (0, 0.12), [sprite("mouth-sad.png", 8)]),
        obj("HappyCloseEyes", (0, 0.65), [sprite("eyes-closed.png", 9)], active=False),
        # The kicking feet are what wiggles with joy.
        obj("Feet", (0, -1.35), [sprite("baby-feet.png", 8), {
            "type": "Animator", "enabled": False, "defaultState": "Kick", "states": [
                {"name": "Kick", "loop": True, "tracks": [
                    {"property": "rotation", "keys": [[0, -9], [0.2, 9], [0.4, -9]]}]}]}]),
    ]
    fields = {
        "_EyesObj": f"{BABY}/Eyes", "_NoseObj": f"{BABY}/Nose", "_MouthObj": f"{BABY}/Mouth",
        "_HappyCloseEyeObj": f"{BABY}/HappyCloseEyes",
        "_HappyEyes_Sprt": "eyes-happy.png", "_HappyNose_Sprt": "nose-happy.png", "_HappyMouth_Sprt": "mouth-happy.png",
        "_SadEyes_Sprt": "eyes-sad.png", "_SadNose_Sprt": "nose.png", "_SadMouth_Sprt": "mouth-sad.png",
        "_Tail": f"{BABY}/Feet", "_FoodSmell": "Feeder/MilkSmell",
    }
    return obj(BABY, BABY_START, [
        sprite("sleepy-baby.png", 6),
        {"type": "BoxCollider", "isTrigger": True, "size": [2.3, 2.9, 1]},
        {"type": "Drag"},
        dict({"type": "CharacterHandler"}, **fields),
        # Sleepy and grumpy from the start.
        once("Grumpy", "ChangeExpressionToSad", 0.8)],
        face, scale=0.8)


def props():
    smell = obj("MilkSmell", (0.05, 1.25), [sprite("milk-smell.png", 13, color=[1, 1, 1, 0]), {
        "type": "Animator", "enabled": False, "bools": ["islikefood"], "defaultState": "Still", "states": [
            {"name": "Still", "loop": True, "tracks": [{"property": "color", "keys": [[0, [1, 1, 1, 0]]]}]},
            {"name": "Waft", "loop": True, "tracks": [
                {"property": "position", "keys": [[0, [0.05, 0.9]], [1.6, [0.25, 1.9]]]},
                {"property": "color", "keys": [[0, [1, 1, 1, 0]], [0.4, [1, 1, 1, 1]], [1.6, [1, 1, 1, 0]]]}]}],
        "transitions": [{"from": "Still", "to": "Waft", "bool": "islikefood"}]}])
    return [
        obj("Feeder", (-0.05, 1.0), [sprite("bottle.png", 12)], [smell], rotation=35, scale=0.6, active=False),
        obj("DreamBubble", (1.45, 2.55), [sprite("thought.png", 12)], [
            obj("Teddy", (0.1, 0.25), [sprite("teddy.png", 13)], scale=0.5),
            obj("Star", (0.75, 0.7), [sprite("star.png", 13)], scale=0.35)], scale=1.05, active=False),
    ]


def buttons():
    def button(name, icon, icon_scale, y, ops):
        return obj(name, (BUTTON_X, y), [
            sprite("round-button.png", 15), {"type": "CircleCollider2D", "radius": 0.8},
            {"type": "SpriteButton", "onClick": ops}],
            [obj("Icon", None, [sprite(icon, 16)], scale=icon_scale)], scale=0.85)
    lamp, feed, music, heart, blanket = BUTTON_YS
    return [
        button("LampBtn", "bulb.png", 0.62, lamp, [manager_call("OnClickLamp")]),
        button("FeederBtn", "bottle.png", 0.62, feed, [
            manager_call("OnClickFeder"), baby_call("FoodSmellAction"), baby_call("IsFavouriteFood"),
            baby_call("EatingEffect")]),
        button("MusicBtn", "notes.png", 0.62, music, [manager_call("OnClickSleepingSound"),
                                                      baby_call("ChangeExpressionToHappy")]),
        button("HeartBtn", "heart.png", 0.6, heart, [manager_call("OnClickHeartBtn"),
                                                     baby_call("ChangeExpressionToHappy")]),
        button("BlanketBtn", "blanket.png", 0.2, blanket, [manager_call("OnClickBlankit")]),
        # The hint the bottle shows and the blanket hides: a hand pointing at the blanket button.
        obj("HandHint", (BUTTON_X - 1.45, blanket), [], [
            obj("Hand", None, [sprite("hand.png", 45, enabled=False), {
                "type": "Animator", "defaultState": "Point", "states": [{"name": "Point", "loop": True, "tracks": [
                    {"property": "position", "keys": [[0, [0, 0]], [0.4, [0.22, 0]], [0.8, [0, 0]]]}]}]}],
                rotation=90, scale=0.55)]),
        # Below the kit's blocker: once the rain starts, a second press cannot reach it.
        obj("NextBtn", NEXT_START, [
            sprite("next.png", 15), {"type": "CircleCollider2D", "radius": 0.75},
            {"type": "SpriteButton", "onClick": [
                baby_call("LevelCompleteExpression"),
                call("ActivityKit", "PopUpHandler.Active_LevelComplete_CoinPopUp"),
                call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound1")]}], scale=0.85),
    ]


def sounds():
    return obj("BedtimeSounds", None, [], [
        obj("time for bed", None, [{"type": "AudioSource", "clip": "time for bed.ogg", "playOnAwake": True}]),
        obj("lampOn", None, [{"type": "AudioSource", "clip": "lampOn.ogg"}]),
        obj("lampOff", None, [{"type": "AudioSource", "clip": "lampOff.ogg"}]),
        obj("Lullaby", None, [{"type": "AudioSource", "clip": "lullaby.ogg", "loop": True, "volume": 0.8}]),
        use("CommonSounds"),
        use("BabyLaughs"),
    ])


def manager():
    return obj(MANAGER, None, [{
        "type": "SleepingManager", "_Feeder": "Feeder", "_Light": "Light", "_BlankKit": "Blanket",
        "_GameBubble": "DreamBubble", "_CharacterEye": f"{BABY}/Eyes", "_SleepinSound": "BedtimeSounds/Lullaby",
        "_NextBtn": "NextBtn"}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#2c3470"}]),
        use("ActivityKit", components=[{"type": "PopUpHandler", "_CoverLayer": "back-black-layer"}]),
        manager(),
        *room(), moon(), *crib(), baby(), *props(), *buttons(),
        sounds(),
    ]}


def main():
    write("scenes/SleepingScene.json", scene())


if __name__ == "__main__":
    main()
