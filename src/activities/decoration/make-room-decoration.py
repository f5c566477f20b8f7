#!/usr/bin/env python3
"""Writes content/scenes/RoomDecoration.json: the baby's room to decorate, free play with no
goal. On the left, on a screen canvas, a column of five round category buttons (curtains,
covers, rugs, stickers, toys) and beside it the open grid of that category's choices; on the
right the room: the window with its curtains, the cork board for stickers, the bed with its
cover, the rug with the baby sitting on it, and the floor for toys. Each bin is the hidden
child of a marker in a corner of its area, away from where things drop.

Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5) or reference pixels
of the 1280 x 720 screen canvas (72 to a world unit, (0, 0) in the middle); nothing that takes
a touch lies in the banner's strip (y below -3.75, or -270 pixels).
Run: python3 tools/scenes/generate.py make-room-decoration"""
from scenelib import bob, call, hint, image, obj, rect, sprite, use, write

MANAGER = "DecorationManager"
SPAWNER = "GiftSpawner"
BABY = "Baby"
ROOM_SCALE = 1.39  # the 1280 x 720 room over the whole screen

CURTAINS = [f"curtain{i}.png" for i in range(1, 7)]
COVERS = [f"cover{i}.png" for i in range(1, 5)]
RUGS = [f"rug{i}.png" for i in range(1, 7)]
STICKERS = ["glowing-star.png", "heart.png", "rainbow.png", "sun.png", "crescent-moon.png", "cherry-blossom.png",
            "butterfly.png", "cat-face.png", "rabbit-face.png", "unicorn.png", "ladybird.png", "tulip.png"]
TOYS = ["teddy.png", "duck.png", "balloon.png", "kite.png", "yo-yo.png", "football.png", "robot.png",
        "rocket.png", "dinosaur.png", "drum.png"]
# The categories in button order: icon, choices, the grid's operation, the line its grid says.
CATEGORIES = [
    ("curtain1.png", CURTAINS, "OnClickCurtianBtn", "pick the curtains.ogg"),
    ("blanket.png", COVERS, "OnClickCleanBtn", "pick a blanket.ogg"),
    ("rug1.png", RUGS, "OnClickRugBtn", "pick a rug.ogg"),
    ("glowing-star.png", STICKERS, "OnClickSticker", "pick a sticker.ogg"),
    ("teddy.png", TOYS, "OnClickToy", "pick a toy.ogg"),
]

# The screen canvas: the column of categories and the grids beside it.
COLUMN_X, COLUMN_STEP, BUTTON = -572, 97.5, 92
GRID_AWAY_X, GRID_SHOWN_X = -388, -256.36  # RDecorationManager's
CELL, ITEM = 96, 88
# The room, in world units.
WINDOW = (0.9, 1.75)
BOARD = (5.2, 1.75)
BOARD_SIZE = (3.8, 3.0)
BED = (0.7, -1.55)
RUG = (4.9, -2.45)
BABY_AT = (4.9, -1.7)
FLOOR_TOP = -0.7
# Where stickers and toys may go (the drag's corners: left's x, right-top's x and y, bottom's y).
BOARD_LEFT, BOARD_RIGHT, BOARD_TOP, BOARD_BOTTOM = 3.85, 6.55, 2.7, 0.8
FLOOR_LEFT, FLOOR_RIGHT, FLOOR_UP, FLOOR_BOTTOM = -1.0, 8.4, -1.0, -3.1
STICKER_BIN = (6.2, 1.15)
TOY_BIN = (7.85, -2.55)


def manager_call(op, arg=None):
    return call(MANAGER, f"RDecorationManager.{op}", arg)


def click():
    return call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound1")


def round_button(name, pos, picture, ops, size, picture_size):
    return obj(name, pos, [rect(size, size), image("round-button.png"), {"type": "Button", "onClick": ops}],
               [obj("Picture", None, [rect(picture_size, picture_size), image(picture, preserveAspect=True,
                                                                                raycastTarget=False)])])


def ui_hand(name, pos, rotation=0):
    # A pointing hand (its finger at the lower right) that bobs over a button, on the canvas.
    return obj(name, pos, [rect(10, 10)], [
        obj("Hand", None, [rect(110, 110), image("hand.png", raycastTarget=False), bob(16, 0.8)])],
        active=False, rotation=rotation)


