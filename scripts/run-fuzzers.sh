#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, starting from its seed corpus in tests/fuzz/corpus.
# New inputs the fuzzer keeps go to BUILD_DIR/fuzz-corpus, so the seeds stay as committed; a crash
# leaves its input in BUILD_DIR as crash-*, timeout-* or oom-*, and the whole log beside it.
# With RUNS, each target stops after that many executions or SECONDS, whichever comes first.
# Usage: scripts/run-fuzzers.sh BUILD_DIR [SECONDS [RUNS]]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-60}
runs=${3:--1}

# UBSan stops at its first report, like the other checks, except for the known JUCE ones in
# tests/fuzz/ubsan.supp; JUCE runs without X when DISPLAY is unset.
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$root/tests/fuzz/ubsan.supp
export DISPLAY=

# Both targets run at once, one core each; each reports when both are done.
run_target() {
    local target=$1 found=$build/fuzz-corpus/$1
    mkdir -p "$found"
    "$build/tests/orbela-fuzz-$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
        -malloc_limit_mb=64 -dict="$root/tests/fuzz/$target.dict" -artifact_prefix="$build/" \
        -print_final_stats=1 "$found" "$root/tests/fuzz/corpus/$target" > "$build/fuzz-$target.log" 2>&1
}

targets=(state settings)
pids=()
for target in "${targets[@]}"; do
    echo "fuzz: $target for $seconds s$([ "$runs" -ge 0 ] && echo " or $runs executions")"
    run_target "$target" &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=$build/fuzz-$target.log
    if wait "${pids[$i]}"; then
        echo "fuzz: $target"
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log"
    else
        tail -n 60 "$log"
        echo "fuzz: $target failed; the whole log is $log" >&2
        failed=1
    fi
done
exit "$failed"
