#!/usr/bin/env python3
"""Writes content/scenes/SelectionScene.json: the activity selection, laid out from the list
ACTIVITIES below (one entry per tile of the manifests: its scene, picture, label and how it opens),
in pages of eight tiles with arrows between them; the wallet, the locks with their pop-ups,
and the ad caller that offers free coins when the child comes back from an activity.

Every tile opens its own scene through the loading screen; a locked tile opens its lock's
pop-up until the lock is open, and then the same way. The lock objects' names are stored keys
(an open lock stays open) and the tiles' paths (Canvas/Activities/<tile>) are named by scripts
and tests: keep both stable. Run it through python3 tools/scenes/generate.py make-selection."""
import activities
from scenelib import call, image, obj, rect, use, write

# The tiles come from the manifests (src/activities/*/activity.json and src/game/scenes.json), in
# their `order`. name: the tile's object, Canvas/Activities/<name>; scene: what it opens; who:
# whom the dressing room dresses ("mum" or "baby"), for a scene that asks; lock: None (open), or
# {"kind": "coin" | "video" | "level", "name": the stored key, "coins": the price, and for a
# video lock "videos": how many}.
ACTIVITIES = activities.tiles(activities.load(scene_files=False))

# The reference screen is 1280 x 720 with (0, 0) in its middle. The bottom banner covers the
# lowest 90 pixels at full width (src/game/ads/AdOverlay.cpp, Box); the top bar holds the
# wallet, the title, the ad caller and home.
SCREEN_W, SCREEN_H = 1280, 720
BANNER_H = 90
TOP_BAR = 112  # the top bar's height
TILE_W, TILE_H = 240, 220  # a small finger needs at least 200 x 160
COLUMNS, ROWS = 4, 2
GAP_X, GAP_Y = 28, 24
ARROW = 90  # the page arrows, left and right of the tiles


def text(t, size, color="#245f98"):
    return {"type": "Text", "bestFit": True, "text": t, "fontSize": size, "color": color}


def button(name, pos, w, h, sprite, on_click, label=None, icon=None, color=None, label_color="#173d0a", size=38):
    kids = []
    if icon:
        kids.append(obj("Icon", (-w * 0.28 if label else 0, 0), [rect(h * 0.6, h * 0.6), image(icon, raycastTarget=False, preserveAspect=True)]))
    if label:
        kids.append(obj("Label", (w * 0.12 if icon else 0, 0), [rect(w * 0.7 if icon else w - 20, h - 16), text(label, size, label_color)]))
    img = image(sprite)
    if color:
        img["color"] = color
    return obj(name, pos, [rect(w, h), img, {"type": "Button", "onClick": on_click}], kids)


# --- Layout -----------------------------------------------------------------------------------

