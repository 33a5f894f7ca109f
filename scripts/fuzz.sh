#!/usr/bin/env bash
# Builds the readers' libFuzzer harnesses with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz, then runs each reader from the
# seeds in fuzz/corpus.
#   fuzz.sh [N]           N executions per reader (default 1000000)
#   fuzz.sh --seconds S   S seconds per reader
# Inputs that reach new code go to build-fuzz/corpus/READER (the seeds stay
# as they are); an input that breaks a check is kept in build-fuzz/findings/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"

case "${1:-}" in
--seconds) limit="-max_total_time=${2:?seconds}" ;;
"") limit="-runs=1000000" ;;
*) limit="-runs=$1" ;;
esac

CC=clang CXX=clang++ "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVILO_FUZZ=ON

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings" "$build/logs"
failed=0
for reader in scene layout preferences adm; do
  mkdir -p "$build/corpus/$reader"
  log="$build/logs/$reader.log"
  start=$(date +%s)
  if "$build/fuzz/fuzz_$reader" "$limit" -print_final_stats=1 \
    -artifact_prefix="$build/findings/$reader-" \
    "$build/corpus/$reader" "$top/fuzz/corpus/$reader" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $reader: $runs executions in $(($(date +%s) - start)) s, no finding"
  else
    failed=1
    echo "fuzz $reader: FINDING (input in $build/findings/, log $log)"
    tail -n 40 "$log"
  fi
done
exit $failed
