#!/bin/sh
# Stands in for dmenu in dunst's context menu: prints the first offered line
# that contains the word given, as if the user had chosen it.
#   pick_action.sh <word>
tee -a "${PICK_LOG:-/dev/null}" | grep -m1 -- "$1"
