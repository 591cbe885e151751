#!/usr/bin/env bash
# Whole-process cost of a pet idling on a private Xvfb desktop: the time from start to the
# first painted frame, the CPU share of one core over the idle period, and the peak memory
# (VmHWM). Usage: bench/app_idle_bench.sh [path/to/nuonuopet] [seconds]
# With COMPOSITOR=1 a compositing manager (xcompmgr) runs, as on most desktops; without one the
# pet shapes its window to its silhouette.
set -euo pipefail
exe=${1:-build/release/bundles/糯糯桌宠.app/nuonuopet}
seconds=${2:-60}
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

exec 3> >(cat > "$work/display")
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME/mosswick" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nwelcomeShown.v1=true\n' > "$XDG_CONFIG_HOME/mosswick/$(basename "$exe").ini"
openbox --startup "touch $work/wm" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -e "$work/wm" ]] && break; sleep 0.05; done
if [[ "${COMPOSITOR:-0}" == 1 ]]; then
    xcompmgr >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && break; sleep 0.05; done
fi

start=$(date +%s.%N)
PETS_PRINT_READY=1 dbus-run-session -- "$exe" > "$work/out" 2>/dev/null &
pids+=($!)
for _ in $(seq 2000); do grep -q ready "$work/out" 2>/dev/null && break; sleep 0.005; done
grep -q ready "$work/out" || { echo "no frame within 10 s from $exe" >&2; exit 1; }
first=$(date +%s.%N)
pid=$(pgrep -n -f "$(basename "$exe")$")

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); w0=$(date +%s.%N)
sleep "$seconds"
t1=$(ticks); w1=$(date +%s.%N)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")

awk -v s="$start" -v f="$first" -v t0="$t0" -v t1="$t1" -v w0="$w0" -v w1="$w1" -v hz="$hz" \
    -v hwm="$hwm" -v rss="$rss" 'BEGIN {
    printf "first frame after start: %.0f ms\n", (f - s) * 1000
    printf "CPU while idling: %.2f %% of one core over %.0f s\n", 100 * (t1 - t0) / hz / (w1 - w0), w1 - w0
    printf "memory: peak %.1f MB, now %.1f MB\n", hwm / 1024, rss / 1024
}'
