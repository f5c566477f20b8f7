#!/usr/bin/env python3
"""Writes the templates every activity scene is set up from, so that no scene copies them:

  MainCamera    the camera tagged MainCamera (size 5: 17.78 x 10 units); a use sets its
                backgroundColor
  Backdrop      the full-screen picture behind everything (a 1280 x 720 picture at 1.39); a
                use names it and sets its sprite
  BabyLaughs    "laugh1" to "laugh20", the giggles SoundHalper.PlayBabyLaugh picks from (any
                scene with a baby needs all twenty: a missing one ends the caller's handler)
  CommonSounds  the button clicks "ClickSound1" to "ClickSound6" and the praise "goodJob1" to
                "goodJob5"

Sounds are found by their object's name anywhere in the scene, so a use may sit under the
scene's own sound holder. Run it through python3 tools/scenes/generate.py make-scene-parts."""
from scenelib import obj, write


def source(name, clip):
    return obj(name, None, [{"type": "AudioSource", "clip": clip}])


def main():
    write("templates/MainCamera.json", obj("Main Camera", (0, 0, -10), [
        {"type": "Camera", "backgroundColor": "#ffe7f0"}], tag="MainCamera"))
    write("templates/Backdrop.json", obj("Background", None, [
        {"type": "SpriteRenderer", "sprite": "menu-bg.png", "sortingOrder": -10}], scale=[1.39, 1.39]))
    write("templates/BabyLaughs.json",
          obj("BabyLaughs", None, [], [source(f"laugh{i}", f"laugh{i}.ogg") for i in range(1, 21)]))
    write("templates/CommonSounds.json", obj("CommonSounds", None, [], [
        *[source(f"ClickSound{i}", f"click{i}.ogg") for i in range(1, 7)],
        *[source(f"goodJob{i}", f"goodJob{i}.ogg") for i in range(1, 6)]]))
