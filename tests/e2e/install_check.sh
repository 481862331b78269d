#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what lands there:
# the program and the table tool, the icon in the hicolor theme, the menu
# entry and the help pages; then runs the installed program's --version and
# --help.   install_check.sh <build dir> <version>
set -euo pipefail
build="$1"
expected_version="$2"
prefix="$(mktemp -d /tmp/mindwick-install.XXXXXX)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/mindwick bin/mindwick-table; do
  [ -x "$prefix/$f" ] || fail "$f is not installed"
done
for f in share/icons/hicolor/scalable/apps/mindwick.svg share/applications/mindwick.desktop \
         share/mindwick/help/list.html share/mindwick/help/edit.html \
         share/mindwick/help/options.html share/mindwick/help/de/edit.html \
         share/mindwick/help/fr/edit.html share/mindwick/help/es/edit.html; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
desktop="$prefix/share/applications/mindwick.desktop"
grep -qx 'Exec=mindwick --data-dir --edit' "$desktop" || fail "the menu entry does not use --data-dir --edit"
grep -qx 'Actions=edit;' "$desktop" || fail "the menu entry has no Edit reminders action"
grep -qx 'Name=Edit reminders' "$desktop" || fail "the action is not named Edit reminders"
grep -qx 'Icon=mindwick' "$desktop" || fail "the menu entry names another icon"
grep -qx 'Type=Application' "$desktop" || fail "the menu entry is not an application"
# The menu shows the entry in the user's language, as the program speaks it.
for lang in de fr es; do
  grep -q "^GenericName\[$lang\]=" "$desktop" || fail "the menu entry has no $lang name"
  grep -q "^Name\[$lang\]=" "$desktop" || fail "the Edit reminders action has no $lang name"
done
version="$("$prefix/bin/mindwick" --version)"
[ "$version" = "mindwick $expected_version" ] || fail "--version printed '$version'"
"$prefix/bin/mindwick" --help | grep -q -- '--data-dir' || fail "--help does not explain --data-dir"
if "$prefix/bin/mindwick" --no-such-option >/dev/null 2>&1; then fail "a wrong option was accepted"; fi
echo PASS
