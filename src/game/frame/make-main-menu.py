#!/usr/bin/env python3
"""Writes content/scenes/MainMenu.json: the play button, the sound switch, the links row, the
privacy panel a grown-up accepts on the first launch, the rate and exit panels of the back
key (docs/game.md, The scene chain), and the promotion tile of the studio's other apps (the
template CrossPromo, beside the baby). Run it through python3 tools/scenes/generate.py make-main-menu."""
import importlib.util
import struct
from pathlib import Path

from scenelib import ROOT, call, image, obj, rect, use, write

_spec = importlib.util.spec_from_file_location("cross_promo", Path(__file__).parent.parent / "ads/make-cross-promo.py")
cross_promo = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(cross_promo)

# Reference pixels (1280 x 720, origin in the middle); a world unit is 72 of them.
UNIT = 72
PROMO_AT = (545, 110)
# What the promotion tile must leave free: (left, bottom, right, top).
PLAY = (-100, -110, 100, 90)
LINKS = (-450, -245, 450, -125)
TITLE = (-450, 145, 450, 315)
SUBTITLE = (-450, 90, 450, 160)
BANNER_TOP = -360 + 90
SOUND_AT, SOUND_SIDE = (7.7, 4.1), 1.3 * 0.8
FAMILY = {"Mother": ((-5.2, 0), 1.3, "mother.png"), "Baby": ((5.2, -0.6), 1.1, "baby.png"),
          "Dog": ((6.9, -2.4), 0.7, "dog.png"), "Duck": ((-7.0, -2.6), 0.8, "duck.png")}
FAMILY_Y = -1.2


