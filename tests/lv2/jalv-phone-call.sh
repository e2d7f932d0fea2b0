#!/usr/bin/env bash
# Runs the LV2 in jalv, a real LV2 host, on a private JACK server with the dummy driver: jalv's
# command line sets the place to the phone call (jalv sends it to the plug-in as a patch message on
# the atom input), a low and a high tone from jack_metro go in, jack_rec records tones and output,
# and capture_analysis.py checks that sound came out and that the phone band took the low tone away.
# jalv's console front end never delivers parameter messages to the plug-in, so the GTK front end
# runs, with jalv's generic controls instead of the plug-in's editor, on a private Xvfb display.
# Usage: jalv-phone-call.sh BUNDLE_DIR     (the ORBELA.lv2 folder; exit 77 = skipped: a tool is
# missing, or JACK or X cannot start)
set -euo pipefail

bundle=$(cd "${1:?usage: $0 BUNDLE_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
uri=urn:varnu:orbela
# lilv names a parameter's control after the end of its URI, urn:varnu:orbela:place.
place_control=varnu_orbela_place
phone_call=60
low_hz=100
high_hz=1000
# Every process this script starts ends by itself after this long, even if the script is killed.
lifetime=40

skip()
{
    echo "SKIP: $*"
    exit 77
}

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Prints a log's last lines to stderr under a heading.
show_log()
{
    echo "--- $1 ---" >&2
    tail -n 20 "$2" >&2 || true
}

for tool in jackd:jackd2 jack_wait:jackd2 jack_connect:jackd2 jack_metro:jackd2 jack_rec:jackd2 \
    Xvfb:xvfb python3:python3 flock:util-linux timeout:coreutils; do
    command -v "${tool%%:*}" > /dev/null || skip "${tool%%:*} not found (Debian package ${tool#*:})"
done
jalv_gtk=$(command -v jalv.gtk3 || command -v jalv.gtk || true)
[ -n "$jalv_gtk" ] || skip "jalv.gtk3 not found (Debian package jalv)"

work=$(mktemp -d)
x_server=
jack_server=
jalv=
tones=()

# Runs a command in the background, with its output in log $1, under timeout, which leads a
# process group of its own; sets `started` to the group's id. The shell does not track it as a job.
start()
{
    local log=$1
    shift
    timeout -k 2 "$lifetime" "$@" > "$log" 2>&1 &
    started=$!
    disown "$started"
}

# Sends signal $1 to the process groups given, gives them four seconds (timeout's own -k takes two)
# and then ends what is left of them.
stop()
{
    local signal=$1 group running
    shift
    for group; do
        kill "-$signal" -- "-$group" 2> /dev/null || kill "-$signal" "$group" 2> /dev/null || true
    done
    for _ in $(seq 40); do
        running=0
        for group; do
            kill -0 "$group" 2> /dev/null && running=1
        done
        [ "$running" -eq 0 ] && break
        sleep 0.1
    done
    for group; do
        kill -KILL -- "-$group" 2> /dev/null || kill -KILL "$group" 2> /dev/null || true
    done
}

# jack_metro sometimes hangs in its TERM handler, and a killed client costs the server nothing, so
# the tone generators are killed; jalv, the JACK server and X end cleanly and leave no files.
cleanup()
{
    set +e
    [ ${#tones[@]} -eq 0 ] || stop KILL "${tones[@]}"
    [ -z "$jalv" ] || stop TERM "$jalv"
    [ -z "$jack_server" ] || stop TERM "$jack_server"
    [ -z "$x_server" ] || stop TERM "$x_server"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# X: Xvfb picks a free display itself and writes its number once it accepts clients.
start "$work/xvfb.log" Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3> "$work/display"
x_server=$started
deadline=$((SECONDS + 10))
until [ -s "$work/display" ]; do
    if ! kill -0 "$x_server" 2> /dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        show_log Xvfb "$work/xvfb.log"
        skip "Xvfb did not start"
    fi
    sleep 0.1
done
display=:$(head -n 1 "$work/display")

# JACK registers at most eight servers and frees the entry of a server that did not end cleanly
# only for a new server of the same name, so this test runs its server under one of four names,
# each held with a lock while a run uses it; the processes inherit the lock and hold it until they
# end. JACK names a client's socket after the client alone, whatever its server, so every client
# has a name of this run's own; jack_rec's name is fixed, so one jack_rec runs at a time.
locks=${TMPDIR:-/tmp}/orbela-jack-$(id -u)
client=orbela-$$
export JACK_NO_START_SERVER=1
export JACK_DEFAULT_SERVER=
deadline=$((SECONDS + 30))
while [ -z "$JACK_DEFAULT_SERVER" ]; do
    for slot in 0 1 2 3; do
        exec {server_lock}> "$locks-server-$slot.lock"
        if flock -n "$server_lock"; then
            JACK_DEFAULT_SERVER=orbela-lv2-$slot
            break
        fi
        exec {server_lock}>&-
    done
    if [ -z "$JACK_DEFAULT_SERVER" ]; then
        [ "$SECONDS" -lt "$deadline" ] || skip "all four JACK test server names are in use"
        sleep 0.5
    fi
done

start "$work/jackd.log" jackd --no-realtime -n "$JACK_DEFAULT_SERVER" -d dummy -r 48000 -p 512
jack_server=$started
deadline=$((SECONDS + 10))
until [ "$(jack_wait -n "$client-wait" -c 2> /dev/null)" = running ]; do
    if ! kill -0 "$jack_server" 2> /dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        show_log jackd "$work/jackd.log"
        skip "the JACK dummy server did not start"
    fi
    sleep 0.2
done

# GTK stays away from the accessibility bus and dconf, and jalv from the user's files.
mkdir -p "$work/home"
start "$work/jalv.log" env DISPLAY="$display" LV2_PATH="${bundle%/*}" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/home" XDG_CACHE_HOME="$work/home" XDG_DATA_HOME="$work/home" \
    NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
    "$jalv_gtk" --generic-ui --jack-name="$client" --exact-jack-name \
    --control="$place_control=$phone_call" "$uri"
jalv=$started

start "$work/low.log" jack_metro -n "$client-low" -b 120 -f "$low_hz" -D 400 -A 0.2
tones+=("$started")
start "$work/high.log" jack_metro -n "$client-high" -b 120 -f "$high_hz" -D 400 -A 0.2
tones+=("$started")
low_tone=$client-low:120_bpm
high_tone=$client-high:120_bpm

# Connects port $1 to port $2, retrying while the ports come up, for at most $3 seconds.
connect()
{
    local deadline=$((SECONDS + $3))
    until (exec -a "$client-connect" jack_connect "$1" "$2") > "$work/connect.log" 2>&1; do
        kill -0 "$jalv" 2> /dev/null || { show_log jalv "$work/jalv.log"; fail "jalv ended early"; }
        if [ "$SECONDS" -ge "$deadline" ]; then
            show_log jalv "$work/jalv.log"
            show_log jack_connect "$work/connect.log"
            fail "cannot connect $1 to $2"
        fi
        sleep 0.2
    done
}

for side in 1 2; do
    connect "$low_tone" "$client:audio_in_$side" 15
    connect "$high_tone" "$client:audio_in_$side" 5
done
if grep -q "unknown control" "$work/jalv.log"; then
    show_log jalv "$work/jalv.log"
    fail "jalv does not know the control $place_control"
fi

if ! flock -w 30 "$locks-rec.lock" timeout -k 2 15 jack_rec -f "$work/capture.wav" -d 2 -b 16 \
    "$low_tone" "$high_tone" "$client:audio_out_1" "$client:audio_out_2" \
    > "$work/rec.log" 2>&1; then
    show_log jack_rec "$work/rec.log"
    fail "jack_rec did not record"
fi
kill -0 "$jalv" 2> /dev/null || { show_log jalv "$work/jalv.log"; fail "jalv ended early"; }

python3 "$here/capture_analysis.py" "$work/capture.wav" "$low_hz" "$high_hz"
echo "ran in $SECONDS s"
