#!/usr/bin/env bash
# Resident memory per plug-in instance, for each format: the peak resident set of orbela-host
# holding 0, 1 and 10 instances that each process 10 s of noise, the median of three runs per
# count. Per instance is (10 instances - 0) / 10; the first instance alone (1 - 0) also pays
# what every instance shares.
# Usage: bench/memory.sh [BUILD_DIR]
# BUILD_DIR (default build) must hold orbela-host and both plug-in bundles, built in Release.
# Needs GNU time as /usr/bin/time (Debian package time).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
host=$build/orbela-host
seconds=10
runs=3

if [ ! -x /usr/bin/time ]; then
    echo "$0: needs /usr/bin/time (Debian package time)" >&2
    exit 1
fi

bundle_for() {
    case "$1" in
        vst3) echo "$build/ORBELA_artefacts/Release/VST3/ORBELA.vst3" ;;
        lv2) echo "$build/ORBELA_artefacts/Release/LV2/ORBELA.lv2" ;;
    esac
}

# JUCE runs without X when DISPLAY is unset.
export DISPLAY=

# Median over the runs of the host's peak resident set, in KiB, with COUNT instances.
median_peak_kib() {
    local format=$1 count=$2 run report peaks=()
    for ((run = 0; run < runs; run++)); do
        report=$(/usr/bin/time -v "$host" instances "$format" "$(bundle_for "$format")" "$count" "$seconds" 2>&1 >/dev/null)
        peaks+=("$(awk -F': *' '/Maximum resident set size/ { print $2 }' <<<"$report")")
    done
    printf '%s\n' "${peaks[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

for format in vst3 lv2; do
    none=$(median_peak_kib "$format" 0)
    one=$(median_peak_kib "$format" 1)
    ten=$(median_peak_kib "$format" 10)
    awk -v f="$format" -v none="$none" -v one="$one" -v ten="$ten" 'BEGIN {
        printf "%-4s peak resident set: 0 instances %d KiB, 1 instance %d KiB, 10 instances %d KiB\n", f, none, one, ten
        printf "%-4s per instance: %.1f MiB over ten ((10 - 0) / 10), %.1f MiB for the first (1 - 0)\n",
            f, (ten - none) / 10 / 1024, (one - none) / 1024
    }'
done
