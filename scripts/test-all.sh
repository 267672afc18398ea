#!/usr/bin/env bash
# scripts/test-all.sh WIN_BUILD NATIVE_BUILD JOBS
# Runs every test layer: the native layer (sanitizer unit tests, simulator
# self-tests, fuzzers), then everything that runs under Wine (unit tests,
# the plug-in test host, the simulators against the product, the operator
# robot and end-to-end runs of Quillan) inside one bench.  Fails when any
# layer fails.
set -uo pipefail
win=$1 native=$2 jobs=$3
here=$(cd "$(dirname "$0")/.." && pwd)

echo "=== native layer: sanitizer tests, simulators, fuzzers ==="
ctest --test-dir "$native" -j "$jobs" --output-on-failure --no-tests=error
native_status=$?

echo "=== Wine layer: unit tests, test host, simulators, robot, end to end ==="
BENCH_ROOT="$here/$win" BENCH_SIM_DIR="$here/$native/sim" \
  "$here/scripts/bench.sh" ctest --test-dir "$win" -j "$jobs" --output-on-failure --no-tests=error
wine_status=$?
if [ $wine_status -ne 0 ] && [ -s "$win/Testing/Temporary/LastTestsFailed.log" ]; then
  # The Wine tests share one desktop: a window of one test can take the
  # activation (and with it the keyboard focus) from another's dialog.  A
  # failed test runs once more, alone; the log names every test that passed
  # only then, so a flaky test stays visible.
  failed=$(cut -d: -f2 "$win/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')
  echo "=== Wine layer: failed under load, run again alone: $failed ==="
  BENCH_ROOT="$here/$win" BENCH_SIM_DIR="$here/$native/sim" \
    "$here/scripts/bench.sh" ctest --test-dir "$win" -j 1 --rerun-failed --output-on-failure
  wine_status=$?
  [ $wine_status -eq 0 ] && echo "Wine layer: passed alone on the second run: $failed"
fi

echo "native layer: $( [ $native_status -eq 0 ] && echo passed || echo FAILED ); Wine layer: $( [ $wine_status -eq 0 ] && echo passed || echo FAILED )"
[ $native_status -eq 0 ] && [ $wine_status -eq 0 ]
