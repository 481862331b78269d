#!/usr/bin/env bash
# End-to-end run with a StatusNotifierWatcher on a private session bus (a
# small watcher of our own, sni_watcher.py) and no XEmbed tray: Mindwick
# registers its icon as a StatusNotifierItem with its tooltip and menu, the
# scan blink reaches the host as NewIcon signals, a table that cannot be
# read shows in the item (the trouble icon's grey dial in IconPixmap, the
# reason as its tooltip) until the table is good again, and the item's
# Activate opens the reminder list.
#   sni_e2e.sh <mindwick> <e2e_table>
set -uo pipefail
MINDWICK="$1"
E2E_TABLE="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/session_bus.sh"
need_tools Xvfb xdotool xwininfo xdpyinfo dbus-daemon dbus-monitor dbus-send
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null ||
  { echo "SKIP: python3-dbus or python3-gi is not installed" >&2; exit 77; }

work="$(mktemp -d /tmp/mindwick-sni.XXXXXX)"
# What fail prints besides the program's log: the watcher's.
fail_details() {
  [ -f "$work/watcher.log" ] && sed 's/^/  watcher: /' "$work/watcher.log"
}
trap 'fail "interrupted"' INT TERM
NO_TRAY_HOST=1 start_x_session "$work"
start_session_bus "$work" || fail "no session bus: $(cat "$work/bus.log")"
cd "$work" || fail "no work directory"
/usr/bin/python3 "$here/sni_watcher.py" "$work/items.log" >"$work/watcher.log" 2>&1 &
HELPER_PIDS+=($!)
wait_for 100 bus_has_owner org.kde.StatusNotifierWatcher || fail "the watcher did not start"

"$E2E_TABLE" create-empty "$work/mindwick.db" || fail "could not make the table"
# A pass about every two seconds, so the scan blink shows soon; the icon
# rests half of the time.
printf '[General]\nSleepInterval=1\n' >"$work/mindwick.ini"
"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 150 test -s "$work/items.log" || fail "Mindwick registered no StatusNotifierItem"
read -r item path <"$work/items.log"
echo "ok: item $item $path registered"

prop() {
  dbus-send --session --print-reply --dest="$item" "$path" org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierItem "string:$1"
}
prop ToolTip | grep -q 'Mindwick - right click for menu' || fail "tooltip: $(prop ToolTip)"
menu="$(prop Menu | sed -n 's/.*object path "\(.*\)"/\1/p')"
[ -n "$menu" ] || fail "the item has no menu"
dbus-send --session --print-reply --dest="$item" "$menu" com.canonical.dbusmenu.GetLayout \
  int32:0 int32:-1 array:string: >"$work/menu.txt" || fail "the menu does not answer"
# Labels as dbusmenu writes them: the mnemonic marked with "_".
for label in '_Edit reminders' '_About Mindwick' 'E_xit'; do
  grep -q "$label" "$work/menu.txt" || fail "the menu lacks $label"
done
echo "ok: tooltip and the three-item menu over D-Bus"

# The scan blink reaches the host as new icons.
new_icons() { [ "$(grep -c 'interface=org.kde.StatusNotifierItem; member=NewIcon' "$work/monitor.log")" -ge 2 ]; }
wait_for 100 new_icons || fail "the scan blink sent no NewIcon"
echo "ok: the scan blink reaches the host (NewIcon)"

# The trouble state reaches the host: a table that cannot be read.
# Pixels of the trouble icon's grey dial (D5D9DE) in the item's largest
# IconPixmap (ARGB, network byte order); the blink alternates it with the
# scan icon, so the predicates are polled.
grey_pixels() {
  /usr/bin/python3 - "$item" "$path" <<'PY'
import sys
import dbus
item = dbus.SessionBus().get_object(sys.argv[1], sys.argv[2])
pixmaps = item.Get("org.kde.StatusNotifierItem", "IconPixmap",
                   dbus_interface="org.freedesktop.DBus.Properties")
w, h, data = max(pixmaps, key=lambda p: p[0] * p[1]) if pixmaps else (0, 0, [])
data = bytes(data)
print(sum(1 for i in range(0, len(data) - 3, 4) if data[i + 1:i + 4] == b"\xd5\xd9\xde"))
PY
}
has_trouble_icon() { [ "$(grey_pixels)" -gt 20 ]; }
tip_says() { prop ToolTip | grep -q "$1"; }
[ "$(grey_pixels)" = 0 ] || fail "the trouble icon shows for a good table"
mv "$work/mindwick.db" "$work/good.db"
printf 'not a table at all, only some bytes\n' >"$work/mindwick.db"
wait_for 100 tip_says 'Mindwick cannot read mindwick.db' || fail "tooltip: $(prop ToolTip)"
wait_for 100 has_trouble_icon || fail "no trouble icon in IconPixmap"
grep -q 'member=NewToolTip' "$work/monitor.log" || fail "no NewToolTip signal"
echo "ok: the trouble state reaches the host (IconPixmap and ToolTip)"
mv "$work/good.db" "$work/mindwick.db"
wait_for 100 tip_says 'Mindwick - right click for menu' || fail "the trouble stayed: $(prop ToolTip)"
echo "ok: the trouble went when the table was good again"

dbus-send --session --print-reply --dest="$item" "$path" org.kde.StatusNotifierItem.Activate int32:0 int32:0 \
  >"$work/activate.log" 2>&1 || fail "Activate: $(cat "$work/activate.log")"
wait_for 100 has_mindwick_window || fail "Activate opened no reminder list"
echo "ok: Activate opened the reminder list"

stop_app
end_session KILL
echo "PASS"
