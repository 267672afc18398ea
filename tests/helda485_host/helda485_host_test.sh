#!/usr/bin/env bash
# HeldaRig485 and ZableRig485 (no kit) through the test host against one
# simulated unit at station 5 on COM12, the operator robot answering the
# start dialogs: the tester object is listed; the identification at the
# chosen line and station (three silent Connects, the fourth answered, then
# Ident); the full test (no configuration without a kit, then the measuring
# dialog); test 1 not supported without a kit; tests 3 and 4 on the tester
# object (multi-measure, a stopped scan, then the scan of station 5); the
# kits' configuration runs (kit()); a line of units (line()); a late unit
# (late()).
# Runs inside scripts/bench.sh.
#   helda485_host_test.sh WITH_SIMS            both families
#   helda485_host_test.sh --one OUT UNIT RIG   one family, inside with-sims
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/own-bench" "$@"
bin=$BENCH_BIN

ctl() { python3 -c 'import socket,sys
s=socket.create_connection(("127.0.0.1",int(open(sys.argv[1]+".ctl").read())),timeout=10);s.sendall((sys.argv[2]+"\n").encode())
print(s.makefile().readline().strip())' "$BENCH_PORTS/$1" "$2"; }

# The test host under the robot: the robot starts it (part 0), so that only
# its windows count (other tests' dialogs on the bench are left alone), and
# the later parts follow it by its process id; between parts N and N+1 the
# shell runs "SYNC N" (a step of the simulated units).  The host writes its
# lines to OUT.  Every robot wait has its deadline, every part one more, the
# host's end after the last part 120 s.
# Every dialog the robot waits for has its layout checked; these controls
# keep the layout their forms give them.
layout=$(cat <<'ROBOT'
layout-exempt "Port*" 32781 "the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area"
layout-exempt "Port*" 32791 "the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area"
layout-exempt "Port*" 32961 "the warning's own rectangle 8,145-215,195 px: three bold lines in 50 px, reaching below the client area"
layout-exempt "Temperature measurement" 32971 "the form puts the value display at x = 45 px over the label's end"
layout-exempt "*configuration test" 32800 inside "the status text's own rectangle to 400 px in the form's 260-unit (390 px) template"
layout-exempt "*configuration test" 32804 inside "the status text's own rectangle to 400 px in the form's 260-unit (390 px) template"
layout-exempt "*configuration test" 32805 inside "the status text's own rectangle to 400 px in the form's 260-unit (390 px) template"
ROBOT
)
hosted() {  # OUT SCRIPT-BASE PARTS SYNC HOST-ARGS...
  local o=$1 base=$2 parts=$3 sync=$4 part pid=""
  shift 4
  : >"$o.robot"
  for ((part = 0; part < parts; part++)); do
    {
      echo "$layout"
      [ $part -eq 0 ] && echo "start \"$(winepath -w "$bin/testhost.exe" 2>/dev/null) $* --out $(winepath -w "$o" 2>/dev/null)\""
      cat "$base.$part"
    } >"$base.$part.run"
    timeout -k 5 200 wine "$bin/robot.exe" --timeout 40000 --check-layout ${pid:+--pid "$pid"} "$base.$part.run" >>"$o.robot" 2>&1 ||
      { echo "robot failed in part $part" >>"$o.fail"; break; }
    [ -n "$pid" ] || pid=$(sed -n 's/^robot: started process \([0-9]*\).*/\1/p' "$o.robot")
    [ $part -lt $((parts - 1)) ] && $sync $part
  done
  # The host's end: its process gone (a robot that gave up leaves a dialog
  # open, and the host is stopped then rather than left waiting).
  local t=0
  while [ ! -s "$o.fail" ] && [ -n "$(host_pid "$o")" ]; do
    [ $t -lt 120 ] || { echo "the host did not end" >>"$o.fail"; break; }
    sleep 1
    t=$((t + 1))
  done
  [ -s "$o.fail" ] && [ -n "$pid" ] && wine taskkill /F /PID "$pid" >/dev/null 2>&1
  touch "$o"
  sed -i 's/\r$//' "$o" "$o.robot"
}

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
  local out=$1 unit=$2 rig=$3 s=$1/$2.rb shown changed change
  # The measuring dialog shows the unit's reading (21.5 degrees, 24 V
  # supply), then the next one after the unit changed: the later rounds
  # still ask the station of the block read at the start.  The HELDA unit's
  # block holds a speed code outside the table: the line stays.
  if [ "$unit" = HELDA ]; then
    shown='expect 32970 "21.50 *"' changed='expect 32970 "30.00 *"' change="temp 30"
  else
    shown='expect 33015 "24.00 V"' changed='expect 33015 "12.00 V"'
    change="counters E02E01000000$(printf '0%.0s' $(seq 64))"
  fi
  {
    # product 0: first a port that cannot be opened (OK disabled) and the
    # stations 0 and 255 refused; test 0 follows on the tester directly
    printf '%s\n' 'wait dialog "Port settings"' 'select 32957 "COM16"' 'expect-disabled 32955' \
      'select 32957 "COM12"' 'expect-enabled 32955'
    for a in 0 255; do
      printf '%s\n' 'select 32958 5' 'select 32950 2' "settext 32962 \"$a\"" 'click 32955' \
        'answer ok "*parameters*error."'
    done
    start_dialog 'settext 32962 "5"' | sed 1d
    printf '%s\n' 'wait dialog "*measurement"' "$shown"
  } >"$s.0"
  {
    printf '%s\n' 'wait dialog "*measurement"' "$changed" 'close' 'wait-gone'
    start_dialog 'expect 32962 "5"'  # run 1
    start_dialog 'expect 32962 ""'   # run 3 asks no address
    printf '%s\n' 'wait dialog "Multipl*"' 'close' 'wait-gone'
    start_dialog 'expect 32962 ""'   # run 4
    printf '%s\n' 'wait dialog "Kestrion addresses space scan"' 'click 33005' 'expect 33005 "Start"' \
      'settext 33001 "5"' 'settext 33003 "5"' 'click 33005' 'expect 32991 "0 of 0..2"' 'expect 33005 "Start"' \
      'items 32990' 'close' 'wait-gone'
  } >"$s.1"
  ctl COM12 "faults silent 3" >/dev/null
  [ "$unit" = HELDA ] && ctl COM12 "config 2 03" >/dev/null
  one_sync() { ctl COM12 "$change" >>"$out/$unit.robot"; }
  hosted "$out/$unit" "$s" 2 one_sync -p "Z:$bin/$rig.test" tester objects product 0 test 0 run 1 run 3 run 4
  cp "$BENCH_PORTS/COM12.log" "$out/$unit.log" 2>/dev/null
}

