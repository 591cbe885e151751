#!/usr/bin/env bash
# Whole-process cost of the pets beside reference X programs, side by side in one run. Every
# subject gets a private desktop of its own (Xvfb 1920x1080, openbox and, in the "xcompmgr"
# round, the xcompmgr compositing manager), so the X server's and the compositor's time can be
# put down to it; all desktops of a round run at the same time. For each round, scenario and
# repetition it measures, over one window of WINDOW seconds: the subject's CPU (all its threads), its
# X server's and its compositor's CPU, each as a share of one core, the subject's context
# switches a second (all threads, voluntary and not), and its RSS and PSS at the end; for the
# pets and the floor also the time from start to the first painted frame. It prints the median
# of the repetitions as a Markdown table; stopped early (a failure, an interrupt), what it
# measured so far.
#
# The floor (bench/x_floor, always a subject, labelled "floor") is the least a client can do to
# animate a transparent window: frames kept on the X server as pixmaps, one XCopyArea of
# FLOOR_SIZE pixels and a flush FLOOR_FPS times a second, no round trip. Its rate and area are
# settings, the same in every scenario, because the pets print no frame counts: the defaults are
# what one still pet was measured to draw (39 frames a second, counted in a throw-away build)
# and about what such a frame sends (25 to 40 thousand pixels: 200x200). The column "× floor" is
# a subject's total (its CPU + its X server's + its compositor's) over the floor's total in the
# same repetition of the round and scenario (the median of those ratios).
#
# Usage: bench/app_idle_bench.sh [label=program ...]
#   a program "PET1+PET2" is both pets on one desktop and bus, measured together (their CPU,
#   switches, RSS and PSS summed; asleep: both put to sleep)
#   default subjects: both release-built pets, each alone and both together, oneko and xeyes;
#   the floor is added to any list
#   WINDOW=60 (seconds) REPEATS=3 ROUNDS="xcompmgr none"
#   SCENARIOS="still moving typing asleep walking"
#   FLOOR=build/release/bench/x_floor FLOOR_FPS=39 (frames a second) FLOOR_SIZE=200x200 (pixels)
#   PET_SETTINGS (a line for the pets' settings file, e.g. sizeLarge=true for the large pet)
# Scenarios: still (idle, pointer still), moving (the pointer circles away from the pet),
# typing (a key every 0.2 s), asleep (put to sleep from its menu; reference programs just
# idle), walking (a double click on the pet every 3 s).
# A benchmark, not a test: it is never run by CTest or CI. Needs Xvfb, openbox, xcompmgr,
# xdotool, dbus-daemon, oneko and xeyes: scripts/install-deps.sh --bench; and the target
# x_floor. Every process it starts ends with the round that started it, or with the run when it
# is stopped.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
window=${WINDOW:-60}
repeats=${REPEATS:-3}
rounds=${ROUNDS:-xcompmgr none}
scenarios=${SCENARIOS:-still moving typing asleep walking}
floor=${FLOOR:-$here/build/release/bench/x_floor}
floor_fps=${FLOOR_FPS:-39}
floor_size=${FLOOR_SIZE:-200x200}
subjects=("$@")
if [[ ${#subjects[@]} -eq 0 ]]; then
    nuonuo=$here/build/release/bundles/糯糯桌宠.app/nuonuopet
    duoduo=$here/build/release/bundles/朵朵桌宠.app/duoduopet
    subjects=("糯糯=$nuonuo" "朵朵=$duoduo" "both=$nuonuo+$duoduo"
              "oneko=/usr/games/oneko" "xeyes=/usr/bin/xeyes")
fi
[[ -x "$floor" ]] || { echo "no floor program $floor: build the target x_floor or set FLOOR" >&2; exit 1; }
subjects+=("floor=$floor")
hz=$(getconf CLK_TCK)
page_kb=$(($(getconf PAGESIZE) / 1024))
top=$(mktemp -d)
all_pids=()
cleanup() {
    local status=$?
    stop_all
    if ((status != 0)) && [[ -s "$top/results" ]]; then
        echo "stopped early; the medians of what was measured:" >&2
        report
    fi
    rm -rf "$top"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

is_pet() { [[ "$1" == *pet ]]; }
is_floor() { [[ "$1" == "$floor" ]]; }

# CPU ticks (user + system) of processes, all their threads.
ticks() {
    local p n=0
    for p in "$@"; do n=$((n + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0))); done
    echo "$n"
}
# Context switches of all threads of processes.
switches() {
    local p
    for p in "$@"; do cat /proc/"$p"/task/*/status 2>/dev/null; done |
        awk '/ctxt_switches/ {n += $2} END {print n + 0}'
}
# The sum of a field of smaps_rollup (Rss, Pss) over processes, kB.
rollup() {
    local field=$1 p n=0
    shift
    for p in "$@"; do n=$((n + $(awk -v f="$field:" '$1 == f {print $2}' "/proc/$p/smaps_rollup"))); done
    echo "$n"
}

# start_desktop DIR ROUND: Xvfb, openbox and maybe xcompmgr; writes DIR/env and DIR/pids.
start_desktop() {
    local dir=$1 round=$2
    mkdir -p "$dir/config/mosswick" "$dir/run" && chmod 700 "$dir/run"
    exec 3> >(cat > "$dir/display")
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    echo "xserver $!" >> "$dir/pids"; all_pids+=($!)
    exec 3>&-
    for _ in $(seq 200); do [[ -s "$dir/display" ]] && break; sleep 0.05; done
    local display=":$(head -n1 "$dir/display")"
    echo "$display" > "$dir/env"
    DISPLAY=$display openbox --startup "touch $dir/wm" >/dev/null 2>&1 &
    all_pids+=($!)
    for _ in $(seq 200); do [[ -e "$dir/wm" ]] && break; sleep 0.05; done
    if [[ "$round" == xcompmgr ]]; then
        DISPLAY=$display xcompmgr >/dev/null 2>&1 &
        echo "compositor $!" >> "$dir/pids"; all_pids+=($!)
    fi
}

# wait_ready DIR PROGRAM STARTED [OUT]: waits for "ready" from the subject's last process on
# DIR/OUT (out); writes the milliseconds since STARTED (date +%s%N) to DIR/first.
wait_ready() {
    local dir=$1 exe=$2 started=$3 out=$dir/${4:-out} pid
    pid=$(pid_of "$dir" subject | tail -n1)
    for _ in $(seq 2000); do
        grep -q ready "$out" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    grep -q ready "$out" || { echo "no frame within 20 s from $exe" >&2; exit 1; }
    echo $((($(date +%s%N) - started) / 1000000)) > "$dir/first"
}

# start_pet DIR PROGRAM OUT: a pet on DIR's desktop and bus; waits for its first frame.
start_pet() {
    local dir=$1 exe=$2 out=$3 started
    printf '[General]\nwelcomeShown.v1=true\n' > "$dir/config/mosswick/$(basename "$exe").ini"
    if [[ -n ${PET_SETTINGS:-} ]]; then
        printf '%s\n' "$PET_SETTINGS" >> "$dir/config/mosswick/$(basename "$exe").ini"
    fi
    started=$(date +%s%N)
    DISPLAY=$(cat "$dir/env") XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run" \
        DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/bus") PETS_PRINT_READY=1 \
        "$exe" > "$dir/$out" 2>/dev/null &
    echo "subject $!" >> "$dir/pids"; all_pids+=($!)
    wait_ready "$dir" "$exe" "$started" "$out"
}

# start_subject DIR PROGRAM: the subject on DIR's desktop; waits for its first frame.
start_subject() {
    local dir=$1 exe=$2 display started
    display=$(cat "$dir/env")
    if is_pet "$exe"; then
        # A session bus of the subject's own, ended with the round like every other process.
        dbus-daemon --session --nofork --print-address=4 4> "$dir/bus" 2>/dev/null &
        echo "bus $!" >> "$dir/pids"; all_pids+=($!)
        for _ in $(seq 200); do [[ -s "$dir/bus" ]] && break; sleep 0.05; done
        [[ -s "$dir/bus" ]] || { echo "no session bus" >&2; exit 1; }
        local pet pets n=0
        IFS=+ read -ra pets <<< "$exe"
        for pet in "${pets[@]}"; do
            start_pet "$dir" "$pet" "out$((n++))"
        done
    elif is_floor "$exe"; then
        started=$(date +%s%N)
        DISPLAY=$display "$exe" --fps "$floor_fps" --size "$floor_size" > "$dir/out" 2>/dev/null &
        echo "subject $!" >> "$dir/pids"; all_pids+=($!)
        wait_ready "$dir" "$exe" "$started"
    else
        DISPLAY=$display "$exe" >/dev/null 2>&1 &
        echo "subject $!" >> "$dir/pids"; all_pids+=($!)
        sleep 1
    fi
}

pid_of() { awk -v k="$2" '$1 == k {print $2}' "$1/pids"; }

# The pet's body centre on the screen, from its window's geometry.
pet_centre() {
    local display=$1 pid=$2 window geometry
    window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" | head -n1)
    geometry=$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")
    eval "$geometry"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT - 120))"
}

# prepare DIR PROGRAM SCENARIO: puts the subject into the scenario's state (before timing).
prepare() {
    local dir=$1 exe=$2 scenario=$3 display pid
    display=$(cat "$dir/env")
    DISPLAY=$display xdotool mousemove 200 200
    if [[ "$scenario" == asleep ]] && is_pet "$exe"; then
        for pid in $(pid_of "$dir" subject); do
            read -r cx cy < <(pet_centre "$display" "$pid")
            DISPLAY=$display xdotool mousemove "$cx" "$cy" sleep 0.3 click 3 sleep 0.5 \
                key --delay 60 Down Down Down Return mousemove 200 200
        done
        sleep 3  # the bed is made and the lids close
    fi
}

# drive DIR PROGRAM SCENARIO SECONDS: the input of the scenario, in the background.
drive() {
    local dir=$1 exe=$2 scenario=$3 seconds=$4 display pid
    display=$(cat "$dir/env")
    pid=$(pid_of "$dir" subject | head -n1)  # of a pair, the first is asked to walk
    case "$scenario" in
        moving)
            local steps=$((seconds * 25)) args=() i
            for ((i = 0; i < steps; i++)); do
                args+=(mousemove "$(awk -v i="$i" 'BEGIN {printf "%d", 600 + 300 * cos(i / 20)}')"
                       "$(awk -v i="$i" 'BEGIN {printf "%d", 450 + 250 * sin(i / 20)}')" sleep 0.04)
            done
            DISPLAY=$display xdotool "${args[@]}" &
            ;;
        typing)
            local keys=() i
            for ((i = 0; i < seconds * 5; i++)); do keys+=(a); done
            DISPLAY=$display xdotool key --delay 200 "${keys[@]}" &
            ;;
        walking)
            if is_pet "$exe"; then
                (for ((i = 0; i < seconds / 3; i++)); do
                    read -r cx cy < <(pet_centre "$display" "$pid")
                    DISPLAY=$display xdotool mousemove "$cx" "$cy" sleep 0.15 \
                        click --repeat 2 --delay 90 1 mousemove 200 200
                    sleep 2.6
                done) &
            else
                sleep "$seconds" &
            fi
            ;;
        *) sleep "$seconds" & ;;
    esac
    echo "driver $!" >> "$dir/pids"; all_pids+=($!)
}

# One window of measurement over every subject's desktop at once; appends result lines
# "round scenario label cpu xcpu compcpu switches rss pss first floor" to $top/results, where
# floor is the subject's total CPU (its own, its X server's, its compositor's) over the floor's,
# -1 when the floor's was 0.
measure_once() {
    local round=$1 scenario=$2 rep=$3 n=${#subjects[@]} i
    local dirs=()
    for ((i = 0; i < n; i++)); do
        dirs+=("$top/$round-$scenario-$rep-$i")
        start_desktop "${dirs[i]}" "$round"
    done
    for ((i = 0; i < n; i++)); do start_subject "${dirs[i]}" "${subjects[i]#*=}"; done
    for ((i = 0; i < n; i++)); do prepare "${dirs[i]}" "${subjects[i]#*=}" "$scenario"; done
    sleep 2
    local t0=() x0=() c0=() s0=()
    for ((i = 0; i < n; i++)); do
        drive "${dirs[i]}" "${subjects[i]#*=}" "$scenario" "$window"
    done
    for ((i = 0; i < n; i++)); do
        local d=${dirs[i]}
        t0+=("$(ticks $(pid_of "$d" subject))")
        x0+=("$(ticks "$(pid_of "$d" xserver)")")
        c0+=("$( [[ -n "$(pid_of "$d" compositor)" ]] && ticks "$(pid_of "$d" compositor)" || echo 0)")
        s0+=("$(switches $(pid_of "$d" subject))")
    done
    local w0 w1
    w0=$(date +%s.%N)
    sleep "$window"
    w1=$(date +%s.%N)
    local lines=() totals=() floor_total=0
    for ((i = 0; i < n; i++)); do
        local d=${dirs[i]} pids t1 x1 c1 s1 rss pss first
        pids=$(pid_of "$d" subject)
        t1=$(ticks $pids)
        x1=$(ticks "$(pid_of "$d" xserver)")
        c1=$( [[ -n "$(pid_of "$d" compositor)" ]] && ticks "$(pid_of "$d" compositor)" || echo 0)
        s1=$(switches $pids)
        rss=$(rollup Rss $pids)
        pss=$(rollup Pss $pids)
        first=$(cat "$d/first" 2>/dev/null || echo -1)
        totals+=($((t1 - t0[i] + x1 - x0[i] + c1 - c0[i])))
        is_floor "${subjects[i]#*=}" && floor_total=${totals[i]}
        lines+=("$(awk -v r="$round" -v s="$scenario" -v l="${subjects[i]%%=*}" -v hz="$hz" \
            -v dt="$(awk -v a="$w0" -v b="$w1" 'BEGIN {print b - a}')" -v t="$((t1 - t0[i]))" -v x="$((x1 - x0[i]))" \
            -v c="$((c1 - c0[i]))" -v sw="$((s1 - s0[i]))" -v rss="$rss" -v pss="$pss" -v first="$first" \
            'BEGIN {printf "%s %s %s %.3f %.3f %.3f %.1f %.1f %.1f %d", r, s, l,
                    100 * t / hz / dt, 100 * x / hz / dt, 100 * c / hz / dt, sw / dt,
                    rss / 1024, pss / 1024, first}')")
    done
    for ((i = 0; i < n; i++)); do
        awk -v line="${lines[i]}" -v total="${totals[i]}" -v floor="$floor_total" \
            'BEGIN {printf "%s %.4f\n", line, (floor > 0 ? total / floor : -1)}' >> "$top/results"
    done
    stop_all
}

# Ends process $1 and everything it started (a driver's xdotool and sleeps).
kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do kill_tree "$child"; done
    kill "$1" 2>/dev/null || true
}

# Ends every process of the round; one that outlives its X server's end (oneko can hang in
# its exit handler) is killed outright.
stop_all() {
    local p _
    for p in "${all_pids[@]}"; do kill_tree "$p"; done
    for _ in $(seq 30); do
        jobs -pr | grep -q . || break
        sleep 0.1
    done
    for p in $(jobs -pr); do kill -KILL "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    all_pids=()
}

# The medians of the repetitions measured so far, a row per round, scenario and subject.
report() {
    echo "| Compositor | Scenario | Program | CPU % | X server % | Compositor % | × floor | Switches/s | RSS MB | PSS MB | First frame ms |"
    echo "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|"
    # Fields 4 to 11 of a result line, in the table's order.
    awk 'BEGIN {split("4 5 6 11 7 8 9 10", column, " ")}
         {key = $1 " " $2 " " $3; if (!(key in order)) order[key] = ++n; k[key]++
          for (f = 4; f <= 11; f++) v[key, f, k[key]] = $f}
         END {
            for (key in order) keys[order[key]] = key
            for (i = 1; i <= n; i++) {
                key = keys[i]
                split(key, part, " ")
                line = "| " part[1] " | " part[2] " | " part[3]
                for (c = 1; c <= 8; c++) {
                    f = column[c]
                    m = k[key]; delete a
                    for (j = 1; j <= m; j++) a[j] = v[key, f, j]
                    for (x = 1; x <= m; x++) for (y = x + 1; y <= m; y++)
                        if (a[y] < a[x]) { t = a[x]; a[x] = a[y]; a[y] = t }
                    med = m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
                    if (f == 10) line = line (med < 0 ? " | —" : sprintf(" | %d", med))
                    else if (f == 11) line = line (med < 0 ? " | —" : sprintf(" | %.2f", med))
                    else line = line sprintf(f <= 6 ? " | %.2f" : " | %.1f", med)
                }
                print line " |"
            }
         }' "$top/results"
}

for round in $rounds; do
    for scenario in $scenarios; do
        for ((rep = 1; rep <= repeats; rep++)); do
            echo "round $round, $scenario, repetition $rep of $repeats" >&2
            measure_once "$round" "$scenario" "$rep"
        done
    done
done

report
