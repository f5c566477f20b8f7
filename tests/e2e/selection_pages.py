#!/usr/bin/env python3
"""The selection screen with sixteen tiles, as it will be once the activities to come are in:
stand-in activities (each a copy of content/scenes/_ActivityTemplate.json, some behind locks)
join the real ones (the tiles of the manifests) in a scratch content folder, the selection
generator lays them out (and asserts that no tile overlaps another, the banner or the edge),
--check-content checks the folder, and a script turns the pages and opens a tile of the second
page through the loading screen.

  selection_pages.py LULLWICK FOLDER [SCRIPT]
FOLDER/content is left behind for a look (--content FOLDER/content); SCRIPT replaces the
built-in script, e.g. to take screenshots in a window.

The scratch folder links to the game's own files: nothing is ever written through a link, and
a stand-in never takes the name of a real tile or scene (a real Garden makes the Garden stand-in
step aside), so the game's content/ is never touched."""
import json
import os
import runpy
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/scenes"))
import activities  # noqa: E402
import scenelib  # noqa: E402

TILES = 16
# The stand-ins, in this order, for as many places as the real tiles leave free.
COMING = [
    ("Garden", "sun.png", "Garden", None),
    ("Doctor", "thermometer.png", "Doctor", None),
    ("Crib", "crib-front.png", "Crib", None),
    ("Drawing", "crayon.png", "Drawing", None),
]


def stand_ins(real_tiles, real_scenes):
    taken = {t["name"] for t in real_tiles} | set(real_scenes)
    free = [c for c in COMING if c[0] not in taken]
    wanted = max(0, TILES - len(real_tiles))
    assert len(free) >= wanted, f"{wanted} stand-ins wanted, {len(free)} in COMING: add some"
    return [dict({"name": n, "scene": n, "picture": p, "label": l}, **({"lock": lock} if lock else {}))
            for n, p, l, lock in free[:wanted]]


def script(tiles):
    """Pages one and two checked and turned, then the last open tile of page two opened."""
    one, two = tiles[:8], tiles[8:16]
    opened = next(t for t in reversed(two) if "lock" not in t)
    lines = ["# Page one holds the first eight tiles; the arrow turns to page two, where the rest wait.",
             "wait 0.5", f"expect active {one[0]['name']}", f"expect active {one[-1]['name']}",
             f"expect inactive {two[0]['name']}", "expect inactive Back2"]
    if any("lock" in t and t["lock"]["kind"] != "level" for t in one):
        lines.append("expect active Price")
    lines += ["tap Next1", f"expect inactive {one[0]['name']}", f"expect active {two[0]['name']}",
              f"expect active {two[-1]['name']}", "expect inactive Next1", "tap Back2",
              f"expect active {one[0]['name']}", f"expect inactive {two[-1]['name']}", "tap Next1",
              "# A tile of page two opens its own scene through the loading screen.",
              f"tap {opened['name']}", "until active TapToContinue 10", "tap LoadingScreen",
              f"until scene {opened['scene']} 5", "expect active ActivityKit"]
    return "\n".join(lines) + "\n", opened["scene"]


def catches_bad_layouts(check_layout):
    """The generator's layout check refuses tiles that overlap, sit under the banner or leave
    the screen (a tile is 240 x 220 around its (page, x, y))."""
    for places, problem in [([(0, 0, 0), (0, 100, 0)], "overlap"),
                            ([(0, 0, -200)], "under the banner"),
                            ([(0, 560, 0)], "leaves the screen")]:
        try:
            check_layout(places, 1)
        except AssertionError as e:
            assert problem in str(e), (problem, e)
        else:
            raise AssertionError(f"a layout whose tiles {problem} passed the check")
    check_layout([(0, 0, 0), (1, 0, 0)], 2)  # two pages may use the same place


def write(path, text):
    """Writes a file of the scratch folder; a link there is the game's own file."""
    assert not path.is_symlink(), f"{path} links into the game's content/: refusing to write through it"
    path.write_text(text)


def build(folder):
    """The scratch content folder; returns it, the tiles in their order and the built-in script
    with the scene it opens."""
    content = folder / "content"
    assert not content.resolve().is_relative_to((ROOT / "content").resolve()), "the scratch folder is the game's content"
    if content.exists():
        shutil.rmtree(content)
    (content / "scenes").mkdir(parents=True)
    for part in ("art", "audio", "fonts", "templates"):
        os.symlink(ROOT / "content" / part, content / part)
    for scene in (ROOT / "content/scenes").glob("*.json"):
        if scene.name != "SelectionScene.json":
            os.symlink(scene, content / "scenes" / scene.name)
    manifests = activities.load()
    build_list = activities.build_list(manifests)
    real = activities.tiles(manifests)
    extra = stand_ins(real, build_list)
    template = (ROOT / "content/scenes/_ActivityTemplate.json").read_text()
    for t in extra:
        write(content / "scenes" / f"{t['scene']}.json", template)
        build_list.append(t["scene"])
    write(content / "build.json", json.dumps({"scenes": build_list}))

    selection = runpy.run_path(str(ROOT / "src/game/frame/make-selection.py"), run_name="generator")
    catches_bad_layouts(selection["check_layout"])
    tiles = real + extra
    assert len(tiles) >= TILES
    scenelib.OUT = content
    selection["main"](tiles)
    return content, tiles


def main(argv):
    lullwick, folder = argv[0], Path(argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    content, tiles = build(folder)
    text, opened = script(tiles)
    check = subprocess.run([lullwick, "--check-content", "--content", str(content)], capture_output=True, text=True)
    sys.stdout.write(check.stdout + check.stderr)
    if check.returncode != 0:
        return 1
    script_file = Path(argv[2]) if len(argv) > 2 else folder / "pages.txt"
    if len(argv) <= 2:
        write(script_file, text)
    data = folder / "data"
    shutil.rmtree(data, ignore_errors=True)
    mode = [] if len(argv) > 2 else ["--headless", "--scene", "SelectionScene"]
    run = subprocess.run([lullwick, *mode, "--seed", "1", "--content", str(content), "--data-dir", str(data),
                          "--script", str(script_file), *argv[3:]], capture_output=True, text=True)
    sys.stdout.write(run.stdout[-3000:] + run.stderr[-3000:])
    print(f"exit status {run.returncode}")
    if run.returncode == 0 and len(argv) <= 2 and f"Loaded scene '{opened}'" not in run.stdout + run.stderr:
        print(f"the run never loaded {opened}")
        return 1
    return run.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
