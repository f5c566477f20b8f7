#!/usr/bin/env python3
"""Writes content/templates/CrossPromo.json: the promotion tile for the studio's other apps
(docs/game.md, The ad service), used by the main menu and the ad test panel. Its root holds the
handler (SelfCrossPromotionHandler, which stays active); the tile itself, `PromoWindow`, is a
card with the app's icon (`PromoImage`, drawn from the downloaded picture), a play badge over it
(`PlayBtn`), "Get it" (`OkBtn`) and a close button that only hides the tile. The handler hides
the whole tile at start and shows it only once an app with a stored icon is picked.
Run it through python3 tools/scenes/generate.py make-cross-promo."""
from scenelib import call, image, obj, rect, write

# The tile's size in reference pixels; the scenes that place it check it against their parts.
TILE_W, TILE_H = 180, 250
ICON = 140
ICON_Y = 20


def text(value, size, color):
    return {"type": "Text", "bestFit": True, "text": value, "fontSize": size, "color": color,
            "raycastTarget": False}


def cross_promo():
    handler = {"type": "SelfCrossPromotionHandler", "logOn": True, "configFileUrl": "",
               "PromoWindow": "PromoWindow", "PromoImage": "PromoWindow/PromoImage",
               "PlayBtn": "PromoWindow/PlayBtn", "OkBtn": "PromoWindow/OkBtn"}
    opens = [call(".", "SelfCrossPromotionHandler.OpenPromotedApp")]
    return obj("CrossPromo", None, [rect(TILE_W, TILE_H), handler], [
        obj("PromoWindow", None, [rect(TILE_W, TILE_H), image("panel.png")], [
            # White until the icon comes; the handler shows the tile only with the icon in.
            obj("PromoImage", (0, ICON_Y), [rect(ICON, ICON),
                {"type": "Image", "raycastTarget": False}]),
            # The whole icon is the play button; the badge says so.
            obj("PlayBtn", (0, ICON_Y), [rect(ICON, ICON), {"type": "Image", "color": [1, 1, 1, 0]},
                {"type": "Button", "onClick": opens}], [
                obj("Badge", (ICON / 2 - 26, -ICON / 2 + 26), [rect(56, 56),
                    image("next.png", raycastTarget=False)])]),
            obj("OkBtn", (0, -90), [rect(150, 52), image("button.png", color="#b8f08a"),
                {"type": "Button", "onClick": opens}], [
                obj("Label", None, [rect(130, 44), text("Get it", 34, "#163a08")])]),
            obj("Close", (TILE_W / 2 - 20, TILE_H / 2 - 21), [rect(40, 40), image("round-button.png"),
                {"type": "Button", "onClick": [call(".", "SelfCrossPromotionHandler.ClosePromotion")]}], [
                obj("Label", None, [rect(30, 30), text("x", 26, "#55397d")])])])])


def main():
    write("templates/CrossPromo.json", cross_promo())
