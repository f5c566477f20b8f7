#!/usr/bin/env python3
"""Writes content/scenes/GiftScene.json: the gift shelf in the playroom. Eight wrapped gifts
stand on the two planks of a cabinet, four on each; a gift the child's skill stars cover
shines and opens with a show at the middle of the screen, a locked one shows its price in a
pop-up, an opened one shows its present and plays its sound. The baby sits on the floor beside
the cabinet and hops with joy at every present.

The gifts are UI images on a world canvas laid out in world units, like the activity kit, so
their positions are world positions (the show's copy jumps to the world origin) and the draw
order is the hierarchy: the shine copied as the shelf's first child draws behind the gifts,
and the big shine, the show's copy, the hand and the pop-up follow the shelf. The gifts'
names are stored keys (each gift's state): keep them stable, and unlike the selection
screen's lock names. Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to
5); nothing a child must see or touch lies in the banner's strip (y below -3.75), and the
kit's bars (y above 3.85) stay clear.
Run: python3 tools/scenes/generate.py make-gifts"""
from scenelib import call, image, obj, rect, use, write

MANAGER = "GiftSceneHandler"

# Gift_1 .. Gift_8 in shelf order: the wrapping (tools/art/make-gifts.py), the present inside
# (an emoji at 400 pixels: its native size is 4 units), its sound, and its price in skill
# stars. One play earns one or two stars, so the first gifts are near.
GIFTS = [
    ("red", "present-teddy.png", "squeak.ogg", 1),
    ("yellow", "present-duck.png", "quack.ogg", 2),
    ("blue", "present-rocket.png", "rocket.ogg", 3),
    ("green", "present-kite.png", "whoosh.ogg", 4),
    ("pink", "present-balloon.png", "sparkle.ogg", 6),
    ("orange", "present-ball.png", "boing.ogg", 8),
    ("purple", "present-drum.png", "drum.ogg", 10),
    ("teal", "present-robot.png", "robot.ogg", 12),
]
COIN_PRICES = [20, 30, 40, 50, 60, 80, 100, 120]  # kept beside the star prices; not used

BOX = 5.0            # a wrapped box's rectangle at scale 1: the copy's size at the centre
SHELF_SCALE = 0.4358  # the gifts on the shelf (and their shines)
SHINE = 7.0          # the rays behind a ready gift, before SHELF_SCALE
BIG_SHINE = 11.0     # the rays behind the show's copy
PRESENT = 4.0        # the present inside, at native size
LOCK = 2.4           # the padlock over a locked box
# The cabinet (tools/art/make-gifts.py: 14.4 x 7 units, planks 2.97 and 6.27 below its top).
CABINET_Y = 0.15
ROW_BOTTOMS = [0.68, -2.62]  # the planks' tops
BOX_FOOT = 0.2               # the box's picture reaches this far below its bottom edge
COLUMNS_X = [-5.1, -1.7, 1.7, 5.1]
BABY = (-7.85, -2.85)
BANNER = 1.25  # the banner's strip at the bottom, in units


def gift_place(i):
    row, col = divmod(i, len(COLUMNS_X))
    y = ROW_BOTTOMS[row] + (BOX / 2 - BOX_FOOT) * SHELF_SCALE
    return COLUMNS_X[col], round(y, 3)


def text(t, size, color, **extra):
    return dict({"type": "Text", "bestFit": True, "text": t, "fontSize": size, "color": color}, **extra)


def gift(i):
    wrap, present, sound, _ = GIFTS[i]
    return obj(f"Gift_{i + 1}", gift_place(i), [
        rect(BOX, BOX), image(f"gift-box-{wrap}.png"),
        {"type": "AudioSource", "clip": sound},
        {"type": "Button", "onClick": [call(MANAGER, f"{MANAGER}.OnClickGif", i + 1)]}], [
        obj("Lock", (0, -0.45), [rect(LOCK, LOCK), image("padlock.png", enabled=False)]),
        obj("Present", None, [rect(PRESENT, PRESENT), image(present, enabled=False)]),
    ], scale=[SHELF_SCALE, SHELF_SCALE, 1])


def bob(amount, period):
    return {"type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
        {"property": "position", "keys": [[0, [0, 0]], [period / 2, [0, amount]], [period, [0, 0]]]}]}]}


