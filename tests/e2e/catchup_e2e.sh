#!/usr/bin/env bash
# End-to-end runs of the real program for the catch-up and the trouble
# state, under a virtual display with a tray host:
#   1. the last pass (LastPass in mindwick.ini) lies days back and a
#      reminder made before then was due in between: its popup opens at
#      once, its marker is the day it was due, and the end of the run writes
#      today's last pass; one added while Mindwick was stopped for a moment
#      before it was made does not fire;
#      a snooze that fell due two days ago comes up with it as a missed
#      alarm of its own and leaves the snooze table;
#   2. a table that cannot be read: the tray icon shows the trouble icon
#      (its grey dial, checked by pixel), not the normal white one.
#   catchup_e2e.sh <mindwick> <mindwick-table> <e2e_table>
set -uo pipefail
MINDWICK="$1"
TOOL="$2"
E2E_TABLE="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo import
FAKETIME_LIB="$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime.so.1$' | head -1)"
[ -n "$FAKETIME_LIB" ] || { echo "SKIP: libfaketime is not installed" >&2; exit 77; }

work="$(mktemp -d /tmp/mindwick-catchup-e2e.XXXXXX)"
trap 'fail "interrupted"' INT TERM
start_x_session "$work"
cd "$work" || fail "no work directory"


# Pixels of the dial colour $1 (hex, as ImageMagick's txt: format prints
# it) in the 16 x 16 square at the tray icon's centre.
icon_pixels() {
  local x y
  read -r x y <<<"$(tray_icon_centre)"
  [ -n "$x" ] || { echo 0; return; }
  import -window root -crop "16x16+$((x - 8))+$((y - 8))" -depth 8 txt:- 2>/dev/null |
    grep -ci "#$1"
}
GREY=D5D9DE    # the trouble icon's dial
WHITE=FFFFFF   # the normal icon's dial
has_trouble_icon() { [ "$(icon_pixels "$GREY")" -gt 20 ]; }

# 1. Days since the last pass, and a reminder due two days ago at noon.
due_day="$(date -d '2 days ago' +%F)"
"$TOOL" create "$work/mindwick.db" || fail "could not make the table"
env FAKETIME="-3d" LD_PRELOAD="$FAKETIME_LIB" \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$TOOL" add "$work/mindwick.db" --message "Water the plants" --time 12:00 --date "$due_day" \
  >/dev/null || fail "could not add the reminder"
"$TOOL" add "$work/mindwick.db" --message "Made too late" --time 12:00 --date "$due_day" \
  >/dev/null || fail "could not add the reminder made now"
printf '[General]\nLastPass=%s 00:00:00\n' "$(date -d '3 days ago' +%F)" >"$work/mindwick.ini"
"$E2E_TABLE" add-snooze "$work/mindwick.db" "$due_day 09:00:00" "Mon  Jan 5, 2026 8:45 AM" "Tea" ||
  fail "could not add the snooze"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon"
wait_for 100 more_mindwick_windows_than 1 ||
  fail "not two popups for the missed reminder and the missed snooze: $(mindwick_windows | wc -l)"
no_snoozes() { ! "$TOOL" list "$work/mindwick.db" | grep -q '^snoozed'; }
wait_for 50 no_snoozes || fail "the missed snooze is still in its table"
sleep 1
[ "$(mindwick_windows | wc -l)" -eq 2 ] ||
  fail "$(mindwick_windows | wc -l) popups: the reminder made too late fired as well"
echo "ok: the missed reminder's and the missed snooze's popups opened at start, nothing else"
marker_is() { [ "$("$E2E_TABLE" marker "$work/mindwick.db")" = "$1" ]; }
due_marker="$(date -d "$due_day" +%-d)"
wait_for 50 marker_is "$due_marker" ||
  fail "LastDayDone is $("$E2E_TABLE" marker "$work/mindwick.db"), not $due_marker"
echo "ok: LastDayDone = $due_marker, the day it was due"
sleep 1
[ "$(icon_pixels "$GREY")" -eq 0 ] || fail "the trouble icon shows for a good table"
stop_app
grep -q "^LastPass=$(date +%F) " "$work/mindwick.ini" ||
  fail "the end did not write today's last pass: $(cat "$work/mindwick.ini")"
echo "ok: SIGTERM wrote today's last pass"

# 2. A table that cannot be read: the trouble icon.
printf 'not a table at all, only some bytes\n' >"$work/mindwick.db"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon with the unreadable table"
wait_for 100 has_trouble_icon || fail "no trouble icon (grey pixels: $(icon_pixels "$GREY"))"
[ "$(icon_pixels "$WHITE")" -lt "$(icon_pixels "$GREY")" ] || fail "the dial is still white"
echo "ok: the trouble icon shows for an unreadable table"
stop_app

end_session
echo "PASS"
