#!/usr/bin/env bash
# The README's install steps, in order, as a new user runs them right after
# scripts/start: the start script's own build command (run on this build
# tree), then every `cmake --install build/app ...` line of the README's
# first shell block under "Running Mindwick", into a temporary prefix
# instead of ~/.local; then the installed program is started as the README
# says (`mindwick --data-dir`, found on PATH), runs, and ends with 0 on
# SIGTERM, and the installed table tool lists its table.
#   readme_install.sh <source dir> <build dir>
set -uo pipefail
root="$1"
build="$2"
work="$(mktemp -d /tmp/mindwick-readme.XXXXXX)"
prefix="$work/prefix"
fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/mindwick.log" ] && grep -v '^ALSA' "$work/mindwick.log" | sed 's/^/  mindwick: /' >&2
  [ -n "${APP_PID:-}" ] && kill -9 "$APP_PID" 2>/dev/null
  rm -rf "$work"
  exit 1
}

# 1. The build command of scripts/start, on this tree.
build_line="$(grep -m1 'cmake --build "$build"' "$root/scripts/start" | sed 's/^ *//; s/;.*$//')"
[ -n "$build_line" ] || fail "no build command in scripts/start"
( eval "$build_line" ) >"$work/build.log" 2>&1 || fail "scripts/start's build failed: $(tail -5 "$work/build.log")"
echo "ok: $build_line"

# 2. The README's install lines, in order.
install_lines="$(awk '/^## Running Mindwick/ { s = 1 } s && /^```sh/ { b = 1; next } b && /^```/ { exit }
                      b && /^cmake --install/' "$root/README.md")"
[ -n "$install_lines" ] || fail "no install command in the README"
while IFS= read -r line; do
  cmd="${line%%#*}"
  cmd="${cmd//build\/app/$build}"
  cmd="${cmd//\~\/.local/$prefix}"
  ( eval "$cmd" ) >"$work/install.log" 2>&1 || fail "'$line' failed: $(tail -5 "$work/install.log")"
  echo "ok: $line"
done <<<"$install_lines"
for f in bin/mindwick bin/mindwick-table share/applications/mindwick.desktop; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done

# 3. The installed program, started as the README says.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/home/.local/share"
export PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-such-bus"
cd "$work" || fail "no work directory"
mindwick --data-dir >"$work/mindwick.log" 2>&1 &
APP_PID=$!
data="$XDG_DATA_HOME/mindwick"
for i in $(seq 1 100); do [ -s "$data/mindwick.db" ] && break; sleep 0.1; done
[ -s "$data/mindwick.db" ] || fail "the installed program made no table in $data"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the installed program ended by itself"
kill -TERM "$APP_PID"
for i in $(seq 1 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || fail "the installed program ended with $status"
[ -s "$data/mindwick.ini" ] || fail "no mindwick.ini written"
mindwick-table list "$data/mindwick.db" >/dev/null || fail "the installed mindwick-table failed"
echo "ok: the installed mindwick ran in $data and ended with 0; mindwick-table lists its table"
rm -rf "$work"
echo "PASS"
