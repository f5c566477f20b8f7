#!/usr/bin/env python3
"""Writes the grown-up gate's templates (docs/game.md, Links out of the game):

  GrownUpGate   a backdrop that stops touches, on a canvas above every other, with a card: the
                question in words on one side, a number pad of ten keys on the other (the gate
                puts the pad and the close button on the side away from the tap that
                opened it), the digits typed so
                far, a note (tries left, or how long the gate rests) and a close button
  RestingClock  the clock badge a resting video button wears (RewardedAdAdapter adds it): it
                sizes itself to the button, so one template serves screen and world canvases

Run it through python3 tools/scenes/generate.py make-grown-up-gate."""
from scenelib import call, image, obj, rect, write

CARD_W, CARD_H = 1000, 560
# The pad's centre sits this far left or right of the card's centre; its keys come no nearer
# the middle than PAD_X - KEY_STEP_X - KEY_W / 2 = 92 reference pixels.
PAD_X, PAD_Y = 250, -45
KEY_W, KEY_H = 96, 80
KEY_STEP_X, KEY_STEP_Y = 110, 92
# Phone order: 1 2 3 / 4 5 6 / 7 8 9 / 0 in the middle of the last row.
KEY_PLACES = {d: ((d - 1) % 3 - 1, 1.5 - (d - 1) // 3) for d in range(1, 10)}
KEY_PLACES[0] = (0, -1.5)


def text(value, size, color, **extra):
    return dict({"type": "Text", "bestFit": True, "text": value, "fontSize": size, "color": color,
                 "raycastTarget": False}, **extra)


def key(digit):
    col, row = KEY_PLACES[digit]
    return obj(f"Key{digit}", (col * KEY_STEP_X, row * KEY_STEP_Y), [
        rect(KEY_W, KEY_H), image("button.png", color="#ffd166"),
        {"type": "Button", "onClick": [call(".", "GrownUpGate.Press", digit)]}], [
        obj("Label", None, [rect(70, 64), text(str(digit), 56, "#3a2a00")])])


def gate():
    keys = [key(d) for d in (1, 2, 3, 4, 5, 6, 7, 8, 9, 0)]
    return obj("GrownUpGate", None, [
        {"type": "Canvas", "sortingOrder": 5000},
        rect(0, 0, anchorMin=[0, 0], anchorMax=[1, 1]),
        {"type": "Image", "color": [0.12, 0.1, 0.25, 0.82]},
        {"type": "GrownUpGate", "_Question": "Card/Ask/Question", "_Entry": "Card/Ask/Entry",
         "_Note": "Card/Ask/Note", "_Ask": "Card/Ask", "_Keypad": "Card/Keypad",
         "_Close": "Card/Close", "_Keys": [f"Card/Keypad/Key{d}" for d in range(10)]}], [
        obj("Card", None, [rect(CARD_W, CARD_H), image("panel.png")], [
            obj("Title", (0, 225), [rect(700, 70), text("For grown-ups", 44, "#8a3a66")]),
            obj("Ask", (-PAD_X + 20, -20), [rect(420, 420)], [
                obj("Question", (0, 105), [rect(420, 170),
                    text("Grown-ups: what is twenty-three plus fourteen?", 40, "#2a4f8a")]),
                obj("Entry", (0, -35), [rect(260, 100), text("_ _", 80, "#3a2a00")]),
                obj("Note", (0, -140), [rect(420, 90), text("Type the answer.", 30, "#8a3a66")])]),
            obj("Keypad", (PAD_X, PAD_Y), [rect(3 * KEY_STEP_X, 4 * KEY_STEP_Y)], keys),
            obj("Close", (440, 220), [rect(96, 96), image("round-button.png", color="#c62828"),
                {"type": "Button", "onClick": [call(".", "GrownUpGate.Dismiss")]}], [
                obj("Label", None, [rect(70, 70), text("X", 56, "#ffffff")])])])])


def resting_clock():
    # Anchored to the right part of the button it sits on, whatever that button's units.
    return obj("RestingClock", None, [
        rect(0, 0, anchorMin=[0.62, 0.05], anchorMax=[1.12, 0.95]),
        image("clock.png", raycastTarget=False, preserveAspect=True)])


def main():
    write("templates/GrownUpGate.json", gate())
    write("templates/RestingClock.json", resting_clock())
