#!/usr/bin/env python3
"""Writes content/scenes/MomEating.json: the mother at her kitchen table, a thought bubble over
her head with the food she wants, a grid of six foods on the right, and her plate. A right
food flies onto the plate and is dragged to her mouth (MomFaceTrigger). Positions are world
units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); nothing that takes a touch lies in the
banner's strip (y below -3.75), and the kit's bars (y above 3.85) stay clear.
Run: python3 tools/scenes/generate.py make-mom-eating"""
from scenelib import bob, call, obj, sprite, use, write

MANAGER = "MomEating"
ROOM_SCALE = 1.39  # a 1280 x 720 picture over the whole screen

# The foods, in the order of the buttons (OnClickItem 1..n): the wish and plate picture, and
# the voice line that asks for it. The manager's four lists all come from here.
FOODS = [
    ("banana.png", "want banana.ogg"),
    ("apple.png", "want apple.ogg"),
    ("grapes.png", "want grapes.ogg"),
    ("carrot.png", "want carrot.ogg"),
    ("cheese.png", "want cheese.ogg"),
    ("cupcake.png", "want cupcake.ogg"),
]
COLUMNS = 3
GRID_X = [2.3, 4.45, 6.6]
GRID_Y = [1.3, -1.0]
BUTTON = 1.6          # round-button.png is 160 pixels: 1.6 units across
FOOD_SCALE = 0.48     # the emoji are 256 pixels: 1.23 units on the button

MOM_X = -4.2
MOUTH = (MOM_X, 0.8)  # the head's mouth in world units (the head sits at y 1.3)
PLATE = (MOM_X, -1.9)
ON_PLATE = (MOM_X, -1.55)  # where a landed food lies: _PlateObject's place
PLATE_FOOD_SCALE = 0.55


def manager_call(op, arg=None):
    return call(MANAGER, f"MomEatingManager.{op}", arg)


def toggle(state_off, state_on, flag, off_tracks, on_tracks, on_loop=True):
    """An animator that plays `state_on` while the bool `flag` is true, `state_off` otherwise."""
    return {"type": "Animator", "bools": [flag], "defaultState": state_off, "states": [
        {"name": state_off, "loop": True, "tracks": off_tracks},
        {"name": state_on, "loop": on_loop, "tracks": on_tracks}],
        "transitions": [{"from": state_off, "to": state_on, "bool": flag},
                        {"from": state_on, "to": state_off, "bool": flag, "value": False}]}


def room():
    return [
        obj("Kitchen", None, [sprite("kitchen.png", -10)], scale=ROOM_SCALE),
        obj("Table", (MOM_X, -2.7), [sprite("eat-table.png", 3)]),
        obj("Plate", PLATE, [sprite("plate.png", 4)]),
    ]


def mother():
    mouth = obj("Mouth", (0, -0.5), [sprite("eat-mouth-smile.png", 3), toggle(
        "Smile", "Chew", "StartEating",
        [{"property": "sprite", "keys": [[0, "eat-mouth-smile.png"]]}],
        [{"property": "sprite", "keys": [[0, "eat-mouth-open.png"], [0.18, "eat-mouth-chew.png"],
                                         [0.36, "eat-mouth-open.png"], [0.54, "eat-mouth-chew.png"],
                                         [0.72, "eat-mouth-chew.png"]]}])])
    head = obj("Head", (0, 1.3), [sprite("eat-mom-head.png", 2), toggle(
        "Still", "Shake", "Disagree",
        [{"property": "rotation", "keys": [[0, 0]]}],
        [{"property": "rotation", "keys": [[0, 0], [0.1, -12], [0.3, 12], [0.5, -12], [0.7, 12], [0.8, 0]]}])],
        [mouth])
    return obj("Mom", (MOM_X, 0), [], [
        obj("Body", (0, -0.45), [sprite("eat-mom-body.png", 1)]),
        head,
    ])


def mouth_trigger():
    return obj("MomFaceTrigger", MOUTH, [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 1.2]},
        {"type": "EatingSceneCollider"}])


def bubble():
    return obj("Idea", (-1.2, 2.2), [sprite("thought-cloud.png", 20)], [
        obj("Wish", (0.08, 0.3), [sprite(FOODS[0][0], 21)], scale=0.6)], active=False)


