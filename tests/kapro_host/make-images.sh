#!/usr/bin/env bash
# tests/kapro_host/make-images.sh DIR
# The S-record images of the KAPRO download tests, made by srec_cat (Debian's
# srecord) as an outside peer, from fixed binary chunks (written beside them
# as *.bin, so that the tests can compare the unit's memory with them):
#   edges.s24   a full page at 000000 (an "s" record), two runs in the page
#               700100 (an "n" record), a record across 700200, and the end
#               record inside the last page;
#   noend.s24   the same without the end record;
#   s1.s24      16-bit S1 records, which the download refuses;
#   bench.s24   32 KiB at 700000 (the benchmark);
#   analog.s24  the KAPRO-02 analog test program, 2 KiB at 720000;
#   folvane2.s24, bios.s24, drumvel.s24  the VELTO-01 system-copy program
#               (1 KiB at 700000), a 64 KiB BIOS at 7E8000 and the RAM test
#               program (512 bytes at 720000);
#   mulbrek.s24 the KAPRO-03 EEPROM writer (three pages at 710000).
set -euo pipefail
dir=$1
mkdir -p "$dir"
chunk() {  # NAME SIZE SEED
  python3 -c "import sys; sys.stdout.buffer.write(bytes((i * 37 + $3) & 0xFF for i in range($2)))" >"$dir/$1.bin"
}
chunk page0 128 1
chunk run1 16 50
chunk run2 16 90
chunk cross 48 120
chunk bench 32768 7
chunk analog 2048 11
chunk folvane2 1024 13
chunk bios 65536 17
chunk drumvel 512 19
parts=("$dir/page0.bin" -binary -offset 0x000000 "$dir/run1.bin" -binary -offset 0x700100
       "$dir/run2.bin" -binary -offset 0x700120 "$dir/cross.bin" -binary -offset 0x7001F0)
srec_cat "${parts[@]}" -o "$dir/edges.s24" -motorola -address-length=3 -execution-start-address=0x700200
srec_cat "${parts[@]}" -o "$dir/noend.s24" -motorola -address-length=3
srec_cat "$dir/run1.bin" -binary -offset 0x7000 -o "$dir/s1.s24" -motorola -address-length=2 \
  -execution-start-address=0x7000
srec_cat "$dir/bench.bin" -binary -offset 0x700000 -o "$dir/bench.s24" -motorola -address-length=3 \
  -execution-start-address=0x700000
for image in analog:0x720000 folvane2:0x700000 bios:0x7E8000 drumvel:0x720000; do
  name=${image%%:*}
  at=${image#*:}
  srec_cat "$dir/$name.bin" -binary -offset "$at" -o "$dir/$name.s24" -motorola -address-length=3 \
    -execution-start-address="$at"
done
# mulbrek.s24: the KAPRO-03 EEPROM writer's image, three pages at 710000.
chunk mulbrek 300 33
srec_cat "$dir/mulbrek.bin" -binary -offset 0x710000 -o "$dir/mulbrek.s24" -motorola -address-length=3 \
  -execution-start-address=0x710000
