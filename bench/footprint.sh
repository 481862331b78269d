#!/usr/bin/env bash
# Footprint of the Mindwick program against a minimal Qt tray program built
# and run in the same run, on a private virtual display with a tray host:
#   - time from start to the tray icon being embedded (median of RUNS runs),
#   - peak memory (VmHWM) once the icon shows and the first pass is done,
#   - system calls over IDLE_SECONDS of idling (strace -f -c), Mindwick with
#     a 30-second interval, so two scheduler passes fall in a 60-second window;
#   - the same for Mindwick with a calendar server account (a Radicale on
#     127.0.0.1, one reminder, the password in a file), whose first sync runs
#     at the start: what the sync adds.
# Usage: bench/footprint.sh [path/to/mindwick]   (builds build/release otherwise)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${RUNS:-5}"
IDLE_SECONDS="${IDLE_SECONDS:-60}"
. "$root/tests/e2e/x_session.sh"
. "$root/tests/e2e/radicale.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo strace pkg-config radicale

mindwick="${1:+$(realpath "$1")}"
if [ -z "$mindwick" ]; then
  cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMINDWICK_TESTS=OFF >/dev/null
  cmake --build "$root/build/release" --target mindwick >/dev/null
  mindwick="$root/build/release/app/mindwick"
fi

work="$(mktemp -d /tmp/mindwick-footprint.XXXXXX)"
trap end_session EXIT

# The yardstick, built with the same optimisation as the release build.
c++ -std=c++20 -O2 -fPIC "$root/bench/minimal_tray.cc" -o "$work/minitray" \
  $(pkg-config --cflags --libs Qt6Widgets)
icon="$root/res/icons/128.svg"

start_x_session "$work"

# The calendar server of the account runs.
start_radicale "$work" || { echo "radicale did not start" >&2; exit 1; }
printf 'secret\n' >"$work/password"
chmod 600 "$work/password"
table_tool="$(dirname "$mindwick")/../tools/mindwick-table"
# An account's directory: one reminder, the account, the password file.
account_dir() {
  mkdir -p "$1"
  printf '[General]\nSleepInterval=30\nSyncUrl=%s\nSyncUser=ann\nSyncPasswordFile=%s\nSyncCalendar=%s\n' \
    "$RADICALE_URL" "$work/password" "$(basename "$1")" >"$1/mindwick.ini"
  "$table_tool" create "$1/mindwick.db" >/dev/null
  "$table_tool" add "$1/mindwick.db" --message "Water the plants" --time 09:00 --every-day >/dev/null
}

# Milliseconds since the epoch.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# The icon window of a program: a window of the program's class embedded
# with a real size.
icon_of() {
  xwininfo -root -tree 2>/dev/null | grep -q "(\"$1\" \"$1\")  [0-9][0-9]*x[0-9][0-9]*+0+0"
}

# run_one <class> <dir> <command...>: starts the program in dir, waits for
# its icon and sets START_MS and HWM_KB; leaves APP_PID running.
run_one() {
  local class="$1" dir="$2"; shift 2
  local t0 t1 i
  t0=$(now_ms)
  (cd "$dir" && exec "$@" >"$dir/out.log" 2>&1) &
  APP_PID=$!
  for i in $(seq 1 3000); do
    icon_of "$class" && break
    sleep 0.005
  done
  t1=$(now_ms)
  icon_of "$class" || { echo "no tray icon from $class: $(cat "$dir/out.log")" >&2; exit 1; }
  START_MS=$((t1 - t0))
  sleep 3  # the first scheduler pass (two ticks a second apart) is over
  HWM_KB=$(awk '/^VmHWM/ {print $2}' "/proc/$APP_PID/status")
}

stop_app() {
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

declare -A start_ms mem_kb
[ -x "$table_tool" ] || cmake --build "$(dirname "$mindwick")/.." --target mindwick-table >/dev/null
for name in minitray mindwick sync; do
  starts=()
  mems=()
  for run in $(seq 1 "$RUNS"); do
    [ -n "${VERBOSE:-}" ] && echo "run $name $run" >&2
    dir="$work/$name-$run"
    mkdir -p "$dir"
    if [ "$name" = mindwick ]; then
      run_one mindwick "$dir" "$mindwick"
    elif [ "$name" = sync ]; then
      account_dir "$dir"
      run_one mindwick "$dir" "$mindwick"
      [ -s "$dir/mindwick.db.sync" ] || { echo "no sync at the start" >&2; exit 1; }
    else
      run_one minitray "$dir" "$work/minitray" "$icon"
    fi
    starts+=("$START_MS")
    mems+=("$HWM_KB")
    stop_app
  done
  start_ms[$name]=$(printf '%s\n' "${starts[@]}" | median)
  mem_kb[$name]=$(printf '%s\n' "${mems[@]}" | median)
done

# System calls while idle: start, wait for the icon and the first pass, then
# count for IDLE_SECONDS.
count_syscalls() {
  local class="$1" dir="$2"; shift 2
  mkdir -p "$dir"
  (cd "$dir" && exec "$@" >"$dir/out.log" 2>&1) &
  APP_PID=$!
  local i
  for i in $(seq 1 3000); do icon_of "$class" && break; sleep 0.01; done
  sleep 3
  timeout -s INT "$IDLE_SECONDS" strace -f -c -o "$dir/strace.txt" -p "$APP_PID" \
    >/dev/null 2>&1 || true
  stop_app
}
mkdir -p "$work/idle-mindwick"
printf '[General]\nSleepInterval=30\n' >"$work/idle-mindwick/mindwick.ini"
count_syscalls mindwick "$work/idle-mindwick" "$mindwick"
count_syscalls minitray "$work/idle-minitray" "$work/minitray" "$icon"
account_dir "$work/idle-sync"
count_syscalls mindwick "$work/idle-sync" "$mindwick"
# strace writes no table at all when it counted no call.
total_calls() { awk '$NF == "total" {n = $4} END {print n + 0}' "$1"; }
calls_mindwick=$(total_calls "$work/idle-mindwick/strace.txt")
calls_minitray=$(total_calls "$work/idle-minitray/strace.txt")
calls_sync=$(total_calls "$work/idle-sync/strace.txt")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo
mib() { awk -v k="$1" 'BEGIN{printf "%.1f", k/1024}'; }
echo "| measure | minimal Qt tray | Mindwick | ratio | Mindwick with an account | ratio |"
echo "|---|---|---|---|---|---|"
echo "| start to tray icon, median of $RUNS (ms) | ${start_ms[minitray]} | ${start_ms[mindwick]} | $(ratio "${start_ms[mindwick]}" "${start_ms[minitray]}") | ${start_ms[sync]} | $(ratio "${start_ms[sync]}" "${start_ms[minitray]}") |"
echo "| peak memory VmHWM, median of $RUNS (MiB) | $(mib "${mem_kb[minitray]}") | $(mib "${mem_kb[mindwick]}") | $(ratio "${mem_kb[mindwick]}" "${mem_kb[minitray]}") | $(mib "${mem_kb[sync]}") | $(ratio "${mem_kb[sync]}" "${mem_kb[minitray]}") |"
echo "| system calls in ${IDLE_SECONDS} s idle | ${calls_minitray} | ${calls_mindwick} | | ${calls_sync} | |"
echo
echo "Mindwick's idle system calls by name (SleepInterval 30):"
awk 'NR > 2 && $NF != "total" && $1 ~ /^[0-9.]+$/ {printf "  %s %s", $NF, $4} END {print ""}' \
  "$work/idle-mindwick/strace.txt"
