#!/usr/bin/env bash
# The table tool's page, run as a reader runs it after the two commands of
# the README: every `mindwick-table` line of its shell blocks, in order, in
# one empty directory, with the built tool first on PATH. Each must end with
# status 0. Comment lines and the crontab entry are not commands.
#   doc_commands.sh <page.md> <dir of mindwick-table>
set -uo pipefail
page="$1"
export PATH="$2:$PATH"
work="$(mktemp -d /tmp/mindwick-doc.XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
lines="$(awk '/^```sh/ { b = 1; next } b && /^```/ { b = 0 } b && /^(mindwick-table|echo .*\| *mindwick-table)/' "$page")"
[ -n "$lines" ] || { echo "FAIL: no mindwick-table command in $page" >&2; exit 1; }
while IFS= read -r line; do
  if ! ( eval "$line" ) >"$work/out.log" 2>&1; then
    echo "FAIL: '$line' ended with an error:" >&2
    sed 's/^/  /' "$work/out.log" >&2
    exit 1
  fi
  echo "ok: $line"
done <<<"$lines"
echo "PASS"
