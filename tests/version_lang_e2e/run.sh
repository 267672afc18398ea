#!/usr/bin/env bash
# tests/version_lang_e2e/run.sh BIN PROBES SOURCE
#
# Quillan's languages and the Version program end to end, under the bench
# (scripts/bench.sh), played by the operator robot.  Both programs run from
# start folders whose paths have blanks:
#   1. Quillan switches to a language file from the selection dialog: its
#      dialog texts, the file dialog's title and its result messages follow
#      the file (items the file lacks stay English), the probe tester follows
#      with its own file of the same name, and the language is stored;
#      "Tester libraries version..." starts Version (a stand-in) by full path.
#   2. The stored language is used at the next start; the settings dialog's
#      Cancel brings back the language that tester.ini held.
#   3. "English (default)" with OK empties the language keys.
#   4. "_Tester_Version_" ends Quillan with exit code 7.
#   5. Version lists the probe tester and starts Quillan (a stand-in, then
#      the real one) on a selection; version.ini keeps the window position.
#   6. Version ends with -1 after its error box when "version.ini" cannot be
#      named.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/own-bench" "$@"

bin=$1
probes=$2
src=$3
: "${WINEPREFIX:?run inside scripts/bench.sh}"

fail() { echo "lang_e2e: FAIL: $*" >&2; exit 1; }
winpath() { printf 'Z:%s' "$(printf '%s' "$1" | sed 's#/#\\#g')"; }
utf8() { iconv -f CP1250 -t UTF-8 "$1"; }

