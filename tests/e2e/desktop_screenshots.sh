#!/usr/bin/env bash
# Takes the README's screenshots of the desktop side: an alarm popup with
# its snooze menu open, and the same alarm as a dunst notification on a
# private session bus.   desktop_screenshots.sh <mindwick> <e2e_table> <output dir>
set -euo pipefail
MINDWICK="$(realpath "$1")"
TABLE_TOOL="$(realpath "$2")"
out="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/session_bus.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo import dbus-daemon dbus-monitor dunst

work="$(mktemp -d /tmp/mindwick-dshots.XXXXXX)"
trap end_session EXIT
start_x_session "$work"
start_session_bus "$work"
cd "$work"
printf '[global]\n    geometry = "360x5-10+10"\n    font = Sans 10\n' >"$work/dunstrc"
dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
HELPER_PIDS+=($!)
wait_for 100 bus_has_owner org.freedesktop.Notifications
"$TABLE_TOOL" create-due "$work/mindwick.db"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 150 has_mindwick_window || { echo "no popup" >&2; exit 1; }
sleep 2.5
# The notification stands at the top right of the screen, over the tray.
import -window root -crop 380x110+644+0 +repage "$out/notification.png"

popup="$(mindwick_windows | head -1)"
eval "$(xdotool getwindowgeometry --shell "$popup")"
xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click 3
sleep 1
xdotool mousemove "$((X + WIDTH / 2 + 40))" "$((Y + HEIGHT / 2 + 35))"  # highlight an item
sleep 0.5
import -window root -crop "$((WIDTH + 220))x$((HEIGHT + 140))+$((X - 10))+$((Y - 10))" +repage \
  "$out/snooze-menu.png"
xdotool key Escape
echo "screenshots in $out: notification.png snooze-menu.png"
