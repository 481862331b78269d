#!/usr/bin/env bash
# End-to-end run of the real program with a private session bus and the
# dunst notification server: a due reminder gives one popup and one
# notification with its texts; the notification's Snooze brings the alarm
# back marked as snoozed (SnoozeSeconds=3 in mindwick.ini keeps the wait
# short); the popup's own snooze key closes the notification; the snooze
# survives a restart (run 6 minutes later under libfaketime) and dunst's
# close closes the popup; more than three missed reminders give one "While
# you were away" window and one notification listing them (Dismiss only),
# and closing the notification closes the window; an alarm whose popup was
# open when the program was killed comes back at the next start and its
# notification replaces the stale one; with no notification server the
# popup alone works and the program ends at once on SIGTERM.
#   notify_e2e.sh <mindwick> <e2e_table> <mindwick-table>
set -uo pipefail
MINDWICK="$1"
E2E_TABLE="$2"
TABLE_TOOL="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/session_bus.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo dbus-daemon dbus-monitor dbus-send dunst dunstctl \
  faketime
FAKETIME_LIB="$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime.so.1$' | head -1)"
[ -n "$FAKETIME_LIB" ] || { echo "SKIP: libfaketime is not installed" >&2; exit 77; }

work="$(mktemp -d /tmp/mindwick-notify.XXXXXX)"
# What fail prints besides the program's log: the notification calls.
fail_details() {
  [ -f "$work/monitor.log" ] && grep -A4 'member=Notify$\|member=CloseNotification' \
    "$work/monitor.log" | sed 's/^/  bus: /'
}
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
start_session_bus "$work" || fail "no session bus: $(cat "$work/bus.log")"
cd "$work" || fail "no work directory"

printf '[global]\n    dmenu = %s/pick_action.sh Snooze\n' "$here" >"$work/dunstrc"
dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
DUNST_PID=$!
HELPER_PIDS+=("$DUNST_PID")
wait_for 100 bus_has_owner org.freedesktop.Notifications || fail "dunst did not start"

"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"
printf '[General]\nSnoozeSeconds=3\n' >"$work/mindwick.ini"

# The Notify calls recorded so far, one summary per line.
summaries() {
  awk '/member=Notify$/ { n = 4; next } n && --n == 0 { sub(/^   string "/, ""); sub(/"$/, ""); print }' \
    "$work/monitor.log"
}
notify_count() { grep -c 'member=Notify$' "$work/monitor.log"; }
notify_count_is() { [ "$(notify_count)" = "$1" ]; }
displayed_is() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
no_mindwick_window() { [ -z "$(mindwick_windows)" ]; }
start_app() {
  "$@" >>"$work/mindwick.log" 2>&1 &
  APP_PID=$!
}

# 1. One popup and one notification with the alarm line and the message.
start_app "$MINDWICK"
wait_for 150 has_mindwick_window || fail "no popup"
wait_for 50 displayed_is 1 || fail "dunst shows no notification"
sleep 0.5
[ "$(mindwick_windows | wc -l)" = 1 ] || fail "more than one popup"
notify_count_is 1 || fail "$(notify_count) Notify calls, not 1"
line="$(summaries | head -1)"
[[ "$line" =~ ^[A-Z][a-z][a-z]\ \ [A-Z][a-z][a-z]\ [0-9]+,\ [0-9]{4}\ 12:00\ AM$ ]] ||
  fail "the summary is '$line', not the alarm line"
first_call="$(grep -A40 'member=Notify$' "$work/monitor.log")"
[ "$(sed -n 6p <<<"$first_call")" = '   string "Water the plants"' ] || fail "the body is not the message"
grep -A1 '"urgency"' <<<"$first_call" | grep -q 'byte 2' || fail "urgency is not critical"
[ "$(grep -m1 '^   int32' <<<"$first_call")" = '   int32 0' ] || fail "the notification expires"
echo "ok: one popup and one notification '$line' / 'Water the plants'"

# 2. The notification's Snooze (through dunst's context menu) closes the
#    popup; three seconds later the alarm is back, marked as snoozed.
dunstctl context
wait_for 50 no_mindwick_window || fail "Snooze in the notification left the popup open"
[ -s "$work/mindwick-snooze.db" ] || fail "no snooze table"
wait_for 100 has_mindwick_window || fail "the snoozed alarm did not come back"
wait_for 50 notify_count_is 2 || fail "no second notification"
[ "$(summaries | tail -1)" = "(snoozed) $line" ] || fail "second summary: $(summaries | tail -1)"
echo "ok: notification Snooze brought the alarm back as '(snoozed) $line'"

# 3. The popup's own key "5" snoozes for 5 minutes and closes the notification.
popup="$(mindwick_windows | head -1)"
xdotool windowactivate --sync "$popup" 2>/dev/null || xdotool windowfocus --sync "$popup"
# The popup ignores keys in its first second.
sleep 1.2
# Pressed on the focused window through XTEST, so the key is released too.
xdotool key 5
wait_for 50 no_mindwick_window || fail "the key 5 did not snooze the popup"
wait_for 50 displayed_is 0 || fail "closing the popup left the notification"
grep -q 'member=CloseNotification' "$work/monitor.log" || fail "no CloseNotification"
echo "ok: the popup's snooze closed the notification"

