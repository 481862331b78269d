#!/usr/bin/env bash
# The translation sources are complete: lupdate, run over the code into a
# copy of each .ts file, finds no text that the file lacks, and no message
# is left unfinished (lupdate marks new and changed texts "unfinished"),
# English's plural forms included.
#   translations_complete.sh <lupdate> <source directory>
set -euo pipefail
LUPDATE="$1"
SRC="$2"
work="$(mktemp -d /tmp/mindwick-ts.XXXXXX)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$SRC"/res/translations/mindwick_*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  # English is the source language: its file holds only the plural forms.
  only=()
  [ "$(basename "$ts")" = mindwick_en.ts ] && only=(-pluralonly)
  "$LUPDATE" -silent -locations none -no-obsolete "${only[@]}" -I "$SRC" "$SRC/ui" "$SRC/app" "$SRC/table/error_text.cc" \
    -ts "$copy" >/dev/null
  unfinished="$(grep -c 'type="unfinished"' "$copy" || true)"
  if [ "$unfinished" -ne 0 ]; then
    echo "FAIL: $(basename "$ts"): $unfinished untranslated texts:" >&2
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' | sed 's/^ */  /' >&2
    status=1
  else
    echo "ok: $(basename "$ts") complete ($(grep -c '<message' "$copy") texts)"
  fi
done
exit $status
