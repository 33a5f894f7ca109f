#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages the project needs
# (only those missing), then configures and builds into the directory given.
#   setup.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift

packages=(
  g++ cmake make pkg-config
  libsfml-dev libglu1-mesa-dev liblo-dev libx11-dev libxtst-dev
  googletest libgtest-dev
  xvfb openbox libgl1-mesa-dri fonts-liberation librsvg2-bin faust
  nlohmann-json3-dev libpugixml-dev
  clang libclang-rt-dev
  lv2-dev libboost-dev lilv-utils lv2file ardour
  dpkg-dev desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$top" -B "$build" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