def layout(count):
    """The (page, x, y) of each of `count` tiles: pages of COLUMNS x ROWS, filled row by row;
    the rows a page uses are centred between the top bar and the banner, and so are the tiles
    of a row that is not full."""
    top = SCREEN_H / 2 - TOP_BAR
    bottom = -SCREEN_H / 2 + BANNER_H
    centre_y = (top + bottom) / 2
    per_page = COLUMNS * ROWS
    places = []
    for i in range(count):
        page, k = divmod(i, per_page)
        on_page = min(per_page, count - page * per_page)
        rows = -(-on_page // COLUMNS)
        row, col = divmod(k, COLUMNS)
        in_row = min(COLUMNS, on_page - row * COLUMNS)
        x = (col - (in_row - 1) / 2) * (TILE_W + GAP_X)
        y = centre_y + ((rows - 1) / 2 - row) * (TILE_H + GAP_Y)
        places.append((page, x, y))
    return places


def box(x, y, w, h):
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_layout(places, pages):
    """Tiles on one page never overlap each other, the arrows, the top bar or the banner, and
    never leave the screen."""
    screen = box(0, 0, SCREEN_W, SCREEN_H)
    banner = (-SCREEN_W / 2, -SCREEN_H / 2, SCREEN_W / 2, -SCREEN_H / 2 + BANNER_H)
    top_bar = (-SCREEN_W / 2, SCREEN_H / 2 - TOP_BAR, SCREEN_W / 2, SCREEN_H / 2)
    arrows = [box(x, y, ARROW, ARROW) for x, y in arrow_places()] if pages > 1 else []
    boxes = [(page, box(x, y, TILE_W, TILE_H)) for page, x, y in places]
    for i, (page, b) in enumerate(boxes):
        assert screen[0] <= b[0] and b[2] <= screen[2] and screen[1] <= b[1] and b[3] <= screen[3], \
            f"tile {i + 1} leaves the screen: {b}"
        assert not overlap(b, banner), f"tile {i + 1} is under the banner: {b}"
        assert not overlap(b, top_bar), f"tile {i + 1} is under the top bar: {b}"
        for a in arrows:
            assert not overlap(b, a), f"tile {i + 1} is under a page arrow: {b}"
        for j, (other_page, o) in enumerate(boxes[:i]):
            assert other_page != page or not overlap(b, o), f"tiles {j + 1} and {i + 1} overlap"
    assert TILE_W >= 200 and TILE_H >= 160, "a tile must be at least 200 x 160"


def arrow_places():
    y = layout(1)[0][2]  # level with the middle of the tiles
    x = (COLUMNS / 2) * (TILE_W + GAP_X) - GAP_X / 2 + 12 + ARROW / 2
    return [(-x, y), (x, y)]


# --- Tiles ------------------------------------------------------------------------------------

def tile_path(a):
    return f"Canvas/Activities/{a['name']}"


def open_call(a):
    # Through the loading screen; the dressing room also needs to know whom to dress.
    op = {None: "OpenScene", "mum": "OpenSceneWithMum", "baby": "OpenSceneWithBaby"}[a.get("who")]
    return call("Selection", f"SelectionManager.{op}", a["scene"])


# Where the parts of a tile sit, as (x, y, w, h) from the tile's centre. On a locked tile the
# picture steps left so that the padlock and its price badge, on the right, cover neither the
# picture nor the label; check_tile() keeps it so.
PICTURE = (0, 24, 150, 150)
LOCKED_PICTURE = (-40, 22, 124, 124)
LABEL = (0, -78, 228, 52)
PADLOCK = (80, 70, 64, 64)
BADGE = (72, 8, 96, 46)  # under the padlock


def part_box(p):
    return box(*p)


def check_tile():
    t = box(0, 0, TILE_W, TILE_H)
    parts = {"picture": LOCKED_PICTURE, "label": LABEL, "padlock": PADLOCK, "badge": BADGE}
    for name, p in parts.items():
        b = part_box(p)
        assert t[0] <= b[0] and b[2] <= t[2] and t[1] <= b[1] and b[3] <= t[3], f"the {name} leaves its tile"
    names = list(parts)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            assert not overlap(part_box(parts[a]), part_box(parts[b])), f"the {a} covers the {b}"
    assert not overlap(part_box(PICTURE), part_box(LABEL)), "the picture covers the label"


def at(p):
    return (p[0], p[1])


def badge(lock):
    """The price on a locked tile, under its padlock: a coin and the coins, or for a video lock
    the video sign and how many videos (its coins are in its pop-up)."""
    video = lock["kind"] == "video"
    icon, amount = ("video.png", f"x{lock['videos']}") if video else ("coin.png", str(lock["coins"]))
    x, y, w, h = BADGE
    # Placed from the padlock, whose child it is: it hides when the lock opens.
    return obj("Price", (x - PADLOCK[0], y - PADLOCK[1]), [rect(w, h), image("hud-pill.png", raycastTarget=False)], [
        obj("Icon", (-w / 2 + 22, 0), [rect(34, 34), image(icon, raycastTarget=False, preserveAspect=True)]),
        obj("Amount", (18, 0), [rect(w - 44, h - 6), text(amount, 30, "#7a4a00")])])


def padlock(lock):
    return obj("Padlock", at(PADLOCK), [rect(PADLOCK[2], PADLOCK[3]),
                                        image("padlock.png", raycastTarget=False, preserveAspect=True)], [badge(lock)])


def tile(a, x, y, active):
    path = tile_path(a)
    lock = a.get("lock")
    picture = LOCKED_PICTURE if lock else PICTURE
    kids = [
        obj("Picture", at(picture), [rect(picture[2], picture[3]), image(a["picture"], raycastTarget=False, preserveAspect=True), {
            "type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
                {"property": "scale", "keys": [[0, [1, 1]], [0.7, [1.06, 1.06]], [1.4, [1, 1]]]}]}]}]),
        obj("Label", at(LABEL), [rect(LABEL[2], LABEL[3]), text(a["label"], 36)]),
    ]
    if lock and lock["kind"] == "level":
        # A level lock covers the whole tile and catches its taps until it is paid; it then
        # removes itself and the tile's own button works.
        kids.append(obj(lock["name"], (0, 0), [
            rect(TILE_W, TILE_H), image("panel.png", color=[1, 1, 1, 0.55]),
            {"type": "Button", "onClick": [call(f"{path}/{lock['name']}", "LevelLock.OpenPopUp")]},
            {"type": "LevelLock", "_PopUp": "Canvas/LevelPopUp", "_CoinToUnlock": lock["coins"],
             "_PopUpText": "Canvas/LevelPopUp/Card/Text"}], [padlock(lock)]))
    elif lock:
        # The lock (Locks/<name>) turns the tile's button to its pop-up while locked and back to
        # the tile's own call once open; the padlock and its price hide when it opens.
        kids.append(padlock(lock))
    return obj(a["name"], (x, y), [rect(TILE_W, TILE_H), image("panel.png"), {"type": "Button", "onClick": [
        call("Selection", "SelectionManager.ShowPicture", a["picture"]), open_call(a)]}],
               kids, **({} if active else {"active": False}))


