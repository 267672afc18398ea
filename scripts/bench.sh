#!/usr/bin/env bash
# scripts/bench.sh COMMAND...
#
# Runs COMMAND inside a fresh bench: a new Wine prefix (copied from a
# prepared template, made once per build tree), one Xvfb, one persistent
# wineserver, and the COM ports COM1..COM15 mapped to "$BENCH_PORTS/COMn".
# Those paths are dangling until a simulator links its pty there (see
# scripts/with-sims), so no test ever opens a device of the host.
# Everything started here is stopped by process id when COMMAND ends; the
# exit status is COMMAND's.
#
# Environment in:  BENCH_ROOT    build tree the bench lives in (default build/win)
#                  BENCH_SIM_DIR simulators (default: the matching native build)
#                  BENCH_PORT_COUNT ports mapped, 15 (the tests) or 16 (make
#                                run's one unit more); the host's own
#                                serial ports land behind the last
# Environment out: WINEPREFIX DISPLAY BENCH_DIR BENCH_PORTS BENCH_SIM_DIR BENCH_BIN
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
root=$(realpath -m "${BENCH_ROOT:-$here/build/win}")
mkdir -p "$root"

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
export WINEARCH=win32
# Under this locale Wine's ANSI code page is 1250, as on a Czech PC.
export LC_ALL=cs_CZ.UTF-8
export BENCH_BIN="$root/bin"
if [ -z "${BENCH_SIM_DIR:-}" ]; then
  case "$root" in
    *-win) BENCH_SIM_DIR="${root%-win}-native/sim" ;;
    *)     BENCH_SIM_DIR="$(dirname "$root")/native/sim" ;;
  esac
fi
# Absolute: the preloaded shim below is found from every process's own
# working folder.
BENCH_SIM_DIR=$(realpath -m "$BENCH_SIM_DIR")
export BENCH_SIM_DIR

# A pty takes no parity, and the C library then refuses a parity setting
# that changes nothing else: the same setting made twice (a reconnect) would
# fail where a real port takes it.  The shim, built with the simulators for
# both word sizes, counts such a setting as done ($LIB picks each process's
# own copy).
shim='preload/$LIB/ptyparity.so'
if [ -f "$BENCH_SIM_DIR/preload/lib/i386-linux-gnu/ptyparity.so" ] &&
   [ -f "$BENCH_SIM_DIR/preload/lib/x86_64-linux-gnu/ptyparity.so" ]; then
  export LD_PRELOAD="$BENCH_SIM_DIR/$shim${LD_PRELOAD:+ $LD_PRELOAD}"
else
  echo "bench: no pty parity shim in $BENCH_SIM_DIR/preload: a repeated parity setting will fail" >&2
fi

# ---- the prefix template, made once per build tree ----
# The marker holds the version of the preparation: a tree whose template was
# made by an older one makes it anew.  Raise it whenever the steps change.
template_version="template 3: wine fonts with the CP1250 Fixedsys; ports and settings in the registry"
template="$root/wine-template"
# The COM ports' paths in the template's registry: each bench writes its own
# folder in their place.
ports_mark="/@bench-ports@"
template_ready() { [ "$(cat "$template/.ready" 2>/dev/null)" = "$template_version" ]; }
if ! template_ready; then
  lock="$root/.wine-template.lock"
  exec 9>"$lock"
  flock 9
  if ! template_ready; then
    rm -rf "$template"
    echo "bench: preparing the Wine prefix (once per build tree)"
    WINEPREFIX="$template" wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$template" wineserver -w
    # Wine's own faces (Marlett for the caption buttons, the bitmap System,
    # Fixedsys and MS Sans Serif) are only found in the prefix's folder.
    "$here/scripts/wine-fonts" "$template/drive_c/windows/Fonts"
    reg="$root/wine-template.reg"
    {
      printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
      for n in $(seq 1 16); do
        printf '"COM%d"="%s/COM%d"\r\n' "$n" "$ports_mark" "$n"
      done
      # No window manager runs on the bench: unmanaged windows spare the
      # second that Wine otherwise waits for a manager at every show and hide.
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n'
      # A program that crashes is not held in the crash dialog until its test
      # times out: the debugger writes the back-trace to the test's output
      # and ends the process.
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n'
    } >"$reg"
    WINEPREFIX="$template" wine regedit /S "$reg" >/dev/null 2>&1
    WINEPREFIX="$template" wineserver -w
    rm -f "$reg"
    grep -q "$ports_mark/COM16" "$template/system.reg" ||
      { echo "bench: the template's registry holds no COM ports" >&2; exit 1; }
    printf '%s\n' "$template_version" >"$template/.ready"
  fi
  flock -u 9
  exec 9>&-