long_name=HELDA-01-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789abcdef
# A line of HELDA units at stations 1, 2, 3 and 5 (0.0, 22.5, 23.5 and
# 25.5 degrees): multi-measure and scan on the tester object, no unit at 4
# and 6.  Station 2 answers only requests from own address 1.
line() {  # OUT
  local out=$1 s=$1/line.rb
  {
    start_dialog 'expect 32962 "1"' # product 0 at station 1
    start_dialog 'expect 32962 ""' # run 3: the row of the library's address 1 is checked at open
    cat <<'ROBOT'
wait dialog "Multipl*"
expect-cell 32985 0 1 "0.00 *"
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
expect-cell 32985 0 1 "0.00 *"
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
# The click is posted and the button reads "Start" until the dialog takes
# it: the progress at station 6 (range 0..12) shows this scan is the one.
expect 32991 "11 of 0..12"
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
  } >"$s.0"
  # Station 1 names itself longer than the tester's product buffer and
  # measures 0.0 degrees, a reading like any other.
  for c in "unit 1" "name $long_name" "temp 0" "unit 2" "temp 22.5" "unit 3" "temp 23.5" "unit 4" "temp 25.5"; do
    ctl COM12 "$c" >/dev/null
  done
  hosted "$out/line" "$s" 1 : -p "Z:$bin/HeldaRig485.test" product 0 run 3 run 4
  cp "$BENCH_PORTS/COM12.log" "$out/line.log" 2>/dev/null
}

# A unit at station 5 whose answers come 3.5 s late, past the reader's wait,
# with a page answer left in the line before its identification answer: the
# identification takes neither a late Connect answer nor the page, and the
# product name is the unit's.
late() {  # OUT
  local out=$1 s=$1/late.rb page
  page=$(python3 -c 'd=[2,5,8]+[255]*128;print(("68 83 83 68 "+" ".join("%02X"%b for b in d)+" %02X 16")%(sum(d)%256))')
  start_dialog 'settext 32962 "5"' >"$s.0"
  for c in "faults late 1000 3500" "stale $page"; do ctl COM12 "$c" >/dev/null; done
  hosted "$out/late" "$s" 1 : -p "Z:$bin/HeldaRig485.test" product 0
}

