#!/usr/bin/env bash
# Installs what is missing, builds the debug preset and runs every test, then builds the
# release preset that tools/play.sh plays, since the optimiser warns about things debug
# builds never see.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
cmake --preset debug
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
cmake --preset release
cmake --build --preset release -j "$jobs"
