#!/usr/bin/env bash
# A popup must not take the keyboard from the window the user types in. On a
# virtual display with a window manager (openbox) and a tray, a window that
# has the keyboard is typed into while a due alarm's popup appears: the
# popup opens without the focus, the keys all reach the typing window, and
# the alarm stays unanswered (nothing snoozed, the popup still open). Then
# the window manager gives the popup the focus, as Alt+Tab or a click does,
# and its snooze key works.
#   focus_e2e.sh <mindwick> <e2e_table> <typing_window>
set -uo pipefail
MINDWICK="$1"
TABLE_TOOL="$2"
TYPING_WINDOW="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo openbox

work="$(mktemp -d /tmp/mindwick-focus-e2e.XXXXXX)"
fail_details() {
  for log in typing openbox; do
    [ -s "$work/$log.log" ] && sed "s/^/  $log: /" "$work/$log.log"
  done
  return 0
}
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
cd "$work" || fail "no work directory"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
HELPER_PIDS+=($!)
sleep 1

"$TYPING_WINDOW" "$work/typed.txt" >"$work/typing.log" 2>&1 &
HELPER_PIDS+=($!)
typing_window() { xdotool search --onlyvisible --name '^Typing here$' 2>/dev/null | head -1; }
wait_for 100 typing_window || fail "the typing window did not open"
editor="$(typing_window)"
xdotool windowactivate --sync "$editor" 2>/dev/null || xdotool windowfocus --sync "$editor"
focus_is_editor() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$editor" ]; }
wait_for 50 focus_is_editor || fail "the typing window did not get the keyboard"

"$TABLE_TOOL" create-due "$work/mindwick.db" || fail "could not make the table"
printf '[General]\nSleepInterval=2\n' >"$work/mindwick.ini"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!

# The user types on while the popup appears: words with the popup's snooze
# keys (5, s, h, t) and Return, until the popup has been up for two seconds.
for round in $(seq 1 60); do
  xdotool type --delay 15 "at the 5th shop "
  xdotool key Return
  if has_mindwick_window; then
    [ -n "${seen:-}" ] || seen=$round
    [ $((round - seen)) -ge 8 ] && break
  fi
done
[ -n "${seen:-}" ] || fail "no popup"

popup="$(mindwick_windows | head -1)"
[ -n "$popup" ] || fail "the popup was answered by keys meant for another window"
focus_is_editor || fail "the popup took the keyboard: focus on $(xdotool getwindowfocus)"
[ ! -s "$work/mindwick-snooze.db" ] || fail "a key meant for the typing window snoozed the alarm"
grep -q "at the 5th shop" "$work/typed.txt" 2>/dev/null || fail "the typing window got nothing"
echo "ok: typing went on, the popup stays unanswered"

# The window manager's focus (Alt+Tab, a click) brings the popup forward;
# after its first second, its keys work.
xdotool windowactivate --sync "$popup" 2>/dev/null || xdotool windowfocus --sync "$popup"
sleep 1.2
xdotool key s
no_mindwick_window() { ! has_mindwick_window; }
wait_for 50 no_mindwick_window || fail "the focused popup did not answer its snooze key"
wait_for 50 test -s "$work/mindwick-snooze.db" || fail "the snooze was not stored"
echo "ok: focused, the popup snoozes"

end_session
echo "PASS"
