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
  ccache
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

# Compilations are kept between builds and between clones of the project on
# this machine (paths taken relative to the clone's parent, whatever folder
# it is in): a test run rebuilds in seconds what it built before.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$top")}" CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$build" -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