def pop_up():
    # The price of a locked gift: "You need more than" over the number and a star, true to
    # the rule that a gift needs more stars than its price. Its text is child 0 of child 0
    # of child 1. A tap anywhere closes it: the panel lets taps through to the veil under it,
    # and the X says so.
    close = [call(MANAGER, f"{MANAGER}.ClosePopUp")]
    panel = obj("Panel", None, [rect(8, 5.2), image("panel.png", raycastTarget=False)], [
        obj("Price", (0, -0.45), [rect(3.6, 1.8)], [
            obj("Amount", (-0.8, 0), [rect(1.9, 1.5), text("1", 1.2, "#c25b00")]),
            obj("Star", (0.95, 0.05), [rect(1.5, 1.5), image("star.png", raycastTarget=False)]),
        ]),
        obj("Title", (0.45, 1.2), [rect(5.8, 1.0), text("You need more than", 0.6, "#ff5f8f")]),
        obj("Close", (3.45, 2.15), [rect(1.2, 1.2), image("round-button.png"), {"type": "Button", "onClick": close}],
            [obj("X", None, [rect(1.0, 1.0), text("X", 0.6, "#1d4f80")])]),
        obj("Lock", (-3.35, 2.1), [rect(1.2, 1.2), image("padlock.png", raycastTarget=False)], rotation=-12),
    ])
    return obj("PopUp", None, [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 40}, rect(17.78, 10)], [
        # Over everything but the banner's strip (90 of 720 pixels: 1.25 units at the bottom).
        obj("Veil", (0, BANNER / 2), [rect(17.78, 10 - BANNER), {"type": "Image", "color": [0.05, 0.1, 0.2, 0.5]},
                                      {"type": "Button", "onClick": close}]),
        panel,
    ], active=False)


def gift_canvas():
    return obj("GiftCanvas", None, [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 10}, rect(17.78, 10)], [
        obj("Shelf", None, [rect(0, 0)], [gift(i) for i in range(len(GIFTS))]),
        obj("SingleShine", None, [rect(SHINE, SHINE), image("gift-rays.png", raycastTarget=False)], active=False),
        obj("Shine", None, [rect(BIG_SHINE, BIG_SHINE), image("gift-rays.png", raycastTarget=False),
                            {"type": "LoopRotate"}], active=False),
        obj("GiftParent", None, [rect(0, 0)]),
        obj("Hint", None, [rect(0, 0)], [
            obj("Hand", None, [rect(1.3, 1.3), image("hand.png", raycastTarget=False), bob(0.3, 0.8)])],
            active=False),
        pop_up(),
    ])


def sounds():
    def clip(name, file=None):
        return obj(name, None, [{"type": "AudioSource", "clip": file or f"{name}.ogg"}])
    voices = ["open you fvrt gift box", "appreciate", "tap the box", "tap the present", "earn more stars",
              "every present open", *[f"Nice{n}" for n in range(1, 6)],
              *[f"gift price {p}" for p in sorted({g[3] for g in GIFTS})]]
    return obj("GiftSounds", None, [], [
        *[clip(v) for v in voices],
        clip("claping", "clapping.ogg"),
        clip("OpenPopUps", "pop.ogg"),
        clip("MoveInItem", "whoosh.ogg"),
        clip("OpenGiftSnd", "unwrap.ogg"),
        clip("OpenGiftSound", "jingle.ogg"),
        clip("GiftDone", "fanfare.ogg"),
        use("CommonSounds"),
        use("BabyLaughs"),
    ])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#cfe6fb"}]),
        use("Backdrop", name="Playroom", components=[{"type": "SpriteRenderer", "sprite": "playroom.png"}]),
        obj("Cabinet", (0, CABINET_Y), [{"type": "SpriteRenderer", "sprite": "gift-cabinet.png", "sortingOrder": 1}]),
        obj("Baby", BABY, [{"type": "SpriteRenderer", "sprite": "baby.png", "sortingOrder": 5},
                           {"type": "CircleCollider2D", "radius": 1.1},
                           {"type": "SpriteButton", "onClick": [call(MANAGER, f"{MANAGER}.OnClickBaby")]}],
            scale=0.55),
        use("ActivityKit"),
        obj(MANAGER, None, [{
            "type": MANAGER,
            "_ShelfGift": [f"GiftCanvas/Shelf/Gift_{i + 1}" for i in range(len(GIFTS))],
            "_OpenGiftPerSkill": [g[3] for g in GIFTS],
            "_OpenGiftPerCoin": COIN_PRICES,
            "_GiftParent": "GiftCanvas/GiftParent", "_Shine": "GiftCanvas/Shine",
            "_SingleShine": "GiftCanvas/SingleShine", "_PopUp": "GiftCanvas/PopUp",
            "_Hint": "GiftCanvas/Hint", "_Baby": "Baby"}]),
        gift_canvas(),
        sounds(),
    ]}


def main():
    write("scenes/GiftScene.json", scene())


if __name__ == "__main__":
    main()
