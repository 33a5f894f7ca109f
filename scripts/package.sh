#!/usr/bin/env bash
# Installs what is missing, builds the programs in Release for /usr and makes
# the Debian package: build-pkg/orvilo_VERSION_ARCH.deb (its path is printed).
#   sudo apt-get install ./build-pkg/orvilo_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DORVILO_TESTS=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/orvilo_*.deb
