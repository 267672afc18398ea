#!/usr/bin/env bash
# HeldaRig485 and ZableRig485 (no kit) through the test host against one
# simulated unit at station 5 on COM12, the operator robot answering the
# start dialogs: the tester object is listed; the identification at the
# chosen line and station (three silent Connects, the fourth answered, then
# Ident); the full test (no configuration without a kit, then the measuring
# dialog); test 1 not supported without a kit; tests 3 and 4 on the tester
# object (multi-measure, a stopped scan, then the scan of station 5).
# Runs inside scripts/bench.sh.
#   helda485_host_test.sh WITH_SIMS            both families
#   helda485_host_test.sh --one OUT UNIT RIG   one family, inside with-sims
set -u
bin=$BENCH_BIN

ctl() { python3 -c 'import socket,sys
s=socket.create_connection(("127.0.0.1",int(open(sys.argv[1]+".ctl").read())),timeout=10);s.sendall((sys.argv[2]+"\n").encode())
print(s.makefile().readline().strip())' "$BENCH_PORTS/$1" "$2"; }

# The start dialog: COM12, 38400 baud (index 5: a number selects by index),
# even parity; LINE checks or sets the
# address field.
start_dialog() {
  cat <<ROBOT
wait dialog "Port settings"
select 32957 "COM12"
select 32958 5
select 32950 2
$1
click 32955
wait-gone
ROBOT
}

one() {  # OUT UNIT RIG
  local out=$1 unit=$2 rig=$3 s=$1/$2.rb shown
  # The measuring dialog shows the unit's reading: 21.5 degrees, 24 V supply.
  if [ "$unit" = HELDA ]; then shown='expect 32970 "21.50 *"'; else shown='expect 33015 "24.00 V"'; fi
  {
    start_dialog 'settext 32962 "5"' # product 0; test 0 follows on the tester directly
    printf '%s\n' 'wait dialog "*measurement"' "$shown" 'close' 'wait-gone'
    start_dialog 'expect 32962 "5"'  # run 1
    start_dialog 'expect 32962 ""'   # run 3 asks no address
    printf '%s\n' 'wait dialog "Multipl*"' 'close' 'wait-gone'
    start_dialog 'expect 32962 ""'   # run 4
    printf '%s\n' 'wait dialog "Kestrion addresses space scan"' 'click 33005' 'expect 33005 "Start"' \
      'settext 33001 "5"' 'settext 33003 "5"' 'click 33005' 'expect 33005 "Start"' 'items 32990' 'close' 'wait-gone'
  } >"$s"
  ctl COM12 "faults silent 3" >/dev/null
  # Every wait of the robot has its deadline; the whole run has one more.
  timeout 300 wine "$bin/robot.exe" --timeout 40000 "$s" >"$out/$unit.robot" 2>&1 &
  local robot=$!
  timeout 300 wine "$bin/testhost.exe" -p "Z:$bin/$rig.test" tester objects product 0 test 0 run 1 run 3 run 4 \
    >"$out/$unit" 2>&1
  wait $robot || echo "robot failed" >>"$out/$unit"
  cp "$BENCH_PORTS/COM12.log" "$out/$unit.log" 2>/dev/null
  sed -i 's/\r$//' "$out/$unit" "$out/$unit.robot"
}

# A line of HELDA units at stations 1, 2, 3 and 5 (21.5, 22.5, 23.5 and
# 25.5 degrees): multi-measure and scan on the tester object, no unit at 4
# and 6.  Station 2 answers only requests from own address 1.
line() {  # OUT
  local out=$1 s=$1/line.rb
  {
    start_dialog 'expect 32962 ""' # run 3: the row of the library's address 1 is checked at open
    cat <<'ROBOT'
wait dialog "Multipl*"
expect-cell 32985 0 1 "21.50 *"
check 32985 1
check 32985 2
check 32985 3
check 32985 4
expect-cell 32985 1 1 "22.50 *"
expect-cell 32985 2 1 "23.50 *"
expect-cell 32985 3 1 "(module does not response)"
expect-cell 32985 4 1 "25.50 *"
uncheck 32985 2
expect-cell 32985 2 1 ""
expect-cell 32985 0 1 "21.50 *"
close
wait-gone
ROBOT
    start_dialog 'expect 32962 ""' # run 4
    cat <<'ROBOT'
wait dialog "Kestrion addresses space scan"
click 33005
expect 33005 "Start"
settext 33001 "5"
settext 33003 "5"
click 33005
expect 33005 "Start"
expect 32991 "0 of 0..2"
expect-cell 32990 0 0 "5"
expect-cell 32990 0 1 "HELDA-01"
settext 33001 "1"
settext 33003 "6"
click 33005
expect 33005 "Start"
say scan 1 to 6
items 32990
settext 33001 "6"
settext 33003 "1"
click 33005
answer ok "Start address must be smaller than end address!"
expect 33005 "Start"
expect-enabled 33001
settext 33001 "1"
settext 33003 "125"
click 33005
expect 33005 "Stop"
close
wait-gone
ROBOT
  } >"$s"
  for c in "unit 2" "temp 22.5" "unit 3" "temp 23.5" "unit 4" "temp 25.5"; do ctl COM12 "$c" >/dev/null; done
  timeout 300 wine "$bin/robot.exe" --timeout 40000 "$s" >"$out/line.robot" 2>&1 &
  local robot=$!
  timeout 300 wine "$bin/testhost.exe" -p "Z:$bin/HeldaRig485.test" run 3 run 4 >"$out/line" 2>&1
  wait $robot || echo "robot failed" >>"$out/line"
  cp "$BENCH_PORTS/COM12.log" "$out/line.log" 2>/dev/null
  sed -i 's/\r$//' "$out/line" "$out/line.robot"
}

if [ "${1:-}" = --one ]; then
  one "$2" "$3" "$4"
  exit 0
fi
if [ "${1:-}" = --line ]; then
  line "$2"
  exit 0
fi

with_sims=$1
out=$(mktemp -d) fails=0
expect() {
  if ! grep -qF -- "$2" "$out/$1"; then
    echo "missing in $1: $2"
    fails=$((fails + 1))
  fi
}
for fam in HELDA:HeldaRig485:helda ZABLE:ZableRig485:zable; do
  IFS=: read -r unit rig kind <<<"$fam"
  # The simulator appends to the port's transcript: start from an empty one,
  # so the checks below see only this run's requests.
  rm -f "$BENCH_PORTS/COM12.log"
  "$with_sims" "kestrion:COM12:--unit,$kind,--station,5,--pace" -- bash "$0" --one "$out" "$unit" "$rig"
  echo "== $unit"; cat "$out/$unit" "$out/$unit.robot"
  grep -q 'robot failed' "$out/$unit" && fails=$((fails + 1))
  expect "$unit" "product \"$unit-01\""
  expect "$unit" "unsupported \"$unit-01\""
  # The identification of product 0: three silent Connects to station 5 from
  # own address 2, the fourth answered, then Ident.
  got=$(grep -o 'pc> .*' "$out/$unit.log" | head -5 | tr '\n' ' ')
  want="$(printf 'pc> 10 05 02 69 70 16 %.0s' 1 2 3 4)pc> 10 05 02 6E 75 16 "
  if [ "$got" != "$want" ]; then
    echo "identification requests: $got"
    fails=$((fails + 1))
  fi
  expect "$unit.log" "note fault: silent"
done
rm -f "$BENCH_PORTS/COM12.log"
"$with_sims" "kestrion:COM12:--unit,helda@1,--unit,helda@2,--unit,helda@3,--unit,helda@5,--line,--pace" -- \
  bash "$0" --line "$out"
echo "== line"; cat "$out/line" "$out/line.robot"
grep -q 'robot failed' "$out/line" && fails=$((fails + 1))
# The scan of 1 to 6 finds the four units, station 2 among them, in order.
got=$(sed -n '/say scan 1 to 6/,/> settext/p' "$out/line.robot" | grep -o 'item [0-9]* = "[0-9]*"' | tr '\n' ' ')
if [ "$got" != 'item 0 = "1" item 1 = "2" item 2 = "3" item 3 = "5" ' ]; then
  echo "scan 1 to 6: $got"
  fails=$((fails + 1))
fi
expect line.robot 'message box "Základní testy pro inteligentní teploměry (RS-485)": Start address must be smaller'
# Station 2 is asked from own address 1 (it ignores its own address).
expect line.log "pc> 68 08 08 68 02 01 6C 0B 02 00 00 08"
# Both tests end with "user break", the scan closed while scanning.
[ "$(grep -c 'user break' "$out/line")" -eq 2 ] || { echo "user break lines: $(grep -c 'user break' "$out/line")"; fails=$((fails + 1)); }
echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
[ $fails -eq 0 ]