# Units at stations 3, 5 and 6 whose identifications carry the length bytes
# 3, 8 and 0x20 with the 8 characters of "HELDA-01": each is identified, its
# name cut at the length byte or at the end of the text.
names() {  # OUT
  local out=$1 s=$1/names.rb a
  for a in 3 5 6; do start_dialog "settext 32962 \"$a\""; done >"$s.0"
  for c in "unit 1" "name HELDA-01 3" "unit 2" "name HELDA-01 8" "unit 3" "name HELDA-01 0x20"; do
    ctl COM12 "$c" >/dev/null
  done
  hosted "$out/names" "$s" 1 : -p "Z:$bin/HeldaRig485.test" product 0 product 0 product 0
  cp "$BENCH_PORTS/COM12.log" "$out/names.log" 2>/dev/null
}

# Whether the host process (or one of its children) holds the pty of PORT
# open: the port server's connection, seen from outside.
holds_port() {  # PID PORT
  local pts p
  pts=$(readlink -f "$BENCH_PORTS/$2")
  for p in $1 $(ps -o pid= --ppid "$1" 2>/dev/null); do
    ls -l "/proc/$p/fd" 2>/dev/null | grep -q -- "-> $pts\$" && return 0
  done
  return 1
}
# The Linux process of the host that writes OUT (its command line names it).
host_pid() {  # OUT
  local w p
  w=$(winepath -w "$1" 2>/dev/null)
  for p in /proc/[0-9]*; do
    tr '\0' ' ' <"$p/cmdline" 2>/dev/null | grep -qF -- "--out $w" && { echo "${p#/proc/}"; return; }
  done
}
port_state() {  # PID OUT WANT(open|closed) WHERE
  local got=closed
  holds_port "$1" COM12 && got=open
  echo "port $got at $4" >>"$2.port"
  [ "$got" = "$3" ] || echo "port $got at $4, expected $3" >>"$2.fail"
}

# A kit's configuration run on the unit at station 5 (--line: a written
# configuration comes in force only at ctl `restart`): the form moves the
# unit to station 7, the test dialog waits until the restarted unit answers
# there; the next start dialog proposes 7; a second run writes 9, the test is
# cancelled and the form comes back with 9, then the form is cancelled.
# `edit` (the tester's information box) after each run holds the host while
# the port is looked at: it must be closed after every test.
kit() {  # OUT UNIT RIG KIT FORM TEST WRITE
  local out=$1 unit=$2 rig=$3 kit=$4 form=$5 test=$6 write=$7 s=$1/$2kit.rb
  local restarted='' o=$out/${unit}kit
  [ "$unit" = ZABLE ] && restarted='expect 32805 "Restart module!*"'
  {
    start_dialog 'settext 32962 "5"' # product 0
    start_dialog 'expect 32962 "5"'  # run 1
    printf '%s\n' "wait dialog \"$form\"" 'expect 32771 "5"' 'settext 32771 "7"' "click $write" \
      "wait dialog \"$test\"" "$restarted"
  } >"$s.0"
  printf '%s\n' 'msgbox' >"$s.1"
  {
    echo 'answer ok'
    start_dialog 'expect 32962 "7"'
    printf '%s\n' "wait dialog \"$form\"" 'expect 32771 "7"' 'settext 32771 "9"' "click $write" \
      "wait dialog \"$test\"" 'click 2' "wait dialog \"$form\"" 'expect 32771 "9"' 'click 2' 'wait-gone' 'msgbox'
  } >"$s.2"
  echo 'answer ok' >"$s.3"
  kit_sync() {
    local pid
    pid=$(host_pid "$o")
    case $1 in
      0) port_state "$pid" "$o" open "the test dialog"; ctl COM12 restart >>"$o.robot" ;;
      1) port_state "$pid" "$o" closed "the end of the first run" ;;
      2) port_state "$pid" "$o" closed "the end of the second run" ;;
    esac
  }
  hosted "$o" "$s" 4 kit_sync -p "Z:$bin/$rig.test" -p "Z:$bin/$kit.test" product 0 run 1 edit run 1 edit
  cp "$BENCH_PORTS/COM12.log" "$o.log" 2>/dev/null
}

if [ "${1:-}" = --one ]; then
  one "$2" "$3" "$4"
  exit 0
fi
if [ "${1:-}" = --kit ]; then
  shift
  kit "$@"
  exit 0
fi
if [ "${1:-}" = --line ]; then
  line "$2"
  exit 0
fi
if [ "${1:-}" = --names ]; then
  names "$2"
  exit 0
