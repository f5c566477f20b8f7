#!/usr/bin/env bash
# window_matches.sh DIR COMMAND...: runs COMMAND headless and in a window under Xvfb (skipped,
# 77, without it), each in a fresh data folder, and passes when both exit 0 after the same
# number of frames: a script plays the same frames in a window, whatever the machine's load.
set -u
dir=$1
shift
command -v xvfb-run >/dev/null || { echo "no xvfb-run here"; exit 77; }
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
"$@" --headless --data-dir "$dir/headless" >"$dir/headless.txt" 2>&1
headless=$?
xvfb-run -a -s "-screen 0 1600x900x24" "$@" --data-dir "$dir/window" >"$dir/window.txt" 2>&1
window=$?
frames() { grep -o "lullwick stopped after [0-9]* frames" "$1"; }
if [[ $headless -ne 0 || $window -ne 0 || "$(frames "$dir/headless.txt")" != "$(frames "$dir/window.txt")" ]]; then
    echo "headless: exit status $headless, $(frames "$dir/headless.txt")"
    echo "window: exit status $window, $(frames "$dir/window.txt")"
    tail -5 "$dir/window.txt"
    exit 1
fi
frames "$dir/window.txt"
exit 0
