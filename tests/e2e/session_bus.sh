# Shared by the end-to-end scripts that need a session bus: a private
# dbus-daemon of our own, with no service activation (so a missing
# notification server stays missing), and dbus-monitor recording every call.
# Source it after x_session.sh, then call start_session_bus <workdir>.
# Needs dbus-daemon, dbus-monitor and dbus-send.

start_session_bus() {
  local work="$1"
  cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$work/bus.conf" --nofork >"$work/bus.log" 2>&1 &
  BUS_PID=$!
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  wait_for 50 test -S "$work/bus" || return 1
  dbus-monitor --session >"$work/monitor.log" 2>&1 &
  MONITOR_PID=$!
  # The monitor is listening once its own hello shows.
  wait_for 50 grep -q NameAcquired "$work/monitor.log"
}

stop_session_bus() {
  local pid
  for pid in "${MONITOR_PID:-}" "${BUS_PID:-}"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  MONITOR_PID=""
  BUS_PID=""
  return 0
}

# Whether a name has an owner on the private bus.
bus_has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