def plate_food():
    return obj("PlateFood", ON_PLATE, [
        sprite(FOODS[0][0], 40),  # above the grid and its blocker as it flies
        {"type": "BoxCollider2D", "size": [2.0, 2.0], "enabled": False},
        {"type": "Drag"}], tag="T2", scale=PLATE_FOOD_SCALE, active=False)


def grid():
    buttons = []
    for i, (picture, _) in enumerate(FOODS):
        x, y = GRID_X[i % COLUMNS], GRID_Y[i // COLUMNS]
        buttons.append(obj(f"Food{i + 1}", (x, y), [
            sprite("round-button.png", 15), {"type": "BoxCollider2D", "size": [BUTTON, BUTTON]},
            {"type": "SpriteButton", "onClick": [manager_call("OnClickItem", i + 1)]}],
            [obj("Picture", None, [sprite(picture, 16)], scale=FOOD_SCALE)]))
    return buttons


def blocker():
    # Over every button of the grid and above them in drawing order, so a press anywhere on
    # the grid lands on it while it is shown. A faint veil says "not now".
    left, right = GRID_X[0] - BUTTON / 2 - 0.3, GRID_X[-1] + BUTTON / 2 + 0.3
    bottom, top = GRID_Y[-1] - BUTTON / 2 - 0.3, GRID_Y[0] + BUTTON / 2 + 0.3
    w, h = right - left, top - bottom
    return obj("ObjectStoper", ((left + right) / 2, (top + bottom) / 2), [
        sprite("veil.png", 30, color=[1, 1, 1, 0.22]),
        {"type": "BoxCollider2D", "size": [6.0, 4.0]}], scale=[w / 6.0, h / 4.0, 1])


def drag_hint():
    # A hand that goes from the food on the plate up to the mouth, over and over.
    rise = MOUTH[1] - ON_PLATE[1]
    return obj("DragHint", (ON_PLATE[0] + 0.45, ON_PLATE[1] + 0.55), [], [
        obj("Hand", None, [sprite("hand.png", 45), {
            "type": "Animator", "defaultState": "Carry", "states": [{"name": "Carry", "loop": True, "tracks": [
                {"property": "position", "keys": [[0, [0, 0]], [1.2, [0, rise]], [1.6, [0, rise]]]}]}]}],
            scale=0.6)], active=False)


def wish_hint():
    # Put over the wished food by the manager when no right press came for a while; the hand
    # bobs on the button, its finger on the food and its wrist within the button.
    return obj("WishHint", (GRID_X[0], GRID_Y[0]), [], [
        obj("Above", (0.2, 0.65), [], [obj("Hand", None, [sprite("hand.png", 45), bob(0.25, 0.8)], scale=0.6)])],
        active=False)


def sounds():
    def clip(name, file=None, **extra):
        return obj(name, None, [dict({"type": "AudioSource", "clip": file or f"{name}.ogg"}, **extra)])
    return obj("EatingSounds", None, [], [
        clip("help me feed the mom"),
        clip("give it to mummy"),
        clip("hmmm1"), clip("hmmm2"),
        clip("WrongItemSnd"),
        clip("JUmpItemSnd", "whoosh.ogg"),
        clip("eating"),
        use("CommonSounds"),
    ])


def manager():
    n = len(FOODS)
    return obj(MANAGER, None, [{
        "type": "MomEatingManager",
        "_IdeaItemsSprt": [p for p, _ in FOODS],
        "_PlateItemsSprt": [p for p, _ in FOODS],
        "_Clip": [c for _, c in FOODS],
        "_GridItem": [f"Food{i}" for i in range(1, n + 1)],
        "_Idea": "Idea", "_PlateObject": "PlateFood",
        "_MomLipAnim": "Mom/Head/Mouth", "_MomDisAgreeAnim": "Mom/Head",
        "_ObjectStoper": "ObjectStoper", "_i": MANAGER, "_DragHint": "DragHint",
        "_WishHint": "WishHint"},
        {"type": "AudioSource"}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#f8d3a8"}]),
        use("ActivityKit"),
        manager(),
        *room(), mother(), mouth_trigger(), bubble(), plate_food(), *grid(), blocker(), drag_hint(), wish_hint(),
        sounds(),
    ]}


def main():
    write("scenes/MomEating.json", scene())


if __name__ == "__main__":
    main()
