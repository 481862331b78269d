#!/usr/bin/env bash
# A keyboard-only run of the real program under a virtual display: no mouse
# event is sent. `mindwick --edit` (what a desktop shortcut runs) opens the
# list; Escape adds a reminder, typed and saved with Alt+D and Alt+Y; Space
# and F2 open it again and it is changed; Return closes the list; the
# reminder's popup opens and Escape closes it; the list opened again deletes
# it with Space and the Delete key. Without a window manager nobody moves the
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
window_size() { xdotool getwindowgeometry "$1" 2>/dev/null | sed -n 's/^ *Geometry: //p'; }
# While the scheduler reads the table (a pass runs every 2 seconds here) the
# list is refused with "Sorry, the database is currently in use!"; as a user
# would, Return closes that box and the list is asked for again. The box is
# told from the list by its size, noted when the first list opened an edit
# dialog.
LIST_SIZE=""
open_list() {
  local attempt w
  for attempt in 1 2 3 4 5 6; do
    "$MINDWICK" --edit >>"$work/mindwick.log" 2>&1 || fail "mindwick --edit failed"
    wait_for 50 count_is 1 || fail "no reminder list"
    focus_newest
    w="$(mindwick_windows | tail -1)"
    [ -z "$LIST_SIZE" ] || [ "$(window_size "$w")" = "$LIST_SIZE" ] && return 0
    echo "the table was busy; asking again" >&2
    xdotool key Return
    wait_for 50 count_is 0 || fail "Return did not close the busy message"
    sleep 1
  done
  fail "the list was refused six times"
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
# Escape closes the busy message instead, if that came first.
for attempt in 1 2 3 4 5 6; do
  open_list
  list="$(mindwick_windows | tail -1)"
  xdotool key Escape
  wait_for 50 count_is 2 && break
  count_is 0 || fail "Escape opened no edit dialog"
  sleep 1
done
count_is 2 || fail "the list was refused six times"
LIST_SIZE="$(window_size "$list")"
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
# opens at the next pass, without the keyboard focus; given the focus, as
# the window manager does on Alt+Tab, and past its first second, in which
# it ignores keys, Escape closes it.
xdotool key Return
wait_for 50 count_is 0 || fail "Return did not close the list"
wait_for 100 has_mindwick_window || fail "no popup"
focus_newest
sleep 1
xdotool key Escape
wait_for 50 count_is 0 || fail "Escape did not close the popup"
echo "ok: popup closed"

# 4. Delete: the list opened again has the keyboard focus on its first
# line; Space selects it, Delete deletes it (at once, as the Delete button
# does), Return closes the list and tidies the table up.
open_list
xdotool key space
sleep 0.3
xdotool key Delete
table_is() { [ "$("$TABLE_TOOL" describe "$work/mindwick.db")" = "$1" ]; }
wait_for 50 table_is "1 records; 0: deleted" ||
  fail "Delete left '$("$TABLE_TOOL" describe "$work/mindwick.db")'"
xdotool key Return
wait_for 50 count_is 0 || fail "Return did not close the list"
# Ok tidied the table up: the deleted line is gone from the file.
table_is "0 records" || fail "after Ok, '$("$TABLE_TOOL" describe "$work/mindwick.db")'"
echo "ok: deleted"

end_session
echo "PASS"