def page_arrows(activities, places, pages):
    """A next arrow on every page but the last and a back arrow on every page but the first;
    each hides its page's tiles and arrows and shows the other page's."""
    if pages == 1:
        return []
    (left_x, y), (right_x, _) = arrow_places()

    def show(page, on):
        names = [a["name"] for a, (p, _, _) in zip(activities, places) if p == page]
        names += [f"Back{page + 1}"] if page > 0 else []
        names += [f"Next{page + 1}"] if page < pages - 1 else []
        return [call(f"Canvas/Activities/{n}", "GameObject.SetActive", 1 if on else 0) for n in names]

    def remember(page):
        return [call("Selection", "SelectionManager.RememberPage", page)]

    arrows = []
    for page in range(pages):
        extra = {} if page == 0 else {"active": False}
        if page > 0:
            arrows.append(obj(f"Back{page + 1}", (left_x, y), [
                rect(ARROW, ARROW), image("next.png"),
                {"type": "Button", "onClick": show(page, False) + show(page - 1, True) + remember(page - 1)}],
                rotation=180, **extra))
        if page < pages - 1:
            arrows.append(obj(f"Next{page + 1}", (right_x, y), [
                rect(ARROW, ARROW), image("next.png"),
                {"type": "Button", "onClick": show(page, False) + show(page + 1, True) + remember(page + 1)}],
                **extra))
    return arrows


# --- Locks and their pop-ups ------------------------------------------------------------------

def locked_item(a):
    lock, path = a["lock"], tile_path(a)
    fields = {"type": "LockedItem", "_Button": path, "_Lock": f"{path}/Padlock", "_AnimationObj": f"{path}/Picture",
              "_PopUp": f"Canvas/{lock['popUp']}", "_WatchVideoPopBtn": lock["kind"] == "video"}
    if lock["kind"] == "video":
        fields.update({"_TottalVideoTime": lock["videos"], "_WatchVideoButton": f"Canvas/{lock['popUp']}/Panel/Video"})
    fields["_TotalCoinForUnlock"] = lock["coins"]
    return obj(lock["name"], None, [fields])


def lock_popup(lock):
    # The lock's pop-up: its second child holds the two texts (children 2 and 3), its third
    # child is the panel of buttons that pops in.
    name, video = lock["popUp"], lock["kind"] == "video"
    panel_buttons = []
    if video:
        panel_buttons.append(button("Video", (-150, -110), 250, 100, "button.png",
                                    [call(f"Canvas/{name}/Panel/Video", "RewardedAdAdapter.CallRewardedAd")],
                                    "Watch", "video.png", color="#ffd0d0", label_color="#4a1010"))
        panel_buttons[-1]["components"].append({"type": "RewardedAdAdapter", "PlacementName": "UnlockVideo",
                                                "OnRewardComplete": [call(f"Locks/{lock['name']}", "LockedItem.VideoWatched")]})
    panel_buttons.append(button("Coins", (150 if video else 0, -110), 250, 100, "button.png",
                                [call(f"Locks/{lock['name']}", "LockedItem.OnClickUnlockSceneByCoin")],
                                str(lock["coins"]), "coin.png", color="#ffe08a", label_color="#3d2500"))
    panel_buttons.append(button("Close", (300, 160), 80, 80, "round-button.png",
                                [call(f"Canvas/{name}", "GameObject.SetActive", 0)], "x", label_color="#55397d", size=40))
    return obj(name, None, [rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]), image("", color=[0.05, 0.1, 0.2, 0.55])], [
        obj("Card", (0, 10), [rect(720, 420), image("panel.png")]),
        obj("Texts", (0, 60), [rect(600, 160)], [
            obj("Icon", (0, 100), [rect(110, 110), image("padlock.png", raycastTarget=False, preserveAspect=True)]),
            obj("Line1", (0, 10), [rect(620, 70), text("", 50, "#ff5f8f")]),
            obj("Line2", (0, -50), [rect(620, 60), text("", 40)]),
        ]),
        obj("Panel", (0, 0), [rect(720, 420)], panel_buttons),
    ], active=False)


