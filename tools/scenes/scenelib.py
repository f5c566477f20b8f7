"""What every scene generator builds with: objects, components and bindings in the content
format (docs/content.md), and the writing of the files. The generators live beside the module
that owns their scene (src/**/make-*.py); tools/scenes/generate.py runs them."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Where write() puts files: the game's content folder, or a scratch folder when the generated
# files are checked (generate.py --check). Every file written is listed in WRITTEN.
OUT = ROOT / "content"
WRITTEN = []


def obj(name, pos=None, comps=None, children=None, **extra):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos]
    o.update(extra)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def use(template, **extra):
    """A use of a template; the keys go on top of its root (docs/content.md, Templates)."""
    return dict({"use": template}, **extra)


def rect(w, h, **extra):
    return dict({"type": "RectTransform", "sizeDelta": [w, h]}, **extra)


def image(sprite, **extra):
    return dict({"type": "Image", "sprite": sprite}, **extra)


def call(target, op, arg=None):
    b = {"target": target, "call": op}
    if arg is not None:
        b["arg"] = arg
    return b


def sprite(name, order, **extra):
    return dict({"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}, **extra)


def box3d(w, h, enabled=True, center=None):
    c = {"type": "BoxCollider", "isTrigger": True, "size": [w, h, 1]}
    if center:
        c["center"] = [center[0], center[1], 0]
    if not enabled:
        c["enabled"] = False
    return c


def shower_spray(order):
    # The shower's falling drops, off until the shower is held over something.
    return {"type": "ParticleSystem", "playOnAwake": False, "looping": True, "rateOverTime": 45,
            "lifetime": [0.35, 0.5], "speed": [2.5, 3.5], "angle": -115, "spread": 24, "gravity": 6,
            "radius": 0.12, "startSize": [0.14, 0.24], "endSizeScale": 0.8,
            "startColor": [0.75, 0.9, 1, 0.95], "endColor": [0.75, 0.9, 1, 0.2],
            "sprite": "droplet.png", "sortingOrder": order}


def bob(amount=0.12, period=0.9):
    return {"type": "Animator", "defaultState": "Bob", "states": [{"name": "Bob", "loop": True, "tracks": [
        {"property": "position", "keys": [[0, [0, 0]], [period / 2, [0, amount]], [period, [0, 0]]]}]}]}


def hint(name, pos):
    # A pointing hand that bobs over what to touch next.
    return obj(name, None, [], [obj("Hand", [0, 0], [sprite("hand.png", 45), bob(0.25, 0.8)], scale=0.7)],
               active=False, position=list(pos))


def dumps(data):
    return json.dumps(data, indent=1) + "\n"


def write(relative, data):
    """Writes content/<relative> (or OUT/<relative>) as the game's content files are laid out."""
    path = OUT / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(data))
    WRITTEN.append(relative)
