#!/usr/bin/env bash
# CPU use of the Standalone with its editor open: the Standalone runs on a private X server
# (Xvfb) with no audio device, so what it spends is the editor's, which repaints at every display
# frame; its user and system time is read from /proc over SECONDS (default 20) after a few seconds
# of warming up, and a screenshot of its window is saved as OUTPUT_PNG (default
# BUILD_DIR/standalone.png).
# Usage: bench/standalone-cpu.sh [BUILD_DIR] [SECONDS] [OUTPUT_PNG]
# BUILD_DIR (default build) must hold the Standalone, built in Release. Needs Xvfb, xdotool, xprop
# and ImageMagick's import (Debian packages xvfb, xdotool, x11-utils, imagemagick).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-20}
screenshot=${3:-$build/standalone.png}
standalone=$build/ORBELA_artefacts/Release/Standalone/ORBELA
warm_up=3

source "$root/scripts/private-x-server.sh"

for tool in Xvfb xdotool xprop import; do
    command -v "$tool" > /dev/null || { echo "$0: needs $tool" >&2; exit 1; }
done
[ -x "$standalone" ] || { echo "$0: no Standalone at $standalone" >&2; exit 1; }

work=$(mktemp -d)
x_server=
app=
cleanup() {
    [ -z "$app" ] || kill "$app" 2> /dev/null || true
    [ -z "$x_server" ] || kill "$x_server" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_private_x_server "$work"

# A home of its own keeps the Standalone's settings and the plug-in's language out of the user's.
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" "$standalone" > "$work/standalone.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" | head -n 1) || true
[ -n "$window" ] || { echo "$0: the Standalone showed no window" >&2; tail -n 20 "$work/standalone.log" >&2; exit 1; }
sleep "$warm_up"

ticks_per_second=$(getconf CLK_TCK)
# utime and stime, fields 14 and 15 of /proc/PID/stat, counted after the command's closing parenthesis.
cpu_ticks() { sed 's/^.*) //' "/proc/$app/stat" | awk '{ print $12 + $13 }'; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)

import -window "$window" "$screenshot"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
awk -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" -v g="$geometry" 'BEGIN {
    printf "Standalone, editor open (window %s), no audio device: %.1f %% of one core over %d s (%.2f s of CPU)\n",
        g, 100 * ticks / hz / s, s, ticks / hz
}'
echo "screenshot: $screenshot"
