"""What every scene generator here builds with: objects, components and bindings in the
content format (docs/content.md), and the writing of the files."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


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


def rect(w, h, **extra):
    return dict({"type": "RectTransform", "sizeDelta": [w, h]}, **extra)


def image(sprite, **extra):
    return dict({"type": "Image", "sprite": sprite}, **extra)


def call(target, op, arg=None):
    b = {"target": target, "call": op}
    if arg is not None:
        b["arg"] = arg
    return b


def write(relative, data):
    """Writes content/<relative> as the game's content files are laid out."""
    (ROOT / "content" / relative).write_text(json.dumps(data, indent=1) + "\n")
