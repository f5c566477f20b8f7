#!/usr/bin/env python3
"""Writes content/scenes/SelectionScene.json: one big tile per activity, the wallet, the
locks (a coin lock, a video lock and a level lock) with their pop-ups, and the ad caller that
offers free coins when the child comes back from an activity. The lock objects' names are
stored keys: keep them stable. Run: python3 tools/scenes/make-selection.py"""
from scenelib import call, image, obj, rect, write


def text(t, size, color="#2a6fb0"):
    return {"type": "Text", "text": t, "fontSize": size, "color": color}


def button(name, pos, w, h, sprite, on_click, label=None, icon=None, color=None, label_color="#ffffff", size=38):
    kids = []
    if icon:
        kids.append(obj("Icon", (-w * 0.28 if label else 0, 0), [rect(h * 0.6, h * 0.6), image(icon, raycastTarget=False, preserveAspect=True)]))
    if label:
        kids.append(obj("Label", (w * 0.12 if icon else 0, 0), [rect(w * 0.7 if icon else w - 20, h - 16), text(label, size, label_color)]))
    img = image(sprite)
    if color:
        img["color"] = color
    return obj(name, pos, [rect(w, h), img, {"type": "Button", "onClick": on_click}], kids)


TILES = [
    # name, picture, label, how it opens
    ("BabyBath", "bathtub.png", "Baby bath", "bath"),
    ("DressMom", "mother.png", "Dress mum", "mom"),
    ("DressBaby", "baby.png", "Dress baby", "baby"),
    ("Playground", "duck.png", "Bath toys", "toys"),
]
TILE_X = [-420, -140, 140, 420]


def tile(name, picture, label, way, x):
    path = f"Canvas/Activities/{name}"
    if way == "bath":
        on_click, extra = [call("Selection", "SelectionManager.OpenScene", "BabyBath")], []
    elif way == "mom":
        on_click, extra = [call(path, "LoadScene.LoadMomDress")], [{"type": "LoadScene", "_SceneName": "Dressing"}]
    elif way == "baby":
        on_click, extra = [call(path, "LoadScene.LoadNextScene")], [{"type": "LoadScene", "_SceneName": "Dressing"}]
    else:  # the bath toys open straight away once their videos were watched
        on_click, extra = [call(path, "LoadScene.LoadMomDress")], [{"type": "LoadScene", "_SceneName": "Playground"}]
    kids = [
        obj("Picture", (0, 35), [rect(190, 190), image(picture, raycastTarget=False, preserveAspect=True), {
            "type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
                {"property": "scale", "keys": [[0, [1, 1]], [0.7, [1.06, 1.06]], [1.4, [1, 1]]]}]}]}]),
        obj("Label", (0, -110), [rect(240, 70), text(label, 42)]),
    ]
    if way == "baby":
        kids.append(obj("DressBabyLock", (0, 0), [rect(250, 330), image("padlock.png", preserveAspect=True, color=[1, 1, 1, 0.95]),
                                                   {"type": "Button", "onClick": [call(f"{path}/DressBabyLock", "LevelLock.OpenPopUp")]},
                                                   {"type": "LevelLock", "_PopUp": "Canvas/LevelPopUp", "_CoinToUnlock": 100,
                                                    "_PopUpText": "Canvas/LevelPopUp/Card/Text"}]))
    elif way in ("mom", "toys"):
        kids.append(obj("Padlock", (70, 100), [rect(110, 110), image("padlock.png", raycastTarget=False, preserveAspect=True)]))
    return obj(name, (x, 0), [rect(250, 330), image("panel.png"), {"type": "Button", "onClick": on_click}] + extra, kids)


def lock_popup(name, lock, coins_label, video):
    # The lock's pop-up: its second child holds the two texts (children 2 and 3), its third
    # child is the panel of buttons that pops in.
    panel_buttons = []
    if video:
        panel_buttons.append(button("Video", (-150, -110), 250, 100, "button.png",
                                    [call(f"Canvas/{name}/Panel/Video", "RewardedAdAdapter.CallRewardedAd")],
                                    "Watch", "video.png", color="#ffd0d0", label_color="#8a1f1f"))
        panel_buttons[-1]["components"].append({"type": "RewardedAdAdapter", "PlacementName": "UnlockVideo",
                                                "OnRewardComplete": [call(f"Locks/{lock}", "LockedItem.VideoWatched")]})
    panel_buttons.append(button("Coins", (150 if video else 0, -110), 250, 100, "button.png",
                                [call(f"Locks/{lock}", "LockedItem.OnClickUnlockSceneByCoin")],
                                coins_label, "coin.png", color="#ffe08a", label_color="#7a4a00"))
    panel_buttons.append(button("Close", (300, 160), 80, 80, "round-button.png",
                                [call(f"Canvas/{name}", "GameObject.SetActive", 0)], "x", label_color="#7a5ca8", size=40))
    return obj(name, None, [rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]), image("", color=[0.05, 0.1, 0.2, 0.55])], [
        obj("Card", (0, 10), [rect(720, 420), image("panel.png")]),
        obj("Texts", (0, 60), [rect(600, 160)], [
            obj("Icon", (0, 100), [rect(110, 110), image("padlock.png", raycastTarget=False, preserveAspect=True)]),
            obj("Line1", (0, 10), [rect(620, 70), text("", 50, "#ff5f8f")]),
            obj("Line2", (0, -50), [rect(620, 60), text("", 40)]),
        ]),
        obj("Panel", (0, 0), [rect(720, 420)], panel_buttons),
    ], active=False)


