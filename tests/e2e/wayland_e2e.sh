#!/usr/bin/env bash
# Smoke run as a native Wayland client under a headless weston, with no X
# server at all and no QT_QPA_PLATFORM (Mindwick chooses Wayland itself):
# Mindwick starts, a due reminder's popup maps (the client's protocol log
# shows the "Mindwick!" toplevel configured and given a buffer), and SIGTERM
# ends the run cleanly with status 0. Then the same Wayland session with an
# X server beside it (Xvfb with trayer stands in for XWayland) and no
# StatusNotifierItem host: Mindwick goes to X, where its icon docks in the
# XEmbed tray.
#   wayland_e2e.sh <mindwick> <e2e_table>
set -uo pipefail
MINDWICK="$1"
E2E_TABLE="$2"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/x_session.sh"   # need_tools and wait_for
need_tools weston Xvfb trayer xdotool xwininfo xdpyinfo
ls /usr/lib/*/libweston-*/headless-backend.so >/dev/null 2>&1 ||
  { echo "SKIP: weston's headless backend is not installed" >&2; exit 77; }

work="$(mktemp -d /tmp/mindwick-wayland.XXXXXX)"
cleanup() {
  [ -n "${APP_PID:-}" ] && kill -9 "$APP_PID" 2>/dev/null
  stop_x_session
  if [ -n "${WESTON_PID:-}" ]; then
    kill "$WESTON_PID" 2>/dev/null
    wait "$WESTON_PID" 2>/dev/null
  fi
  rm -rf "$work"
}
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/mindwick.log" ] && grep -v '^ALSA\|^\[' "$work/mindwick.log" | sed 's/^/  mindwick: /' >&2
  [ -f "$work/weston.log" ] && tail -5 "$work/weston.log" | sed 's/^/  weston: /' >&2
  cleanup
  exit 1
}
trap 'fail "interrupted"' INT TERM
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-bus"
unset DISPLAY
weston --backend=headless-backend.so --socket=wayland-mw --idle-time=0 >"$work/weston.log" 2>&1 &
WESTON_PID=$!
wait_for 100 test -S "$work/run/wayland-mw" || fail "weston did not start"
cd "$work" || fail "no work directory"
"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"

# The Wayland libraries are built without frame pointers, so a leak report
# would end inside them without naming its owner; the X runs of the same
# program check our own code for leaks.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-mw WAYLAND_DEBUG=client env -u QT_QPA_PLATFORM \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
# Mapped: the toplevel titled "Mindwick!" acknowledged its configure and
# attached a buffer afterwards.
mapped() {
  awk '/xdg_toplevel@[0-9]+\.set_title\("Mindwick!"\)/ { t = 1 }
       t && /ack_configure/ { c = 1 }
       c && /wl_surface@[0-9]+\.attach\(wl_buffer@/ { found = 1; exit }
       END { exit !found }' "$work/mindwick.log"
}
wait_for 200 mapped || fail "no popup mapped"
echo "ok: the alarm popup mapped as a Wayland toplevel"
kill -0 "$APP_PID" 2>/dev/null || fail "Mindwick ended by itself"

kill -TERM "$APP_PID"
app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }
wait_for 100 app_ended || fail "SIGTERM did not end the program"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "SIGTERM ended with status $status"
echo "ok: SIGTERM ended the run with 0"

# XWayland where the tray needs it.
start_x_session "$work/x"
# The Wayland session's runtime directory holds weston's socket.
export XDG_RUNTIME_DIR="$work/run"
unset QT_QPA_PLATFORM
cd "$work" || fail "no work directory"
rm -f "$work/mindwick.db" "$work/mindwick.log"
"$E2E_TABLE" create-due "$work/mindwick.db" || fail "could not make the table"
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-mw WAYLAND_DEBUG=client \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$MINDWICK" >"$work/mindwick.log" 2>&1 &
APP_PID=$!
wait_for 200 has_tray_icon || fail "no icon in the X tray"
wait_for 100 has_mindwick_window || fail "no popup on X"
grep -q 'wl_display' "$work/mindwick.log" && fail "Mindwick spoke Wayland with an XEmbed tray only"
echo "ok: without a StatusNotifierItem host Mindwick went to X: icon in the tray, popup there"
kill -TERM "$APP_PID"
wait_for 100 app_ended || fail "SIGTERM did not end the X run"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "SIGTERM ended the X run with status $status"
stop_x_session
cleanup
echo "PASS"