def column_y(i):
    return (2 - i) * COLUMN_STEP


def categories():
    return [round_button(f"Category{i}", (COLUMN_X, column_y(i - 1)), icon,
                         [manager_call("ParentClickHolder", i), click()], BUTTON, 68)
            for i, (icon, _, _, _) in enumerate(CATEGORIES, 1)]


def cell(k):
    col, row = k % 3, k // 3
    return (col - 1) * CELL, (1.5 - row) * CELL


def grids():
    out = []
    for g, (_, choices, op, _) in enumerate(CATEGORIES, 1):
        rows = (len(choices) + 2) // 3
        items = [round_button(f"Item{k + 1}", cell(k), picture, [manager_call(op, k + 1), click()], ITEM, 66)
                 for k, picture in enumerate(choices)]
        first = cell(0)
        items.append(ui_hand("Hint", (first[0] - 12, first[1] + 52)))
        out.append(obj(f"Grid{g}", (GRID_AWAY_X, 0), [rect(3 * CELL + 24, 4 * CELL + 24),
                                                       image("deco-panel.png", raycastTarget=False)],
                       items, active=False))
        assert rows <= 4, f"grid {g} has {len(choices)} choices: more than 4 rows of 3"
    return out


def panel():
    # The grids first, so the column is drawn over a grid tucked away behind it.
    return obj("Panel", None, [{"type": "Canvas", "sortingOrder": 6}], [
        *grids(), *categories(),
        # Beside the column, its finger to the first button (the coin bar is above it).
        ui_hand("CategoryHint", (COLUMN_X + 100, column_y(0) - 10), rotation=-90)])


