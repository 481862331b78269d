#!/usr/bin/env bash
# Runs a test binary (secret_store_test, or the dialog test's cases of the
# store) twice, each time on a private session bus of its
# own with HOME and the XDG folders in a scratch folder: once with GNOME
# Keyring's Secret Service unlocked by a password on its stdin, once with
# nothing serving secrets. Everything started here is stopped by its pid.
# usage: secret_store.sh TEST_BINARY [its arguments]
set -euo pipefail
test_binary="$1"
shift
test_args=("$@")
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/e2e/session_bus.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/mindwick-secret-XXXXXX")"
KEYRING_PID=""
cleanup() {
  if [ -n "$KEYRING_PID" ]; then kill "$KEYRING_PID" 2>/dev/null || true; fi
  stop_session_bus
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {
  local tries="$1"
  shift
  for ((i = 0; i < tries; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

run_on_private_bus() {
  local mode="$1" dir="$work/$1"
  mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/run"
  chmod 700 "$dir/run"
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
  export XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/run"
  # No desktop named: QtKeychain picks the Secret Service for an unknown one.
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION
  start_session_bus "$dir"
  if [ "$mode" = keyring ]; then
    # --foreground keeps the daemon our own child, so its pid is ours to stop.
    echo -n "test-login" | gnome-keyring-daemon --foreground --unlock --components=secrets \
      >"$dir/keyring.log" 2>&1 &
    KEYRING_PID=$!
    if ! wait_for 100 bus_has_owner org.freedesktop.secrets; then
      echo "gnome-keyring-daemon did not take org.freedesktop.secrets" >&2
      cat "$dir/keyring.log" >&2
      return 1
    fi
  fi
  MINDWICK_SECRET_STORE="$mode" timeout 120 "$test_binary" "${test_args[@]}"
  local status=$?
  if [ -n "$KEYRING_PID" ]; then
    kill "$KEYRING_PID" 2>/dev/null || true
    wait "$KEYRING_PID" 2>/dev/null || true
    KEYRING_PID=""
  fi
  stop_session_bus
  return $status
}

run_on_private_bus keyring
run_on_private_bus none
