#!/usr/bin/env bash
# mbpoll, a ModBus master of its own, writes the image of the display test's
# first step (brightness 15, "1234" four times) to our display simulator:
# the simulator takes the same 27 bytes that Queld1539MKit sends, answers an
# echo that mbpoll accepts, and decodes the image.
#   mbpoll-sim.sh MODBUSSLAVE
set -uo pipefail
sim=$1
command -v mbpoll >/dev/null || { echo "mbpoll is missing (scripts/setup-deps.sh)"; exit 77; }
dir=$(mktemp -d)
link="$dir/display"
"$sim" --link "$link" >"$dir/sim.out" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do [ -s "$link.ctl" ] && break; sleep 0.05; done
[ -s "$link.ctl" ] || { echo "the simulator did not come up"; cat "$dir/sim.out"; exit 1; }
ask() {
  exec 3<>"/dev/tcp/127.0.0.1/$(head -1 "$link.ctl")"
  printf '%s\n' "$1" >&3
  IFS= read -r line <&3
  exec 3<&-
  printf '%s\n' "${line%$'\r'}"
}

out=$(mbpoll -m rtu -b 19200 -d 8 -s 1 -P none -a 5 -t 4 -0 -r 0 -1 -o 2 "$link" \
        0x000F 0x60DA 0xF266 0x60DA 0xF266 0x60DA 0xF266 0x60DA 0xF266 2>&1)
status=$?
fail=0
check() { if [ "$2" != "$3" ]; then echo "$1: got '$2', expected '$3'"; fail=1; fi; }
check "mbpoll's exit" "$status" 0
echo "$out" | grep -q "Written 9 references" || { echo "mbpoll: $out"; fail=1; }
check "bytes received" "$(ask rx)" \
  "ok 05 10 00 00 00 09 12 00 0F 60 DA F2 66 60 DA F2 66 60 DA F2 66 60 DA F2 66 53 E3"
check "image" "$(ask image)" "ok brightness 15 segments 60 DA F2 66 60 DA F2 66 60 DA F2 66 60 DA F2 66"
check "requests" "$(ask requests)" "ok 1"
[ $fail = 0 ] && echo "mbpoll-sim: passed"
exit $fail
