# Shared by the end-to-end scripts: a private X display with a tray host, a
# private runtime directory, and no session bus. Source it, then call
# start_x_session <workdir>; end_session and fail end it. Needs Xvfb, trayer,
# xdotool, xwininfo and xdpyinfo.

# What a script starts beside the program (a notification server, a tray
# watcher): end_session ends these too.
HELPER_PIDS=()

need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/setup installs it)" >&2
      exit 77
    fi
  done
}

# Starts Xvfb on a free display (-displayfd) and trayer on it (unless
# NO_TRAY_HOST is set); exports
# DISPLAY, XDG_RUNTIME_DIR, HOME and DBUS_SESSION_BUS_ADDRESS. Tries three
# times, since a display number can be taken between Xvfb's choice and use.
start_x_session() {
  local work="$1"
  mkdir -p "$work/run" "$work/home"
  chmod 700 "$work/run"
  export XDG_RUNTIME_DIR="$work/run" HOME="$work/home"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-bus"
  export QT_QPA_PLATFORM=xcb
  # The leak check at exit suspends every thread of the whole desktop
  # program (the X reader, the bus and sound threads of the libraries), and
  # LeakSanitizer's own tracer has been seen to crash doing so ("Tracer
  # caught signal 11"), failing a run that ended cleanly. Leaks are checked
  # where the code runs in-process: the unit and dialog tests.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  unset WAYLAND_DISPLAY
  local attempt
  for attempt in 1 2 3; do
    try_x_session "$work" "$attempt" && return 0
    stop_x_session
  done
  echo "FAIL: no X session: $(cat "$work/xvfb.log" "$work/trayer.log" 2>/dev/null)" >&2
  exit 1
}

try_x_session() {
  local work="$1" attempt="$2"
  local fifo="$work/displayfd.$attempt"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local display
  read -r -t 20 display <"$fifo" || return 1
  export DISPLAY=":$display"
  wait_for 50 xdpyinfo || return 1
  # NO_TRAY_HOST=1: a desktop without any tray, such as plain GNOME.
  [ -n "${NO_TRAY_HOST:-}" ] && return 0
  trayer --edge top --align right --widthtype request --height 32 --transparent false \
    --SetDockType true >"$work/trayer.log" 2>&1 &
  TRAYER_PID=$!
  # Wait until the tray host has mapped its panel.
  wait_for 100 has_tray_host
}

has_tray_host() { xwininfo -root -tree 2>/dev/null | grep -q '"panel": ("panel" "trayer")'; }

stop_x_session() {
  if [ -n "${TRAYER_PID:-}" ]; then
    kill "$TRAYER_PID" 2>/dev/null || true
    wait "$TRAYER_PID" 2>/dev/null || true
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  TRAYER_PID=""
  XVFB_PID=""
  return 0
}

# Ends what a script started: the program in APP_PID (signal $1, TERM when
# not given), the HELPER_PIDS, the session bus of session_bus.sh when there
# is one, the X session and the work directory $work. Nothing in it fails,
# so it serves as an EXIT trap under set -e and no display is left running.
end_session() {
  local signal="${1:-TERM}" pid
  if [ -n "${APP_PID:-}" ]; then
    kill -s "$signal" "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  APP_PID=""
  for pid in "${HELPER_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  HELPER_PIDS=()
  if declare -F stop_session_bus >/dev/null; then stop_session_bus; fi
  stop_x_session
  if [ -n "${work:-}" ]; then rm -rf "$work"; fi
  return 0
}

# Whether the program in APP_PID has ended.
app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# Ends the program in APP_PID with SIGTERM; fails unless it ends within ten
# seconds with status 0.
stop_app() {
  kill -TERM "$APP_PID"
  wait_for 100 app_ended || fail "SIGTERM did not end the program"
  wait "$APP_PID"
  local status=$?
  APP_PID=""
  [ "$status" = 0 ] || fail "SIGTERM ended with status $status"
}

# Reports a failure with the program's log ($work/mindwick.log, without the
# sound system's ALSA lines) and whatever the script's own fail_details
# prints, kills the program, ends the session and exits 1.
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/mindwick.log" ] && grep -v '^ALSA' "$work/mindwick.log" | sed 's/^/  mindwick: /' >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  end_session KILL
  exit 1
}

# Prints "x y" of the centre of Mindwick's tray icon, or nothing: the icon is
# the window named "mindwick" of class mindwick embedded in the tray host.
tray_icon_centre() {
  xwininfo -root -tree 2>/dev/null | awk '
    /"mindwick": \("mindwick" "mindwick"\)/ {
      for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) geo = $i;
      abs = $NF; split(geo, g, /[x+]/); split(abs, a, /\+/);
      if (g[1] > 4 && g[2] > 4) { print a[2] + int(g[1] / 2), a[3] + int(g[2] / 2); exit }
    }'
}

# Waits up to $1 tenths of a second for the command in the rest of the args.
wait_for() {
  local tenths="$1"; shift
  local i
  for i in $(seq 1 "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The ids of the mapped windows titled exactly "Mindwick!".
mindwick_windows() { xdotool search --onlyvisible --name '^Mindwick!$' 2>/dev/null; }

# Predicates for wait_for.
has_tray_icon() { [ -n "$(tray_icon_centre)" ]; }
has_mindwick_window() { [ -n "$(mindwick_windows)" ]; }
more_mindwick_windows_than() { [ "$(mindwick_windows | wc -l)" -gt "$1" ]; }
more_visible_windows_than() {
  [ "$(xdotool search --onlyvisible --class mindwick 2>/dev/null | wc -l)" -gt "$1" ]
}