# 4. The snooze outlives the end of the run and comes back 6 minutes later.
stop_app
"$TABLE_TOOL" list "$work/mindwick.db" >"$work/list.txt" || fail "mindwick-table list failed"
grep -q "^snoozed	.*	Water the plants	$line$" "$work/list.txt" || fail "list shows no snooze: $(cat "$work/list.txt")"
start_app env FAKETIME="+6m" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$FAKETIME_LIB" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$MINDWICK"
wait_for 150 has_mindwick_window || fail "the stored snooze did not come back after the restart"
wait_for 50 notify_count_is 3 || fail "no notification after the restart"
[ "$(summaries | tail -1)" = "(snoozed) $line" ] || fail "third summary: $(summaries | tail -1)"
echo "ok: the snooze survived a restart"

# 5. Closing the notification in dunst closes the popup.
wait_for 50 displayed_is 1 || fail "dunst shows no notification"
dunstctl close
wait_for 50 no_mindwick_window || fail "closing the notification left the popup open"
echo "ok: closing the notification closed the popup"
stop_app

# 6. Four reminders missed while Mindwick was not running: one summary
#    window and one notification listing them, without Snooze; dunst's
#    close closes the window.
rm -f "$work/mindwick.db" "$work/mindwick-snooze.db"
"$TABLE_TOOL" create "$work/mindwick.db" || fail "could not make the table"
# Made three days ago (a reminder never fires for a moment before it was made).
for message in Party Pills Rent "Call mum"; do
  env FAKETIME="-3d" LD_PRELOAD="$FAKETIME_LIB" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$TABLE_TOOL" add "$work/mindwick.db" --message "$message" --time 10:00 \
    --date "$(date -d '2 days ago' +%F)" >/dev/null || fail "could not add $message"
done
printf '[General]\nLastPass=%s 00:00:00\n' "$(date -d '3 days ago' +%F)" >"$work/mindwick.ini"
before="$(notify_count)"
start_app "$MINDWICK"
wait_for 150 has_mindwick_window || fail "no summary window"
wait_for 50 notify_count_is $((before + 1)) || fail "no notification for the summary"
sleep 0.5
[ "$(mindwick_windows | wc -l)" = 1 ] || fail "more than one window for the summary"
notify_count_is $((before + 1)) || fail "more than one notification for the summary"
[ "$(summaries | tail -1)" = "While you were away" ] || fail "summary: $(summaries | tail -1)"
last_call="$(awk '/member=Notify$/ { call = "" } { call = call $0 "\n" } END { printf "%s", call }' \
  "$work/monitor.log")"
for message in Party Pills Rent "Call mum"; do
  grep -q ": $message" <<<"$last_call" || fail "the body does not list $message"
done
grep -q 'string "dismiss"' <<<"$last_call" || fail "the summary has no Dismiss"
grep -q 'string "snooze"' <<<"$last_call" && fail "the summary offers Snooze"
wait_for 50 displayed_is 1 || fail "dunst shows no summary notification"
dunstctl close
wait_for 50 no_mindwick_window || fail "closing the notification left the summary window open"
echo "ok: one summary window and one notification for four missed reminders; closing one closed both"
stop_app

# 7. Killed with the popup open: the unanswered alarm comes back at the next
#    start, and its notification replaces the one the killed run left on
#    screen (whose Snooze would otherwise answer nothing).
rm -f "$work/mindwick.db" "$work/mindwick-snooze.db"
"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"
# The last pass a moment ago, whether or not the run above completed its
# pass before it was stopped: only today's alarm is due, none is missed.
printf '[General]\nLastPass=%s\n' "$(date '+%F %T')" >"$work/mindwick.ini"
before="$(notify_count)"
start_app "$MINDWICK"
wait_for 150 has_mindwick_window || fail "no popup before the kill"
wait_for 50 notify_count_is $((before + 1)) || fail "no notification before the kill"
wait_for 50 displayed_is 1 || fail "dunst shows no notification before the kill"
sleep 3  # the pass ends and the delivery and the notification's id are written
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null
APP_PID=""
wait_for 50 no_mindwick_window || fail "the killed program's popup stayed"
displayed_is 1 || fail "the killed run's notification is not on screen"
start_app "$MINDWICK"
wait_for 150 has_mindwick_window || fail "the unanswered alarm did not come back after the kill"
wait_for 50 notify_count_is $((before + 2)) || fail "no notification after the restart"
sleep 1
displayed_is 1 || fail "$(dunstctl count displayed) notifications: the stale one was not replaced"
replaces="$(awk '/member=Notify$/ { n = 2; next } n && --n == 0 { print $2 }' "$work/monitor.log" |
  tail -1)"
[ -n "$replaces" ] && [ "$replaces" != 0 ] || fail "the new notification replaces nothing"
stop_app
echo "ok: killed with the popup open, the alarm came back and replaced its old notification"

# 8. No notification server: the popup alone, and nothing waits.
kill "$DUNST_PID"
wait "$DUNST_PID" 2>/dev/null
HELPER_PIDS=()
wait_for 50 eval '! bus_has_owner org.freedesktop.Notifications' || fail "dunst did not end"
rm -f "$work/mindwick.db" "$work/mindwick-snooze.db"
"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"
# The last pass a moment ago, whether or not the run above completed its
# pass before it was stopped: only today's alarm is due, none is missed.
printf '[General]\nLastPass=%s\n' "$(date '+%F %T')" >"$work/mindwick.ini"
start_app "$MINDWICK"
wait_for 150 has_mindwick_window || fail "no popup without a notification server"
stop_app
echo "ok: without a notification server the popup came and SIGTERM ended the run"

end_session KILL
echo "PASS"
