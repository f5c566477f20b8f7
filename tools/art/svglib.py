"""What the SVG drawing scripts of tools/art share: the document around a drawing, where it is
written, and the brown outline the game's own pictures are drawn with."""
from pathlib import Path

OUT = Path(__file__).resolve().parent / "svg"
OUTLINE = 'stroke="#6b4a3a" stroke-width="3" stroke-linejoin="round"'


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def write(name, text):
    (OUT / f"{name}.svg").write_text(text)
