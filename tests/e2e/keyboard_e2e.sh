#!/usr/bin/env bash
# A keyboard-only run of the real program under a virtual display: no mouse
# event is sent. `mindwick --edit` (what a desktop shortcut runs) opens the
# list; Escape adds a reminder, typed and saved with Alt+D and Alt+Y; Space
# and F2 open it again and it is changed; Return closes the list; the
# reminder's popup opens and Escape closes it. (Deleting from a list opened
# a second time does not work yet here: the Delete key reaches no line.)
# Without a window manager nobody moves the
# keyboard focus between windows, so xdotool hands it to each new window, as
# a window manager would.
#   keyboard_e2e.sh <mindwick> <e2e_table>
set -uo pipefail
MINDWICK="$1"
TABLE_TOOL="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo
if ! "$MINDWICK" --help 2>/dev/null | grep -q -- '--edit'; then
  echo "SKIP: this mindwick has no --edit to open the list from the keyboard" >&2
  exit 77
fi

work="$(mktemp -d /tmp/mindwick-keys-e2e.XXXXXX)"
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/mindwick.log" ] && sed 's/^/  mindwick: /' "$work/mindwick.log" >&2
  [ -n "${APP_PID:-}" ] && kill -9 "$APP_PID" 2>/dev/null
  stop_x_session
  rm -rf "$work"
  exit 1
}
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
cd "$work" || fail "no work directory"

"$TABLE_TOOL" create-empty "$work/mindwick.db" || fail "could not make the table"
printf '[General]\nSleepInterval=2\n' >"$work/mindwick.ini"
# Keep clear of a minute's end: the reminder is set to the current minute.
while [ "$(date +%S)" -gt 40 ]; do sleep 1; done
now="$(date +%H:%M)"

"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon"

# The newest mapped "Mindwick!" window gets the keyboard focus.
focus_newest() {
  local w
  w="$(mindwick_windows | tail -1)"
  [ -n "$w" ] || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
  sleep 0.3
}
count_is() { [ "$(mindwick_windows | wc -l)" -eq "$1" ]; }
open_list() {
  "$MINDWICK" --edit >>"$work/mindwick.log" 2>&1 || fail "mindwick --edit failed"
  wait_for 50 count_is 1 || fail "no reminder list"
  focus_newest
}
# Done, then Yes to "Do you want to save reminder?".
done_and_save() {
  xdotool key alt+d
  wait_for 50 count_is 3 || fail "Done asked nothing"
  focus_newest
  xdotool key alt+y
  wait_for 50 count_is 1 || fail "the edit dialog did not close"
  focus_newest
}

# 1. Add: Escape in the list; the message has the focus; Tab reaches the
# checked kind, Down four times checks "Every day"; the time stays now.
open_list
xdotool key Escape
wait_for 50 count_is 2 || fail "Escape opened no edit dialog"
focus_newest
xdotool type --delay 20 "Stretch"
xdotool key Tab Down Down Down Down
done_and_save
row="$("$TABLE_TOOL" describe "$work/mindwick.db")"
[ "$row" = "1 records; 0: 4 Stretch $now 0" ] || fail "after adding, the table holds '$row'"
echo "ok: added: $row"

# 2. Edit: the reloaded list's current line is the reminder; Space selects
# it, F2 opens it, the message is retyped.
xdotool key space
sleep 0.3
xdotool key F2
wait_for 50 count_is 2 || fail "F2 opened no edit dialog"
focus_newest
xdotool key ctrl+a
xdotool type --delay 20 "Water the plants"
done_and_save
row="$("$TABLE_TOOL" describe "$work/mindwick.db")"
[ "$row" = "1 records; 0: 4 Water the plants $now 0" ] || fail "after editing, '$row'"
echo "ok: edited: $row"

# 3. Return (Ok) closes the list; the reminder is due now, so its popup
# opens at the next pass; Escape closes it.
xdotool key Return
wait_for 50 count_is 0 || fail "Return did not close the list"
wait_for 100 has_mindwick_window || fail "no popup"
focus_newest
xdotool key Escape
wait_for 50 count_is 0 || fail "Escape did not close the popup"
echo "ok: popup closed"

kill -TERM "$APP_PID"
for i in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID" 2>/dev/null
APP_PID=""
stop_x_session
rm -rf "$work"
echo "PASS"
