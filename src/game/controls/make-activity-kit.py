#!/usr/bin/env python3
"""Writes content/templates/ActivityKit.json: the activity kit every activity scene uses
(docs/game.md, The activity kit): the coin and skill bars, the gear menu, pause, the level
completion and its counter, the coin packs, the task bar and the kit's sounds. Run it through
python3 tools/scenes/generate.py make-activity-kit."""
from scenelib import call, image, obj, rect, write


PACK = "CoinPackLayer/CoinPackPopUp/Pack"
# A coin pack's pop-up: (number, x, coins). Each is a rewarded video that adds its coins.
PACKS = [(1, -270, 100), (2, 0, 25), (3, 270, 50)]
# The pile of coins on each pack, by its coins: a bigger pack shows a bigger heap, built from
# the bottom up one coin at a time; the coins listed in SHINING (where a pile has them) sparkle.
PILES = {
    25: [(-24, -22), (24, -16)],
    50: [(-36, -34), (36, -34), (0, -4), (0, 32)],
    100: [(-56, -46), (0, -50), (56, -46), (-30, -14), (30, -14), (-52, 20), (52, 20), (0, 38)],
}
SHINING = (2, 4, 5)


def pile(coins):
    return PILES[coins]


def coins_of(n):
    return next(c for k, _, c in PACKS if k == n)


def shine():
    return obj("Shine", (18, 18), [rect(50, 50), image("sparkles.png", raycastTarget=False), {
        "type": "Animator", "enabled": False, "defaultState": "Shine", "states": [{"name": "Shine", "loop": True, "tracks": [
            {"property": "scale", "keys": [[0, [0.2, 0.2]], [0.35, [1, 1]], [0.7, [0.2, 0.2]]]}]}]}])


def coin_pack(n, x, coins):
    heap = [obj(f"Coin{c}", None, [rect(70, 70), image("coin.png", raycastTarget=False)],
                [shine()] if c in SHINING else None, active=False, position=list(p)) for c, p in enumerate(pile(coins))]
    return obj(f"Pack{n}", (x, -20), [rect(240, 240), {"type": "Image", "color": [1, 1, 1, 0]}, {
        "type": "RewardedAdAdapter", "PlacementName": f"CoinPack{n}", "CoinVideo": True, "OnRewardComplete": [
            call(".", "CoinHandler.AddSimpleCoin", coins), call(".", "PopUpHandler.CloseWatchVideoPopUp")]},
        {"type": "Button", "onClick": [call(f"{PACK}{n}", "RewardedAdAdapter.CallRewardedAd")]}], [
        obj("Backing", None, [rect(230, 230), image("circle.png", color="#ffe9a8", raycastTarget=False)], scale=[0, 0]),
        *heap,
        # The video sign beside the price: the pack plays a video before it pays.
        obj("Video", (-72, -150), [rect(52, 52), image("video.png", raycastTarget=False, preserveAspect=True)]),
        obj("Price", (28, -150), [rect(140, 60), {"type": "Text", "bestFit": True, "text": f"+{coins}", "fontSize": 44, "color": "#e07b00"}])])


# The kit's sounds, by the names the handlers play: the coins' and the praise ("particle1" to
# "particle12", one at random for a good action).
SOUNDS = [("COINSOUND", "tick.ogg"), ("CountCoinSnd1", "coin.ogg"), ("DropCoinSnd", "drop.ogg"),
          ("CountCoinSnd", "tick.ogg", True), ("CoinPopUpIn", "whoosh.ogg"), ("WelDonMy", "well done.ogg"),
          ("CelClapping", "clapping.ogg"), ("task4", "sparkle.ogg"), ("task5", "fanfare.ogg")]
PRAISE = ["yay.ogg", "wow.ogg", "great job.ogg", "well done.ogg", "goodJob1.ogg", "goodJob2.ogg", "goodJob3.ogg",
          "goodJob4.ogg", "goodJob5.ogg", "fanfare.ogg", "clapping.ogg", "sparkle.ogg"]


def sounds():
    def source(name, clip, loop=False):
        return obj(name, None, [dict({"type": "AudioSource", "clip": clip}, **({"loop": True} if loop else {}))])
    return obj("Sounds", None, [], [source(*s) for s in SOUNDS] +
               [source(f"particle{i}", clip) for i, clip in enumerate(PRAISE, 1)])



