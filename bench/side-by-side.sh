#!/usr/bin/env bash
# The plug-in's processing cost beside the reverbs users already run, all in one orbela-host run per
# format: 60 s of synthesised 48 kHz stereo music through the plug-in at two of its heaviest places,
# its median and its lightest in the engine benchmark (6 "The neighbors are partying", 96 "Ghost
# voice", 37 and 84) and through Dragonfly Room, Calf Reverb and JUCE's own reverb (large room),
# seven rounds, each round starting with the next one along. Prints every round's thread CPU times, each one's median
# and real-time factor, and each place's median ratio to each reverb (plug-in / reverb).
# Usage: bench/side-by-side.sh [BUILD_DIR] [vst3|lv2|both]
# BUILD_DIR (default build) must hold orbela-host and the plug-in bundles, built in Release; the
# reverbs are Debian's LV2 packages, which `scripts/install-deps.sh bench` installs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
formats=${2:-both}
host=$build/orbela-host
seconds=60
rounds=7
places=6,96,37,84
# Dragonfly Room and Calf Reverb by their LV2 URIs (as lv2ls lists them), then JUCE's reverb.
references=(lv2:urn:dragonfly:room lv2:http://calf.sourceforge.net/plugins/Reverb juce)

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

if command -v lv2ls > /dev/null; then
    installed=$(lv2ls)
    for reference in "${references[@]}"; do
        uri=${reference#lv2:}
        if [ "$uri" != "$reference" ] && ! grep -qxF "$uri" <<<"$installed"; then
            echo "$0: no LV2 plug-in $uri is installed; run scripts/install-deps.sh bench" >&2
            exit 1
        fi
    done
fi

against=()
for reference in "${references[@]}"; do
    against+=(--against "$reference")
done

# JUCE runs without X when DISPLAY is unset.
export DISPLAY=

for format in "${formats[@]}"; do
    echo "== $format"
    "$host" compare "$format" "$(bundle_for "$format")" - --seconds "$seconds" --rounds "$rounds" \
        --places "$places" "${against[@]}"
    echo
done
