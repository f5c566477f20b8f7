#!/usr/bin/env bash
# picture.sh IMAGE_DIFF EXPECTED.png MAX_SHARE DIR COMMAND...: runs COMMAND (which must write
# DIR/frame.png) in a fresh DIR and compares the picture with EXPECTED.png. With the first
# argument "window", the command runs under Xvfb, and the test is skipped (77) without it.
set -u
window=0
if [[ $1 == window ]]; then window=1; shift; fi
diff_tool=$1 expected=$2 share=$3 dir=$4
shift 4
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
if [[ $window -eq 1 ]]; then
    command -v xvfb-run >/dev/null || { echo "no xvfb-run here"; exit 77; }
    set -- xvfb-run -a -s "-screen 0 1600x900x24" "$@"
fi
if ! "$@" --data-dir "$dir/data" --screenshot "$dir/frame.png" >"$dir/output.txt" 2>&1; then
    echo "the run failed:"; cat "$dir/output.txt"; exit 1
fi
"$diff_tool" "$expected" "$dir/frame.png" "$share" "$dir/diff.png" || {
    echo "the picture differs from $expected: see $dir/frame.png and $dir/diff.png"; exit 1; }
