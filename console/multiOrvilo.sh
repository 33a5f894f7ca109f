#!/bin/sh
# Starts one more console on this install directory and the user's home.
dir=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
# A build tree keeps the program beside this script; an installed tree, in bin/.
program="$dir/orvilo"
[ -x "$program" ] || program="$dir/../../bin/orvilo"
"$program" "$dir" "$HOME" &
