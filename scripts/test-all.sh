#!/usr/bin/env bash
# scripts/test-all.sh WIN_BUILD NATIVE_BUILD JOBS
# Runs every test layer: the native layer (sanitizer unit tests, simulator
# self-tests, fuzzers), then everything that runs under Wine (unit tests,
# the plug-in test host, the simulators against the product, the operator
# robot and end-to-end runs of Quillan).  Each Wine test makes a bench of
# its own (scripts/own-bench: its own prefix, wineserver, display and COM
# ports), so the Wine tests run side by side without touching each other.
# Fails when any layer fails; a test that failed is never run again to turn
# the run green.
set -uo pipefail
win=$1 native=$2 jobs=$3
here=$(cd "$(dirname "$0")/.." && pwd)

echo "=== native layer: sanitizer tests, simulators, fuzzers ==="
ctest --test-dir "$native" -j "$jobs" --output-on-failure --no-tests=error
native_status=$?

echo "=== Wine layer: unit tests, test host, simulators, robot, end to end ==="
export BENCH_ROOT="$here/$win" BENCH_SIM_DIR="$here/$native/sim"
# The prefix template once, before the tests start their benches from it.
"$here/scripts/bench.sh" --prepare
start=$(date +%s)
ctest --test-dir "$win" -j "$jobs" --output-on-failure --no-tests=error
wine_status=$?
echo "Wine layer: $(( $(date +%s) - start )) s"

echo "native layer: $( [ $native_status -eq 0 ] && echo passed || echo FAILED ); Wine layer: $( [ $wine_status -eq 0 ] && echo passed || echo FAILED )"
[ $native_status -eq 0 ] && [ $wine_status -eq 0 ]
