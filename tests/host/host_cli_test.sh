#!/usr/bin/env bash
# The test host's command line on the probe plug-ins: every expected line
# must appear in its output, and a plug-in that does not load gives exit 1.
#   host_cli_test.sh EMULATOR TESTHOST_EXE PROBE_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/own-bench" "$@"
emu=$1 host=$2 probes=$3
dir=$(winepath -w "$probes" 2>/dev/null || echo "Z:${probes//\//\\}")
out=$(mktemp) fails=0
expect() {
  if ! grep -qxF -- "$1" "$out"; then
    echo "missing: $1"
    fails=$((fails + 1))
  fi
}

"$emu" "$host" -p "$dir\\ProbeRig.test" -p "$dir\\ProbeKitA.test" -p "$dir\\ProbeKitB.test" \
  --port COM9 --choose PROBE-B tester objects run 0 run 4 run 8 >"$out" 2>&1
rc=$?
sed -i 's/\r$//' "$out"  # the console's line ends
[ $rc -eq 0 ] || { echo "exit $rc"; fails=$((fails + 1)); }
expect 'version 7'
expect 'id 16976'
expect 'description "Probe - probe tester"'
expect 'setting "COM1 - 9600/8/0"'
expect 'tests 11'
expect 'toolbar 2000 own'
expect 'collect 2'
expect 'object 0 "PROBE-A" supports 2 "PROBE-A" "PROBE-AB"'
expect 'line 0x70 "Getting product identification" "port COM9"'
expect 'product "PROBE-AB"'
expect 'line 0x72 "PROBE-A" "test 0 mode 0 data 00000000"'
expect 'choice "PROBE-B"'
expect 'line 0x72 "PROBE-B" "test 4 mode 0 data 00000000"'
expect 'line 0x13 "Colours" "colour 0x13"'
expect 'line 0x75 "Literal" "value %s%d%n stays as it is"'

"$emu" "$host" -p "$dir\\NotALibrary.test" exports >"$out" 2>&1
rc=$?
[ $rc -eq 1 ] || { echo "not-a-library exit $rc"; fails=$((fails + 1)); }
grep -q '^load ".*NotALibrary.test" -3 error ' "$out" || { echo "missing: load -3"; fails=$((fails + 1)); }

if [ $fails -ne 0 ]; then
  echo "--- last output:"; cat "$out"
fi
rm -f "$out"
exit $((fails != 0))
