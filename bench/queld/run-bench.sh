#!/usr/bin/env bash
# bench/queld/run-bench.sh [N] [SECONDS]
#
# The QUELD ModBus figures in one run: queld_bench.exe (the step's round
# trip through the port server, the ramp in the real dialog) and the
# libmodbus master writing the same registers on the same pty, with the
# ratio of the two round trips.  Builds in build/win and build/native (or
# WIN_BUILD, NAT_BUILD).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
WIN_BUILD=$(realpath -m "${WIN_BUILD:-$here/build/win}")
NAT_BUILD=$(realpath -m "${NAT_BUILD:-$here/build/native}")
n=${1:-200}
seconds=${2:-4}
export BENCH_ROOT=$WIN_BUILD BENCH_SIM_DIR=$NAT_BUILD/sim
exec "$here/scripts/bench.sh" "$here/scripts/with-sims" modbusslave:COM14 -- bash -c '
  set -uo pipefail
  ours=$("$0/scripts/wine-run" "$1/bin/queld_bench.exe" "$3" "$4")
  status=$?
  echo "$ours"
  peer=$("$2/bench/libmodbus_rtt" "$BENCH_PORTS/COM14" "$3") || status=1
  echo "$peer"
  a=$(sed -n "s/^step round trip: median \([0-9.]*\).*/\1/p" <<<"$ours")
  b=$(sed -n "s/^libmodbus median \([0-9.]*\).*/\1/p" <<<"$peer")
  [ -n "$a" ] && [ -n "$b" ] && awk -v a="$a" -v b="$b" "BEGIN { printf \"step round trip / libmodbus master: %.2f\n\", a / b }"
  exit $status' "$here" "$WIN_BUILD" "$NAT_BUILD" "$n" "$seconds"
