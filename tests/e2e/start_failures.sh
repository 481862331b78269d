#!/usr/bin/env bash
# Starts of the real program that cannot run: each ends with status 1 and a
# reason on stderr, and leaves the directory it was started in untouched.
#   start_failures.sh <mindwick>
set -uo pipefail
MINDWICK="$1"
work="$(mktemp -d /tmp/mindwick-start.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
mkdir -p "$work/run" "$work/start"
chmod 700 "$work/run"

# Runs the program in an empty directory; $status and $err hold the outcome.
run_in_empty_dir() {
  rm -rf "$work/start" && mkdir "$work/start"
  err="$(cd "$work/start" && env "$@" timeout 20 "$MINDWICK" 2>&1 >/dev/null)"
  status=$?
  [ -z "$(ls -A "$work/start")" ] || fail "files were made: $(ls -A "$work/start")"
}

# 1. No display at all: no mindwick.db, no crash.
run_in_empty_dir -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
[ "$status" = 1 ] || fail "without a display the status was $status: $err"
grep -q '^mindwick: no usable display' <<<"$err" || fail "no display message: $err"
echo "ok: no display"

# 2. A display named but not there.
run_in_empty_dir -u WAYLAND_DISPLAY DISPLAY=:7999 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run"
[ "$status" = 1 ] || fail "with a dead display the status was $status: $err"
grep -q '^mindwick: no usable display' <<<"$err" || fail "no display message: $err"
echo "ok: dead display"

# 3. A lock file that cannot be taken (a directory in its place): the
# guard's reason, not 255. (A runtime directory that is no directory of the
# user's own is passed over for the private one in /tmp; see the unit tests.)
mkdir -p "$work/run3/mindwick.lock"
chmod 700 "$work/run3"
run_in_empty_dir QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/run3"
[ "$status" = 1 ] || fail "with an unusable lock file the status was $status: $err"
grep -qx "mindwick: $work/run3/mindwick.lock is not a regular file" \
  <<<"$err" || fail "no reason for the lock file: $err"
echo "ok: unusable lock file"
echo "PASS"
