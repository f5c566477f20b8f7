#!/usr/bin/env python3
"""The activities' manifests: src/activities/<folder>/activity.json, one per activity, and
src/game/scenes.json for the scenes the game's own layers bring (the splash, the menu, the
selection, the bath toys, the gallery, the ad panel). From them come the build list of scenes
(content/build.json), the selection screen's tiles, the runner's module list and the e2e and
picture tests. The keys are listed in KEYS below and in docs/game.md ("Adding an activity").

A manifest that names an unknown key, a scene without its file, a tile's scene it does not own,
a tile name or a scene another manifest holds, a build index another scene holds or a script
file that is not there is refused with the file and the key named.

  activities.py --cmake DIR     check the manifests and write DIR/activities.cmake (the folders,
                                the manifests and the tests) and DIR/ActivityModules.cpp (the
                                module list); files are only rewritten when they change
  activities.py --self-test     show that each kind of bad manifest is refused
  activities.py                 check the manifests and list the activities
"""
import json
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME_MANIFEST = "src/game/scenes.json"

# The keys each part of a manifest may hold; "required" ones must be there.
KEYS = {
    "manifest": {"required": ["scenes"], "optional": ["about", "build", "tiles", "scripts"]},
    "tile": {"required": ["name", "scene", "picture", "label", "order"], "optional": ["who", "lock"]},
    "lock": {"required": ["kind", "name", "coins"], "optional": ["videos", "popUp"]},
    "script": {"required": ["name"],
               "optional": ["about", "script", "args", "expect", "window", "golden", "tolerance",
                            "windowMatchesHeadless"]},
}
# The first three build indices: the splash opens index 1, the menu index 2.
FIXED = ["SplashScene", "MainMenu", "SelectionScene"]


class ManifestError(Exception):
    pass


class Manifest:
    """One manifest: `folder` is the activity's folder name (None for the game's own), `tests`
    the folder its scripts and pictures are in."""

    def __init__(self, root, path, folder, data):
        self.root, self.path, self.folder, self.data = root, path, folder, data
        self.shown = path.relative_to(root).as_posix()
        self.tests = root / ("tests/e2e" if folder is None else f"tests/activities/{folder}")

    def fail(self, where, message):
        raise ManifestError(f"{self.shown}: {where}: {message}")

    @property
    def scenes(self):
        return self.data["scenes"]

    @property
    def tiles(self):
        return self.data.get("tiles", [])

    @property
    def scripts(self):
        return self.data.get("scripts", [])


def _keys(m, where, entry, part):
    if not isinstance(entry, dict):
        m.fail(where, f"must be an object, not {json.dumps(entry)}")
    known = KEYS[part]["required"] + KEYS[part]["optional"]
    for key in entry:
        if key not in known:
            m.fail(f"{where}.{key}" if where else key, f"unknown key (a {part} knows {', '.join(known)})")
    for key in KEYS[part]["required"]:
        if key not in entry:
            m.fail(f"{where}.{key}" if where else key, "missing")


