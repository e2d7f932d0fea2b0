#!/usr/bin/env bash
# Films the editor while the plug-in plays the demo clip in real time: the built VST3 is loaded by
# the host program on a private X server, the clip loops through it at 48 kHz, and a timeline of
# place and amount changes runs while ffmpeg records the window. Writes into OUTDIR (default
# BUILD_DIR/capture): stage.webm (the whole take), stage.gif (half size, for the README), and
# frames/NNN.png (three stills a second, to look at one by one).
# Usage: tools/capture/capture-stage.sh [BUILD_DIR] [OUTDIR]
# BUILD_DIR (default build) must hold orbela-host, orbela-render and the VST3, built in Release.
# Needs Xvfb, xdotool, xprop and ffmpeg (Debian packages xvfb, xdotool, x11-utils, ffmpeg).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$build/capture}
host=$build/orbela-host
render=$build/orbela-render
bundle=$build/ORBELA_artefacts/Release/VST3/ORBELA.vst3
fps=30

source "$root/scripts/private-x-server.sh"

for tool in Xvfb xdotool xprop ffmpeg; do
    command -v "$tool" > /dev/null || { echo "$0: needs $tool" >&2; exit 1; }
done
for file in "$host" "$render" "$bundle"; do
    [ -e "$file" ] || { echo "$0: no $file; build in Release first" >&2; exit 1; }
done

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

# The dry demo clip: at amount 0 the plug-in passes the studio sound.
"$render" --amount 0 --demo "$work/demo.wav" > /dev/null

start_private_x_server "$work"

# What happens on the stage, second by second after the window shows: the dance floor with the
# clip's kicks, the cloud morphing to the studio and back, a step forward, a step back across 0,
# a long swing to another category, and the wall.
timeline() {
    sleep 4;   echo "set amount 40"
    sleep 2;   echo "set amount 100"
    sleep 2;   echo "set place 1"
    sleep 2.5; echo "set place 0"
    sleep 1.5; echo "set place 99"
    sleep 2.5; echo "set place 10"
    sleep 3;   echo "quit"
}
seconds=17

mkdir -p "$work/home"
{ sleep 2; timeline; } | HOME="$work/home" "$host" editor vst3 "$bundle" --play "$work/demo.wav" \
    --place 0 --amount 100 > "$work/host.log" 2>&1 &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" | head -n 1) || true
[ -n "$window" ] || { echo "$0: the editor showed no window" >&2; tail -n 20 "$work/host.log" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
# The pointer rests off the window, as a user's would while listening.
xdotool mousemove 1919 1199

mkdir -p "$out/frames"
rm -f "$out"/frames/*.png
ffmpeg -loglevel error -y -f x11grab -draw_mouse 0 -framerate "$fps" -video_size "${WIDTH}x${HEIGHT}" \
    -i "$DISPLAY+$X,$Y" -t "$seconds" -c:v ffv1 "$work/take.mkv"
ffmpeg -loglevel error -y -i "$work/take.mkv" -c:v libvpx-vp9 -b:v 0 -crf 32 "$out/stage.webm"
ffmpeg -loglevel error -y -i "$work/take.mkv" -vf fps=3 "$out/frames/%03d.png"
ffmpeg -loglevel error -y -i "$work/take.mkv" \
    -vf "fps=12,scale=iw/2:-1:flags=lanczos,split[a][b];[a]palettegen=max_colors=128[p];[b][p]paletteuse=dither=bayer" \
    "$out/stage.gif"
echo "capture: $out/stage.webm, $out/stage.gif and $(ls "$out/frames" | wc -l) stills in $out/frames"
