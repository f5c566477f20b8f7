#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test; builds the sanitizer
# preset (clang, address + undefined, leak checks) and runs the tests again under it with the
# fuzzers (LULLWICK_FUZZ_SECONDS each, 60 unless set); then builds the game and the benchmarks
# of the release preset that tools/play.sh plays, since the optimiser warns about things debug
# builds never see (its tests are the debug ones, so they are not built a third time).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --sanitizers
# One test per core: the windowed scripts play on the wall clock, and a starved window misses
# its taps (more slots let the fuzzers crowd the bath's window out of its coin bubble).
jobs=$(nproc)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
cmake --preset release
cmake --build --preset release -j "$jobs" --target lullwick engine_bench content_bench render_bench