def _check_one(m, scene_files):
    data = m.data
    _keys(m, "", data, "manifest")
    scenes = data["scenes"]
    if not isinstance(scenes, list) or not all(isinstance(s, str) and s for s in scenes):
        m.fail("scenes", "must be a list of scene names")
    for i, scene in enumerate(scenes if scene_files else []):
        if not (m.root / "content/scenes" / f"{scene}.json").exists():
            m.fail(f"scenes[{i}]", f"no scene file content/scenes/{scene}.json (a generated scene: run "
                                   "python3 tools/scenes/generate.py)")
    if scenes and "build" not in data:
        m.fail("build", "missing: the build index of each scene")
    build = data.get("build", [])
    if not isinstance(build, list) or len(build) != len(scenes) or not all(
            isinstance(b, int) and not isinstance(b, bool) and b >= 0 for b in build):
        m.fail("build", "must be one build index (a whole number from 0) per scene")
    for i, tile in enumerate(m.tiles):
        where = f"tiles[{i}]"
        _keys(m, where, tile, "tile")
        if tile["scene"] not in scenes:
            m.fail(f"{where}.scene", f"'{tile['scene']}' is not one of this manifest's scenes")
        if not (m.root / "content/art" / str(tile["picture"])).exists():
            m.fail(f"{where}.picture", f"no picture content/art/{tile['picture']}")
        if not isinstance(tile["order"], (int, float)) or isinstance(tile["order"], bool):
            m.fail(f"{where}.order", "must be a number (the tile's place in the order)")
        if tile.get("who") not in (None, "mum", "baby"):
            m.fail(f"{where}.who", "must be \"mum\" or \"baby\"")
        if "lock" in tile:
            _keys(m, f"{where}.lock", tile["lock"], "lock")
            kind = tile["lock"]["kind"]
            if kind not in ("coin", "video", "level"):
                m.fail(f"{where}.lock.kind", "must be \"coin\", \"video\" or \"level\"")
            if kind == "video" and "videos" not in tile["lock"]:
                m.fail(f"{where}.lock.videos", "missing: a video lock counts videos")
            if kind != "level" and "popUp" not in tile["lock"]:
                m.fail(f"{where}.lock.popUp", "missing: a coin or video lock opens a pop-up")
    for i, script in enumerate(m.scripts):
        where = f"scripts[{i}]"
        _keys(m, where, script, "script")
        kinds = [k for k in ("expect", "golden", "windowMatchesHeadless") if k in script]
        if len(kinds) != 1:
            m.fail(where, "needs exactly one of expect (a log run), golden (a picture) or "
                          "windowMatchesHeadless (the window run against the headless one)")
        if "golden" in script and "tolerance" not in script:
            m.fail(f"{where}.tolerance", "missing: the share of pixels a picture may differ in")
        if "window" in script and "expect" not in script:
            m.fail(f"{where}.window", "only a log run (expect) has a window twin")
        if not isinstance(script.get("args", []), list) or not all(
                isinstance(a, str) for a in script.get("args", [])):
            m.fail(f"{where}.args", "must be a list of strings")
        for key in ("script", "golden"):
            if key in script and not (m.tests / script[key]).is_file():
                m.fail(f"{where}.{key}", f"no file {(m.tests / script[key]).relative_to(m.root).as_posix()}")


def load(root=ROOT, scene_files=True):
    """Every manifest, checked one by one and against each other; the game's own first, then
    the activities by folder name. The scene generators themselves read the manifests before
    their scenes are written: they pass scene_files=False, and generate.py checks the files
    once every generator has run."""
    root = Path(root)
    paths = [(root / GAME_MANIFEST, None)]
    for folder in sorted(p for p in (root / "src/activities").iterdir() if p.is_dir()):
        if not (folder / "activity.json").exists():
            raise ManifestError(f"src/activities/{folder.name}: a folder of activities/ needs its activity.json "
                                "(tools/new-activity.py writes one)")
        paths.append((folder / "activity.json", folder.name))
    manifests = []
    for path, folder in paths:
        try:
            data = json.loads(path.read_text())
        except (OSError, json.JSONDecodeError) as e:
            raise ManifestError(f"{path.relative_to(root).as_posix()}: {e}") from None
        m = Manifest(root, path, folder, data)
        _check_one(m, scene_files)
        manifests.append(m)

    scene_owner, tile_owner, index_owner, script_owner = {}, {}, {}, {}
    for m in manifests:
        for i, (scene, index) in enumerate(zip(m.scenes, m.data.get("build", []))):
            if scene in scene_owner:
                m.fail(f"scenes[{i}]", f"scene '{scene}' is also claimed by {scene_owner[scene].shown}")
            scene_owner[scene] = m
            if index in index_owner:
                m.fail(f"build[{i}]", f"build index {index} is also {index_owner[index][1]}'s "
                                      f"({index_owner[index][0].shown})")
            index_owner[index] = (m, scene)
        for i, tile in enumerate(m.tiles):
            if tile["name"] in tile_owner:
                m.fail(f"tiles[{i}].name", f"a tile named '{tile['name']}' is also in {tile_owner[tile['name']].shown}")
            tile_owner[tile["name"]] = m
        for i, script in enumerate(m.scripts):
            if script["name"] in script_owner:
                m.fail(f"scripts[{i}].name", f"a test named '{script['name']}' is also in "
                                             f"{script_owner[script['name']].shown}")
            script_owner[script["name"]] = m
    for index in range(len(index_owner)):
        if index not in index_owner:
            last = max(index_owner)
            raise ManifestError(f"the build indices leave {index} empty (they run to {last}); give "
                                "a new activity's scenes the next free ones")
    for index, scene in enumerate(FIXED):
        if index not in index_owner or index_owner[index][1] != scene:
            raise ManifestError(f"{GAME_MANIFEST}: build index {index} must be {scene}")
    orders = {}
    for m in manifests:
        for i, tile in enumerate(m.tiles):
            if tile["order"] in orders:
                m.fail(f"tiles[{i}].order", f"{tile['order']} is also the place of tile '{orders[tile['order']]}'")
            orders[tile["order"]] = tile["name"]
    return manifests


