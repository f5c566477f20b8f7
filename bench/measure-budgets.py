#!/usr/bin/env python3
"""Measures the budgets that need the whole game process, on the release build:

  cold start    process launch to the first splash frame shown in a window (fresh data folder)
  memory        peak resident memory of each scene of the build list, played in a window
  scripts       headless speed of each end-to-end script: game time over the time its frames
                took (start-up and screenshots apart), and over the whole process's CPU time
  promo         the cold start again and the menu's peak memory with the promotion tile's cache
                full (the tests' descriptor and three icons, offline, so the tile shows)

    cmake --preset release && cmake --build --preset release
    bench/measure-budgets.py [--runs 9] [--cpu 9] [--only coldstart,memory,scripts,promo]

Windows open on an Xvfb server of our own (Debian's xvfb); sound goes to SDL's dummy driver.
Every figure is the median of --runs runs. The end-to-end scripts and their arguments are read
from tests/CMakeLists.txt, so the list never drifts from what CI runs.
"""

import argparse
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "release", "app", "lullwick")


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x900x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    display = b""
    while not display.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        display += chunk
    os.close(read)
    return server, ":" + display.decode().strip()


def run(args, env=None, cpu=None, prepare=None):
    """Runs the game; returns (exit status, rusage, wall seconds, log text, launch time).
    `prepare(data_dir)` fills the data folder first."""
    with tempfile.TemporaryDirectory(prefix="lullwick-measure-") as tmp:
        if prepare:
            prepare(os.path.join(tmp, "data"))
        log = os.path.join(tmp, "log.txt")
        full = [GAME] + args + ["--setting", "DevMode=1", "--data-dir", os.path.join(tmp, "data"),
                                "--log", log]
        pre = (lambda: os.sched_setaffinity(0, {cpu})) if cpu is not None else None
        t0 = time.monotonic()
        child = subprocess.Popen(full, cwd=tmp, env=env, preexec_fn=pre,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.monotonic() - t0
        text = open(log).read() if os.path.exists(log) else ""
        return os.waitstatus_to_exitcode(status), usage, wall, text, t0


def cold_start(runs, display, cpu):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    totals, after_main = [], []
    for _ in range(runs):
        status, _, _, log, t0 = run(["--seed", "1", "--seconds", "0.2"], env, cpu)
        m = re.search(r"First frame shown ([\d.]+) ms after main \(steady clock (\d+) us\)", log)
        if status != 0 or not m:
            sys.exit("cold start: the game did not show a frame:\n" + log)
        after_main.append(float(m.group(1)))
        totals.append(int(m.group(2)) / 1000 - t0 * 1000)
    print(f"cold start to the first splash frame: {statistics.median(totals):.0f} ms median "
          f"(min {min(totals):.0f}, max {max(totals):.0f}); "
          f"{statistics.median(after_main):.0f} ms of it after main")


def memory(runs, display, cpu):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    scenes = json.load(open(os.path.join(ROOT, "content", "build.json")))["scenes"]
    for scene in scenes:
        peaks = []
        for _ in range(runs):
            status, usage, _, log, _ = run(["--seed", "1", "--scene", scene, "--seconds", "4"],
                                           env, cpu)
            if status != 0:
                sys.exit(f"memory: {scene} failed:\n{log}")
            peaks.append(usage.ru_maxrss / 1024)
        print(f"peak resident memory, {scene} in a window for 4 s: "
              f"{statistics.median(peaks):.0f} MB median (max {max(peaks):.0f})")


PROMO_FIXTURES = os.path.join(ROOT, "tests", "game", "ads", "promo")
PROMO_ARGS = ["--offline", "--setting", "CrossPromoUrl=https://example.org/apps.json"]


def promo_cache(data):
    """A data folder after a grown-up accepted the policy and a visit filled the tile's cache."""
    os.makedirs(data)
    script = os.path.join(data, "..", "prefs.txt")
    with open(script, "w") as f:
        f.write('set pref PrivacyPolicy 1\nset pref showAds "true"\nwait 0.1\n')
    subprocess.run([GAME, "--headless", "--scene", "MainMenu", "--data-dir", data, "--script", script],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shutil.copy(os.path.join(PROMO_FIXTURES, "descriptor-v1.json"), os.path.join(data, "SelfCrossPromo.json"))
    for i, icon in enumerate(["icon-moon.png", "icon-star.png", "icon-heart.png"]):
        shutil.copy(os.path.join(PROMO_FIXTURES, icon), os.path.join(data, f"SelfCrossPromo_{i}.png"))


def promo(runs, display, cpu):
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    totals, peaks = [], []
    for _ in range(runs):
        status, _, _, log, t0 = run(["--seed", "1", "--seconds", "0.2"] + PROMO_ARGS, env, cpu, promo_cache)
        m = re.search(r"First frame shown ([\d.]+) ms after main \(steady clock (\d+) us\)", log)
        if status != 0 or not m:
            sys.exit("promo cold start: the game did not show a frame:\n" + log)
        totals.append(int(m.group(2)) / 1000 - t0 * 1000)
        # From the splash (which keeps the ad service) into the menu, 4 s with the tile up.
        status, usage, _, log, _ = run(["--seed", "1", "--seconds", "11"] + PROMO_ARGS, env, cpu, promo_cache)
        if status != 0 or "SelfCrossPromo: showing app" not in log:
            sys.exit("promo memory: the tile did not show:\n" + log)
        peaks.append(usage.ru_maxrss / 1024)
    print(f"cold start to the first splash frame, promotion cache full: {statistics.median(totals):.0f} ms "
          f"median (min {min(totals):.0f}, max {max(totals):.0f})")
    print(f"peak resident memory, the splash then the menu with the promotion tile: "
          f"{statistics.median(peaks):.0f} MB median (max {max(peaks):.0f})")


def script_runs():
    """(name, argv) of every log script meant to pass: tests/CMakeLists.txt's own lines and the
    activities' manifests."""
    text = open(os.path.join(ROOT, "tests", "CMakeLists.txt")).read()
    subst = {"${E2E}": os.path.join(ROOT, "tests", "e2e"),
             "${CMAKE_CURRENT_SOURCE_DIR}": os.path.join(ROOT, "tests")}
    for name, status, args in re.findall(
            r'^lullwick_script\((\w+)\s+(\d+)\s+"[^"]*"\s+([^)]*)\)', text, re.M):
        if status != "0":
            continue  # scripts that are meant to fail
        for k, v in subst.items():
            args = args.replace(k, v)
        yield name, ["--headless", "--seed", "1"] + shlex.split(args)
    sys.path.insert(0, os.path.join(ROOT, "tools", "scenes"))
    import activities
    for m in activities.activities(activities.load()):
        for s in m.scripts:
            if "expect" in s:
                script = ["--script", str(m.tests / s["script"])] if "script" in s else []
                yield s["name"], ["--headless", "--seed", "1"] + s.get("args", []) + script


def scripts(runs, cpu):
    for name, argv in script_runs():
        sims, cpu_times, games, peaks = [], [], [], []
        for _ in range(runs):
            code, usage, wall, log, _ = run(argv, None, cpu)
            m = re.search(r"Simulated ([\d.]+) s of game time in ([\d.]+) s", log)
            if code != 0 or not m:
                sys.exit(f"scripts: {name} failed:\n{log}")
            games.append(float(m.group(1)))
            sims.append(float(m.group(2)))
            cpu_times.append(usage.ru_utime + usage.ru_stime)
            peaks.append(usage.ru_maxrss / 1024)
        game, sim, c = statistics.median(games), statistics.median(sims), statistics.median(cpu_times)
        print(f"script {name}: {game:.1f} s of game time simulated in {sim:.3f} s ({game / max(sim, 1e-4):.0f} x); "
              f"the whole process {c:.3f} s CPU ({game / c:.0f} x); peak {statistics.median(peaks):.0f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--cpu", type=int, default=None, help="pin the game to this core")
    parser.add_argument("--only", default="coldstart,memory,scripts")
    opts = parser.parse_args()
    if not os.path.exists(GAME):
        sys.exit(f"no release build at {GAME}")
    parts = opts.only.split(",")
    server = None
    try:
        if "coldstart" in parts or "memory" in parts or "promo" in parts:
            server, display = start_xvfb()
        if "coldstart" in parts:
            cold_start(opts.runs, display, opts.cpu)
        if "memory" in parts:
            memory(opts.runs, display, opts.cpu)
        if "scripts" in parts:
            scripts(opts.runs, opts.cpu)
        if "promo" in parts:
            promo(opts.runs, display, opts.cpu)
    finally:
        if server:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