def room():
    bed = obj("Bed", BED, [sprite("bed-frame.png", 3)], [
        # The cover at the bed's own scale 1: its pulse scales it to 1.1 and back to 1.
        obj("Cover", (0, -0.55), [sprite("cover1.png", 4), {"type": "BoxCollider2D", "size": [4.0, 1.4]},
                                  {"type": "SpriteButton", "onClick": [manager_call("CleanEffect"),
                                                                       call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound2")]}])],
        scale=0.85)
    return [
        obj("Room", None, [sprite("room-bg.png", -10)], scale=ROOM_SCALE),
        obj("Window", WINDOW, [sprite("room-window.png", 1)], scale=0.95),
        obj("Curtains", WINDOW, [sprite("curtain1.png", 2)], scale=0.95),
        obj("WhiteBoard", BOARD, [sprite("sticker-board.png", 1), {"type": "BoxCollider2D", "size": [3.7, 2.9]}]),
        obj("BoardPos1", (BOARD_LEFT, BOARD[1])),
        obj("BoardPos2", (BOARD_RIGHT, BOARD_TOP)),
        obj("BoardPos3", (BOARD[0], BOARD_BOTTOM)),
        obj("StickerBinSpot", STICKER_BIN, None, [
            obj("StickerBin", None, [sprite("bin-sticker.png", 75), {"type": "BoxCollider2D", "isTrigger": True,
                                                                      "size": [0.9, 1.1]}, {"type": "DustBinCollider"}],
                scale=0.75, active=False)]),
        # The whole floor, under the panel too; off until a toy is chosen.
        obj("FloorCollider", (0, (FLOOR_TOP - 3.7) / 2), [
            {"type": "BoxCollider2D", "size": [17.8, 3.7 + FLOOR_TOP], "enabled": False}]),
        obj("Clean_Pos1", (FLOOR_LEFT, -2)),
        obj("Clean_Pos2", (FLOOR_RIGHT, FLOOR_UP)),
        obj("Clean_Pos3", (3, FLOOR_BOTTOM)),
        bed,
        obj("Rug", RUG, [sprite("rug1.png", 2), {"type": "BoxCollider2D", "size": [4.4, 1.5]},
                         {"type": "SpriteButton", "onClick": [manager_call("RugEffect"),
                                                              call("ActivityKit", "SoundHalper.PlaySoundOnce", "ClickSound2")]}],
            scale=0.9),
        obj("ToyBinSpot", TOY_BIN, None, [
            obj("ToyBin", None, [sprite("bin-toy.png", 75), {"type": "BoxCollider2D", "isTrigger": True,
                                                              "size": [1.0, 1.2]}, {"type": "DustBinCollider"}],
                scale=0.9, active=False)]),
    ]


def baby():
    return obj(BABY, BABY_AT, [
        sprite("feed-baby.png", 6), {"type": "CircleCollider2D", "radius": 1.2},
        {"type": "RoomBaby", "_Arms": f"{BABY}/Arms", "_Mouth": f"{BABY}/Mouth",
         "_ArmsDown": "feed-arms-down.png", "_ArmsUp": "feed-arms-up.png",
         "_MouthSmile": "feed-mouth-smile.png", "_MouthOpen": "feed-mouth-open.png"},
        {"type": "EventTrigger", "onPointerDown": [call(BABY, "RoomBaby.Tapped")]}], [
        obj("Arms", None, [sprite("feed-arms-down.png", 7)]),
        obj("Mouth", (0, 0.44), [sprite("feed-mouth-smile.png", 7)])], scale=0.55)


def templates():
    # Hidden, each with a good picture of its own: a board tap before any choice drops a star.
    return [
        obj("StickerTemplate", BOARD, [sprite("glowing-star.png", 81), {"type": "BoxCollider2D", "size": [1.6, 1.6]}],
            tag="Sticker", scale=0.5, active=False),
        obj("ToyTemplate", (3, -2), [sprite("teddy.png", 81), {"type": "BoxCollider2D", "size": [1.6, 1.6]}],
            tag="Toy", scale=0.6, active=False),
    ]


def hints():
    return [hint("BoardHint", (BOARD[0] - 0.2, BOARD[1] + 0.55)),
            hint("FloorHint", (2.6, -1.9))]


def sounds():
    def sound(name, clip):
        return obj(name, None, [{"type": "AudioSource", "clip": clip}])
    praise = ["beautiful", "so pretty", "wonderful", "lovely", "great choice", "how nice", "i love it", "super",
              "very pretty", "look at that"]
    return obj("RoomSounds", None, [], [
        sound("lets decorate the baby room", "lets decorate the baby room.ogg"),
        sound("tap the board", "tap the board.ogg"),
        sound("tap the floor", "tap the floor.ogg"),
        *[sound(f"random{i}", f"chime{i}.ogg") for i in range(1, 15)],
        *[sound(f"RandomS{i}", f"praise {p}.ogg") for i, p in enumerate(praise, 1)],
        sound("InstancaiteSnd", "pop.ogg"),
        sound("trash 3Snd", "paper crumple.ogg"),
        use("CommonSounds"), use("BabyLaughs")])


def managers():
    fields = {
        "_WindowShall": "Curtains", "_Clean": "Bed/Cover", "_Rug": "Rug",
        "_CurtainSprt": CURTAINS, "_CleanSprt": COVERS, "_RugSprt": RUGS, "_StickerSprt": STICKERS, "_ToySprt": TOYS,
        "_ChildGrid": [f"Panel/Grid{g}" for g in range(1, 6)],
        "_FloorCollider": "FloorCollider", "_NextBtn": "NextBtn",
        "_GridSound": [c[3] for c in CATEGORIES],
        "_CategoryHint": "Panel/CategoryHint", "_BoardHint": "BoardHint", "_FloorHint": "FloorHint",
        "_GridHint": [f"Panel/Grid{g}/Hint" for g in range(1, 6)],
        "_Baby": BABY,
    }
    return [
        obj(MANAGER, None, [dict({"type": "RDecorationManager"}, **fields), {"type": "AudioSource"}]),
        obj(SPAWNER, None, [{"type": "SpawnGiftManager", "_StikerPrefebs": "StickerTemplate",
                             "_ToyPrefebs": "ToyTemplate", "_DustBin": "StickerBinSpot/StickerBin",
                             "_ToyDustBin": "ToyBinSpot/ToyBin"}]),
        # Built and never brought in: the room is free play (off screen, above the wall).
        obj("NextBtn", (6.5, 7), [sprite("next.png", 15), {"type": "CircleCollider2D", "radius": 0.75},
                                  {"type": "SpriteButton", "onClick": [manager_call("OnClickNextBtn")]}], scale=0.85),
    ]


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#fff4e4"}]),
        use("ActivityKit"),
        *managers(),
        *room(), baby(), *templates(), *hints(),
        panel(),
        sounds(),
    ]}


def main():
    write("scenes/RoomDecoration.json", scene())


if __name__ == "__main__":
    main()