def level_popup():
    return obj("LevelPopUp", None, [rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]), image("", color=[0.05, 0.1, 0.2, 0.55])], [
        obj("Card", (0, 10), [rect(720, 380), image("panel.png")], [
            obj("Icon", (0, 120), [rect(110, 110), image("padlock.png", raycastTarget=False, preserveAspect=True)]),
            obj("Text", (0, 20), [rect(640, 80), text("", 46, "#ff5f8f")]),
            button("Unlock", (0, -100), 280, 100, "button.png",
                   [call("Canvas/Activities/DressBaby/DressBabyLock", "LevelLock.OnClick_Lock")], "Unlock", "coin.png",
                   color="#ffe08a", label_color="#7a4a00"),
            button("Close", (300, 140), 80, 80, "round-button.png",
                   [call("Canvas/Activities/DressBaby/DressBabyLock", "LevelLock.ClosePopUp")], "x", label_color="#7a5ca8", size=40),
        ])], active=False)


def scene():
    locks = obj("Locks", None, [], [
        obj("DressMomLock", None, [{"type": "LockedItem", "_Button": "Canvas/Activities/DressMom",
                                    "_Lock": "Canvas/Activities/DressMom/Padlock",
                                    "_AnimationObj": "Canvas/Activities/DressMom/Picture",
                                    "_PopUp": "Canvas/MomLockPopUp", "_WatchVideoPopBtn": False,
                                    "_TotalCoinForUnlock": 50}]),
        obj("BathToysLock", None, [{"type": "LockedItem", "_Button": "Canvas/Activities/Playground",
                                    "_Lock": "Canvas/Activities/Playground/Padlock",
                                    "_AnimationObj": "Canvas/Activities/Playground/Picture",
                                    "_PopUp": "Canvas/ToysLockPopUp", "_WatchVideoPopBtn": True, "_TottalVideoTime": 3,
                                    "_WatchVideoButton": "Canvas/ToysLockPopUp/Panel/Video",
                                    "_TotalCoinForUnlock": 80}]),
    ])
    wallet = obj("Wallet", (-490, 300), [rect(250, 84), image("hud-pill.png")], [
        obj("Coin", (-95, 0), [rect(80, 80), image("coin.png", raycastTarget=False)]),
        obj("Amount", (20, 0), [rect(170, 70), text("100", 46, "#7a4a00")]),
    ])
    ad_caller = button("AdCaller", (520, -280), 210, 96, "button.png", [call("Canvas/AdCaller", "RewardedAdAdapter.CallRewardedAd")],
                       "+25", "video.png", color="#ffd0d0", label_color="#8a1f1f", size=44)
    ad_caller["components"].append({"type": "RewardedAdAdapter", "PlacementName": "FreeCoins",
                                    "OnRewardComplete": [call("Selection", "CoinHandler.AddSimpleCoin", 25)]})
    canvas = obj("Canvas", None, [{"type": "Canvas"}], [
        obj("Title", (0, 210), [rect(1000, 110), text("What shall we do?", 76, "#ff5f9e"),
                                {"type": "Shadow", "effectColor": [1, 1, 1, 0.9], "effectDistance": [4, -4]}]),
        button("Home", (560, 280), 120, 120, "round-button.png", [call("Selection", "LoadScene.LoadNextScene")], None, "home.png"),
        wallet,
        obj("Activities", (0, -40), [rect(1160, 420)], [tile(n, p, l, w, x) for (n, p, l, w), x in zip(TILES, TILE_X)]),
        ad_caller,
        lock_popup("MomLockPopUp", "DressMomLock", "50", video=False),
        lock_popup("ToysLockPopUp", "BathToysLock", "80", video=True),
        level_popup(),
    ])
    return {"objects": [
        obj("Main Camera", (0, 0, -10), [{"type": "Camera", "backgroundColor": "#ffe7f0"}], tag="MainCamera"),
        obj("Background", None, [{"type": "SpriteRenderer", "sprite": "menu-bg.png", "sortingOrder": -10}], scale=[1.39, 1.39]),
        obj("Selection", None, [
            {"type": "SelectionManager", "LoadingObj": "LoadingScreen", "loadingsms": "LoadingScreen", "ad_Caller": "Canvas/AdCaller"},
            {"type": "LoadScene", "_SceneName": "MainMenu"},
            {"type": "CoinHandler", "_CoinText": "Canvas/Wallet/Amount"}]),
        obj("Sounds", None, [], [obj("CountCoinSnd1", None, [{"type": "AudioSource", "clip": "tick.ogg"}])]),
        locks,
        canvas,
        {"use": "LoadingScreen", "active": False},
    ]}


def main():
    write("scenes/SelectionScene.json", scene())


if __name__ == "__main__":
    main()