fi
# Made, the template is only read.
[ "${1:-}" = "--prepare" ] && exit 0

BENCH_DIR=$(mktemp -d "$root/bench.XXXXXX")
export BENCH_DIR
export BENCH_PORTS="$BENCH_DIR/ports"
export WINEPREFIX="$BENCH_DIR/prefix"
mkdir -p "$BENCH_PORTS"
# Wine's programs, libraries, fonts and tables in the prefix are only ever
# read: they are hard links to the template's (a copy of them is some 600 MB
# a bench, and every test has a bench of its own).  Everything else, the
# registry, the ini files and the user's folders among it, is a copy of its
# own, so that nothing a program writes reaches the template.
cp -al "$template" "$WINEPREFIX"
rm -f "$WINEPREFIX/.ready"
(cd "$template" && find . -type f ! -regex '.*\.\(dll\|exe\|drv\|sys\|ocx\|acm\|cpl\|ax\|ds\|tlb\|vxd\|com\|nls\|fon\|ttf\|msstyles\)' \
   ! -name .ready -print0) |
  while IFS= read -r -d '' f; do cp -p --remove-destination "$template/$f" "$WINEPREFIX/$f"; done

xvfb_pid=
server_pid=
# The processes of this bench's prefix: Wine's services and any program a
# test left behind (they carry the prefix in their environment).
prefix_pids() {
  local f p
  for f in $(grep -lsxzF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ); do
    p=${f#/proc/}; p=${p%/environ}
    [ "$p" = "$$" ] || [ "$p" = "$BASHPID" ] || echo "$p"
  done
}
cleanup() {
  set +e
  if [ -n "$server_pid" ]; then
    WINEPREFIX="$WINEPREFIX" wineserver -k >/dev/null 2>&1
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
  fi
  # Services that outlive their server would run on for ever.
  local left
  left=$(prefix_pids)
  [ -n "$left" ] && kill -9 $left 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  # A bench whose command failed keeps its folder (the ports' transcripts
  # and what the test wrote), without the prefix.
  if [ -z "${BENCH_KEEP:-}" ]; then
    if [ "${status:-1}" = 0 ]; then rm -rf "$BENCH_DIR"; else rm -rf "$WINEPREFIX"; fi
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---- the display ----
if [ -z "${BENCH_USE_DISPLAY:-}" ]; then
  fdfile="$BENCH_DIR/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(tr -d '\n' <"$fdfile")"
fi

# ---- COM1..COM15 (COM16 with BENCH_PORT_COUNT=16), each to its own link path ----
case "${BENCH_PORT_COUNT:-15}" in
  15|16) ports=${BENCH_PORT_COUNT:-15} ;;
  *) echo "bench: BENCH_PORT_COUNT is 15 or 16" >&2; exit 1 ;;
esac
# The template maps COM1..COM16 to its mark; each bench puts its own port
# folder there.  With 15 ports COM16 has no value, so that the host's own
# serial ports land behind the mapped ones.
folder=$(printf '%s' "$BENCH_PORTS" | sed 's/[\\/&#]/\\&/g')
[ "$ports" = 16 ] || sed -i -e "\#\"$ports_mark/COM16\"#d" "$WINEPREFIX/system.reg"
sed -i -e "s#\"$ports_mark/COM\\([0-9]*\\)\"#\"$folder/COM\\1\"#" "$WINEPREFIX/system.reg"
# The ports are taken from the registry when the server starts.
wineserver -f -p >/dev/null 2>&1 &
server_pid=$!
# Start Wine's own services now, with no terminal or pipe of ours: started
# by the first test instead, they would hold its output pipe open and the
# test runner would wait for them for ever.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
# The desktop, before the command.  Otherwise the command's first window
# starts the desktop process and waits for it only until that process exists:
# on a loaded machine it has not made the desktop by then, and the program
# goes on without a display for its whole life (no window, no dialog opens in
# it).  Started here with a program to run, the desktop process makes the
# desktop first and then runs it; the program marks that the desktop stands.
ready="$BENCH_DIR/desktop.ready"
wine explorer.exe /desktop cmd.exe /c "type nul > $(winepath -w "$ready")" </dev/null >/dev/null 2>&1 &
for _ in $(seq 1 1200); do
  [ -e "$ready" ] && break
  sleep 0.1
done
[ -e "$ready" ] || { echo "bench: the desktop did not come up within 120 s" >&2; exit 1; }

# The command runs in the background and the script waits for it: a signal
# (the test runner's time-out, an interrupt) then reaches the trap at once,
# and the clean-up stops the command's processes with the rest of the bench.
set +e
"$@" &
wait $!
status=$?
set -e
exit $status
