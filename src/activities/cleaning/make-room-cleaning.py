#!/usr/bin/env python3
"""Writes content/scenes/RoomCleaning.json: the baby's room in a mess. Nine toys lie askew on
the floor below an empty toy shelf; dust lies on the floor and the table, and two spider webs
hang in the corner. The open door on the left brings the tool grid once the toys are away; the
vacuum, the cloth and the web remover wait past the right edge and come in one at a time.

Positions are world units of the size-5 camera (x -8.9 to 8.9, y -5 to 5); the kit's bars take
the top 1.25 units and the banner the bottom 1.25, and nothing a child must see or touch lies
there. The grid comes in to the manager's _GridInX, the tools to _ToolInX and away to _ToolOutX
(past the right edge by more than the widest tool's half width).

Colliders: the toys, their spots, the patches and the tools' triggers are 2D boxes, so they meet.
Each tool's own touch box is a 3D box over its whole picture, drawn above its trigger child: a
press anywhere on the tool takes the tool. "FloorArea", "TableArea" and "WebArea" are plain 3D
boxes over each pair of patches, wider than the pair, for scripts to sweep: 3D boxes never meet
the 2D triggers.
Run: python3 tools/scenes/generate.py make-room-cleaning"""
from scenelib import box3d, call, hint, obj, sprite, use, write

MANAGER = "RoomManager"
KIT = "ActivityKit"
GRID_IN_X, TOOL_IN_X, TOOL_OUT_X = -4.94, 4.64, 12
GRID_OUT_X = -11

SHELF = (-0.4, 1.2)
SHELF_COLS = [-1.42, 0.0, 1.42]
SHELF_ROWS = [1.25, 0.05, -1.15]      # local to the shelf: the middles of its nine cubbies
TOYS = ["teddy.png", "duck.png", "ball.png", "rocket.png", "kite.png", "yo-yo.png", "robot.png", "drum.png",
        "puzzle-piece.png"]
# Where each toy lies on the floor, and how it is turned: far from every spot of the shelf.
LYING = [(-3.2, -1.75, 24), (-1.5, -1.8, -32), (0.2, -1.75, 15), (1.9, -1.8, -40), (3.6, -1.75, 30),
         (-2.4, -2.95, -18), (-0.65, -2.9, 36), (1.1, -2.95, -25), (2.85, -2.9, 20)]
TOY_SCALE, SPOT_SCALE = 0.6, 0.5

DOOR = (-7.45, 0.1)
TABLE = (6.6, -1.05)
FLOOR_DUST = [("Near", (-1.8, -2.55)), ("Far", (1.6, -2.35))]
TABLE_DUST = [("Left", (5.9, 0.3)), ("Right", (7.35, 0.3))]
WEBS = [("WebHigh", (6.5, 3.0)), ("WebLow", (7.75, 2.25))]
GIFT = (2.95, -0.45)
BABY = (4.25, -0.5)


