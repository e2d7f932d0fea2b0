#!/usr/bin/env bash
# The plug-in's processing cost beside JUCE's own reverb (large room) in the same host program:
# for each place, one orbela-host run puts 60 s of synthesised 48 kHz stereo music through both,
# seven rounds taking turns to go first, and reports thread CPU times and their median ratio
# (plug-in / reverb). The places are the heaviest, 7 "Midnight at the bar" and 12 "Thumping from
# downstairs", and a middling one, 37.
# Usage: bench/side-by-side.sh [BUILD_DIR] [vst3|lv2|both]
# BUILD_DIR (default build) must hold orbela-host and both plug-in bundles, built in Release.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
formats=${2:-both}
host=$build/orbela-host
seconds=60
rounds=7
places=(7 12 37)

case "$formats" in
    vst3 | lv2) formats=("$formats") ;;
    both) formats=(vst3 lv2) ;;
    *) echo "usage: $0 [BUILD_DIR] [vst3|lv2|both]" >&2; exit 2 ;;
esac

bundle_for() {
    case "$1" in
        vst3) echo "$build/ORBELA_artefacts/Release/VST3/ORBELA.vst3" ;;
        lv2) echo "$build/ORBELA_artefacts/Release/LV2/ORBELA.lv2" ;;
    esac
}

# JUCE runs without X when DISPLAY is unset.
export DISPLAY=

summary=()
for format in "${formats[@]}"; do
    for place in "${places[@]}"; do
        echo "== $format, place $place"
        output=$("$host" compare "$format" "$(bundle_for "$format")" - --seconds "$seconds" --rounds "$rounds" \
            --place "$place")
        echo "$output"
        echo
        summary+=("$(printf '%-5s place %-3s %s' "$format" "$place" "$(grep '^median:' <<<"$output")")")
    done
done

echo "== Medians of $rounds rounds, $seconds s of audio each"
printf '%s\n' "${summary[@]}"
