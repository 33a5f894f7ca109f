#!/usr/bin/env bash
# Installs what is missing, builds, and starts the console.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVILO_TESTS=OFF

mkdir -p "$HOME/orvilo/DSP"
if [ -z "${DISPLAY:-}" ]; then
  . "$top/scripts/xvfb.sh"
  start_xvfb
  echo "No display: the console runs on a virtual one ($DISPLAY)."
fi
"$top/build/install/orvilo" "$top/build/install" "$HOME"
