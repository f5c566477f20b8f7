#!/usr/bin/env bash
# run.sh FUZZER SEEDS WORK MAX_LEN: fuzzes for LULLWICK_FUZZ_SECONDS (default 60) from the seeds,
# with inputs of up to MAX_LEN bytes (above the size limit of what the target reads, so that
# the deep and the huge inputs that fit under it are tried).
# New inputs go to WORK/corpus (the committed seeds are only read); a crash is kept as
# WORK/crash-* and fails the run. To replay one: FUZZER WORK/crash-...
set -eu
fuzzer=$1 seeds=$2 work=$3 max_len=$4
seconds=${LULLWICK_FUZZ_SECONDS:-60}
mkdir -p "$work/corpus"
cd "$work"
exec "$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds"