def level_popup(a):
    lock = f"{tile_path(a)}/{a['lock']['name']}"
    return obj("LevelPopUp", None, [rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]), image("", color=[0.05, 0.1, 0.2, 0.55])], [
        obj("Card", (0, 10), [rect(720, 380), image("panel.png")], [
            obj("Icon", (0, 120), [rect(110, 110), image("padlock.png", raycastTarget=False, preserveAspect=True)]),
            obj("Text", (0, 20), [rect(640, 80), text("", 46, "#ff5f8f")]),
            button("Unlock", (0, -100), 280, 100, "button.png", [call(lock, "LevelLock.OnClick_Lock")], "Unlock", "coin.png",
                   color="#ffe08a", label_color="#3d2500"),
            button("Close", (300, 140), 80, 80, "round-button.png", [call(lock, "LevelLock.ClosePopUp")], "x",
                   label_color="#55397d", size=40),
        ])], active=False)


# --- The scene --------------------------------------------------------------------------------

def scene(activities):
    names = [a["name"] for a in activities]
    assert len(set(names)) == len(names), "two tiles of one name"
    locks = [a for a in activities if a.get("lock")]
    lock_names = [a["lock"]["name"] for a in locks]
    assert len(set(lock_names)) == len(lock_names), "two locks of one name"
    assert sum(a["lock"]["kind"] == "level" for a in locks) <= 1, "the level pop-up serves one level lock"
    places = layout(len(activities))
    pages = places[-1][0] + 1
    check_layout(places, pages)
    check_tile()

    top_y = SCREEN_H / 2 - TOP_BAR / 2
    wallet = obj("Wallet", (-490, top_y), [rect(250, 84), image("hud-pill.png")], [
        obj("Coin", (-95, 0), [rect(80, 80), image("coin.png", raycastTarget=False)]),
        obj("Amount", (20, 0), [rect(170, 70), text("100", 46, "#7a4a00")]),
    ])
    ad_caller = button("AdCaller", (360, top_y), 190, 84, "button.png", [call("Canvas/AdCaller", "RewardedAdAdapter.CallRewardedAd")],
                       "+25", "video.png", color="#ffd0d0", label_color="#4a1010", size=40)
    ad_caller["components"].append({"type": "RewardedAdAdapter", "PlacementName": "FreeCoins", "CoinVideo": True,
                                    "OnRewardComplete": [call("Selection", "CoinHandler.AddSimpleCoin", 25)]})
    tiles = [tile(a, x, y, page == 0) for a, (page, x, y) in zip(activities, places)]
    canvas = obj("Canvas", None, [{"type": "Canvas"}], [
        obj("Title", (-40, top_y), [rect(500, 90), text("What shall we do?", 50, "#ff5f9e"),
                                    {"type": "Shadow", "effectColor": [1, 1, 1, 0.9], "effectDistance": [3, -3]}]),
        button("Home", (565, top_y), 100, 100, "round-button.png", [call("Selection", "LoadScene.LoadNextScene")], None, "home.png"),
        wallet,
        obj("Activities", (0, 0), [rect(SCREEN_W, SCREEN_H)], tiles + page_arrows(activities, places, pages)),
        ad_caller,
        *[lock_popup(a["lock"]) for a in locks if a["lock"]["kind"] != "level"],
        *[level_popup(a) for a in locks if a["lock"]["kind"] == "level"],
    ])
    return {"objects": [
        use("MainCamera"),
        use("Backdrop"),
        obj("Selection", None, [
            {"type": "SelectionManager", "LoadingObj": "LoadingScreen", "loadingsms": "LoadingScreen", "ad_Caller": "Canvas/AdCaller"},
            {"type": "LoadScene", "_SceneName": "MainMenu"},
            {"type": "CoinHandler", "_CoinText": "Canvas/Wallet/Amount"}]),
        obj("Sounds", None, [], [obj("CountCoinSnd1", None, [{"type": "AudioSource", "clip": "tick.ogg"}]),
                                 obj("NeedCoinsSnd", None, [{"type": "AudioSource", "clip": "need more coins.ogg"}])]),
        obj("Locks", None, [], [locked_item(a) for a in locks if a["lock"]["kind"] != "level"]),
        canvas,
        use("LoadingScreen", active=False),
    ]}


def main(activities=ACTIVITIES, out="scenes/SelectionScene.json"):
    write(out, scene(activities))
