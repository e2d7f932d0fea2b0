#!/usr/bin/env bash
# Installs the Debian packages the build, tests and tools need, skipping those already present.
# Usage: scripts/install-deps.sh [build|test|fuzz|capture|bench|all]
set -euo pipefail

build_pkgs=(cmake ninja-build g++ make pkg-config dpkg
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxcomposite-dev libxcursor-dev
    libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    zlib1g-dev libpng-dev libjpeg-dev libflac-dev fonts-manrope
    libgtest-dev libgmock-dev libbenchmark-dev ccache)
# The LV2 host checks: lilv's listing tools, jalv on a dummy JACK server under a virtual display;
# the editor in real windows: xdotool clicks and types, ImageMagick's import takes screenshots and
# xwininfo lists the windows.
host_pkgs=(lilv-utils serdi jalv jackd2 xvfb python3 xdotool imagemagick x11-utils)
extra_pkgs=(xauth)
# Filming the editor (`make capture`).
capture_pkgs=(xvfb xdotool x11-utils ffmpeg)
fuzz_pkgs=(clang-14 libclang-rt-14-dev)
# The general-purpose reverbs that bench/side-by-side.sh times the plug-in against, and lv2ls to
# find their URIs.
bench_pkgs=(lilv-utils dragonfly-reverb-lv2 calf-plugins)

case "${1:-build}" in
    build) wanted=("${build_pkgs[@]}") ;;
    test) wanted=("${build_pkgs[@]}" "${host_pkgs[@]}") ;;
    fuzz) wanted=("${build_pkgs[@]}" "${fuzz_pkgs[@]}") ;;
    capture) wanted=("${build_pkgs[@]}" "${capture_pkgs[@]}") ;;
    bench) wanted=("${build_pkgs[@]}" "${bench_pkgs[@]}") ;;
    all) wanted=("${build_pkgs[@]}" "${host_pkgs[@]}" "${extra_pkgs[@]}" "${fuzz_pkgs[@]}" "${capture_pkgs[@]}"
        "${bench_pkgs[@]}") ;;
    *) echo "usage: $0 [build|test|fuzz|capture|bench|all]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
