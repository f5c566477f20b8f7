#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test; builds the sanitizer
# preset (clang, address + undefined, leak checks) and runs the tests again under it with the
# fuzzers (LULLWICK_FUZZ_SECONDS each, 60 unless set); then builds the game and the benchmarks
# of the release preset that tools/play.sh plays, since the optimiser warns about things debug
# builds never see (its tests are the debug ones, so they are not built a third time).
# Ends with a table of its steps: wall time and the CPU time of everything each step ran.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --sanitizers
# Compiles go through ccache, whose folder (CCACHE_DIR, ~/.cache/ccache unless set) lies outside
# the clone: a second run on the same machine, from any fresh clone, compiles only what
# changed. Paths under the clone are hashed relative to it and the build folder is left out of
# the hash, so a clone elsewhere hits the same entries (its debug information then names the
# first clone's build folder, which only a debugger would notice).
if command -v ccache >/dev/null; then
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
fi
# The windowed scripts step fixed frames as fast as they draw, but the fuzzers run a fixed time
# each and the process tests wait on the game they start: two slots more than the cores let
# the short tests run beside them.
jobs=$(nproc)
slots=$((jobs + 2))
steps=$(mktemp)
trap 'rm -f "$steps"' EXIT
step() {
    local name=$1 TIMEFORMAT
    shift
    TIMEFORMAT="$name|%R|%U|%S"
    { time "$@" 2>&3; } 3>&2 2>>"$steps"
}
step "debug configure" cmake --preset debug
step "debug build" cmake --build --preset debug -j "$jobs"
step "debug tests" ctest --preset debug -j "$slots"
step "sanitizer configure" cmake --preset asan
step "sanitizer build" cmake --build --preset asan -j "$jobs"
step "sanitizer tests and fuzzers" ctest --preset asan -j "$slots"
step "release configure" cmake --preset release
step "release build" cmake --build --preset release -j "$jobs" \
    --target lullwick engine_bench content_bench render_bench paint_bench
echo
echo "| step ($jobs cores) | wall | CPU (user + system) |"
echo "|---|---|---|"
awk -F'|' '{ w += $2; c += $3 + $4; printf "| %s | %.0f s | %.0f s |\n", $1, $2, $3 + $4 }
           END { printf "| all | %.0f s (%.1f min) | %.0f s |\n", w, w / 60, c }' "$steps"