def activity_kit():
    return obj("ActivityKit", None, [{"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 30},
        rect(17.78, 10), {"type": "CoinHandler", "_CoinPrefeb": "FlyingCoin",
        "_LevelCompleteCoinPrefeb": "LevelCompleteCoin", "_StarPrefeb": "FlyingStar",
        "_CoinBar": "Hud/CoinBar", "_StarBar": "Hud/SkillBar/Star",
        "_LevelCompleteCoinPos": [f"Spots/Spot{i}" for i in range(1, 9)],
        "_PositionIndexHolder": list(range(8)), "_CoinParent": "CoinParent",
        "_StarParent": "StarParent", "_CoinText": "Hud/CoinBar/Amount",
        "_EarnCoinText": "Counter/Earned", "_SkillBar": "Hud/SkillBar/Fill", "_SkillBarSkillSet": 10,
        "_SkillStarText": "Hud/SkillBar/Star/Stars",
        "_CoinPack1": [f"{PACK}1/Coin{c}" for c in range(len(pile(coins_of(1))))],
        "_CoinPack2": [f"{PACK}2/Coin{c}" for c in range(len(pile(coins_of(2))))],
        "_CoinPack3": [f"{PACK}3/Coin{c}" for c in range(len(pile(coins_of(3))))],
        "_CoinShado": [f"{PACK}{k}/Backing" for k in (1, 2, 3)],
        "_CoinShine1": [f"{PACK}1/Coin{c}/Shine" for c in SHINING if c < len(pile(coins_of(1)))],
        "_CoinShine2": [f"{PACK}2/Coin{c}/Shine" for c in SHINING if c < len(pile(coins_of(2)))],
        "_CoinShine3": [f"{PACK}3/Coin{c}/Shine" for c in SHINING if c < len(pile(coins_of(3)))],
        "_WatchVideoOpenPop_Btn": "Hud/CoinBar/Plus",
        "_WatchVideoClosePop_Btn": "CoinPackLayer/CoinPackPopUp/Close"},
        {"type": "PopUpHandler", "_WatchVideoPopUp": "CoinPackLayer/CoinPackPopUp",
            "_DisableBtnObj": "Blocker", "_LevelComplete_CoinPopUp": "LevelComplete",
            "LevelComplete_CoinCounterPopUp": "Counter", "_NextBtn": "Counter/Next"},
        {"type": "HomeButtonHandler", "_HomeBtn": "Menu/Home", "VolumeBtn": "Menu/Volume",
            "SettingBtn": "Menu/Gear", "_MuteVolume": "sound-off.png", "_UnMuteVolume": "sound-on.png"},
        {"type": "TaskBarHandler", "_LoadingBar": "TaskBar/Fill", "_Hand": "TaskBar/Hand"},
        {"type": "BackKeyPause", "_PausePopUp": "RewardedVideoCaller/PausePopUp", "_Blocker": "Blocker"},
        {"type": "SoundHalper"}],
        [
            obj("Blocker", None, [rect(17.78, 10), {"type": "Image", "color": [0, 0, 0, 0]}],
                active=False),
            obj("LevelComplete", None,
                [rect(0, 0), {"type": "AudioSource", "clip": "collect coins.ogg", "playOnAwake": True}],
                [obj("Glow", (0, 0.3), [rect(7.1, 7.1), image("glow.png", raycastTarget=False)]),
                    obj("Confetti", (0, 5.4), [
                        {"type": "ParticleSystem", "rateOverTime": 18, "duration": 4,
                            "lifetime": [3, 4], "speed": [0.6, 1.6], "angle": 270, "spread": 50,
                            "gravity": 0.6, "radius": 7, "startSize": [0.18, 0.34], "endSizeScale": 0.8,
                            "spin": 180, "startColor": "#ff7fb0", "endColor": [1, 0.9, 0.3, 0.2],
                            "sprite": "star.png"}]),
                    obj("Title", (0, 3.45), [rect(12, 1.0),
                        {"type": "Text", "bestFit": True, "text": "Tap the coins!", "fontSize": 0.7, "color": "#ffffff"},
                        {"type": "Shadow", "effectColor": [0.85, 0.35, 0, 0.9],
                            "effectDistance": [0.06, -0.06]}])],
                active=False),
            obj("Counter", None, [rect(8.2, 5.6), image("panel.png")], [
                obj("Party", (-3.1, 2.3), [rect(1.7, 1.7), image("party.png", raycastTarget=False)],
                    rotation=15),
                obj("Star", (3.2, 2.3), [rect(1.5, 1.5), image("glowing-star.png", raycastTarget=False),
                    {"type": "hearteffect"}]),
                obj("Title", (0, 1.55), [rect(6.5, 1.1),
                    {"type": "Text", "bestFit": True, "text": "Well done!", "fontSize": 0.85, "color": "#ff5f8f"},
                    {"type": "Shadow", "effectColor": [1, 1, 1, 0.9], "effectDistance": [0.04, -0.04]}]),
                obj("CoinIcon", (-1.25, 0.05), [rect(1.5, 1.5), image("coin.png", raycastTarget=False)]),
                obj("Earned", (0.75, 0.05), [rect(2.4, 1.3),
                    {"type": "Text", "bestFit": True, "text": "0", "fontSize": 1.1, "color": "#e07b00"}, {
                    "type": "Shadow", "effectColor": [1, 0.9, 0.6, 1], "effectDistance": [0.05, -0.05]}]),
                obj("Next", (0, -1.75), [rect(1.9, 1.9), image("next.png"),
                    {"type": "Button", "onClick": [call(".", "PopUpHandler.LoadNextScene")]}],
                    [
                        obj("Double", (2.7, 0), [rect(2.4, 1.0), image("button.png"), {
                            "type": "RewardedAdAdapter", "PlacementName": "DoubleCoins", "CoinVideo": True,
                            "OnRewardComplete": [call(".", "CoinHandler.DoubleTheEarnCoin"),
                                call("Counter/Next/Double", "GameObject.SetActive", 0)]},
                            {"type": "Button",
                                "onClick": [
                                    call("Counter/Next/Double", "RewardedAdAdapter.CallRewardedAd")]}],
                            [
                                # A video doubles the coins: its sign comes first.
                                obj("Video", (-0.8, 0), [rect(0.62, 0.62),
                                    image("video.png", raycastTarget=False, preserveAspect=True)]),
                                obj("Label", (0.32, 0), [rect(1.6, 0.8), {"type": "Text", "bestFit": True, "text": "x2 coins",
                                    "fontSize": 0.42, "color": "#173d0a"}])])],
                    scale=[0, 0])],
                active=False, scale=[0, 0]),
            obj("Hud", None, [rect(0, 0)], [
                obj("CoinBar", (-6.95, 4.3), [rect(2.9, 0.87), image("hud-pill.png")], [
                    obj("Icon", (-1.2, 0.03),
                        [rect(0.95, 0.95), image("coin.png", raycastTarget=False)]),
                    obj("Amount", (0.3, 0.02), [rect(1.9, 0.7),
                        {"type": "Text", "bestFit": True, "text": "100", "fontSize": 0.5, "color": "#c25b00"}]),
                    obj("Plus", (1.75, 0), [rect(0.7, 0.7), image("round-button.png"),
                        {"type": "Button", "onClick": [call(".", "PopUpHandler.OpenWatchVideoPopUp")]}],
                        [
                            obj("Sign", None, [rect(0.6, 0.6),
                                {"type": "Text", "bestFit": True, "text": "+", "fontSize": 0.5, "color": "#1d4f80"}])])]),
                obj("CoinBarParticle", (-8.1, 4.3), [
                    {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4,
                        "rateOverTime": 0, "bursts": [[0, 16]], "lifetime": [0.4, 0.8],
                        "speed": [1, 2.6], "spread": 360, "startSize": [0.12, 0.26],
                        "endSizeScale": 0.3, "gravity": 0.5, "startColor": "#fff3a0",
                        "endColor": [1, 0.7, 0.1, 0], "sprite": "star.png"}]),
                obj("SkillBar", (-2.5, 4.3), [rect(3.6, 0.5)], [
                    obj("Back", None, [rect(3.6, 0.5), image("bar-back.png", raycastTarget=False)]),
                    obj("Fill", None,
                        [rect(3.6, 0.5), image("bar-fill.png", raycastTarget=False, fillAmount=0)]),
                    obj("Star", (2.0, 0.02), [rect(1.05, 1.05), image("star.png", raycastTarget=False)],
                        [
                            obj("Stars", (0, -0.06), [rect(0.9, 0.6),
                                {"type": "Text", "bestFit": True, "text": "0", "fontSize": 0.36, "color": "#b34700"},
                                {"type": "AudioSource", "clip": "sparkle.ogg"}])])])]),
            obj("Menu", (8.15, 4.25), [], [
                obj("Home", None, [{"type": "SpriteRenderer", "sprite": "home.png"},
                    {"type": "BoxCollider2D", "size": [1.5, 1.5]}, {"type": "SpriteButton",
                    "enabled": False, "onClick": [call(".", "HomeButtonHandler.OnClickHomeBtn")]}],
                    scale=0.62),
                obj("Volume", None, [{"type": "SpriteRenderer", "sprite": "sound-on.png"},
                    {"type": "BoxCollider2D", "size": [1.5, 1.5]}, {"type": "SpriteButton",
                    "enabled": False, "onClick": [call(".", "HomeButtonHandler.OnClickVolumeBtn")]}],
                    scale=0.62),
                obj("Gear", None, [{"type": "SpriteRenderer", "sprite": "gear.png"},
                    {"type": "BoxCollider2D", "size": [1.5, 1.5]}, {"type": "SpriteButton",
                    "onClick": [call(".", "HomeButtonHandler.OnClickSettingBtn")]}],
                    scale=0.68)]),
            obj("PauseButton", (6.85, 4.25), [{"type": "SpriteRenderer", "sprite": "pause.png"},
                {"type": "BoxCollider2D", "size": [1.7, 1.7]}, {"type": "ClickedDetactorAds",
                "TragetObject": "RewardedVideoCaller/PausePopUp", "SendMessageToTraget": "Paused_Fun"}],
                scale=0.55),
            obj("TaskBar", None, [rect(5, 0.45)], [
                obj("Back", None, [rect(5, 0.45), image("bar-back.png", raycastTarget=False)]),
                obj("Fill", None, [rect(5, 0.45),
                    image("bar-fill.png", raycastTarget=False, fillAmount=0, enabled=False)]),
                obj("Hand", (-2.9, 0.55), [rect(0.9, 0.9), image("hand.png", raycastTarget=False),
                    {"type": "Animator", "enabled": False, "defaultState": "Wave",
                        "states": [
                            {"name": "Wave", "loop": True,
                                "tracks": [
                                    {"property": "position",
                                        "keys": [[0, [-2.9, 0.55]], [0.4, [-2.9, 0.8]],
                                            [0.8, [-2.9, 0.55]]]}]}]}],
                    rotation=20)],
                active=False, position=[0, -4.45]),
            obj("CoinPackLayer", None, [rect(0, 0)], [
                obj("CoinPackPopUp", None, [
                    {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 1700},
                    rect(860, 560), image("panel.png")],
                    [
                        obj("Title", (0, 200), [rect(700, 80), {"type": "Text", "bestFit": True,
                            "text": "Watch a video for coins!", "fontSize": 46, "color": "#ff5f8f"}]),
                        *[coin_pack(n, x, coins) for n, x, coins in PACKS],
                        obj("Close", (385, 235), [rect(96, 96), image("round-button.png"), {
                            "type": "Button",
                            "onClick": [call(".", "PopUpHandler.CloseWatchVideoPopUp")]}],
                            [
                                obj("X", None, [rect(80, 80),
                                    {"type": "Text", "bestFit": True, "text": "X", "fontSize": 48, "color": "#1d4f80"}])])],
                    active=False, position=[-754, -177], rotation=30)],
                scale=[0.013888888888888888, 0.013888888888888888]),
            obj("RewardedVideoCaller", None, [rect(0, 0)], [obj("Offer", None, [], active=False),
                obj("Offer2", None, [], active=False), obj("PausePopUp", None, [rect(0, 0),
                {"type": "Paused_Menu", "Buttons": ["PauseButton", "Menu/Gear"],
                    "soundOn": "RewardedVideoCaller/PausePopUp/Panel/SoundOn",
                    "soundOff": "RewardedVideoCaller/PausePopUp/Panel/SoundOff",
                    "pauseBtn": "PauseButton"}],
                [
                    obj("Shade", None,
                        [rect(17.78, 10), {"type": "Image", "color": [0.05, 0.1, 0.2, 0.55]}]),
                    obj("Panel", None, [rect(8.6, 5.2), image("panel.png")], [
                        obj("Title", (0, 1.65), [rect(6, 0.9),
                            {"type": "Text", "bestFit": True, "text": "Paused", "fontSize": 0.75, "color": "#ff5f8f"}]),
                        obj("Resume", (0, 0.15), [rect(1.9, 1.9), image("next.png"), {"type": "Button",
                            "onClick": [call("RewardedVideoCaller/PausePopUp", "Paused_Menu.PanelOff")]}]),
                        obj("Home", (-2.6, 0.15), [rect(1.45, 1.45), image("round-button.png"),
                            {"type": "Button",
                                "onClick": [
                                    call("RewardedVideoCaller/PausePopUp", "Paused_Menu.Home_Fun")]}],
                            [
                                obj("Icon", None,
                                    [rect(1.0, 1.0), image("home.png", raycastTarget=False)])]),
                        obj("Restart", (2.6, 0.15), [rect(1.45, 1.45), image("round-button.png"),
                            {"type": "Button",
                                "onClick": [
                                    call("RewardedVideoCaller/PausePopUp", "Paused_Menu.Restart_Fun")]}],
                            [
                                obj("Icon", None,
                                    [rect(1.0, 1.0), image("restart.png", raycastTarget=False)])]),
                        {"name": "SoundOn", "position": [-1.3, -1.55],
                            "components": [rect(1.45, 1.45), image("round-button.png"), {
                                "type": "Button",
                                "onClick": [
                                    call("RewardedVideoCaller/PausePopUp", "Paused_Menu.enable_sounds")]}],
                            "children": [
                                obj("Icon", None,
                                    [rect(1.0, 1.0), image("sound-off.png", raycastTarget=False)])],
                            "active": False},
                        obj("SoundOff", (-1.3, -1.55), [rect(1.45, 1.45), image("round-button.png"),
                            {"type": "Button",
                                "onClick": [
                                    call("RewardedVideoCaller/PausePopUp", "Paused_Menu.Disable_sounds")]}],
                            [
                                obj("Icon", None,
                                    [rect(1.0, 1.0), image("sound-on.png", raycastTarget=False)])]),
                        obj("Rate", (1.2, -1.45), [rect(1.9, 0.55), image("button.png"), {
                            "type": "Button",
                            "onClick": [
                                call("RewardedVideoCaller/PausePopUp", "Paused_Menu.GoingToStore")]}],
                            [
                                obj("Label", None, [rect(1.9, 0.5), {"type": "Text", "bestFit": True, "text": "Rate us",
                                    "fontSize": 0.26, "color": "#173d0a"}])]),
                        obj("More", (3.25, -1.45), [rect(1.9, 0.55), image("button.png"), {
                            "type": "Button",
                            "onClick": [call("RewardedVideoCaller/PausePopUp", "Paused_Menu.More_Page")]}],
                            [
                                obj("Label", None, [rect(1.9, 0.5), {"type": "Text", "bestFit": True,
                                    "text": "More games", "fontSize": 0.24, "color": "#173d0a"}])])])],
                active=False)]),
            obj("CoinParent", None, [rect(0, 0)]), obj("StarParent", None, [rect(0, 0)]), obj("Spots",
            None, [], [obj("Spot1", (-5.6, -5.3)), obj("Spot2", (-3.7, -7.5)),
            obj("Spot3", (-1.85, -5.0)), obj("Spot4", (0, -6.8)), obj("Spot5", (1.85, -4.9)),
            obj("Spot6", (3.7, -7.4)), obj("Spot7", (5.6, -5.5)), obj("Spot8", (0, -4.5))]),
            sounds()])

def main():
    write("templates/ActivityKit.json", activity_kit())
