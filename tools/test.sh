#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test; builds the sanitizer
# preset (clang, address + undefined, leak checks) and runs the tests again under it with the
# fuzzers (LULLWICK_FUZZ_SECONDS each, 60 unless set); then builds the game and the benchmarks
# of the release preset that tools/play.sh plays, since the optimiser warns about things debug
# builds never see (its tests are the debug ones, so they are not built a third time).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --sanitizers
# The windowed scripts step fixed frames, so a starved window plays the same run, only slower:
# the fuzzers (a fixed time each) and the windows (paced to about 60 frames a second) leave the
# cores idle much of the time, and two slots more than the cores let the other tests run beside
# them.
jobs=$(nproc)
slots=$((jobs + 2))
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$slots"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$slots"
cmake --preset release
cmake --build --preset release -j "$jobs" --target lullwick engine_bench content_bench render_bench paint_bench
