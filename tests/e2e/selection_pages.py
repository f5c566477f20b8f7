#!/usr/bin/env python3
"""The selection screen with sixteen tiles, as it will be once the activities to come are in:
stand-in activities (each a copy of content/scenes/_ActivityTemplate.json, some behind locks)
join the real ones in a scratch content folder, the selection generator lays them
out (and asserts that no tile overlaps another, the banner or the edge), --check-content
checks the folder, and a script turns the pages and opens a tile of the second page through
the loading screen.

  selection_pages.py LULLWICK FOLDER [SCRIPT]
FOLDER/content is left behind for a look (--content FOLDER/content); SCRIPT replaces the
built-in script, e.g. to take screenshots in a window."""
import json
import os
import runpy
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/scenes"))
import scenelib  # noqa: E402

COMING = [
    ("Hair", "ribbon.png", "Hair", {"kind": "coin", "name": "HairLock", "coins": 60, "popUp": "HairLockPopUp"}),
    ("Cleaning", "sponge.png", "Cleaning", None),
    ("Decorating", "balloon.png", "Decorating", {"kind": "video", "name": "DecoratingLock", "videos": 2,
                                                  "coins": 40, "popUp": "DecoratingLockPopUp"}),
    ("Gifts", "gift.png", "Gifts", None),
    ("Garden", "sun.png", "Garden", None),
    ("Doctor", "thermometer.png", "Doctor", None),
]

SCRIPT = """\
# Page one holds eight real activities; the arrow turns to page two, where the rest wait.
wait 0.5
expect active BabyBath
expect active Teeth
expect inactive Cleaning
expect inactive Back2
expect active Price
tap Next1
expect inactive BabyBath
expect active Cleaning
expect active Doctor
expect inactive Next1
tap Back2
expect active BabyBath
expect inactive Doctor
tap Next1
# A tile of page two opens its own scene through the loading screen.
tap Garden
until active TapToContinue 10
tap LoadingScreen
until scene Garden 5
expect active ActivityKit
"""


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


def build(folder):
    content = folder / "content"
    if content.exists():
        shutil.rmtree(content)
    (content / "scenes").mkdir(parents=True)
    for part in ("art", "audio", "fonts", "templates"):
        os.symlink(ROOT / "content" / part, content / part)
    for scene in (ROOT / "content/scenes").glob("*.json"):
        if scene.name != "SelectionScene.json":
            os.symlink(scene, content / "scenes" / scene.name)
    build_list = json.loads((ROOT / "content/build.json").read_text())
    for name, *_ in COMING:
        shutil.copy(ROOT / "content/scenes/_ActivityTemplate.json", content / "scenes" / f"{name}.json")
        build_list["scenes"].append(name)
    (content / "build.json").write_text(json.dumps(build_list))

    selection = runpy.run_path(str(ROOT / "src/game/frame/make-selection.py"), run_name="generator")
    catches_bad_layouts(selection["check_layout"])
    extra = [dict({"name": n, "scene": n, "picture": p, "label": l}, **({"lock": lock} if lock else {}))
             for n, p, l, lock in COMING]
    activities = selection["ACTIVITIES"] + extra
    assert len(activities) >= 16
    scenelib.OUT = content
    selection["main"](activities)
    return content


def main(argv):
    lullwick, folder = argv[0], Path(argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    content = build(folder)
    check = subprocess.run([lullwick, "--check-content", "--content", str(content)], capture_output=True, text=True)
    sys.stdout.write(check.stdout + check.stderr)
    if check.returncode != 0:
        return 1
    script = Path(argv[2]) if len(argv) > 2 else folder / "pages.txt"
    if len(argv) <= 2:
        script.write_text(SCRIPT)
    data = folder / "data"
    shutil.rmtree(data, ignore_errors=True)
    mode = [] if len(argv) > 2 else ["--headless", "--scene", "SelectionScene"]
    run = subprocess.run([lullwick, *mode, "--seed", "1", "--content", str(content), "--data-dir", str(data),
                          "--script", str(script), *argv[3:]], capture_output=True, text=True)
    sys.stdout.write(run.stdout[-3000:] + run.stderr[-3000:])
    print(f"exit status {run.returncode}")
    return run.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
