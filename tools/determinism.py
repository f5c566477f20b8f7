#!/usr/bin/env python3
"""Plays the bath, pet bathroom, teeth and colouring scripts headless on seeds 1, 10 and 13 and
keeps what a run leaves behind, so two builds can be compared byte for byte:

    tools/determinism.py build/release/app/lullwick OUT      # one build's record in OUT/
    diff -r OLD NEW                                          # two records: no output, no change

Each run starts in a fresh data folder and leaves OUT/<script>-<seed>/ with log.txt (the engine
log without the data folder's and the record's paths and without the wall-clock durations, which differ run to
run), frames.txt (the frame count), store.sql (the stored settings as SQL) and shot-N.png, a
screenshot taken after every quarter of the script's commands. Screenshots are drawn headless
by the software renderer, which is deterministic."""
import argparse
import pathlib
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# script name, the scene it starts in
SCRIPTS = [
    ("bath", "BabyBath"),
    ("pet_bathroom", "SelectionScene"),
    ("teeth", "SelectionScene"),
    ("coloring", "SelectionScene"),
]
SEEDS = [1, 10, 13]
SHOTS = 4


def find_script(name):
    hits = sorted(p for p in (ROOT / "tests").rglob(name + ".txt"))
    if not hits:
        sys.exit(f"no script {name}.txt under tests/")
    return hits[0]


def with_screenshots(text, out):
    """The script with a screenshot line after every quarter of its commands."""
    lines = text.splitlines()
    commands = [i for i, l in enumerate(lines) if l.strip() and not l.lstrip().startswith("#")]
    marks = {commands[(len(commands) * k) // SHOTS - 1]: k for k in range(1, SHOTS + 1)}
    result = []
    for i, line in enumerate(lines):
        result.append(line)
        if i in marks:
            result.append(f"screenshot {out / f'shot-{marks[i]}.png'}")
    return "\n".join(result) + "\n"


def normalise(log, data_dir, out):
    log = log.replace(str(data_dir), "DATA").replace(str(out), "OUT")
    return re.sub(r"(of game time in )[0-9.]+ s", r"\1X s", log)


def run(game, name, scene, seed, out):
    out.mkdir(parents=True)
    data = pathlib.Path(tempfile.mkdtemp(prefix="lullwick-det-"))
    try:
        script = data / f"{name}.txt"
        script.write_text(with_screenshots(find_script(name).read_text(), out))
        log = data / "log.txt"
        proc = subprocess.run([game, "--headless", "--data-dir", str(data), "--seed", str(seed),
                               "--scene", scene, "--script", str(script), "--log", str(log)],
                              capture_output=True, text=True)
        text = log.read_text() if log.exists() else ""
        (out / "log.txt").write_text(normalise(text, data, out))
        frames = re.findall(r"stopped after (\d+) frames", proc.stdout + proc.stderr + text)
        (out / "frames.txt").write_text(f"exit {proc.returncode}, frames {frames[-1] if frames else '?'}\n")
        db = data / "settings.db"
        if db.exists():
            with sqlite3.connect(db) as con:
                (out / "store.sql").write_text("\n".join(con.iterdump()) + "\n")
        return proc.returncode
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game", help="the lullwick executable")
    ap.add_argument("out", type=pathlib.Path, help="a folder for the record (must not exist)")
    ap.add_argument("--only", nargs="*", help="script names to play (default: all)")
    a = ap.parse_args()
    failed = 0
    for name, scene in SCRIPTS:
        if a.only and name not in a.only:
            continue
        for seed in SEEDS:
            rc = run(a.game, name, scene, seed, a.out / f"{name}-{seed}")
            print(f"{name} seed {seed}: exit {rc}")
            failed |= rc != 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
