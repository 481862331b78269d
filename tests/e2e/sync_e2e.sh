#!/usr/bin/env bash
# End-to-end run of the program's calendar sync against a real Radicale on
# 127.0.0.1 with a user and password (htpasswd): mindwick.ini names the
# account and a password file that its owner alone may read. A reminder
# added with the table tool before the start goes up at the start; an
# event that a phone-like CalDAV client (python3-caldav) puts on the server
# comes down when `mindwick --sync` asks the running program; the state
# file beside the table is written by the program, readable by its owner
# alone; a reminder changed here and on the server keeps both versions and
# the program says so once, in a message window (notifications are off);
# the tray icon (a StatusNotifierItem on a private session bus, read
# through our own watcher) offers Sync now and says "Synced at" in its
# tooltip. Everything started here is ended by its process id.
#   sync_e2e.sh <mindwick> <mindwick-table> <python3 with caldav>
set -uo pipefail
MINDWICK="$1"
TABLE_TOOL="$2"
PYTHON="$3"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"
. "$here/session_bus.sh"
. "$here/radicale.sh"
need_tools Xvfb xdotool xwininfo xdpyinfo radicale dbus-daemon dbus-monitor dbus-send
"$PYTHON" -c 'import caldav, dbus, gi' 2>/dev/null ||
  { echo "SKIP: python3-caldav, python3-dbus or python3-gi is missing" >&2; exit 77; }

work="$(mktemp -d /tmp/mindwick-sync-e2e.XXXXXX)"
trap 'fail "interrupted"' INT TERM
fail_details() {
  [ -f "$work/radicale.log" ] && tail -20 "$work/radicale.log" | sed 's/^/  radicale: /'
  [ -f "$work/watcher.log" ] && sed 's/^/  watcher: /' "$work/watcher.log"
}
# The tray is a StatusNotifierItem host of our own, whose properties are
# read over the bus.
NO_TRAY_HOST=1 start_x_session "$work"
start_session_bus "$work" || fail "no session bus: $(cat "$work/bus.log")"
cd "$work" || fail "no work directory"
"$PYTHON" "$here/sni_watcher.py" "$work/items.log" >"$work/watcher.log" 2>&1 &
HELPER_PIDS+=($!)
wait_for 100 bus_has_owner org.kde.StatusNotifierWatcher || fail "the watcher did not start"

# Radicale on a free loopback port, its storage in the work directory.
start_radicale "$work" || fail "radicale did not start"
url="$RADICALE_URL"

"$TABLE_TOOL" create "$work/mindwick.db" || fail "could not make the table"
"$TABLE_TOOL" add "$work/mindwick.db" --message "Water the plants" --time 09:00 --every-day ||
  fail "could not add a reminder"
write_sync_account "$work" SleepInterval=2

"$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!

# 1. At the start the reminder goes up, and the program writes the state.
on_server() { "$PYTHON" "$here/caldav_phone.py" "$url" list 2>/dev/null | grep -qx "$1"; }
wait_for 300 on_server "Water the plants" || fail "the reminder did not reach the server"
echo "ok: the reminder went up at the start"
wait_for 100 test -s "$work/mindwick.db.sync" || fail "no state file beside the table"
[ "$(stat -c %a "$work/mindwick.db.sync")" = 600 ] || fail "the state file is not 0600"
echo "ok: state file written, 0600"
wait_for 150 test -s "$work/items.log" || fail "Mindwick registered no StatusNotifierItem"
read -r item path <"$work/items.log"
prop() {
  dbus-send --session --print-reply --dest="$item" "$path" org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierItem "string:$1"
}
tip_says() { prop ToolTip | grep -q "$1"; }
wait_for 100 tip_says "Synced at" || fail "tooltip: $(prop ToolTip)"
menu="$(prop Menu | sed -n 's/.*object path "\(.*\)"/\1/p')"
dbus-send --session --print-reply --dest="$item" "$menu" com.canonical.dbusmenu.GetLayout \
  int32:0 int32:-1 array:string: >"$work/menu.txt" || fail "the menu does not answer"
grep -q "_Sync now" "$work/menu.txt" || fail "the menu lacks Sync now"
echo "ok: the tooltip says Synced at, and the menu offers Sync now"

# 2. An event from the phone comes down when the running program is asked.
"$PYTHON" "$here/caldav_phone.py" "$url" put phone-e2e-1 "Call the dentist" ||
  fail "the phone could not put its event"
"$MINDWICK" --sync >"$work/sync-request.log" 2>&1 ||
  fail "mindwick --sync failed: $(cat "$work/sync-request.log")"
in_table() { "$TABLE_TOOL" list "$work/mindwick.db" | grep -q "$1"; }
wait_for 300 in_table "Call the dentist" || fail "the phone's event did not come down"
echo "ok: mindwick --sync brought the phone's event down"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"

# 3. Changed on both sides: the server's version wins in place, this one
# stays as a conflict copy, and the program tells it in a window.
notice_shown() { [ -n "$(xdotool search --onlyvisible --name '^Mindwick$' 2>/dev/null)" ]; }
notice_shown && fail "a message window before any conflict"
edit_here() { "$TABLE_TOOL" edit "$work/mindwick.db" 0 --message "Water the plants twice"; }
wait_for 50 edit_here || fail "the table tool could not edit the reminder"
"$PYTHON" "$here/caldav_phone.py" "$url" rename "Water the plants" "Water the garden" ||
  fail "the phone could not change its copy"
"$MINDWICK" --sync >"$work/sync-request.log" 2>&1 ||
  fail "mindwick --sync failed: $(cat "$work/sync-request.log")"
wait_for 300 in_table "Conflict copy: Water the plants twice" || fail "no conflict copy"
in_table "Water the garden" || fail "the server's version is not in the table"
wait_for 100 notice_shown || fail "no conflict notice"
echo "ok: a conflict kept both versions and was told"

stop_app
grep -q "AddressSanitizer\|runtime error" "$work/mindwick.log" && fail "sanitizer report"
end_session
echo "PASS"
