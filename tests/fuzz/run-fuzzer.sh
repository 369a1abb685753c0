#!/bin/sh
# Runs one libFuzzer target for a bounded time: new inputs go to a scratch folder, the committed seeds stay as
# they are, and a crash, a leak or a hang (an input taking over 10 s) fails the run.
set -eu
fuzzer=$1 work=$2 seeds=$3 seconds=$4
mkdir -p "$work/corpus" "$work/artifacts"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds"
