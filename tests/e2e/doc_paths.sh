#!/usr/bin/env bash
# The architecture page names the file where each rule lives; this checks
# that every source path it names (`folder/file.ext`) exists, so the page
# cannot point at a file that was renamed or removed.
#   doc_paths.sh <source dir> <page.md>
set -uo pipefail
root="$1"
page="$2"
missing=0
paths="$(grep -o '`[a-z_]*/[A-Za-z0-9_./-]*\.\(h\|cc\|md\|sh\|py\)`' "$page" | tr -d '`' | sort -u)"
[ -n "$paths" ] || { echo "FAIL: no source path in $page" >&2; exit 1; }
for p in $paths; do
  if [ ! -e "$root/$p" ]; then
    echo "FAIL: $page names $p, which does not exist" >&2
    missing=1
  fi
done
[ "$missing" = 0 ] && echo "PASS: $(echo "$paths" | wc -l) paths"
exit "$missing"
