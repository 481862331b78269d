#!/usr/bin/env bash
# End-to-end run on a desktop without any tray host (Xvfb alone, with a
# private session bus and dunst): Mindwick starts, says once in a
# notification how to reach it, an alarm pops up; `mindwick --edit` opens
# the list in the running instance and ends with 0; a plain second start
# still ends silently with 255; SIGTERM ends the run and removes the socket;
# `mindwick --edit` with none running starts Mindwick with its list open.
# Then a tray that comes and goes during a run: trayer there at start (no
# notice), killed (one notice), started again (the icon docks in it),
# killed again (no second notice in the run).
#   notray_e2e.sh <mindwick> <e2e_table>
set -uo pipefail
MINDWICK="$1"
E2E_TABLE="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/session_bus.sh"
need_tools Xvfb xdotool xwininfo xdpyinfo dbus-daemon dbus-monitor dbus-send dunst

work="$(mktemp -d /tmp/mindwick-notray.XXXXXX)"
trap 'fail "interrupted"' INT TERM
NO_TRAY_HOST=1 start_x_session "$work"
start_session_bus "$work" || fail "no session bus: $(cat "$work/bus.log")"
cd "$work" || fail "no work directory"
dunst -config /dev/null >"$work/dunst.log" 2>&1 &
HELPER_PIDS+=($!)
wait_for 100 bus_has_owner org.freedesktop.Notifications || fail "dunst did not start"

window_count_is() { [ "$(mindwick_windows | wc -l)" = "$1" ]; }

# 1. No tray: Mindwick runs, tells how to reach it, and the alarm pops up.
"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"
"$MINDWICK" >>"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 150 window_count_is 1 || fail "no popup without a tray"
notice() { grep -A4 'member=Notify$' "$work/monitor.log" | grep -q 'Mindwick runs in the background'; }
wait_for 50 notice || fail "no notification about running in the background"
[ -S "$work/run/mindwick.sock" ] || fail "no edit socket beside the lock"
echo "ok: runs without a tray, popup and background notice shown"

# 2. mindwick --edit opens the list in the running instance and ends with 0.
timeout 20 "$MINDWICK" --edit >"$work/edit.log" 2>&1
status=$?
[ "$status" = 0 ] || fail "mindwick --edit ended with $status: $(cat "$work/edit.log")"
wait_for 100 window_count_is 2 || fail "--edit opened no list in the running instance"
echo "ok: mindwick --edit opened the list in the running instance"

# 3. A plain second start still ends silently with 255.
timeout 20 "$MINDWICK" >"$work/second.log" 2>&1
status=$?
[ "$status" = 255 ] || fail "second start ended with $status"
[ ! -s "$work/second.log" ] || fail "second start printed: $(cat "$work/second.log")"
echo "ok: plain second start refused with 255"

# 4. SIGTERM ends the run and takes the socket away.
stop_app
[ ! -e "$work/run/mindwick.sock" ] || fail "the edit socket outlived the run"
echo "ok: SIGTERM ended with 0 and removed the socket"

# 5. mindwick --edit with none running starts Mindwick with the list open.
rm -f "$work/mindwick.db"
"$E2E_TABLE" create-empty "$work/mindwick.db" || fail "could not make the table"
"$MINDWICK" --edit >>"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 150 window_count_is 1 || fail "--edit alone opened no list"
sleep 0.5
app_ended && fail "--edit alone did not keep running"
stop_app
echo "ok: mindwick --edit alone started Mindwick with its list"

# 6. The tray comes and goes during a run.
notices() { grep -A4 'member=Notify$' "$work/monitor.log" | grep -c 'Mindwick runs in the background'; }
notices_are() { [ "$(notices)" = "$1" ]; }
start_trayer() {
  trayer --edge top --align right --widthtype request --height 32 --transparent false \
    --SetDockType true >"$work/trayer.log" 2>&1 &
  TRAYER_PID=$!
  wait_for 100 has_tray_host || fail "trayer did not start"
}
stop_trayer() {
  kill "$TRAYER_PID"
  wait "$TRAYER_PID" 2>/dev/null
  TRAYER_PID=""
}
before="$(notices)"
start_trayer
"$MINDWICK" >>"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 150 has_tray_icon || fail "no icon in the tray at start"
stop_trayer
wait_for 100 notices_are $((before + 1)) || fail "no notice when the tray went away"
echo "ok: the tray went away during the run: one notice"
start_trayer
wait_for 100 has_tray_icon || fail "the icon did not dock in the tray that came back"
echo "ok: a tray that appeared during the run got the icon"
stop_trayer
sleep 4
notices_are $((before + 1)) || fail "a second notice in the same run"
echo "ok: no second notice in the run"
stop_app

end_session KILL
echo "PASS"
