#!/usr/bin/env bash
# Unpacks JUCE 8 under build/juce-8 without installing it.
#
# Debian 12 packages only JUCE 7, and installing Debian 13's JUCE 8 packages would pull in a newer
# C library. So the two source packages are downloaded through a private apt configuration that
# lists only Debian 13, and unpacked with dpkg-deb. The mirror is the one this machine's own apt
# sources use (or DEBIAN_MIRROR when set). JUCE's own build helper (juceaide) is taken from Debian
# 12's JUCE 7 package: on Linux it only generates headers and binary data, identically in both.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dest=${JUCE_DEST:-$root/build/juce-8}
series='8.0.'
stamp=$dest/paths.cmake

[ -f "$stamp" ] && exit 0

mirror_from_apt_sources() {
    # deb822 files: the URIs of a stanza whose Suites name the plain release (not -security).
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk 'BEGIN{RS=""; FS="\n"}
             { uris=""; suites="";
               for (i=1;i<=NF;i++) {
                 if ($i ~ /^URIs:/)   { uris=$i;   sub(/^URIs:[ \t]*/, "", uris) }
                 if ($i ~ /^Suites:/) { suites=$i; sub(/^Suites:[ \t]*/, "", suites) }
               }
               if (uris != "" && suites ~ /(^| )[a-z]+( |$)/ && uris !~ /security/) { split(uris,u," "); print u[1]; exit }
             }' "$f"
    done
    # one-line format
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
        | awk '$1=="deb" { for (i=2;i<=NF;i++) if ($i ~ /^(https?|file):/) { if ($i !~ /security/ && $(i+1) !~ /-/) print $i; break } }'
}

mirror=${DEBIAN_MIRROR:-$(mirror_from_apt_sources 2>/dev/null | head -n 1 || true)}
if [ -z "$mirror" ]; then
    echo "fetch-juce: no Debian mirror found in /etc/apt; set DEBIAN_MIRROR" >&2
    exit 1
fi
mirror=${mirror%/}

work=$dest/apt
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/debs"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
echo "deb [signed-by=$keyring] $mirror trixie main" > "$work/sources.list"
cat > "$work/apt.conf" <<CONF
Dir::Etc::SourceList "$work/sources.list";
Dir::Etc::SourceParts "$work/no-parts";
Dir::State::Lists "$work/lists";
Dir::State::status "/dev/null";
Dir::Cache "$work/cache";
CONF
export APT_CONFIG=$work/apt.conf

echo "fetch-juce: reading the Debian 13 package index from $mirror"
apt-get -qq update
version=$(apt-cache madison juce-modules-source | awk -F'|' '{gsub(/ /,"",$2); print $2}' \
    | grep "^${series//./\\.}" | sort -V | tail -n 1)
if [ -z "$version" ]; then
    echo "fetch-juce: no juce-modules-source ${series}x in Debian 13" >&2
    exit 1
fi

cd "$work/debs"
rm -f ./*.deb
apt-get -qq download "juce-modules-source=$version" "juce-modules-source-data=$version" 2>/dev/null
unset APT_CONFIG

# juceaide from Debian 12's JUCE 7 (the system's own apt sources), unless it is installed already.
juceaide=/usr/lib/x86_64-linux-gnu/juce/juceaide
if [ ! -x "$juceaide" ]; then
    if ! apt-get -qq download 'juce-modules-source=7.*' 2>/dev/null; then
        apt-get -qq update
        apt-get -qq download 'juce-modules-source=7.*' 2>/dev/null
    fi
    mkdir -p "$work/juce7"
    dpkg-deb -x juce-modules-source_7.*.deb "$work/juce7"
    juceaide=$(find "$work/juce7" -name juceaide -type f | head -n 1)
fi

for deb in juce-modules-source_8*.deb juce-modules-source-data_8*.deb; do
    dpkg-deb -x "$deb" "$dest"
done

cmake_dir=$(dirname "$(find "$dest/usr/lib" -name JUCEUtils.cmake | head -n 1)")
cat > "$stamp" <<PATHS
set(ORBELA_JUCE_VERSION "$version")
set(ORBELA_JUCE_CMAKE_DIR "$cmake_dir")
set(ORBELA_JUCE_MODULES_DIR "$dest/usr/share/juce/modules")
set(ORBELA_JUCEAIDE "$juceaide")
PATHS
echo "fetch-juce: JUCE $version unpacked in $dest"
