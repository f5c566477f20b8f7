#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Arguments go to
# the game (see `lullwick --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/app/lullwick "$@"
