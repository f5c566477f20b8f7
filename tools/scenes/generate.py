#!/usr/bin/env python3
"""Runs the scene generators: every src/**/make-*.py, each beside the module that owns the
scenes and templates it writes. The JSON they write is what the game loads and is committed.

  python3 tools/scenes/generate.py                 write every generated file into content/
  python3 tools/scenes/generate.py make-bath       only that generator
  python3 tools/scenes/generate.py --check         write them into a scratch folder and fail,
                                                   naming the file and its first differing
                                                   line, where content/ differs (ctest runs it)
  python3 tools/scenes/generate.py --self-test     show that --check catches a hand edit
"""
import runpy
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import activities  # noqa: E402
import scenelib  # noqa: E402

ROOT = scenelib.ROOT


def generators():
    return sorted(ROOT.glob("src/**/make-*.py"))


def run(gens, out):
    """Runs each generator's main() with its files going to `out`; returns {file: generator}."""
    owners = {}
    scenelib.OUT = out
    for gen in gens:
        scenelib.WRITTEN.clear()
        runpy.run_path(str(gen), run_name="generator")["main"]()
        for rel in scenelib.WRITTEN:
            if rel in owners and owners[rel] != gen:
                raise SystemExit(f"{rel} is written by both {owners[rel].relative_to(ROOT)} and "
                                 f"{gen.relative_to(ROOT)}")
            owners[rel] = gen
    return owners


def differences(owners, fresh, committed):
    """One message per generated file that is missing from or differs in `committed`."""
    out = []
    for rel, gen in sorted(owners.items()):
        want = (fresh / rel).read_text().splitlines()
        path = committed / rel
        shown = f"content/{rel}"
        if not path.exists():
            out.append(f"{shown}: missing; run python3 tools/scenes/generate.py")
            continue
        have = path.read_text().splitlines()
        for n, (a, b) in enumerate(zip(have, want), 1):
            if a != b:
                break
        else:
            if len(have) == len(want):
                continue
            n = min(len(have), len(want)) + 1
        line = have[n - 1] if n <= len(have) else "(end of file)"
        wanted = want[n - 1] if n <= len(want) else "(end of file)"
        out.append(f"{shown}:{n}: differs from what {gen.relative_to(ROOT)} writes: "
                   f"has {line!r}, the generator writes {wanted!r}. Change the generator and run "
                   f"python3 tools/scenes/generate.py rather than editing the file by hand")
    return out


def manifest_problems():
    """The manifests checked with the scene files in place (the generators read them before)."""
    try:
        activities.load()
    except activities.ManifestError as e:
        return [str(e)]
    return []


def check():
    with tempfile.TemporaryDirectory() as tmp:
        owners = run(generators(), Path(tmp))
        problems = differences(owners, Path(tmp), ROOT / "content") + manifest_problems()
    for p in problems:
        print(p)
    if not problems:
        print(f"{len(owners)} generated files match their generators")
    return 1 if problems else 0


def self_test():
    """A hand edit and a missing file in a copy of the generated files must both be named."""
    with tempfile.TemporaryDirectory() as tmp:
        fresh, copy = Path(tmp) / "fresh", Path(tmp) / "copy"
        owners = run(generators(), fresh)
        shutil.copytree(fresh, copy)
        assert not differences(owners, fresh, copy), "a fresh copy must match"
        edited = copy / "scenes/BabyBath.json"
        lines = edited.read_text().splitlines(keepends=True)
        lines[9] = lines[9].rstrip("\n") + " \n"  # even a space counts
        edited.write_text("".join(lines))
        (copy / "templates/WipeMark.json").unlink()
        found = differences(owners, fresh, copy)
        assert len(found) == 2, found
        assert found[0].startswith("content/scenes/BabyBath.json:10: differs from what "
                                   "src/activities/bath/make-bath.py writes"), found[0]
        assert found[1].startswith("content/templates/WipeMark.json: missing"), found[1]
    print("the check names a hand-edited file and line, and a missing file")
    return 0


def main(argv):
    if "--check" in argv:
        return check()
    if "--self-test" in argv:
        return self_test()
    gens = generators()
    if argv:
        gens = [g for g in gens if g.stem in argv]
        missing = set(argv) - {g.stem for g in gens}
        if missing:
            raise SystemExit(f"no generator named {', '.join(sorted(missing))}")
    for rel in sorted(run(gens, ROOT / "content")):
        print(f"wrote content/{rel}")
    for p in manifest_problems():
        print(p)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
