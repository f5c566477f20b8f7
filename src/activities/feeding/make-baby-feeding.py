#!/usr/bin/env python3
"""Writes content/scenes/BabyFeeding.json: the baby's meal in the kitchen. The baby sits on
the floor on the right; the high chair stands left of the middle. Dragged onto the chair, the
baby sits in it; then the chair's tray slides in and is dragged onto the chair, then the bowl,
which is dragged onto the tray. A grid of six foods slides in, the chosen food fills the bowl,
and the spoon slides in: each spoonful is scooped from the bowl and carried to the baby's
mouth. A counter on the left holds fruits that jump into each other's places when tapped, a
fruit basket that shuffles its own fruits, and a row of stacking cups on a shelf.

Everything that slides in waits off screen on the right, each at its own height, so nothing
meets a rule's target on the way (the spoon far above the bowl's path, the bowl beyond the
tray). Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); nothing
that takes a touch lies in the banner's strip (y below -3.75), and the kit's bars (y above
3.85) stay clear.
Run: python3 tools/scenes/generate.py make-baby-feeding"""
from scenelib import bob, call, hint, obj, sprite, use, write

MANAGER = "BabyFeeding"
ROOM_SCALE = 1.39  # a 1280 x 720 picture over the whole screen

# The foods of the grid (OnClickFoodGrid 1..n): the button's picture and the mash that fills
# the bowl (tools/art/make-baby-eating.py draws the mashes).
FOODS = [
    ("banana.png", "mash-banana.png"),
    ("carrot.png", "mash-carrot.png"),
    ("porridge.png", "mash-porridge.png"),
    ("rice.png", "mash-rice.png"),
    ("avocado.png", "mash-avocado.png"),
    ("strawberry.png", "mash-strawberry.png"),
]
GRID_X = [-2.15, 0, 2.15]  # the buttons about the grid's centre
GRID_Y = [1.15, -1.15]
GRID_OUT_X = 13.0
GRID_IN_X = 4.45
BUTTON = 1.6               # round-button.png is 160 pixels
FOOD_SCALE = 0.48          # the emoji are 256 pixels

CHAIR = (-2.0, 0.0)        # where the seated baby's centre goes
CHAIR_PICTURE_Y = -1.4     # the chair's picture about that point
TRAY_SEAT = (0, -0.95)     # the tray as the chair's child, in front of the baby
TRAY_WAIT_X = 15.0         # off screen, as the chair's child
TRAY_IN_X = 2.6            # where it waits to be dragged, right of the chair
BOWL_PLACE = (-0.95, -0.55)  # on the fixed tray, right of the baby
BOWL_WAIT_X = 20.0         # off screen, as the child of the marker at BOWL_PLACE
BOWL_IN_X = 2.6
BOWL_SCALE = 0.8
FOOD_IN_BOWL = (0, 0.45)   # the mash on the bowl's rim, in the bowl's own units
# The portions' boxes on the thirds of the mash's 180 x 80 canvas, in its own units (the
# wedges of tools/art/make-baby-eating.py cut there).
PORTION_X = [-0.59, 0.01, 0.6]
PORTION_BOX = 0.6

SPOON_WAIT_X = 14.0
SPOON_IN_X = 5.0
SPOON_Y = 1.3
SPOON_SCALE = 0.9
SCOOP = (-0.98, 0.0)       # the scoop's centre on the spoon's 320 x 90 picture
SPOON_BOX = (3.4, 1.2)      # from the scoop's far edge to the handle's end, a finger high
SPOON_BOX_AT = (-0.1, 0.0)

BABY = "CharacterHandler"
BABY_START = (4.6, -1.9)
BABY_FLOOR_SCALE = 0.8     # she grows to 1 in the chair
MOUTH = (0, 0.44)          # on the baby's 240 x 300 picture


def manager_call(op, arg=None):
    return call(MANAGER, f"BabyEatingManager.{op}", arg)


def toggle(state_off, state_on, flag, off_tracks, on_tracks):
    """An animator that plays `state_on` while the bool `flag` is true, `state_off` otherwise."""
    return {"type": "Animator", "bools": [flag], "defaultState": state_off, "states": [
        {"name": state_off, "loop": True, "tracks": off_tracks},
        {"name": state_on, "loop": True, "tracks": on_tracks}],
        "transitions": [{"from": state_off, "to": state_on, "bool": flag},
                        {"from": state_on, "to": state_off, "bool": flag, "value": False}]}


def room():
    return [
        obj("Kitchen", None, [sprite("kitchen.png", -10)], scale=ROOM_SCALE),
        obj("Counter", (-6.6, -2.3), [sprite("counter.png", 1)]),
        obj("Shelf", (-7.0, 1.75), [sprite("shelf.png", 1)]),
    ]


