#!/bin/sh
# Starts one more console on this install directory and the user's home.
dir=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
"$dir/orvilo" "$dir" "$HOME" &
