#!/usr/bin/env bash
# End-to-end run of the real program under a virtual display with a tray
# host: the icon, a due reminder's popup and its marker in the file, the
# refused second start, Exit through the tray menu, SIGTERM and SIGHUP.
#   tray_e2e.sh <mindwick> <e2e_table>
set -uo pipefail
MINDWICK="$1"
TABLE_TOOL="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo

work="$(mktemp -d /tmp/mindwick-e2e.XXXXXX)"
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
cd "$work" || fail "no work directory"

"$TABLE_TOOL" create-due "$work/mindwick.db" || fail "could not make the table"
[ "$("$TABLE_TOOL" marker "$work/mindwick.db")" = 0 ] || fail "new row already marked"

# 1. The first start: the icon appears, the due reminder pops up.
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon"
echo "ok: tray icon at $(tray_icon_centre)"
wait_for 150 has_mindwick_window || fail "no popup titled Mindwick!"
echo "ok: popup window $(mindwick_windows | head -1)"
today="$(date +%-d)"
marker_is() { [ "$("$TABLE_TOOL" marker "$work/mindwick.db")" = "$1" ]; }
wait_for 50 marker_is "$today" || fail "LastDayDone is $("$TABLE_TOOL" marker "$work/mindwick.db"), not $today"
echo "ok: LastDayDone = $today"

# 2. A second start ends at once with 255 and opens no window.
windows_before="$(xwininfo -root -children | grep -c '^ *0x')"
timeout 20 "$MINDWICK" >"$work/second.log" 2>&1
status=$?
[ "$status" = 255 ] || fail "second start ended with $status"
[ ! -s "$work/second.log" ] || fail "second start printed: $(cat "$work/second.log")"
windows_after="$(xwininfo -root -children | grep -c '^ *0x')"
[ "$windows_before" = "$windows_after" ] || fail "second start changed the windows"
kill -0 "$APP_PID" 2>/dev/null || fail "the first instance ended"
echo "ok: second start refused with 255"

# 3. Exit through the tray menu: right click, E&xit, then Yes.
popups="$(mindwick_windows | wc -l)"
read -r x y <<<"$(tray_icon_centre)"
visible_before="$(xdotool search --onlyvisible --class mindwick | wc -l)"
xdotool mousemove "$x" "$y" click 3
wait_for 50 more_visible_windows_than "$visible_before" ||
  fail "no tray menu"
sleep 0.3
before_question="$(mindwick_windows | sort)"
xdotool key x
wait_for 50 more_mindwick_windows_than "$popups" || fail "no exit question"
# With no window manager, the question has the keyboard only once it is
# given it: give it, and wait, so the keys below cannot reach the popup
# beneath on a busy machine.
question="$(comm -13 <(echo "$before_question") <(mindwick_windows | sort) | head -n 1)"
[ -n "$question" ] || fail "exit question not found"
xdotool windowfocus --sync "$question" || fail "could not focus the exit question"
sleep 0.3
# The question starts on No (its text recommends No): Shift+Tab moves to
# Yes and Space presses it.
xdotool key shift+Tab
sleep 0.2
xdotool key space
for i in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "Exit and Yes did not end the program"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "Exit ended with status $status"
check_ini() {
  local ini="$work/mindwick.ini"
  [ -f "$ini" ] || fail "no mindwick.ini"
  grep -qx '\[General\]' "$ini" || fail "no [General] in mindwick.ini"
  for key in BGColor=65535 SleepInterval=30 PlaySoundFile=0 SoundFile=; do
    grep -qx "$key" "$ini" || fail "mindwick.ini lacks $key: $(cat "$ini")"
  done
  ! grep -qi '^HelpFile' "$ini" || fail "mindwick.ini holds HelpFile"
}
check_ini
echo "ok: Exit and Yes ended with 0 and wrote mindwick.ini"

# 4. SIGTERM, and SIGHUP (the terminal closed), end the run the same way,
# without the question.
for signal in TERM HUP; do
  rm -f "$work/mindwick.ini"
  "$MINDWICK" >"$work/mindwick.log" 2>&1 &
  APP_PID=$!
  wait_for 200 has_tray_icon || fail "no tray icon after restart"
  kill -"$signal" "$APP_PID"
  for i in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$APP_PID" 2>/dev/null && fail "SIG$signal did not end the program"
  wait "$APP_PID"
  status=$?
  APP_PID=""
  [ "$status" = 0 ] || fail "SIG$signal ended with status $status"
  check_ini
  echo "ok: SIG$signal ended with 0 and wrote mindwick.ini"
done

stop_x_session
rm -rf "$work"
echo "PASS"
