#!/usr/bin/env bash
# What an LV2 host learns from the bundle before it loads any code: lv2ls finds the plug-in,
# lv2info shows its stereo audio ports and the two atom ports that carry the parameters, and the
# sixteen parameters lilv reports as writable have their Spanish names. lv2info lists ports only,
# so the names are read from the bundle's Turtle with serdi, and the writable list from the
# description lilv writes with lv2info -p.
# Usage: check-listing.sh BUNDLE_DIR     (the ORBELA.lv2 folder; exit 77 = skipped)
set -euo pipefail

bundle=$(cd "${1:?usage: $0 BUNDLE_DIR}" && pwd)
uri=urn:varnu:orbela
# serdi writes N-Triples with \u escapes; printf %b turns them back into UTF-8 in a UTF-8 locale.
export LC_ALL=C.UTF-8
export LV2_PATH=${bundle%/*}

for tool in lv2ls:lilv-utils lv2info:lilv-utils serdi:serdi; do
    if ! command -v "${tool%%:*}" > /dev/null; then
        echo "SKIP: ${tool%%:*} not found (Debian package ${tool#*:})"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Counts a failure when the lines $2 (expected) and $3 (found) differ, and prints the lines that do.
compare()
{
    local what=$1 expected=$2 found=$3
    if [ "$expected" != "$found" ]; then
        fail "$what differ (- expected, + found):"
        diff <(echo "$expected") <(echo "$found") | sed -n 's/^</-/p; s/^>/+/p' >&2 || true
    fi
}

if ! lv2ls | grep -qxF "$uri"; then
    fail "lv2ls does not list $uri; it lists: $(lv2ls | tr '\n' ' ')"
fi

if ! lv2info "$uri" > "$work/info.txt" 2>&1; then
    fail "lv2info $uri failed:"
    cat "$work/info.txt" >&2
    exit 1
fi

# One line per audio or atom port: kind, direction, symbol and the last part of its designation.
ports=$(awk '
    function flush()
    {
        if (kind == "audio" || kind == "atom")
            print kind, direction, symbol, designation
        kind = direction = symbol = designation = ""
    }
    function classify(type)
    {
        if (type ~ /#InputPort$/) direction = "in"
        else if (type ~ /#OutputPort$/) direction = "out"
        else if (type ~ /#AudioPort$/) kind = "audio"
        else if (type ~ /#AtomPort$/) kind = "atom"
        else if (type ~ /#ControlPort$/) kind = "control"
    }
    /^\tPort [0-9]+:$/ { flush(); inPort = 1; inType = 0; next }
    !inPort { next }
    /^\t\tType:/ { classify($2); inType = 1; next }
    /^\t\t +[^ ]/ && inType { classify($1); next }
    { inType = 0 }
    /^\t\tSymbol:/ { symbol = $2 }
    /^\t\tDesignation:/ { designation = $2; sub(/.*#/, "", designation) }
    END { flush() }
' "$work/info.txt")
compare "audio and atom ports" "audio in audio_in_1 left
audio in audio_in_2 right
audio out audio_out_1 left
audio out audio_out_2 right
atom in in control
atom out out control" "$ports"

# The parameters lilv reports as writable, with the name each one's description gives it.
if ! lv2info -p "$work/plugin.ttl" "$uri" > /dev/null 2> "$work/describe.txt"; then
    cat "$work/describe.txt" >&2
    fail "lv2info -p cannot describe $uri"
    exit 1
fi
writable=$(serdi -q -i turtle -o ntriples "file://$work/plugin.ttl" |
    sed -n "s|^<$uri> <http://lv2plug.in/ns/ext/patch#writable> <\(.*\)> \.$|\1|p" | sort)
index=0
for ttl in "$bundle"/*.ttl; do
    index=$((index + 1))
    if ! serdi -q -p "file$index" -i turtle -o ntriples "file://$ttl"; then
        fail "serdi cannot read $ttl"
        exit 1
    fi
done > "$work/bundle.nt"

label_of()
{
    local label
    label=$(grep -F "<$1> <http://www.w3.org/2000/01/rdf-schema#label> \"" "$work/bundle.nt" |
        sed 's/^[^"]*"\(.*\)" \.$/\1/' | head -n 1)
    printf '%b' "$label"
}

names=$(for property in $writable; do
    echo "${property#"$uri:"} $(label_of "$property")"
done | sort)
compare "writable parameters and their names" "$(sort <<'EOF'
place Lugar
amount Cantidad
ambience Ambiente
size Tamaño
distance Distancia
width Ancho
bright Brillo
bass Graves
leak Fuga
lowcut Corte grave
presence Presencia
drive Distorsión
comp Compresión
rattle Traqueteo
noise Ruido
out Salida
EOF
)" "$names"

# The place is offered as 100 named choices; the jalv test relies on choice 60 being the phone call.
choices=$(awk -v place="<$uri:place>" '
    $1 == place && $2 == "<http://lv2plug.in/ns/lv2core#scalePoint>" { point[$3] = 1 }
    $2 == "<http://www.w3.org/1999/02/22-rdf-syntax-ns#value>" {
        split($3, v, "\"")
        value[$1] = v[2]
    }
    $2 == "<http://www.w3.org/2000/01/rdf-schema#label>" { split($0, l, "\""); label[$1] = l[2] }
    END { for (node in point) print value[node], label[node] }
' "$work/bundle.nt" | sort -n)
count=$(grep -c . <<< "$choices" || true)
[ "$count" -eq 100 ] || fail "place offers $count choices, expected 100"
[ "$(cut -d' ' -f1 <<< "$choices" | tr '\n' ' ')" = "$(seq -s ' ' 0 99) " ] ||
    fail "place choices are not numbered 0 to 99"
phone=$(printf '%b' "$(sed -n 's/^60 //p' <<< "$choices")")
[ "$phone" = "Llamada de celular" ] ||
    fail "place choice 60 is \"$phone\", expected \"Llamada de celular\""

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "lv2ls lists $uri; lv2info shows 2 audio inputs, 2 audio outputs, the atom control ports," \
    "16 writable parameters with Spanish names and 100 place choices"