def trigger_box(w, h, enabled=True):
    c = {"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]}
    if not enabled:
        c["enabled"] = False
    return c


def click(sound="ClickSound1"):
    return {"type": "EventTrigger", "onPointerDown": [call(KIT, "SoundHalper.PlaySoundOnce", sound)]}


def room():
    return [
        use("Backdrop", name="Room", components=[{"type": "SpriteRenderer", "sprite": "cleaning-room.png",
                                                  "sortingOrder": -10}]),
        obj("Table", TABLE, [sprite("cleaning-table.png", 2)]),
        obj("GiftBox", GIFT, [sprite("gift.png", 12), {"type": "CircleCollider2D", "radius": 0.9},
                              click("particleSnd")], scale=[0.6402, 0.6402, 1]),
        obj("Baby", BABY, [sprite("baby.png", 15), {"type": "CircleCollider2D", "radius": 1.1},
                           {"type": "EventTrigger", "onPointerDown": [call(KIT, "SoundHalper.PlayBabyLaugh")]}],
            scale=[0.6, 0.6, 1]),
    ]


def shelf():
    spots = []
    for i in range(9):
        x, y = SHELF_COLS[i % 3], SHELF_ROWS[i // 3]
        # The toy's own picture, unseen until the toy comes home; lit faintly while it is carried.
        spots.append(obj(f"toy_Arr{i + 1}", (x, y), [sprite(TOYS[i], 3, color=[1, 1, 1, 0]),
                                                     trigger_box(1.9, 1.9, enabled=False)],
                         scale=[SPOT_SCALE, SPOT_SCALE, 1]))
    return obj("Shelf", SHELF, [sprite("toy-shelf.png", 1)], spots)


def toys():
    out = []
    for i, (x, y, turn) in enumerate(LYING):
        out.append(obj(f"ToyPic{i + 1}", (x, y), [
            sprite(TOYS[i], 20 + i), trigger_box(1.6, 1.6), {"type": "Drag"}, {"type": "RoomCleanCollider"},
            click(f"ClickSound{i % 6 + 1}")], tag="PicToy", rotation=turn, scale=[TOY_SCALE, TOY_SCALE, 1]))
    return [obj("Toys", None, [], out)]


def doors():
    return [
        obj("OpenDoor", DOOR, [sprite("door-open.png", 2), trigger_box(2.2, 4.2),
                               {"type": "SpriteButton", "enabled": False,
                                "onClick": [call(MANAGER, "RoomCleaningManager.OnClickDoor")]},
                               click("ClickSound2")]),
        obj("CloseDoor", DOOR, [sprite("door-closed.png", 2)], active=False),
        hint("DoorHint", (DOOR[0] + 0.1, DOOR[1] + 0.9)),
    ]


def dirt():
    floor = [obj(parent, None, [], [obj("FloorDust", pos, [sprite("dust-floor.png", 4), trigger_box(1.5, 0.9)])])
             for parent, pos in FLOOR_DUST]
    table = [obj(parent, None, [], [obj("TabelDust", pos, [sprite("dust-table.png", 8), trigger_box(1.4, 0.6)])])
             for parent, pos in TABLE_DUST]
    # Drawn at their own size: the software renderer's kept scaled copy of a picture does not
    # follow an alpha that fades to 0 and below, and would leave a finished web in view.
    webs = [obj(parent, None, [], [obj("SpiderThread", pos, [sprite("spider-web.png", 6), trigger_box(1.12, 1.12)])])
            for parent, pos in WEBS]

    # Each reaches past its patches by more than a trigger's width on the left and the right, so
    # a row's turn never stays on a patch: every row over a patch is a touch of its own.
    return [obj("Floor", None, [], floor), obj("TableTop", None, [], table), obj("Webs", None, [], webs),
            obj("FloorArea", (-0.1, -2.45), [box3d(6.4, 1.3)]),
            obj("TableArea", (6.625, 0.3), [box3d(3.85, 0.9)]),
            obj("WebArea", (7.0, 2.62), [box3d(3.6, 1.9)])]


# The tools: (name, trigger, picture, scale, picture size in pixels, y, order, slot icon scale)
TOOLS = [("vacumeCleaner", "CleanerTrigger", "vacuum.png", 0.85, (260, 240), -2.2, 40, 0.5),
         ("Dustingcloth", "DustTrigger", "dust-cloth.png", 0.75, (200, 170), 2.3, 41, 0.65),
         ("SpiderRemover", "SpiderTrigger", "web-remover.png", 0.8, (300, 150), 1.0, 42, 0.42)]


def grid():
    slots = []
    for i, (name, _, picture, _, _, _, _, icon) in enumerate(TOOLS):
        button = {"type": "SpriteButton", "onClick": [call(MANAGER, "RoomCleaningManager.OnClickTool", i + 1)]}
        if i > 0:
            button["enabled"] = False
        slots.append(obj(f"Slot{i + 1}", (0, 1.9 - 1.9 * i), [
            sprite("tool-slot.png", 31), trigger_box(1.6, 1.6), button, click("ClickSound3")], [
            obj("Icon", None, [sprite(picture, 32)], scale=[icon, icon, 1]),
            hint("Hint", (0.55, 0.85))]))
    return obj("Grid", (GRID_OUT_X, 0.3), [sprite("tool-grid.png", 30)], slots)


def tools():
    out = []
    for name, trig, picture, scale, (pw, ph), y, order, _ in TOOLS:
        w, h = pw / 100, ph / 100
        out.append(obj(name, (TOOL_OUT_X, y), [
            sprite(picture, order), box3d(w, h), {"type": "Drag"}, click("ClickSound4")], [
            obj(trig, (0, 0), [trigger_box(0.8, 0.8), {"type": "RoomCleanCollider"}]),
            hint("Hint", (0.3, h / 2 + 0.3))], scale=[scale, scale, 1]))
    return out


def sounds():
    def sound(name, clip, **extra):
        return obj(name, None, [dict({"type": "AudioSource", "clip": clip}, **extra)])
    effects = ["squeak.ogg", "pop.ogg", "bubbles.ogg", "click1.ogg", "click2.ogg", "click3.ogg", "click4.ogg",
               "click5.ogg", "click6.ogg", "sparkle.ogg", "drop.ogg"]
    return obj("RoomSounds", None, [], [
        sound("lets decorate the baby room", "lets tidy the baby room.ogg"),
        sound("first arrange the toys", "first arrange the toys.ogg"),
        sound("open the door", "open the door.ogg"),
        sound("now clean he dust", "now clean he dust.ogg"),
        sound("remove the spider web", "remove the spider web.ogg"),
        sound("vacuum the floor", "vacuum the floor.ogg"),
        sound("dust the table", "dust the table.ogg"),
        sound("sweep the webs", "sweep the webs.ogg"),
        *[sound(f"RandomS{i + 1}", clip) for i, clip in enumerate(effects)],
        sound("particleSnd", "sparkle.ogg"),
        *[sound(f"goodJob{i}", f"goodJob{i}.ogg") for i in range(6, 11)],
        sound("MoveInItem", "whoosh.ogg"),
        sound("MoveItemSnd", "whoosh.ogg"),
        sound("JUmpItemSnd", "pop.ogg"),
        sound("DustREmovSound", "wipe.ogg"),
        sound("SpiderCleanerSnd", "rub.ogg"),
        sound("vacuum_loop", "vacuum_loop.ogg", loop=True),
        use("CommonSounds"),
        use("BabyLaughs"),
    ])


def manager():
    return obj(MANAGER, None, [{
        "type": "RoomCleaningManager", "_GiftBox": "GiftBox", "_OpenDoor": "OpenDoor", "_CloseDoor": "CloseDoor",
        "_Grid": "Grid", "_VacumeCleaner": "vacumeCleaner", "_TableDustCleaner": "Dustingcloth",
        "_SpiderCleaner": "SpiderRemover",
        "_Indicatore": ["DoorHint", "vacumeCleaner/Hint", "Dustingcloth/Hint", "SpiderRemover/Hint"],
        "_ToyHint": "ToyHint", "_SlotHints": ["Grid/Slot1/Hint", "Grid/Slot2/Hint", "Grid/Slot3/Hint"],
        "_Baby": "Baby", "_GridInX": GRID_IN_X, "_ToolInX": TOOL_IN_X, "_ToolOutX": TOOL_OUT_X}])


def scene():
    return {"objects": [
        use("MainCamera", components=[{"type": "Camera", "backgroundColor": "#cfe8fb"}]),
        use("ActivityKit"),
        manager(),
        *room(), shelf(), *dirt(), *toys(), *doors(), grid(), *tools(),
        hint("ToyHint", (0, 0)),
        sounds(),
    ]}


def main():
    write("scenes/RoomCleaning.json", scene())


if __name__ == "__main__":
    main()