def png_size(name):
    with open(ROOT / "content/art" / name, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def world_box(center, side_w, side_h):
    x, y = center
    return (x * UNIT - side_w * UNIT / 2, y * UNIT - side_h * UNIT / 2,
            x * UNIT + side_w * UNIT / 2, y * UNIT + side_h * UNIT / 2)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_promo_place():
    """The tile sits beside the family: never over play, the links row, the titles, the sound
    switch, a member of the family or the banner's strip, and inside the screen."""
    x, y = PROMO_AT
    tile = (x - cross_promo.TILE_W / 2, y - cross_promo.TILE_H / 2,
            x + cross_promo.TILE_W / 2, y + cross_promo.TILE_H / 2)
    assert -640 <= tile[0] and tile[2] <= 640 and tile[3] <= 360, f"promotion tile {tile} leaves the screen"
    assert tile[1] >= BANNER_TOP, f"promotion tile {tile} reaches into the banner's strip"
    keep_free = {"Play": PLAY, "Links": LINKS, "Title": TITLE, "Subtitle": SUBTITLE,
                 "SoundSwitch": world_box(SOUND_AT, SOUND_SIDE, SOUND_SIDE)}
    for name, ((fx, fy), scale, picture) in FAMILY.items():
        w, h = png_size(picture)
        keep_free[name] = world_box((fx, fy + FAMILY_Y), w / 100 * scale, h / 100 * scale)
    for name, box in keep_free.items():
        assert not overlaps(tile, box), f"promotion tile {tile} overlaps {name} {box}"


def main_menu():
    return {
        "objects": [
            obj("Main Camera", None, [{"type": "Camera", "backgroundColor": "#ffe7f0"}],
                tag="MainCamera", position=[0, 0, -10]),
            obj("Menu", None, [{"type": "MainMenu"}, {"type": "MainMenuButton",
                "ExistPanel": "Canvas/ExitPanel", "RateUs": "Canvas/RatePanel",
                "soundBtn": "SoundSwitch",
                "Buttons": ["Canvas/Play", "SoundSwitch", "Canvas/Links/Privacy", "Canvas/Links/Rate", "Canvas/Links/More"],
                "soundOn": "sound-on.png", "soundOff": "sound-off.png"},
                {"type": "RateUs", "oth": "Canvas/RatePopUp"}]),
            obj("Privacy", None, [{"type": "SplashPopup", "PolicyPanel": "Canvas/PolicyPanel",
                                  # once a grown-up has accepted, the menu shows its buttons
                                  "OnPolicyAccept": [call("Menu", "MainMenuButton.Accetp")]},
                {"type": "CheakPrivacyPolicy", "PrivacyPanle": "Canvas/PolicyPanel"}]),
            obj("Background", None,
                [{"type": "SpriteRenderer", "sprite": "menu-bg.png", "sortingOrder": -10}],
                scale=[1.39, 1.39]),
            obj("SoundSwitch", (7.7, 4.1), [
                {"type": "SpriteRenderer", "sprite": "sound-on.png", "sortingOrder": 5},
                {"type": "BoxCollider2D", "size": [1.3, 1.3]}, {"type": "ClickedDetactorAds",
                "TragetObject": "Menu", "SendMessageToTraget": "Disable_Sound"}],
                scale=0.8),
            obj("Family", (0, -1.2), [], [
                obj("Mother", (-5.2, 0),
                    [{"type": "SpriteRenderer", "sprite": "mother.png", "sortingOrder": 2}], scale=1.3),
                obj("Baby", (5.2, -0.6),
                    [{"type": "SpriteRenderer", "sprite": "baby.png", "sortingOrder": 2}], scale=1.1),
                obj("Dog", (6.9, -2.4),
                    [{"type": "SpriteRenderer", "sprite": "dog.png", "sortingOrder": 3}], scale=0.7),
                obj("Duck", (-7.0, -2.6),
                    [{"type": "SpriteRenderer", "sprite": "duck.png", "sortingOrder": 3}], scale=0.8)]),
            obj("Canvas", None, [{"type": "Canvas"}], [
                obj("Title", (0, 230), [rect(900, 170),
                    {"type": "Text", "bestFit": True, "text": "Lullwick", "fontSize": 130, "color": "#ff5f9e"},
                    {"type": "Shadow", "effectColor": [1, 1, 1, 0.9], "effectDistance": [5, -5]}]),
                obj("Subtitle", (0, 125), [rect(900, 70), {"type": "Text", "bestFit": True,
                    "text": "care for mum, baby and puppy", "fontSize": 40, "color": "#7a5ca8"}]),
                # Play and the row of links sit above the bottom banner's 90 pixels, labels
                # included.
                obj("Play", (0, -10), [rect(200, 200), image("round-button.png"),
                    {"type": "Button", "onClick": [call("Menu", "MainMenuButton.playgame")]}],
                    [obj("Icon", (0, 18), [rect(108, 108), image("party.png", raycastTarget=False)]),
                        obj("Label", (0, -56), [rect(200, 60),
                            {"type": "Text", "bestFit": True, "text": "Play", "fontSize": 46, "color": "#1d4f80"}])]),
                obj("Links", (0, -185), [rect(900, 120)], [
                    obj("Privacy", (-330, 10), [rect(96, 96), image("round-button.png"), {
                        "type": "Button", "onClick": [call("Menu", "MainMenuButton.ShowPrivacyPolicy")]}],
                        [
                            obj("Icon", (0, 8), [rect(52.800000000000004, 52.800000000000004),
                                image("shield.png", raycastTarget=False, preserveAspect=True)]),
                            obj("Label", None, [rect(240, 50),
                                {"type": "Text", "bestFit": True, "text": "Privacy", "fontSize": 28, "color": "#55397d"}],
                                position=[0, -59.519999999999996])]),
                    obj("Rate", (0, 10), [rect(96, 96), image("round-button.png"),
                        {"type": "Button", "onClick": [call("Menu", "MainMenuButton.GoingToStore")]}],
                        [
                            obj("Icon", (0, 8), [rect(52.800000000000004, 52.800000000000004),
                                image("star.png", raycastTarget=False, preserveAspect=True)]),
                            obj("Label", None, [rect(240, 50),
                                {"type": "Text", "bestFit": True, "text": "Rate us", "fontSize": 28, "color": "#55397d"}],
                                position=[0, -59.519999999999996])]),
                    obj("More", (330, 10), [rect(96, 96), image("round-button.png"),
                        {"type": "Button", "onClick": [call("Menu", "MainMenuButton.MoreGames")]}],
                        [
                            obj("Icon", (0, 8), [rect(52.800000000000004, 52.800000000000004),
                                image("gift.png", raycastTarget=False, preserveAspect=True)]),
                            obj("Label", None, [rect(240, 50), {"type": "Text", "bestFit": True, "text": "More games",
                                "fontSize": 28, "color": "#55397d"}],
                                position=[0, -59.519999999999996])])]),
                # After the links and before the panels, which cover it.
                use("CrossPromo", position=list(PROMO_AT)),
                obj("RatePopUp", None, [rect(360, 230), image("panel.png")], [
                    obj("Stars", (0, 50), [rect(300, 60),
                        {"type": "Text", "bestFit": True, "text": "★ ★ ★ ★ ★", "fontSize": 44, "color": "#ffb400"}]),
                    obj("Rate", (-70, -50), [rect(170, 80), image("button.png", color="#ffe08a"),
                        {"type": "Button",
                            "onClick": [call("Menu", "RateUs.GoingToStore"),
                                call("Menu", "RateUs.HideAllPanel")]}],
                        [
                            obj("Label", (0, 0), [rect(250, 60),
                                {"type": "Text", "bestFit": True, "text": "Rate", "fontSize": 34, "color": "#3d2500"}])]),
                    obj("Close", (100, -50), [rect(80, 80), image("round-button.png"),
                        {"type": "Button", "onClick": [call("Menu", "RateUs.HideAllPanel")]}],
                        [
                            obj("Label", (0, 0), [rect(160, 60),
                                {"type": "Text", "bestFit": True, "text": "x", "fontSize": 40, "color": "#55397d"}])])],
                    active=False, position=[430, 150]),
                obj("PolicyPanel", None, [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": [0, 0]},
                    {"type": "Image", "color": [0.05, 0.1, 0.2, 0.75]}],
                    [
                        obj("Card", None, [rect(820, 520), image("panel.png")], [
                            obj("Title", (0, 170), [rect(700, 80), {"type": "Text", "bestFit": True,
                                "text": "Hello, grown-ups!", "fontSize": 54, "color": "#ff5f8f"}]),
                            obj("Body", (0, 50), [rect(700, 150), {"type": "Text", "bestFit": True,
                                "text": "Lullwick shows ads that are not personalised and are suitable for children. Please read our privacy policy and accept it to play.",
                                "fontSize": 30, "color": "#2a6fb0"}]),
                            obj("Policy", (-170, -150), [rect(300, 100), image("button.png"),
                                {"type": "Button",
                                    "onClick": [call("Privacy", "SplashPopup.VisitWebsite")]}],
                                [
                                    obj("Label", None, [rect(280, 80), {"type": "Text", "bestFit": True,
                                        "text": "Read policy", "fontSize": 36, "color": "#173d0a"}])]),
                            obj("Accept", (170, -150), [rect(300, 100),
                                image("button.png", color="#b8f08a"), {"type": "Button",
                                "onClick": [call("Privacy", "SplashPopup.Accept")]}],
                                [
                                    obj("Label", None, [rect(280, 80), {"type": "Text", "bestFit": True,
                                        "text": "Accept", "fontSize": 40, "color": "#163a08"}])])])],
                    active=False),
                obj("ExitPanel", None, [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": [0, 0]},
                    {"type": "Image", "color": [0.05, 0.1, 0.2, 0.6]}],
                    [
                        obj("Card", None, [rect(720, 440), image("panel.png")], [
                            obj("Title", (0, 130), [rect(640, 80), {"type": "Text", "bestFit": True,
                                "text": "Leave Lullwick?", "fontSize": 54, "color": "#ff5f8f"}]),
                            obj("Body", (0, 30), [rect(620, 110), {"type": "Text", "bestFit": True,
                                "text": "Mum, baby and puppy will wait for you.", "fontSize": 32,
                                "color": "#2a6fb0"}]),
                            obj("Yes", (-160, -130), [rect(260, 96),
                                image("button.png", color="#ffb0b0"), {"type": "Button",
                                "onClick": [call("Menu", "MainMenuButton.ExitApplication")]}],
                                [
                                    obj("Label", (0, 0), [rect(340, 76), {"type": "Text", "bestFit": True,
                                        "text": "Leave", "fontSize": 40, "color": "#2a0a0a"}])]),
                            obj("No", (160, -130), [rect(260, 96), image("button.png", color="#b8f08a"),
                                {"type": "Button",
                                    "onClick": [call("Menu", "MainMenuButton.HideAllPanel")]}],
                                [
                                    obj("Label", (0, 0), [rect(340, 76), {"type": "Text", "bestFit": True,
                                        "text": "Stay", "fontSize": 40, "color": "#163a08"}])])])],
                    active=False),
                obj("RatePanel", None, [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "sizeDelta": [0, 0]},
                    {"type": "Image", "color": [0.05, 0.1, 0.2, 0.6]}],
                    [
                        obj("Card", None, [rect(720, 440), image("panel.png")], [
                            obj("Title", (0, 130), [rect(640, 80), {"type": "Text", "bestFit": True,
                                "text": "Do you like Lullwick?", "fontSize": 54, "color": "#ff5f8f"}]),
                            obj("Body", (0, 30), [rect(620, 110), {"type": "Text", "bestFit": True,
                                "text": "A grown-up can give us stars in the store.", "fontSize": 32,
                                "color": "#2a6fb0"}]),
                            obj("Rate", (-160, -130), [rect(260, 96),
                                image("button.png", color="#ffe08a"), {"type": "Button",
                                "onClick": [call("Menu", "MainMenuButton.GoingToStore"),
                                    call("Menu", "MainMenuButton.HideAllPanel")]}],
                                [
                                    obj("Label", (0, 0), [rect(340, 76), {"type": "Text", "bestFit": True,
                                        "text": "Rate", "fontSize": 40, "color": "#3d2500"}])]),
                            obj("Later", (160, -130), [rect(260, 96), image("button.png"), {
                                "type": "Button",
                                "onClick": [call("Menu", "MainMenuButton.HideAllPanel")]}],
                                [
                                    obj("Label", (0, 0), [rect(340, 76), {"type": "Text", "bestFit": True,
                                        "text": "Later", "fontSize": 40, "color": "#173d0a"}])])])],
                    active=False)])]}


def main():
    check_promo_place()
    write("scenes/MainMenu.json", main_menu())
