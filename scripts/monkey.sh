#!/usr/bin/env bash
# Sends N random inputs (2000 by default) from SEED (the time by default) to
# each program of the sanitizer build, under a private Xvfb.
#   monkey.sh [N [SEED]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DORVILO_SANITIZE=ON -DORVILO_TESTS=ON

. "$top/scripts/xvfb.sh"
start_xvfb

export ORVILO_MONKEY_EVENTS=${1:-2000}
export ORVILO_MONKEY_SEED=${2:-$(date +%s)}
. "$top/scripts/sanitizer_env.sh"
echo "Monkey: $ORVILO_MONKEY_EVENTS events per program, seed $ORVILO_MONKEY_SEED"
"$build/tests/monkey_tests"
