#!/usr/bin/env bash
# HeldaRig with Helda01Kit and ZableRig with Zable01Kit through the test
# host against the simulated units (COM7 HELDA, COM12 ZABLE), the operator
# robot answering the dialogs: identification, the EEPROM check of a blank
# unit, the clear, the first write through "Set" with the database's
# records and the re-check with its CRC line, the dump, the configuration
# view, the measurement, the configuration forms and a series of units.
# Runs inside scripts/bench.sh and with-sims (SLOW=1: only the slow silent
# paths, see below).
#   helda_host_test.sh DB_FILE
set -u
db=$(winepath -w "$1" 2>/dev/null)
bin=$BENCH_BIN
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
out=$(mktemp -d) fails=0
[ -n "${KEEP_OUT:-}" ] && echo "output in $out"
ctl() { python3 -c 'import socket,sys
s=socket.create_connection(("127.0.0.1",int(open(sys.argv[1]+".ctl").read())));s.sendall((sys.argv[2]+"\n").encode())
print(s.makefile().readline().strip())' "$BENCH_PORTS/$1" "$2"; }
# The host prints its texts in CP1250, as the plug-ins hold them.
expect() {
  if ! grep -qF -- "$(printf %s "$2" | iconv -f UTF-8 -t CP1250)" "$out/$1"; then
    echo "missing in $1: $2"
    fails=$((fails + 1))
  fi
}
# The robot starts the host itself, so that only the host's windows count
# for it (other tests' dialogs on the same bench are left alone), and waits
# for its end.  Every step has a deadline: the robot's waits (60 s each) and
# the whole run (STEP_SECONDS); a robot that gave up leaves the dialog open,
# so the host is stopped then rather than left waiting for the operator.
step=${STEP_SECONDS:-240}
# Every dialog the robot waits for has its layout checked; these controls
# keep the layout their forms give them.
layout=$(cat <<'ROBOT'
layout-exempt "Úprava dat*" 32906 text "the form's 16 px label rectangle, the bold line 17 px"
layout-exempt "Úprava dat*" 32880 text "the form's 16 px label rectangle, the bold line 17 px"
layout-exempt "Úprava dat*" 32897 text "the form's 16 px label rectangle, the bold line 17 px"
layout-exempt "Úprava dat*" 32898 text "the form's 16 px label rectangle, the bold line 17 px"
layout-exempt "Úprava dat*" 32914 text "the form's 16 px label rectangle, the bold line 17 px"
layout-exempt "Temperature measurement" 32971 "the form puts the value display at x = 45 px over the label's end"
ROBOT
)
run() {  # NAME PORT RIG KIT ROBOT-SCRIPT TESTS...
  local name=$1 port=$2 rig=$3 kit=$4 script=$5 pid="" part=0 rc=0 seg sync
  shift 5
  w() { winepath -w "$1" 2>/dev/null; }
  # A line "@ FUNCTION" in the script ends a part of the robot: the shell
  # runs FUNCTION (a step of the simulated unit), then the next part goes on
  # with the host's windows; the last part waits for the host's end.
  awk -v base="$script.part" '/^@ /{n++; print substr($0, 3) > (base ".sync" n); next} {print > (base (n + 0))}' "$script"
  : >"$out/$name.robot"
  while :; do
    seg=$script.part$part
    [ -f "$seg" ] || : >"$seg"
    sync=$script.part.sync$((part + 1))
    {
      echo "$layout"
      [ $part -eq 0 ] &&
        echo "start \"$(w "$bin/testhost.exe") -p $(w "$bin/$rig.test") -p $(w "$bin/$kit.test") --port $port --db $db --out $(w "$out/$name") $*\""
      cat "$seg"
      if [ ! -f "$sync" ] && [ $part -eq 0 ]; then
        echo "timeout $((step * 1000))"
        echo "expect-exit 0"
      fi
    } >"$seg.run"
    # Shortly before the step's deadline, what every program waits in.
    (
      trap 'kill $nap 2>/dev/null; exit 0' TERM
      sleep $((step - 15)) &
      nap=$!
      wait $nap && "$scripts/wine-backtraces" "$out/$name.bt$part"
    ) </dev/null >/dev/null 2>&1 &
    watch=$!
    WINEDEBUG=${HOST_WINEDEBUG:--all} timeout -k 5 "$step" wine "$bin/robot.exe" --timeout 60000 --check-layout ${pid:+--pid "$pid"} \
      "$seg.run" >>"$out/$name.robot" 2>&1 || rc=1
    kill $watch 2>/dev/null
    wait $watch 2>/dev/null
    [ $rc -eq 0 ] || break
    [ -n "$pid" ] || pid=$(sed -n 's/^robot: started process \([0-9]*\).*/\1/p' "$out/$name.robot")
    [ -f "$sync" ] || break
    $(cat "$sync") || { rc=1; break; }
    part=$((part + 1))
  done
  # A host the robot did not start and wait for itself: its end is its last
  # result line (one per test).
  if [ $rc -eq 0 ] && [ $part -gt 0 ]; then
    local want=0 t=0 a
    for a in "$@"; do [ "$a" = test ] && want=$((want + 1)); done
    while [ "$(grep -c '^result ' "$out/$name" 2>/dev/null)" -lt "$want" ] && [ $t -lt "$step" ]; do
      sleep 1
      t=$((t + 1))
    done
    [ $t -lt "$step" ] || rc=1
  fi
  if [ $rc -ne 0 ]; then
    echo "robot failed in $name:"
    cat "$out/$name.robot"
    for bt in "$out/$name".bt*; do
      [ -f "$bt" ] && echo "the programs' threads before the step's deadline:" && cat "$bt"
    done
    fails=$((fails + 1))
    [ -n "$pid" ] && wine taskkill /F /PID "$pid" >/dev/null 2>&1
  fi
  touch "$out/$name"
  sed -i 's/\r$//' "$out/$name" "$out/$name.robot"
}

# Waits (up to 30 s) until the unit on PORT has answered a request of
# memory 2 (a measurement) at station 1 since the log's line FROM.
measured() {  # PORT
  local t=0
  until tail -n +"$from" "$BENCH_PORTS/$1.log" | grep -A1 ' pc> 68 08 08 68 01 02 6C 0B 02 ' | grep -q ' sim> '; do
    [ $t -lt 30 ] || return 1
    sleep 1
    t=$((t + 1))
  done
}

# The robot's steps shared by the runs: the clear's question answered and
# "Set" pressed on the erased image's check; after a write, its message and
# the re-check.
to_write=$(cat <<'ROBOT'
answer ok "*"
wait dialog "EEPROM contents check"
expect 32770 "Cancel"
click 32780
wait dialog "*první zápis*"
ROBOT
)
recheck=$(cat <<'ROBOT'
answer ok "*opětovné otestování*"
wait dialog "EEPROM contents check"
expect 32771 "EEPROM check has been successfully finished*"
print 32793
check-layout
click 32790
msgbox
check-layout
click 1
wait-gone
use dialog "EEPROM contents check"
click 32770
wait dialog "EEPROM data view"
click 32850
wait-gone
use dialog "EEPROM contents check"
click 32780
wait-gone
ROBOT
)

# What the run said to the unit (its requests in the simulator's log from
# line FROM): the check reads 128-byte pages in the order 0, 256, 128, 384;
# the clear writes 32 blocks of 16 bytes, the first write 8 of 64.
transcript() {  # NAME LOG FROM
  local t=$out/$1.transcript n
  tail -n +"$3" "$2" | sed -n 's/.* pc> 68 \(..\) .. 68 .. .. 6C \(0[BC]\) \(..\) \(.. ..\) \(..\) .*/\2 \1 \3 \4 \5/p' >"$t"
  if [ "$(grep '^0B 08 00 .. .. 80$' "$t" | head -4 | cut -d' ' -f4,5 | tr '\n' ,)" != "00 00,00 01,80 00,80 01," ]; then
    echo "$1: the check's first page reads are not 0, 256, 128, 384"
    fails=$((fails + 1))
  fi
  for want in "32 0C 18 00 .. .. 10" "8 0C 48 00 .. .. 40"; do
    n=$(grep -c "^${want#* }\$" "$t")
    if [ "$n" != "${want%% *}" ]; then
      echo "$1: $n writes like \"${want#* }\", expected ${want%% *}"
      fails=$((fails + 1))
    fi
  done
}

# The slow silent paths, once, on HELDA (SLOW=1 runs only these; the
# negatively acknowledged writes below too): a unit
# that answers none of the four connect requests (each after the reset
# pulse, about 18 s in all) gives an empty product name, which the host
# reports as a failed identification; a page that stays unread through its
# eleven attempts (about 35 s) stops the check at its row with the row's
# text and the read error line, and Cancel ends the check as invalid; a
# late unit (about a minute).
silence() { ctl COM7 "faults silent $1" >/dev/null; }
# WANT lines of the unit's log since line FROM match PATTERN.
counted() {  # NAME PATTERN WANT WHAT
  local n
  n=$(tail -n +"$from" "$log" | grep -c -- "$2")
  [ "$n" = "$3" ] || { echo "$1: $n $4, expected $3"; fails=$((fails + 1)); }
}
if [ -n "${SLOW:-}" ]; then
  log=$BENCH_PORTS/COM7.log
  from=$(($(wc -l <"$log") + 1))
  : >"$out/SILENT.rb"
  silence 4
  run SILENT COM7 HeldaRig Helda01Kit "$out/SILENT.rb" run 1
  silence 0
  expect SILENT 'product ""'
  expect SILENT 'identification-failed'
  counted SILENT ' pc> 10 01 02 69 6C 16' 4 "connect requests"
  s=$out/UNREAD.rb
  cat >"$s" <<ROBOT
wait dialog "EEPROM contents check"
expect 32771 "EEPROM check has been successfully finished*"
@ silence 11
use dialog "EEPROM contents check"
click 32780
wait-gone
wait dialog "EEPROM contents check"
timeout 90000
expect 32771 "EEPROM test error (basic description)*"
expect 32780 "Try again"
expect 32770 "Cancel"
click 32770
wait-gone
ROBOT
  from=$(($(wc -l <"$log") + 1))
  run UNREAD COM7 HeldaRig Helda01Kit "$s" product 0 test 1 test 1
  silence 0
  expect UNREAD 'read EEPROM contents error'
  expect UNREAD 'invalid EEPROM contents'
  counted UNREAD 'fault: silent' 11 "silent answers (the first page's attempts)"
  # A good unit whose answers come 3.5 s late, past the reader's wait, and a
  # page answer left in the line before its identification answer: the
  # product name is the unit's, and every page gets its own data, so the
  # check passes (slow: each page waits for the late answers of its
  # retries).
  page=$(python3 -c 'd=[2,1,8]+[255]*128;print(("68 83 83 68 "+" ".join("%02X"%b for b in d)+" %02X 16")%(sum(d)%256))')
  for c in "next 73910042" seal "faults late 1000 3500" "stale $page"; do ctl COM7 "$c" >/dev/null; done
  s=$out/LATE.rb
  cat >"$s" <<ROBOT
wait dialog "EEPROM contents check"
timeout 150000
expect 32771 "EEPROM check has been successfully finished*"
click 32780
wait-gone
ROBOT
  run LATE COM7 HeldaRig Helda01Kit "$s" product 0 test 1
  ctl COM7 "faults late 0" >/dev/null
  expect LATE 'product "HELDA-01"'
  expect LATE 'line 0x72 "" "EEPROM contents has been succesfully tested"'
  # Writes that the unit answers with a negative acknowledgement (at once;
  # the port server drops it and waits out its read as for silence): the
  # clear gives up after ten at its first block, the first write after six
  # at its first page, the configuration after eleven.
  nak() { ctl COM7 "faults nak $1 @108" >/dev/null; }
  for c in "faults nak 0" "next 73910042"; do ctl COM7 "$c" >/dev/null; done
  s=$out/CLEARNAK.rb
  echo 'answer ok "*"' >"$s"
  from=$(($(wc -l <"$log") + 1))
  nak 10
  run CLEARNAK COM7 HeldaRig Helda01Kit "$s" product 0 test 4
  expect CLEARNAK 'vymazání EEPROM se nezdařilo'
  counted CLEARNAK ' pc> 68 .. .. 68 01 02 6C 0C 00 ' 10 "clear writes"
  counted CLEARNAK ' pc> 68 18 18 68 01 02 6C 0C 00 00 00 10 ' 10 "clear writes of the first block"
  s=$out/WRITENAK.rb
  cat >"$s" <<ROBOT
$to_write
select 32886 "TQ3804.00"
settext 32891 "0046"
expect-enabled 32896
@ nak 6
use dialog "*první zápis*"
click 32896
timeout 90000
answer ok "Nepovedl se zápis do EEPROM!"
timeout 60000
use dialog "*první zápis*"
expect 32905 "Data mohou b*t zaps*na do EEPROM"
expect-enabled 32896
expect-enabled 32895
click 32895
wait-gone
wait dialog "EEPROM contents check"
click 32770
wait-gone
ROBOT
  from=$(($(wc -l <"$log") + 1))
  run WRITENAK COM7 HeldaRig Helda01Kit "$s" product 0 test 4 test 1
  counted WRITENAK ' pc> 68 48 48 68 01 02 6C 0C 00 ' 6 "page writes"
  counted WRITENAK ' pc> 68 48 48 68 01 02 6C 0C 00 00 00 40 ' 6 "writes of the first page"
  type=$(printf TQ3804.00 | od -An -tx1 | tr -d ' \n')
  for c in "faults nak 0" "next 73910043" "eeprom 40 $type" seal; do ctl COM7 "$c" >/dev/null; done
  s=$out/CONFIGNAK.rb
  cat >"$s" <<ROBOT
wait dialog "EEPROM contents check"
click 32780
wait dialog "Thermometer configuration"
settext 32771 "17"
@ nak 11
use dialog "Thermometer configuration"
click 32785
timeout 90000
answer ok "Write configuration to EEPROM error!"
timeout 60000
click 2
wait-gone
ROBOT
  from=$(($(wc -l <"$log") + 1))
  run CONFIGNAK COM7 HeldaRig Helda01Kit "$s" product 0 test 5
  ctl COM7 "faults nak 0" >/dev/null
  expect CONFIGNAK 'write configuration to EEPROM error!'
  counted CONFIGNAK ' pc> 68 .. .. 68 01 02 6C 0C 01 ' 11 "configuration writes"
  for name in SILENT UNREAD LATE CLEARNAK WRITENAK CONFIGNAK; do echo "== $name"; cat "$out/$name"; done
  echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
  [ $fails -eq 0 ]
  exit
fi

# UNITS picks the families (default both).
# The configuration view's first value (address) differs: the counter's
# template numbers its values from 32980.
# The measuring dialog's first value: the simulated unit's temperature, or
# its power supply beside the counters set here.  HELDA's value display is
# made at run time with the number of the template's empty static before it,
# so it is the second control of 32970.
declare -A fams=([HELDA]=COM7:HeldaRig:Helda01Kit:TQ3804.00:32975:32970@2:"21.50 °C":close
                 [ZABLE]=COM12:ZableRig:Zable01Kit:TQ3815.00:32980:32975:"24.00 V":"click 2")
# Then HELDA's unit reads 0 °C, a good reading to show like any other.
declare -A then=([HELDA]='
@ temp_zero COM7
use dialog "*measurement*"
expect 32970:2 "0.00 °C"' [ZABLE]='')
temp_zero() { ctl "$1" "temp 0" >/dev/null; }
declare -A clears=([HELDA]=0000000000000000 [ZABLE]=0123456789ABCDEF)
for unit in ${UNITS:-HELDA ZABLE}; do
  IFS=: read -r port rig kit type view value shown stop <<<"${fams[$unit]}"
  value=${value/@/:}
  ctl "$port" "temp 21.5" >/dev/null
  ctl "$port" "counters C05DE80300000500000006000000070000000800000001000000020000000300000004000000" >/dev/null
  s=$out/$unit.rb
  cat >"$s" <<ROBOT
wait dialog "EEPROM contents check"
expect 32771 "EEPROM check has been successfully finished*"
click 32780
wait-gone
$to_write
select 32886 "$type"
settext 32891 "0042"
expect-enabled 32896
check-layout
click 32896
$recheck
wait dialog "*onfigur*"
print $view
print $((view + 1))
click 1
wait-gone
wait dialog "Uložit soubor"
filename "$(winepath -w "$out/$unit.dump" 2>/dev/null)"
ROBOT
  log=$BENCH_PORTS/$port.log
  from=$(($(wc -l <"$log") + 1))
  run "$unit" "$port" "$rig" "$kit" "$s" product 0 test 1 test 4 test 1 test 6 test 3
  transcript "$unit" "$log" "$from"
  # The clear writes the family's pattern in every block: HELDA "0" x 16,
  # ZABLE "0123456789ABCDEF".
  pattern=$(printf %s "${clears[$unit]}" | od -An -tx1 | tr -d '\n' | tr a-f A-F | sed 's/^ //')
  n=$(tail -n +"$from" "$log" | grep -c " pc> 68 18 18 68 01 02 6C 0C 00 .. .. 10 $pattern ")
  [ "$n" = 32 ] || { echo "$unit: $n clear writes of \"${clears[$unit]}\", expected 32"; fails=$((fails + 1)); }
  expect "$unit" "product \"$unit-01\""
  expect "$unit" 'line 0x72 "" "EEPROM contents has been succesfully tested"'
  expect "$unit" 'vymazání bylo úspěšně dokončeno'
  expect "$unit" 'db 32765'
  expect "$unit" '"Zápis do EEPROM" "CRC jednotlivých bloků: '
  expect "$unit" "product name: $unit-01"
  ctl "$port" "eeprom? 24 8" >"$out/$unit.eeprom"
  # The dump round trip: the unit's own image before and after loading the
  # tester's dump back into it must be the same, byte for byte.
  expect "$unit" 'EEPROM contents has been succesfully saved'
  ctl "$port" "save $out/$unit.sim1" >/dev/null
  ctl "$port" "load $out/$unit.dump" >"$out/$unit.load"
  ctl "$port" "save $out/$unit.sim2" >/dev/null
  if ! grep -qx ok "$out/$unit.load" || ! cmp -s "$out/$unit.sim1" "$out/$unit.sim2"; then
    echo "$unit: the dump does not load back as the same image: $(cat "$out/$unit.load")"
    fails=$((fails + 1))
  fi
  # The measurement, at the station of the unit's configuration copy (the
  # first write left it zero; the unit's own configuration is put there).
  ctl "$port" "eeprom 384 $(ctl "$port" "config?" | sed 's/^ok //')" >/dev/null
  s=$out/$unit-M.rb
  from=$(($(wc -l <"$log") + 1))
  cat >"$s" <<ROBOT
wait dialog "*measurement*"
@ measured $port
use dialog "*measurement*"
expect $value "$shown"
print $value
${then[$unit]}
$stop
wait-gone
ROBOT
  run "$unit-M" "$port" "$rig" "$kit" "$s" product 0 test 7
  ctl "$port" "temp 21.5" >/dev/null
  if ! tail -n +"$from" "$log" | grep -q ' pc> 68 08 08 68 01 02 6C 0B 02 '; then
    echo "$unit: the measuring dialog read no memory 2 at station 1"
    fails=$((fails + 1))
  fi
done
# Answers that fail at once (a frame with a wrong FCS) count as failed
# attempts like silence does: HELDA asks its identification ten times,
# ZABLE makes four rounds of five connects; each counted in the wire.
declare -A garbled=([HELDA]="110:10: pc> 10 01 02 6E 71 16:identification requests"
                    [ZABLE]="105:20: pc> 10 01 02 69 6C 16:connect requests")
for unit in ${UNITS:-HELDA ZABLE}; do
  IFS=: read -r port rig kit _ <<<"${fams[$unit]}"
  IFS=: read -r fc n pattern what <<<"${garbled[$unit]}"
  log=$BENCH_PORTS/$port.log
  from=$(($(wc -l <"$log") + 1))
  ctl "$port" "faults badfcs $n @$fc" >/dev/null
  : >"$out/$unit-GARBLED.rb"
  run "$unit-GARBLED" "$port" "$rig" "$kit" "$out/$unit-GARBLED.rb" product 0
  ctl "$port" "faults badfcs 0" >/dev/null
  expect "$unit-GARBLED" 'product ""'
  counted "$unit-GARBLED" "$pattern" "$n" "$what"
done
# The identification's length byte against the name it carries: the name is
# cut after that many characters, or at the end of the text when the byte
# counts more than the unit sent (0x20 with the 8 characters of "HELDA-01");
# every one of them is an identification, asked once.
declare -A named=([3]=3 [8]=8 [0x20]=8)
for unit in ${UNITS:-HELDA ZABLE}; do
  IFS=: read -r port rig kit _ <<<"${fams[$unit]}"
  log=$BENCH_PORTS/$port.log
  for len in 3 8 0x20; do
    ctl "$port" "name $unit-01 $len" >/dev/null
    from=$(($(wc -l <"$log") + 1))
    : >"$out/$unit-NAME$len.rb"
    run "$unit-NAME$len" "$port" "$rig" "$kit" "$out/$unit-NAME$len.rb" product 0
    expect "$unit-NAME$len" "product \"$(printf %s "$unit-01" | cut -c1-"${named[$len]}")\""
    counted "$unit-NAME$len" ' pc> 10 01 02 6E 71 16' 1 "identification requests"
  done
  ctl "$port" "name $unit-01" >/dev/null
done

# The database's bad answers, on HELDA after its run: the type names of 35
# and 40 characters, the type filter asking by address 24, a record value
# without NUL (the form keeps its 14 characters), records outside the EEPROM or across a half and a float at
# 254 (all refused; the write still passes its re-check), then a store the
# database refuses (nothing written, no CRC line, the check not passed).
dir=$(dirname "$1")
if [[ " ${UNITS:-HELDA ZABLE} " == *" HELDA "* ]]; then
  bad=TQ3899.00
  s=$out/BAD.rb
  cat >"$s" <<ROBOT
$to_write
expect-item 32886 "TQ3899.00-ABCDEFGHIJKLMNOPQRSTUVWXY"
expect-item 32886 "TQ3899.00-ABCDEFGHIJKLMNOPQRSTUVWXYZ"
items 32886
check 32918
wait dialog "Nastavení filtu*"
items 32945
click 2
wait-gone
use dialog "*první zápis*"
expect-unchecked 32918
select 32886 "$bad"
print 32885
settext 32891 "0044"
click 32896
$recheck
ROBOT
  ctl COM7 "eeprom? 500 12" >"$out/BAD.before"
  db=$(winepath -w "$dir/helda_bad.db" 2>/dev/null)
  run BAD COM7 HeldaRig Helda01Kit "$s" product 0 test 4 test 1
  expect BAD 'db 32767 "param TQ3899.00 24"'
  expect BAD 'product name: BADNAME-012345  '
  expect BAD '"Zápis do EEPROM" "CRC jednotlivých bloků: '
  expect BAD.robot 'item 2 = "TQ3899.00-ABCDEFGHIJKLMNOPQRSTUVWXYZ"'
  ctl COM7 "eeprom? 500 12" >"$out/BAD.after"
  if ! cmp -s "$out/BAD.before" "$out/BAD.after"; then
    echo "records outside the EEPROM were written: $(cat "$out/BAD.before") -> $(cat "$out/BAD.after")"
    fails=$((fails + 1))
  fi

  s=$out/REFUSED.rb
  cat >"$s" <<ROBOT
$to_write
select 32886 "TQ3804.00"
settext 32891 "0045"
click 32896
expect-enabled 32895
click 32895
wait-gone
wait dialog "EEPROM contents check"
expect 32770 "Cancel"
click 32770
wait-gone
ROBOT
  db=$(winepath -w "$dir/helda_refused.db" 2>/dev/null)
  run REFUSED COM7 HeldaRig Helda01Kit "$s" product 0 test 4 test 1
  expect REFUSED "0045 TQ3804.00"
  if grep -qF 'CRC jednotliv' "$out/REFUSED"; then
    echo "a refused store still wrote the unit"
    fails=$((fails + 1))
  fi
  ctl COM7 "eeprom? 24 8" >"$out/REFUSED.eeprom"
fi

# The configuration form of each unit (one unit, no series), on the image
# of its first write: a new address and answer delay written to memory 1,
# the unit restarting into them and found there by the new-setting test;
# after the reset pulse (here the simulator's service step) the unit
# answers at station 1 again and the form opened again shows what was
# written.
# Once the new-setting test has ended (the host's first result), the unit
# answers at station 1 again, as after the reset pulse.
serviced() {  # PORT NAME
  local t=0
  until [ "$(grep -c '^result ' "$out/$2" 2>/dev/null)" -ge 1 ] || [ $t -ge 60 ]; do
    sleep 1
    t=$((t + 1))
  done
  ctl "$1" service >/dev/null
}
declare -A forms=([HELDA]="Thermometer configuration":32785 [ZABLE]="Counter configuration":32788)
# The counter form's wheel on the focused field: address +-1 within 1 to
# 125, delay +-5 within 0 to 254, a pulse field +-5 positions (2.5 ms each)
# within 0 to 255, shown again.
zable_wheel=$(printf '%s\n' 'settext 32771 "125"' 'wheel 120 32771' 'expect 32771 "125"' 'wheel -120 32771' \
  'expect 32771 "124"' 'settext 32772 "3"' 'wheel -120 32772' 'expect 32772 "0"' 'wheel 120 32772' \
  'expect 32772 "5"'
  for i in $(seq 52); do echo 'wheel -120 32778'; done
  printf '%s\n' 'expect 32778 "0.0"' 'wheel 120 32778' 'expect 32778 "12.5"' 'settext 32771 "17"' 'settext 32772 "5"')
declare -A wheel=([HELDA]="" [ZABLE]="$zable_wheel")
# The kit's module name and its supported types, as the host lists its object.
declare -A kits=(
  [HELDA]='"HELDA-01" supports 4 "HELDA-01" "HELDA-01" "HELDA-01A" "HELDA-01B"'
  [ZABLE]='"ZABLE-01" supports 2 "ZABLE-01" "ZABLE-01"'
)
db=$(winepath -w "$1" 2>/dev/null)
for unit in ${UNITS:-HELDA ZABLE}; do
  IFS=: read -r port rig kit _ <<<"${fams[$unit]}"
  IFS=: read -r caption write <<<"${forms[$unit]}"
  s=$out/$unit-CFG.rb
  cat >"$s" <<ROBOT
wait dialog "EEPROM contents check"
click 32780
wait dialog "$caption"
settext 32771 "17"
settext 32772 "5"
${wheel[$unit]}
click $write
wait-gone
@ serviced $port $unit-CFG
wait dialog "EEPROM contents check"
click 32780
wait dialog "$caption"
expect 32771 "17"
expect 32772 "5"
click 2
wait-gone
ROBOT
  ctl "$port" "load $out/$unit.sim1" >/dev/null
  log=$BENCH_PORTS/$port.log
  from=$(($(wc -l <"$log") + 1))
  run "$unit-CFG" "$port" "$rig" "$kit" "$s" objects product 0 test 5 test 5
  expect "$unit-CFG" "${kits[$unit]}"
  expect "$unit-CFG" 'configuration for '
  expect "$unit-CFG" 'address 17; 38400 Bd'
  # The cancelled form's line is the kit's own text.
  expect "$unit-CFG" '"configuration user break"'
  if ! tail -n +"$from" "$log" | grep -q ' pc> 68 .. .. 68 01 02 6C 0C 01 '; then
    echo "$unit: the configuration was not written to memory 1"
    fails=$((fails + 1))
  fi
  if ! tail -n +"$from" "$log" | grep -q ' pc> 10 11 02 69 7C 16'; then
    echo "$unit: the new-setting test did not find the unit at station 17"
    fails=$((fails + 1))
  fi
done


# A series of units on HELDA through the kit's series loop: the first unit
# at address 125, so the next address passes 125 (message, back to 1); the
# first unit connected again (the list knows its serial number: not
# configured again); then a unit of a type without configuration, which
# ends the series.  Between the units the shell puts a fresh unit on the
# line (serial number, type at EEPROM 40, the blocks sealed).
fresh() {  # SERIAL TYPE
  ctl COM7 "next $1" >/dev/null &&
    ctl COM7 "eeprom 40 $(printf %s "$2" | od -An -tx1 | tr -d ' \n')" >/dev/null &&
    ctl COM7 seal >/dev/null
}
if [[ " ${UNITS:-HELDA ZABLE} " == *" HELDA "* ]]; then
  checked=$(cat <<'ROBOT'
wait dialog "EEPROM contents check"
expect 32771 "EEPROM check has been successfully finished*"
click 32780
ROBOT
)
  next='wait dialog "Next unit configuration*"'
  s=$out/SERIES.rb
  cat >"$s" <<ROBOT
$checked
wait dialog "Thermometer configuration"
settext 32771 "125"
check 32786
click 32785
wait-gone
$next
@ fresh 22222222 TQ3804.00
use dialog "Next unit configuration*"
click 1
answer ok "*greater than 125*"
$checked
wait dialog "Thermometer configuration"
expect 32771 "1"
expect-checked 32786
click 32785
wait-gone
$next
@ fresh 11111111 TQ3804.00
use dialog "Next unit configuration*"
click 1
$checked
answer no "*already has been configured*"
$next
@ fresh 33333333 TQ9999.00
use dialog "Next unit configuration*"
click 1
$checked
ROBOT
  fresh 11111111 TQ3804.00
  from=$(($(wc -l <"$BENCH_PORTS/COM7.log") + 1))
  run SERIES COM7 HeldaRig Helda01Kit "$s" product 0 test 5
  expect SERIES 'configuration for 11111111: address 125; 38400 Bd'
  expect SERIES 'configuration for 22222222: address 1; 38400 Bd'
  expect SERIES 'for type TQ9999.00'
  expect SERIES 'there is no configuration'
  expect SERIES.robot 'greater than 125'
  if [ "$(grep -c 'configuration for ' "$out/SERIES")" != 2 ]; then
    echo "SERIES: not exactly two units configured"
    fails=$((fails + 1))
  fi
  if ! tail -n +"$from" "$BENCH_PORTS/COM7.log" | grep -q ' pc> 10 7D 02 69 E8 16'; then
    echo "SERIES: the new-setting test did not find the first unit at station 125"
    fails=$((fails + 1))
  fi
fi

grep -c 'pc> 68 .. .. 68 01 02 6C 0C 00 ' "$BENCH_PORTS/COM7.log" >"$out/writes" || true
for name in ${UNITS:-HELDA ZABLE} BAD REFUSED HELDA-CFG ZABLE-CFG SERIES; do [ -f "$out/$name" ] && { echo "== $name"; cat "$out/$name"; }; done
for f in "$out"/*.eeprom "$out"/BAD.before "$out"/BAD.after; do [ -f "$f" ] && echo "${f##*/}: $(cat "$f")"; done
echo "$((fails == 0 ? 1 : 0)) passed, $fails failed"
[ $fails -eq 0 ]
