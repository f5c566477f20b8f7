#!/usr/bin/env python3
"""Holds the sources to the layer rule: every #include points down or sideways, never up.

    engine <- backend/sdl
    engine <- game/base <- {game/effects, game/ads} <- game/rewards <- game/controls
           <- game/frame <- activities/<name> <- app

Activities never include each other. Outside game/ads only app/ and tests/ may include the
concrete ad service (game/ads/AdsManager.h); the rest ask game/base/AdService.h. Only the
backend and the app include SDL.

    tools/check-includes.py [ROOT]    check the tree at ROOT (default: this repository)
    tools/check-includes.py --self-test

Prints one line per forbidden include, "file:line: message", and exits 1 if there was any.
"""
import os
import re
import sys
import tempfile

# What each layer may include besides itself, by the first folders of the included path.
BELOW = {
    "engine": [],
    "backend": ["engine"],
    "game/base": ["engine"],
    "game/effects": ["engine", "game/base"],
    "game/ads": ["engine", "game/base"],
    "game/rewards": ["engine", "game/base", "game/effects", "game/ads"],
    "game/controls": ["engine", "game/base", "game/effects", "game/ads", "game/rewards"],
    "game/frame": ["engine", "game/base", "game/effects", "game/ads", "game/rewards",
                   "game/controls"],
    "activities": ["engine", "game/base", "game/effects", "game/ads", "game/rewards",
                   "game/controls", "game/frame"],
}
AD_SERVICE = "game/ads/AdsManager.h"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    """The layer of a path below src/: "game/rewards", "activities/bath", "engine"..."""
    parts = path.split("/")
    if parts[0] in ("game", "activities") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def allowed(src_layer, target):
    target_layer = layer_of(target)
    if target_layer == src_layer:
        return True
    if src_layer.startswith("activities/"):
        if target_layer.startswith("activities/"):
            return False  # never another activity
        return target_layer in BELOW["activities"]
    return target_layer in BELOW.get(src_layer, [])


def resolve(src, folder, target):
    """The path below src/ that a quoted include names, as the compiler looks for it: beside the
    including file first ("../../activities/bath/Bath.h" from game/base/ is activities/bath/),
    then from src/. None for a file outside src/ or not there (a library's header)."""
    for base in (folder, src):
        full = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(full):
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            return None if rel.startswith("../") else rel
    return None


def check(root):
    problems = []
    src = os.path.join(root, "src")
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            here = layer_of(rel)
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"src/{rel}:{number}"
                    if kind == "<":
                        if target.startswith("SDL") and here != "backend":
                            problems.append(f"{where}: {here} may not include SDL (<{target}>); "
                                            "only the backend and the app do")
                        continue
                    target = resolve(src, folder, target)
                    if target is None:
                        continue  # a library header, or a file outside src/
                    if target == AD_SERVICE and here != "game/ads":
                        problems.append(f"{where}: {here} may not include the concrete ad "
                                        f"service {target}; use game/base/AdService.h")
                    elif not allowed(here, target):
                        problems.append(f"{where}: {here} may not include {target} "
                                        f"({layer_of(target)} is not below it)")
    return problems


def self_test():
    cases = [
        ("game/base/Fine.cpp", '#include "engine/Engine.h"', None),
        ("game/base/Up.cpp", '#include "activities/bath/Bath.h"', "game/base may not include"),
        ("game/base/Climb.cpp", '#include "../../activities/bath/Bath.h"',
         "game/base may not include activities/bath/Bath.h"),
        ("activities/bath/Near.cpp", '#include "../dressing/Dress.h"', "activities/bath may not include"),
        ("activities/bath/Beside.cpp", '#include "Bath.h"', None),
        ("game/rewards/Down.cpp", '#include "../base/Base.h"', None),
        ("game/effects/Side.cpp", '#include "game/ads/Ad.h"', "game/effects may not include"),
        ("activities/bath/Other.cpp", '#include "activities/dressing/Dress.h"',
         "activities/bath may not include"),
        ("game/frame/Menu.cpp", '#include "game/ads/AdsManager.h"', "concrete ad service"),
        ("game/ads/Prompt.cpp", '#include "game/ads/AdsManager.h"', None),
        ("game/rewards/Win.cpp", "#include <SDL.h>", "may not include SDL"),
        ("backend/sdl/Screen.cpp", "#include <SDL.h>", None),
    ]
    headers = ["engine/Engine.h", "activities/bath/Bath.h", "game/ads/Ad.h",
               "activities/dressing/Dress.h", "game/ads/AdsManager.h", "game/base/Base.h"]
    failed = 0
    for file, line, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for h in headers + [file]:
                path = os.path.join(root, "src", h)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(line + "\n" if h == file else "")
            found = check(root)
            ok = (not found) if expected is None else (
                len(found) == 1 and found[0].startswith(f"src/{file}:1: ") and expected in found[0])
            if not ok:
                failed += 1
                print(f"self-test: {file} with {line!r}: got {found}, expected {expected!r}")
    print(f"self-test: {len(cases) - failed} of {len(cases)} cases as expected")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layer rule (see tools/check-includes.py)")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
