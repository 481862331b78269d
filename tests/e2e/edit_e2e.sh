#!/usr/bin/env bash
# End-to-end run of the edit path under a virtual display with a tray host:
# the tray menu opens the reminder list, Escape opens a new reminder, the
# form is filled from the keyboard ("Every day", one minute from now), Done
# saves it after the question, Ok closes the list, and the reminder's popup
# opens when it falls due, with its marker written to the table.
#   edit_e2e.sh <mindwick> <e2e_table> [screenshot directory]
set -uo pipefail
MINDWICK="$1"
TABLE_TOOL="$2"
SHOTS="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo

work="$(mktemp -d /tmp/mindwick-edit-e2e.XXXXXX)"
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
cd "$work" || fail "no work directory"

shot() {
  [ -n "$SHOTS" ] && command -v import >/dev/null 2>&1 || return 0
  mkdir -p "$SHOTS" && import -window root "$SHOTS/$1.png" 2>/dev/null
}

# An empty table and a short scan interval.
"$TABLE_TOOL" create-empty "$work/mindwick.db" || fail "could not make the table"
printf '[General]\nSleepInterval=2\n' >"$work/mindwick.ini"

# The time picker opens on the current minute; keep clear of a minute's end
# so that "one minute from now" stays within the same hour and day.
while [ "$(date +%S)" -gt 45 ] || [ "$(date +%M)" = 59 ] || [ "$(date +%H%M)" = 2358 ]; do
  sleep 1
done
due="$(date -d '+1 minute' +%H:%M)"

"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon"

# 1. Tray menu, &Edit reminders: the list opens.
read -r x y <<<"$(tray_icon_centre)"
xdotool mousemove "$x" "$y" click 3
sleep 0.5
xdotool key e
wait_for 50 more_mindwick_windows_than 0 || fail "no reminder list"
list="$(mindwick_windows | head -1)"
echo "ok: list window $list"
sleep 0.5

# 2. Escape issues Add: the edit dialog opens on top of the list.
xdotool key Escape
wait_for 50 more_mindwick_windows_than 1 || fail "Escape opened no edit dialog"
echo "ok: edit dialog"
sleep 0.5
# The message edit has the focus; Tab goes to the checked kind (Specific
# date), Down four times checks "Every day"; Tab reaches the time picker's
# hour, Tab again its minute, Up adds a minute.
xdotool type --delay 20 "Stretch your legs"
xdotool key Tab Down Down Down Down Tab Tab Up
sleep 0.3
shot edit-e2e
# Done: the form differs from the empty reminder, so it asks; Yes saves.
xdotool key alt+d
wait_for 50 more_mindwick_windows_than 2 || fail "Done asked nothing"
sleep 0.3
xdotool key alt+y
wait_for 50 bash -c "[ \$(xdotool search --onlyvisible --name '^Mindwick!\$' | wc -l) -eq 1 ]" ||
  fail "the edit dialog did not close"
echo "ok: saved with Done and Yes"
sleep 0.3
shot list-e2e

# 3. Ok (the default button) compacts and closes the list; the table holds
# the new reminder and nothing else. Without a window manager nobody hands
# the focus back to the list when the edit dialog closes; give it.
xdotool windowfocus --sync "$list" 2>/dev/null || xdotool windowfocus "$list"
sleep 0.3
xdotool key Return
wait_for 50 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Mindwick!\$')\" ]" ||
  fail "Ok did not close the list"
row="$("$TABLE_TOOL" describe "$work/mindwick.db")" || fail "cannot read the table"
[ "$row" = "1 records; 0: 4 Stretch your legs $due 0" ] ||
  fail "table holds '$row', not the Every day reminder at $due"
echo "ok: list closed; table holds: $row"

# 4. At the due minute the popup opens and the marker is today's day.
wait_for 1000 has_mindwick_window || fail "no popup by $due"
echo "ok: popup at $(date +%H:%M:%S)"
shot popup-e2e
today="$(date +%-d)"
marker_is() { [ "$("$TABLE_TOOL" marker "$work/mindwick.db")" = "$1" ]; }
wait_for 50 marker_is "$today" || fail "LastDayDone is not $today"
echo "ok: LastDayDone = $today"

kill -TERM "$APP_PID"
for i in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID" 2>/dev/null
APP_PID=""
stop_x_session
rm -rf "$work"
echo "PASS"
