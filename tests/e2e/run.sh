#!/usr/bin/env bash
# run.sh [window] STATUS TEXT DIR COMMAND...: runs COMMAND in a fresh DIR (also its data folder)
# and passes when it exits with STATUS and its output contains TEXT. With "window" first, the
# command runs under Xvfb, and the test is skipped (77) without it.
set -u
window=0
if [[ $1 == window ]]; then window=1; shift; fi
want_status=$1 want_text=$2 dir=$3
shift 3
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
if [[ $window -eq 1 ]]; then
    command -v xvfb-run >/dev/null || { echo "no xvfb-run here"; exit 77; }
    set -- xvfb-run -a -s "-screen 0 1600x900x24" "$@"
fi
"$@" --data-dir "$dir/data" >"$dir/output.txt" 2>&1
status=$?
if [[ $status -ne $want_status ]]; then
    echo "exit status $status, wanted $want_status"; cat "$dir/output.txt"; exit 1
fi
if ! grep -qF -- "$want_text" "$dir/output.txt"; then
    echo "the output lacks: $want_text"; cat "$dir/output.txt"; exit 1
fi
exit 0