def fruits():
    # On the counter: three fruits that jump into each other's places at the start and when
    # one is tapped.
    table = [("Pear", "pear.png", -8.2), ("Peach", "peach.png", -7.3), ("Tangerine", "tangerine.png", -6.4)]
    on_table = obj("TableFruits", None, [], [
        obj(name, (x, -0.75), [sprite(picture, 3), {"type": "CircleCollider2D", "radius": 0.9},
                               {"type": "SpriteButton", "onClick": [
                                   manager_call("OnClickFruit"),
                                   call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound2")]}],
            scale=0.55)
        for name, picture, x in table])
    # The basket: tapped, its fruits jump about; the stacking cups on the shelf nudge in turn
    # at the start. The cups' root stays at the world origin (their nudge takes a world x as
    # a local one).
    in_basket = [("Cherries", "cherries.png", (-5.55, -0.55)), ("Lemon", "lemon.png", (-5.05, -0.35)),
                 ("Kiwi", "kiwi.png", (-4.55, -0.55))]
    cups = [f"cup-{c}.png" for c in ("red", "yellow", "green", "blue")]
    basket = obj("FruitBasket", (-5.05, -1.0), [
        sprite("basket.png", 4), {"type": "BoxCollider2D", "size": [2.4, 2.0]},
        {"type": "SpriteButton", "onClick": [
            call("FruitBasket", "FruitMiniGame.OnClickFruit"),
            call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound1")]},
        {"type": "FruitMiniGame", "_Fruits": [f"BasketFruits/{n}" for n, _, _ in in_basket],
         "_MiniGame2": [f"Cups/Cup{i + 1}" for i in range(len(cups))], "_IsMiniGame2": True}],
        scale=0.6)
    return [
        on_table, basket,
        obj("BasketFruits", None, [], [obj(n, p, [sprite(pic, 5)], scale=0.5) for n, pic, p in in_basket]),
        obj("Cups", None, [], [obj(f"Cup{i + 1}", (-8.2 + i * 0.8, 2.15), [sprite(c, 2)], scale=0.9)
                               for i, c in enumerate(cups)]),
    ]


def chair():
    # The tray waits off screen as the chair's child, at its seat's height.
    tray = obj("chair front", (TRAY_WAIT_X, TRAY_SEAT[1]), [
        sprite("tray.png", 10), {"type": "BoxCollider2D", "isTrigger": True, "size": [3.6, 0.9]},
        {"type": "Drag"}, {"type": "EatingSceneCollider"}])
    return obj("Chair", CHAIR, [{"type": "BoxCollider2D", "isTrigger": True, "size": [2.4, 2.4],
                                 "offset": [0, -0.4]}], [
        obj("ChairPicture", (0, CHAIR_PICTURE_Y), [sprite("high-chair.png", 4)]),
        tray,
    ])


def baby():
    arms = obj("BabyArms", None, [sprite("feed-arms-down.png", 7), toggle(
        "Down", "Cheer", "babyExcit",
        [{"property": "sprite", "keys": [[0, "feed-arms-down.png"]]}],
        [{"property": "sprite", "keys": [[0, "feed-arms-up.png"]]},
         {"property": "position", "keys": [[0, [0, 0]], [0.12, [0, 0.08]], [0.25, [0, 0]]]}])])
    # Her lips: a smile, and a round "aah" while a spoonful is on its way.
    lips = obj("BabyMouth", MOUTH, [sprite("feed-mouth-smile.png", 7), toggle(
        "Smile", "Aah", "open",
        [{"property": "sprite", "keys": [[0, "feed-mouth-smile.png"]]}],
        [{"property": "sprite", "keys": [[0, "feed-mouth-open.png"]]},
         {"property": "scale", "keys": [[0, [1, 1]], [0.3, [1.08, 1.12]], [0.6, [1, 1]]]}])])
    mouth = obj("BabyFaceTrigger", MOUTH, [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.9, 0.5], "enabled": False}])
    return obj(BABY, BABY_START, [
        sprite("feed-baby.png", 6),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [2.0, 2.6]},
        {"type": "Drag"}, {"type": "EatingSceneCollider"}],
        [arms, lips, mouth], scale=BABY_FLOOR_SCALE)


def bowl():
    portions = [obj(f"Portion{i + 1}", FOOD_IN_BOWL, [
        {"type": "SpriteMask", "sprite": f"portion-mask{i + 1}.png", "enabled": False},
        dict({"type": "BoxCollider2D", "isTrigger": True, "size": [PORTION_BOX, PORTION_BOX],
              "offset": [x, 0]}, **({} if i == 0 else {"enabled": False}))], tag="T3")
        for i, x in enumerate(PORTION_X)]
    food = obj("BowlFood", FOOD_IN_BOWL, [sprite("", 12, maskInteraction="VisibleOutsideMask")])
    handler = obj("BowlHandler", (BOWL_WAIT_X, 0), [
        sprite("bowl.png", 11), {"type": "BoxCollider2D", "isTrigger": True, "size": [2.0, 1.2]},
        {"type": "Drag"}, {"type": "EatingSceneCollider"}],
        [obj("Bowl", None, [], [food, *portions])], scale=BOWL_SCALE)
    # The marker is the bowl's place on the tray; the bowl waits off screen as its child.
    return obj("BowlPlace", BOWL_PLACE, [], [handler])


def grid():
    buttons = []
    for i, (picture, _) in enumerate(FOODS):
        x, y = GRID_X[i % 3], GRID_Y[i // 3]
        buttons.append(obj(f"Food{i + 1}", (x, y), [
            sprite("round-button.png", 15), {"type": "CircleCollider2D", "radius": BUTTON / 2},
            {"type": "SpriteButton", "onClick": [manager_call("OnClickFoodGrid", i + 1)]}],
            [obj("Picture", None, [sprite(picture, 16)], scale=FOOD_SCALE)]))
    # A hand on the middle food, coming in with the grid; it goes once a food is chosen.
    point = obj("GridHint", (GRID_X[1] + 0.3, GRID_Y[0] + 0.75), [], [
        obj("Hand", None, [sprite("hand.png", 45), bob(0.25, 0.8)], scale=0.6)])
    return obj("FoodGrid", (GRID_OUT_X, 0), [], [
        obj("Panel", None, [sprite("panel.png", 14)], scale=[1.15, 1.2, 1]), *buttons, point])


def spoon():
    return obj("Spoon", (SPOON_WAIT_X, SPOON_Y), [
        sprite("spoon.png", 30),
        # The touch box covers the whole spoon, scoop and handle: a small finger takes it
        # wherever it lands, and the spoon keeps where it was held.
        {"type": "BoxCollider2D", "isTrigger": True, "size": list(SPOON_BOX), "offset": list(SPOON_BOX_AT)},
        {"type": "Drag"}], [
        obj("SpoonFood", (SCOOP[0], 0.14), [sprite("", 31)], scale=0.55),
        obj("SpoonTrigger", SCOOP, [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.45, 0.34]},
                                    {"type": "EatingSceneCollider"}]),
    ], scale=SPOON_SCALE)


def hints():
    return [
        hint("BabyHint", (BABY_START[0], 0.3)),
        # The tray's and the bowl's hint are one: both wait at the same spot.
        hint("TrayHint", (TRAY_IN_X, 0.5)),
        hint("SpoonHint", (SPOON_IN_X + SCOOP[0] * SPOON_SCALE, SPOON_Y + 1.1)),
        # Put on the mouth or the next portion by the manager: the hand comes from the right and
        # points left at it, so it hides neither her face nor the bowl.
        obj("MealHint", (0, 0), [], [obj("Beside", (1.05, 0.12), [], [
            obj("Hand", None, [sprite("hand.png", 45), bob(0.25, 0.8)], scale=0.6)], rotation=-90)],
            active=False),
    ]


def sounds():
    def clip(name, file=None):
        return obj(name, None, [{"type": "AudioSource", "clip": file or f"{name}.ogg"}])
    return obj("FeedingSounds", None, [], [
        clip("help me feed the aby"),
        clip("use spoon to help me feed"),
        clip("pick a food"),
        clip("MovePanel", "whoosh.ogg"),
        clip("MoveChairFront", "whoosh.ogg"),
        clip("MoveMowl", "whoosh.ogg"),
        clip("spoon"),
        use("CommonSounds"),
        use("BabyLaughs"),
    ])


def manager():
    return obj(MANAGER, None, [{
        "type": "BabyEatingManager",
        "_BowlMask": [f"BowlPlace/BowlHandler/Bowl/Portion{i + 1}" for i in range(len(PORTION_X))],
        "_BowlSprt": [m for _, m in FOODS],
        "_Bowl": "BowlPlace/BowlHandler/Bowl", "_Spoone": "Spoon", "_Grid": "FoodGrid",
        "_Chair_Front": "Chair/chair front", "_BowlObj": "BowlPlace/BowlHandler",
        "_Indicators": ["BabyHint", "TrayHint", "SpoonHint"], "_MealHint": "MealHint",
        "_BabyMouth": f"{BABY}/BabyMouth", "_GridHint": "FoodGrid/GridHint",
        "_Fruits": ["TableFruits/Pear", "TableFruits/Peach", "TableFruits/Tangerine"],
        "_ChairFrontInX": TRAY_IN_X, "_BowlInX": BOWL_IN_X, "_GridInX": GRID_IN_X,
        "_GridOutX": GRID_OUT_X, "_SpoonInX": SPOON_IN_X, "_SpoonOutX": SPOON_WAIT_X,
        "_ChairFrontSeat": [TRAY_SEAT[0], TRAY_SEAT[1], 0]}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#f8d3a8"}]),
        use("ActivityKit"),
        manager(),
        *room(), *fruits(), chair(), baby(), bowl(), grid(), spoon(), *hints(),
        sounds(),
    ]}


def main():
    write("scenes/BabyFeeding.json", scene())


if __name__ == "__main__":
    main()
