#!/usr/bin/env python3
"""Writes the templates the coin handler makes at run time: FlyingCoin and FlyingStar (they
fly to their bars) and LevelCompleteCoin (a coin of the level-complete rain, to tap). Run it
through python3 tools/scenes/generate.py make-coins."""
from scenelib import call, image, obj, rect, write


def flying_coin():
    return obj("FlyingCoin", None, [rect(0.75, 0.75), image("coin.png", raycastTarget=False),
        {"type": "AudioSource", "clip": "whoosh.ogg", "volume": 0.5}])


def flying_star():
    return obj("FlyingStar", None, [rect(0.85, 0.85), image("star.png", raycastTarget=False),
        {"type": "AudioSource", "clip": "sparkle.ogg", "volume": 0.5}])


def level_complete_coin():
    return obj("LevelCompleteCoin", None, [rect(0, 0)], [
        obj("Coin", None, [rect(1.7, 1.7), image("coin.png"),
            {"type": "Button", "onClick": [call("Coin", "CoinMethod.DestroyCoin")]},
            {"type": "CoinMethod"}],
            [
                obj("Burst", None, [
                    {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3,
                        "rateOverTime": 0, "bursts": [[0, 22]], "lifetime": [0.4, 0.9],
                        "speed": [2, 4.5], "spread": 360, "startSize": [0.15, 0.35],
                        "endSizeScale": 0.2, "gravity": 3, "startColor": "#fff3a0",
                        "endColor": [1, 0.6, 0.1, 0], "sprite": "star.png"}])])])


def main():
    write("templates/FlyingCoin.json", flying_coin())
    write("templates/FlyingStar.json", flying_star())
    write("templates/LevelCompleteCoin.json", level_complete_coin())
