#!/usr/bin/env bash
# Takes the guide's pictures from the real programs, driven with real input
# under a private Xvfb: docs/images/*.png, or OUT_DIR.
#   screenshots.sh [OUT_DIR]        ORVILO_BUILD: the build to use (default build-test)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/images}
build=${ORVILO_BUILD:-$top/build-test}
if [ ! -x "$build/tests/guide_shots" ]; then
  "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVILO_SANITIZE=ON -DORVILO_TESTS=ON
fi
. "$top/scripts/xvfb.sh"
start_xvfb
export LP_NUM_THREADS=1
"$build/tests/guide_shots" "$out"
