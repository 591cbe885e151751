#!/usr/bin/env bash
# Whether a pet's memory stays flat over time: one release-built pet on a private desktop
# (Xvfb 1920x1080, openbox, xcompmgr) for DURATION seconds, in turns of idling, typing and
# walking (TURN seconds each), with the pet's RSS and PSS and the X server's pixmap memory
# for the pet's client (xrestop) sampled every EVERY seconds. Prints one row per sample and the
# growth from the first sample after the settle to the last.
#
# Usage: bench/memory_soak.sh [program]
#   default program: build/release/bundles/糯糯桌宠.app/nuonuopet
#   DURATION=3600 EVERY=60 TURN=300 SETTLE=30
# A benchmark, not a test: never run by CTest or CI. Needs Xvfb, openbox, xcompmgr, xdotool,
# dbus-daemon and xrestop (scripts/install-deps.sh --bench).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$here/build/release/bundles/糯糯桌宠.app/nuonuopet}
duration=${DURATION:-3600}
every=${EVERY:-60}
turn=${TURN:-300}
settle=${SETTLE:-30}
top=$(mktemp -d)
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$top"
}
trap cleanup EXIT
trap 'exit 130' INT

mkdir -p "$top/config/mosswick" "$top/run" && chmod 700 "$top/run"
exec 3> >(cat > "$top/display")
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 200); do [[ -s "$top/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$top/display")"
openbox --startup "touch $top/wm" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do [[ -e "$top/wm" ]] && break; sleep 0.05; done
xcompmgr >/dev/null 2>&1 &
pids+=($!)
dbus-daemon --session --nofork --print-address=4 4> "$top/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 200); do [[ -s "$top/bus" ]] && break; sleep 0.05; done
printf '[General]\nwelcomeShown.v1=true\n' > "$top/config/mosswick/$(basename "$exe").ini"
XDG_CONFIG_HOME="$top/config" XDG_RUNTIME_DIR="$top/run" \
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$top/bus") PETS_PRINT_READY=1 "$exe" > "$top/out" 2>/dev/null &
pet=$!
pids+=($pet)
for _ in $(seq 2000); do grep -q ready "$top/out" 2>/dev/null && break; sleep 0.01; done
window=$(xdotool search --onlyvisible --pid "$pet" | head -n1)

kib() { awk -v k="$2" '$1 == k":" {print $2}' "/proc/$1/smaps_rollup"; }
# The X server's pixmap bytes for the pet's client (xrestop names it by the pet's app).
pixmaps() {
    xrestop -b -m 1 2>/dev/null | awk -v name="$(basename "$exe")" '
        index($0, name) {mine = 1} mine && /pixmap bytes/ {print $4; exit}'
}
# The input of turn `n`: idle, typing (a key every 0.2 s) or walking (a double click on the
# pet every 3 s), for `turn` seconds, in the background.
drive() {
    case $(($1 % 3)) in
        0) sleep "$turn" & ;;
        1) (for ((i = 0; i < turn * 5; i++)); do xdotool key a; sleep 0.2; done) & ;;
        2) (for ((i = 0; i < turn / 3; i++)); do
               eval "$(xdotool getwindowgeometry --shell "$window")"
               xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 120)) click --repeat 2 --delay 90 1 \
                   mousemove 200 200
               sleep 2.7
           done) & ;;
    esac
    pids+=($!)
}

sleep "$settle"
echo "| Seconds | Turn | RSS MB | PSS MB | X pixmaps MB |"
echo "|---:|---|---:|---:|---:|"
start=$(date +%s)
next_turn=0
n=0
first=""
while :; do
    now=$(($(date +%s) - start))
    ((now > duration)) && break
    if ((now >= next_turn)); then drive "$n"; n=$((n + 1)); next_turn=$((next_turn + turn)); fi
    rss=$(kib "$pet" Rss) pss=$(kib "$pet" Pss) px=$(pixmaps)
    row=$(awk -v t="$now" -v turn="$(( (n - 1) % 3 ))" -v r="$rss" -v p="$pss" -v x="${px:-0}" \
        'BEGIN {split("idle typing walking", names, " "); printf "%d %s %.1f %.1f %.2f", t, names[turn + 1], r / 1024, p / 1024, x / 1048576}')
    echo "$row" | awk '{printf "| %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5}'
    [[ -z "$first" ]] && first=$row
    last=$row
    sleep "$every"
done
echo "$first $last" | awk '{printf "\ngrowth over %d s: RSS %+.1f MB, PSS %+.1f MB, X pixmaps %+.2f MB\n", $6 - $1, $8 - $3, $9 - $4, $10 - $5}'
