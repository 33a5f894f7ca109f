#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the Debian package, runs every test under a
# private Xvfb (the end-to-end ones and the monkey also under a window manager,
# which they start themselves), then fuzzes each file reader for a few seconds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVILO_SANITIZE=ON -DORVILO_TESTS=ON

# The package test installs it, as root only (CI runs as root).
ORVILO_PACKAGE=$("$top/scripts/package.sh" | tail -n 1)
export ORVILO_PACKAGE

. "$top/scripts/xvfb.sh"
start_xvfb
echo "Tests run on the virtual display $DISPLAY."

. "$top/scripts/sanitizer_env.sh"

# Two at a time; the DAW's and the package's tests run alone.
(cd "$build" && ctest --output-on-failure --timeout 300 -j 2)

# A few seconds per reader; scripts/fuzz.sh N runs longer.
if command -v clang++ >/dev/null; then
  "$top/scripts/fuzz.sh" --seconds 5
fi
