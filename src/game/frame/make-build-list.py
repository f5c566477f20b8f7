#!/usr/bin/env python3
"""Writes content/build.json, the build list of scenes, from the manifests: every scene at the
build index its manifest gives it (src/activities/*/activity.json, and src/game/scenes.json for
the splash, the menu and the selection at 0, 1 and 2 and the game's other scenes). A build
index, once given, stays: the splash and the menu open theirs by number. Run it through
python3 tools/scenes/generate.py make-build-list."""
import activities
from scenelib import write


def main():
    write("build.json", {"scenes": activities.build_list(activities.load(scene_files=False))})