work=$(mktemp -d "${BENCH_DIR:-/tmp}/lang e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
start="$work/Start folder"
rig="$start/probe rig"
mkdir -p "$start/lang" "$rig/lang"
runtime=(Paneworks.dll Kitbase.dll Connect.dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
for f in Quillan.exe "${runtime[@]}"; do cp "$bin/$f" "$start/"; done
cp "$bin/version_standin.exe" "$start/Version.exe"
cp "$probes/ProbeRig.test" "$probes/ProbeKitA.test" "$rig/"
cp "$src/lang/"*.lang "$start/lang/"
cp "$src/tester-lang/"*.lang "$rig/lang/"

# The settings of this prefix's user: start without any.
settings=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -name 'Application Data' -o -maxdepth 4 -type d -name Roaming | head -1)
[ -n "$settings" ] || fail "no application-data folder in the prefix"
settings="$settings/Tester"
rm -f "$settings/setting.ini" "$settings/tester.ini" "$settings/version.ini"

quillan=$(winpath "$start/Quillan.exe")
robot() {   # robot FOLDER LINE...: the script runs with FOLDER as current folder
  local dir=$1
  shift
  # A script file: command-line words would pass through the locale.
  printf '%s\n' "$@" >"$work/script.txt"
  (cd "$dir" && wine "$bin/robot.exe" --timeout 60000 "$(winpath "$work/script.txt")") >"$work/robot.out" 2>&1 || {
    cat "$work/robot.out" >&2
    fail "robot script failed"
  }
  cat "$work/robot.out"
}
ini() {   # ini FILE SECTION KEY: the value, in UTF-8
  utf8 "$1" | tr -d '\r' | awk -v s="[$2]" -v k="$3" '
    $0 == s { in_s = 1; next } /^\[/ { in_s = 0 }
    in_s && index($0, k "=") == 1 { print substr($0, length(k) + 2); exit }'
}

# ---- 1: switching in the selection dialog ----
log1="$work/log one.txt"
out=$(robot "$start" \
  "start \"$quillan\"" \
  'wait dialog "Tester selection (F1 - help)"' \
  'expect-enabled 1' \
  'expect 33796 "Language:"' \
  'items 33797' \
  'select 33797 "Čeština (cestina.lang)"' \
  'wait dialog "Výběr testeru (F1 - nápověda)"' \
  'expect 33796 "Jazyk:"' \
  'expect 32792 "Update list"' \
  'expect 2 "Cancel"' \
  'expect-enabled 1' \
  'select 32791 "Probe - *"' \
  'click 1' \
  'wait window "Tester"' \
  'menu 1503' \
  'menu 1505' \
  'menu 1112' \
  'menu 1106' \
  'wait dialog "Uložit výsledky testů"' \
  "filename \"$(winpath "$log1")\"" \
  'use window "Tester"' \
  'close' \
  'expect-exit 0')
grep -q 'item 0 = "English (default)"' <<<"$out" || fail "English is not the first language: $out"
grep -q 'item . = "Čeština (cestina.lang)"' <<<"$out" || fail "the Czech file is not listed: $out"
grep -q 'item . = "English (english.lang)"' <<<"$out" || fail "the second file is not listed: $out"
[ -f "$log1" ] || fail "the log was not saved"
text=$(utf8 "$log1")
grep -q 'Identifikace výrobku selhala!' <<<"$text" || fail "message 10 not from the file: $text"
grep -qF 'Žádná knihovna nepodporuje výrobek PROBE-NONE (%d %n zůstává)' <<<"$text" || fail "message 12: $text"
grep -q 'Sonda zjišťuje výrobek' <<<"$text" || fail "the tester did not take its own file: $text"
[ "$(ini "$settings/setting.ini" LANG language)" = "Čeština (cestina.lang)" ] || fail "setting.ini [LANG] language"
[ "$(ini "$settings/setting.ini" LANG file)" = "cestina.lang" ] || fail "setting.ini [LANG] file"
[ "$(ini "$settings/tester.ini" TEST LANG_FILE)" = "cestina.lang" ] || fail "tester.ini LANG_FILE"
[ "$(ini "$settings/tester.ini" TEST LANG)" = "Čeština (cestina.lang)" ] || fail "tester.ini LANG"
for _ in $(seq 1 200); do
  [ -s "$start/standin-calls.txt" ] && break
  sleep 0.1
done
calls=$(tr -d '\r' <"$start/standin-calls.txt" 2>/dev/null || true)
grep -qF "$(winpath "$start/Version.exe")" <<<"$calls" || fail "Version was not started by full path: $calls"
grep -qF "| $(winpath "$start")" <<<"$calls" || fail "Version did not start in the start folder: $calls"

# ---- 2: the stored language; Cancel in the settings dialog ----
robot "$start" \
  "start \"$quillan\"" \
  'wait dialog "Výběr testeru (F1 - nápověda)"' \
  'expect-enabled 1' \
  'click 1' \
  'wait window "Tester"' \
  'menu 1113' \
  'wait dialog "Nastavení aplikace"' \
  'expect 33820 "Jazyk aplikace:"' \
  'expect 1 "Potvrdit"' \
  'expect 2 "Cancel"' \
  'select 33821 "English (default)"' \
  'expect 0 "Application settings"' \
  'expect 33820 "Language:"' \
  'click 2' \
  'wait-gone' \
  'use window "Tester"' \
  'close' \
  'expect-exit 0' >/dev/null
[ "$(ini "$settings/tester.ini" TEST LANG_FILE)" = "cestina.lang" ] || fail "Cancel did not restore LANG_FILE"
[ "$(ini "$settings/tester.ini" TEST LANG)" = "Čeština (cestina.lang)" ] || fail "Cancel did not restore LANG"
[ "$(ini "$settings/setting.ini" LANG file)" = "cestina.lang" ] || fail "Cancel changed the stored language"

# ---- 3: "English (default)" with OK ----
robot "$start" \
  "start \"$quillan\"" \
  'wait dialog "Výběr testeru (F1 - nápověda)"' \
  'expect-enabled 1' \
  'click 1' \
  'wait window "Tester"' \
  'menu 1113' \
  'wait dialog "Nastavení aplikace"' \
  'select 33821 "English (default)"' \
  'expect 0 "Application settings"' \
  'click 1' \
  'wait-gone' \
  'use window "Tester"' \
  'close' \
  'expect-exit 0' >/dev/null
[ -z "$(ini "$settings/tester.ini" TEST LANG_FILE)" ] || fail "English left LANG_FILE"
[ -z "$(ini "$settings/tester.ini" TEST LANG)" ] || fail "English left LANG"
[ -z "$(ini "$settings/setting.ini" LANG language)" ] || fail "English left [LANG] language"

# ---- 4: the switch of Version ----
robot "$start" "start \"$quillan x _Tester_Version_ y\"" 'expect-exit 7' >/dev/null

# ---- 5: Version ----
vstart="$work/Version folder"
mkdir -p "$vstart"
for f in Version.exe "${runtime[@]}"; do cp "$bin/$f" "$vstart/"; done
cp "$probes/ProbeRig.test" "$probes/ProbeKitA.test" "$vstart/"
cp "$bin/version_standin.exe" "$vstart/Quillan.exe"
version=$(winpath "$vstart/Version.exe")
robot "$vstart" \
  "start \"$version\"" \
  'wait window "T-versi.o0"' \
  'expect-item 33820 "ProbeKitA.test"' \
  'select 33820 "ProbeKitA.test"' \
  'expect-item 33821 "Název knihovny"' \
  'select 33820 "ProbeRig.test"' \
  'command 1102' \
  'wait dialog "O programu"' \
  'expect 32782 "Tester - verze 1.1"' \
  'expect 32786 "USB"' \
  'click 1' \
  'wait-gone' \
  'use window "T-versi.o0"' \
  'close' \
  'expect-exit 0' >/dev/null
# Each started stand-in writes its line by itself: wait for both.
for _ in $(seq 1 200); do
  calls=$(tr -d '\r' <"$vstart/standin-calls.txt" 2>/dev/null || true)
  [ "$(grep -c '_Tester_Version_' <<<"$calls")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c '_Tester_Version_' <<<"$calls")" = 2 ] || fail "Version did not start Quillan once per selection: $calls"
grep -qF "$(winpath "$vstart/Quillan.exe")" <<<"$calls" || fail "Quillan was not started by full path: $calls"
[ -n "$(ini "$settings/version.ini" POSITION RIGHT)" ] || fail "version.ini has no window position"

# The real Quillan in Version's folder ends at once with 7 on each start.
cp "$bin/Quillan.exe" "$vstart/Quillan.exe"
robot "$vstart" \
  "start \"$version\"" \
  'wait window "T-versi.o0"' \
  'expect-item 33820 "ProbeRig.test"' \
  'select 33820 "ProbeRig.test"' \
  'close' \
  'expect-exit 0' >/dev/null
# ---- 6: Version without a usable settings folder ----
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'
old=$(wine reg query "$key" /v AppData 2>/dev/null | tr -d '\r' | awk -F'REG_SZ' '/AppData/ { sub(/^[ \t]+/, "", $2); print $2 }')
[ -n "$old" ] || fail "cannot read the AppData value"
restore() { wine reg add "$key" /v AppData /t REG_SZ /d "$old" /f >/dev/null 2>&1; }
trap 'restore; rm -rf "$work"' EXIT
wine reg add "$key" /v AppData /t REG_SZ /d 'Q:\no\such\folder' /f >/dev/null 2>&1
out=$(robot "$vstart" \
  "start \"$version\"" \
  'answer ok "Nezn*"' \
  'expect-exit -1')
restore
grep -q 'message box "T-versi.o0": Neznámá chyba' <<<"$out" || fail "the start-up error box of Version: $out"

echo "lang_e2e: all steps held"
