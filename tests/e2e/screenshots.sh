#!/usr/bin/env bash
# Takes the README's screenshots of the real program under a virtual display
# with a tray host: the tray icon with its menu, an alarm popup and the about
# box.   screenshots.sh <mindwick> <e2e_table> <output dir>
set -euo pipefail
MINDWICK="$(realpath "$1")"
TABLE_TOOL="$(realpath "$2")"
out="$(realpath "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
need_tools Xvfb trayer xdotool xwininfo xdpyinfo import

work="$(mktemp -d /tmp/mindwick-shots.XXXXXX)"
trap end_session EXIT
start_x_session "$work"
cd "$work"
"$TABLE_TOOL" create-due "$work/mindwick.db"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || { echo "no tray icon" >&2; exit 1; }
wait_for 150 has_mindwick_window || { echo "no popup" >&2; exit 1; }
sleep 2.5  # the clock has turned twice
popup="$(mindwick_windows | head -1)"
import -window "$popup" "$out/popup.png"

read -r x y <<<"$(tray_icon_centre)"
xdotool mousemove "$x" "$y" click 3
sleep 1
xdotool mousemove "$((x - 60))" "$((y + 40))"  # highlight "&About Mindwick..."
sleep 0.5
import -window root -crop 260x110+764+0 +repage "$out/tray-menu.png"
xdotool key Escape
sleep 0.5

xdotool mousemove "$x" "$y" click 3
sleep 1
xdotool key a
about_visible() { xdotool search --onlyvisible --name '^About Mindwick$' >/dev/null 2>&1; }
wait_for 50 about_visible || { echo "no about box" >&2; exit 1; }
sleep 0.5
import -window "$(xdotool search --onlyvisible --name '^About Mindwick$' | head -1)" \
  "$out/about.png"
echo "screenshots in $out: popup.png tray-menu.png about.png"