def activities(manifests):
    return [m for m in manifests if m.folder is not None]


def build_list(manifests):
    """The scenes by build index."""
    placed = {i: s for m in manifests for s, i in zip(m.scenes, m.data.get("build", []))}
    return [placed[i] for i in sorted(placed)]


def tiles(manifests):
    """The selection screen's tiles in their order, without the manifests' `order`."""
    found = sorted((t for m in manifests for t in m.tiles), key=lambda t: t["order"])
    return [{k: v for k, v in t.items() if k != "order"} for t in found]


def next_free(manifests):
    """The next free build index and a tile place after every other (for a new activity)."""
    orders = [t["order"] for m in manifests for t in m.tiles]
    return len(build_list(manifests)), (max(orders) // 10 + 1) * 10 if orders else 10


# --- What CMake reads ------------------------------------------------------------------------

def _cmake_arg(text):
    # A bracket argument takes any text as it stands.
    return f"[==[{text}]==]"


def cmake_tests(manifests):
    """The e2e and picture tests of every activity, as calls of the functions that
    tests/CMakeLists.txt defines (lullwick_script, lullwick_window_script, lullwick_picture,
    lullwick_window_matches)."""
    lines = []
    for m in activities(manifests):
        for s in m.scripts:
            args = list(s.get("args", []))
            if "script" in s:
                args += ["--script", (m.tests / s["script"]).as_posix()]
            quoted = " ".join(_cmake_arg(a) for a in args)
            if "about" in s:
                lines.append(f"# {s['about']}")
            if "expect" in s:
                # Headless, every frame of an activity's play keeps the banner's strip clear.
                checked = " ".join([_cmake_arg("--check-banner"), quoted]) if "script" in s else quoted
                lines.append(f"lullwick_script({s['name']} 0 {_cmake_arg(s['expect'])} {checked})")
                if s.get("window"):
                    lines.append(f"lullwick_window_script({s['name']} {_cmake_arg(s['expect'])} {quoted})")
            elif "golden" in s:
                golden = (m.tests / s["golden"]).as_posix()
                lines.append(f"lullwick_picture({s['name']} {_cmake_arg(golden)} {s['tolerance']} {quoted})")
            else:
                lines.append(f"lullwick_window_matches({s['name']} {quoted})")
    return lines


def module_list(manifests):
    folders = [m.folder for m in activities(manifests)]
    includes = "".join(f'#include "activities/{f}/Register.h"\n' for f in folders)
    calls = "".join(f"    {f}::RegisterTypes(r);\n" for f in folders)
    return ("// Written by tools/scenes/activities.py from the folders of src/activities/: every\n"
            "// activity's types, in the order of the folders' names.\n"
            '#include "Modules.h"\n\n' + includes +
            "\nnamespace lullwick {\n\nvoid RegisterActivityTypes(TypeRegistry& r) {\n" + calls +
            "}\n\n}  // namespace lullwick\n")


def _write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def write_cmake(manifests, out):
    out.mkdir(parents=True, exist_ok=True)
    acts = activities(manifests)
    cmake = ["# Written by tools/scenes/activities.py from the activities' manifests.",
             f"set(LULLWICK_ACTIVITY_FOLDERS {' '.join(m.folder for m in acts)})",
             f"set(LULLWICK_MANIFESTS {' '.join(m.path.as_posix() for m in manifests)})",
             "macro(lullwick_activity_tests)", *[f"  {line}" for line in cmake_tests(manifests)], "endmacro()", ""]
    _write_if_changed(out / "activities.cmake", "\n".join(cmake))
    _write_if_changed(out / "ActivityModules.cpp", module_list(manifests))


# --- The self-test ---------------------------------------------------------------------------

def self_test():
    """Each kind of bad manifest is refused, and the message names the file and the key."""
    game = {"scenes": FIXED, "build": [0, 1, 2]}
    garden = {"scenes": ["Garden"], "build": [3],
              "tiles": [{"name": "Garden", "scene": "Garden", "picture": "sun.png", "label": "Garden", "order": 10}],
              "scripts": [{"name": "garden", "script": "garden.txt", "expect": "Loaded scene 'SelectionScene'"}]}

    def variant(change):
        g = json.loads(json.dumps(garden))
        change(g)
        return g

    pond = {"scenes": ["Pond"], "build": [4]}
    cases = [
        ("a good pair", {"garden": garden, "pond": pond}, None),
        ("an unknown key", {"garden": variant(lambda g: g.update(scene=["Garden"]))},
         "src/activities/garden/activity.json: scene: unknown key"),
        ("an unknown tile key", {"garden": variant(lambda g: g["tiles"][0].update(lok={}))},
         "src/activities/garden/activity.json: tiles[0].lok: unknown key"),
        ("a missing scene", {"garden": variant(lambda g: g.update(scenes=["Gardn"]))},
         "src/activities/garden/activity.json: scenes[0]: no scene file content/scenes/Gardn.json"),
        ("a tile of another's scene", {"garden": variant(lambda g: g["tiles"][0].update(scene="Pond")), "pond": pond},
         "src/activities/garden/activity.json: tiles[0].scene: 'Pond' is not one of this manifest's scenes"),
        ("two tiles of one name", {"garden": garden, "pond": dict(pond, tiles=[dict(garden["tiles"][0], scene="Pond", order=20)])},
         "src/activities/pond/activity.json: tiles[0].name: a tile named 'Garden' is also in src/activities/garden/activity.json"),
        ("two activities claiming one scene", {"garden": garden, "pond": {"scenes": ["Garden"], "build": [4]}},
         "src/activities/pond/activity.json: scenes[0]: scene 'Garden' is also claimed by src/activities/garden/activity.json"),
        ("one build index twice", {"garden": garden, "pond": dict(pond, build=[3])},
         "src/activities/pond/activity.json: build[0]: build index 3 is also Garden's"),
        ("a gap in the build list", {"garden": variant(lambda g: g.update(build=[4]))},
         "the build indices leave 3 empty"),
        ("a script that is not there", {"garden": variant(lambda g: g["scripts"][0].update(script="gone.txt"))},
         "src/activities/garden/activity.json: scripts[0].script: no file tests/activities/garden/gone.txt"),
        ("a folder without a manifest", {"garden": garden, "pond": None},
         "src/activities/pond: a folder of activities/ needs its activity.json"),
    ]
    failed = 0
    for what, folders, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            for rel in ("content/scenes/SplashScene.json", "content/scenes/MainMenu.json",
                        "content/scenes/SelectionScene.json", "content/scenes/Garden.json",
                        "content/scenes/Pond.json", "content/art/sun.png", "tests/activities/garden/garden.txt"):
                (root / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / rel).write_text("{}")
            (root / GAME_MANIFEST).parent.mkdir(parents=True)
            (root / GAME_MANIFEST).write_text(json.dumps(game))
            for name, data in folders.items():
                (root / "src/activities" / name).mkdir(parents=True)
                if data is not None:
                    (root / "src/activities" / name / "activity.json").write_text(json.dumps(data))
            try:
                load(root)
                got = None
            except ManifestError as e:
                got = str(e)
            ok = got is None if expected is None else (got is not None and got.startswith(expected))
            if not ok:
                failed += 1
                print(f"self-test: {what}: got {got!r}, expected {expected!r}")
    print(f"self-test: {len(cases) - failed} of {len(cases)} manifests judged as expected")
    return 1 if failed else 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    try:
        manifests = load()
    except ManifestError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    if argv[:1] == ["--cmake"] and len(argv) == 2:
        write_cmake(manifests, Path(argv[1]))
        return 0
    if argv:
        print(__doc__, file=sys.stderr)
        return 2
    for m in manifests:
        print(f"{m.shown}: scenes {', '.join(m.scenes) or '(none)'}; tiles "
              f"{', '.join(t['name'] for t in m.tiles) or '(none)'}; {len(m.scripts)} tests")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