fi
if [ "${1:-}" = --late ]; then
  late "$2"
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
  [ -s "$out/$unit.fail" ] && { cat "$out/$unit.fail"; fails=$((fails + 1)); }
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
# The kits: the configuration run of the unit at station 5 (write size:
# HELDA 46 bytes, ZABLE 20).
for fam in "HELDA:HeldaRig485:Helda01Kit485:Thermometer:32785:36 36:2E" \
  "ZABLE:ZableRig485:Zable01Kit485:Counter:32787:1C 1C:14"; do
  IFS=: read -r unit rig kit what write len n <<<"$fam"
  rm -f "$BENCH_PORTS/COM12.log"
  "$with_sims" "kestrion:COM12:--unit,${unit,,}@5,--line,--pace" -- bash "$0" --kit "$out" "$unit" "$rig" "$kit" \
    "$what configuration" "$what configuration test" "$write"
  o=${unit}kit
  echo "== $o"; cat "$out/$o" "$out/$o.robot" "$out/$o.port" "$out/$o.fail" 2>/dev/null
  [ -s "$out/$o.fail" ] && fails=$((fails + 1))
  expect "$o" "$(printf 'line 0x75 "" "configuration: address 7; 38400 Bd, parity sud\xe1 (EVEN)"')"
  expect "$o" "result 1"
  expect "$o" 'line 0x71 "" "new setting test error"'
  expect "$o" 'line 0x71 "" "user break"'
  expect "$o" "result 2"
  [ "$(grep -c '^port closed' "$out/$o.port")" -eq 2 ] || fails=$((fails + 1))
  # Both writes carry the write tag to memory 1: first at 5 (address 7),
  # then at 7 (address 9).
  for w in "05 02 6C 0C 01 00 00 $n 07" "07 02 6C 0C 01 00 00 $n 09"; do
    grep -q "pc> 68 $len 68 $w 0A 26 02 58 02 43 4E 46 47 " "$out/$o.log" ||
      { echo "$o: no write \"$w\" with the tag"; fails=$((fails + 1)); }
  done
done
rm -f "$BENCH_PORTS/COM12.log"
"$with_sims" "kestrion:COM12:--unit,helda@1,--unit,helda@2,--unit,helda@3,--unit,helda@5,--line,--pace" -- \
  bash "$0" --line "$out"
echo "== line"; cat "$out/line" "$out/line.robot"
[ -s "$out/line.fail" ] && { cat "$out/line.fail"; fails=$((fails + 1)); }
# The scan of 1 to 6 finds the four units, station 2 among them, in order.
got=$(sed -n '/say scan 1 to 6/,/> settext/p' "$out/line.robot" | grep -o 'item [0-9]* = "[0-9]*"' | tr '\n' ' ')
if [ "$got" != 'item 0 = "1" item 1 = "2" item 2 = "3" item 3 = "5" ' ]; then
  echo "scan 1 to 6: $got"
  fails=$((fails + 1))
fi
# The name clamped to the 39 characters the product buffer holds.
expect line "product \"${long_name:0:39}\""
expect line.robot 'message box "Základní testy pro inteligentní teploměry (RS-485)": Start address must be smaller'
# Station 2 is asked from own address 1 (it ignores its own address).
expect line.log "pc> 68 08 08 68 02 01 6C 0B 02 00 00 08"
# Both tests end with "user break", the scan closed while scanning.
[ "$(grep -c 'user break' "$out/line")" -eq 2 ] || { echo "user break lines: $(grep -c 'user break' "$out/line")"; fails=$((fails + 1)); }
rm -f "$BENCH_PORTS/COM12.log"
"$with_sims" "kestrion:COM12:--unit,helda,--station,5,--pace" -- bash "$0" --late "$out"
echo "== late"; cat "$out/late" "$out/late.robot"
[ -s "$out/late.fail" ] && { cat "$out/late.fail"; fails=$((fails + 1)); }
expect late 'product "HELDA-01"'
rm -f "$BENCH_PORTS/COM12.log"
"$with_sims" "kestrion:COM12:--unit,helda@3,--unit,helda@5,--unit,helda@6,--line,--pace" -- bash "$0" --names "$out"
echo "== names"; cat "$out/names" "$out/names.robot"
[ -s "$out/names.fail" ] && { cat "$out/names.fail"; fails=$((fails + 1)); }
got=$(grep -o '^product "[^"]*"' "$out/names" | tr '\n' ' ')
if [ "$got" != 'product "HEL" product "HELDA-01" product "HELDA-01" ' ]; then
  echo "names of the length bytes 3, 8, 0x20: $got"
  fails=$((fails + 1))
fi
# Each asked once: one Ident to each station.
for a in 03 05 06; do
  n=$(grep -c "pc> 10 $a 02 6E " "$out/names.log")
  [ "$n" = 1 ] || { echo "station $a: $n identification requests"; fails=$((fails + 1)); }
done
echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
[ $fails -eq 0 ]
