#!/usr/bin/env bash
# Takes the README's pictures of the calendar sync in the real program,
# under a virtual display with the trayer tray host and a Radicale on
# 127.0.0.1: the tray's tooltip after a sync, the tray menu with Sync now,
# and the notice of a conflict (notifications off, so it is a window).
#   sync_screenshots.sh <mindwick> <mindwick-table> <output dir>
set -uo pipefail
MINDWICK="$(realpath "$1")"
TABLE_TOOL="$(realpath "$2")"
out="$(realpath "$3")"
PYTHON=/usr/bin/python3
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/radicale.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo import radicale

work="$(mktemp -d /tmp/mindwick-sync-shots.XXXXXX)"
trap end_session EXIT
start_x_session "$work"
cd "$work" || fail "no work directory"

start_radicale "$work" || fail "radicale did not start"
url="$RADICALE_URL"

"$TABLE_TOOL" create "$work/mindwick.db" >/dev/null || fail "could not make the table"
"$TABLE_TOOL" add "$work/mindwick.db" --message "Water the plants" --time 09:00 --every-day >/dev/null ||
  fail "could not add a reminder"
write_sync_account "$work"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no tray icon"
wait_for 300 test -s "$work/mindwick.db.sync" || fail "no sync at the start"
sleep 1

read -r x y <<<"$(tray_icon_centre)"
xdotool mousemove "$((x - 1))" "$y"
sleep 0.3
xdotool mousemove "$x" "$y"
sleep 2.5  # the tooltip shows
import -window root -crop 330x90+694+0 +repage "$out/tray-sync-tooltip.png"
xdotool mousemove 10 400
sleep 0.5
xdotool mousemove "$x" "$y" click 3
sleep 1
import -window root -crop 260x150+764+0 +repage "$out/tray-menu-sync.png"
xdotool key Escape
sleep 0.5

# A conflict: the reminder changed here and on the server.
"$TABLE_TOOL" edit "$work/mindwick.db" 0 --message "Water the plants twice" >/dev/null ||
  fail "could not edit here"
"$PYTHON" "$here/caldav_phone.py" "$url" rename "Water the plants" "Water the garden" ||
  fail "could not edit on the server"
"$MINDWICK" --sync >/dev/null 2>&1 || fail "mindwick --sync failed"
notice() { xdotool search --onlyvisible --name '^Mindwick$' 2>/dev/null | head -1; }
notice_shown() { [ -n "$(notice)" ]; }
wait_for 300 notice_shown || fail "no conflict notice"
sleep 0.5
import -window "$(notice)" "$out/conflict-notice.png"
echo "screenshots in $out: tray-sync-tooltip.png tray-menu-sync.png conflict-notice.png"
