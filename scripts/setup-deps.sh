#!/usr/bin/env bash
# Installs what the build and the bench need on Debian 12 (run as root, or
# with sudo available).  Idempotent: packages already present are skipped.
set -euo pipefail

PKGS=(
  cmake ninja-build make python3 locales
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  clang libclang-rt-14-dev googletest
  wine wine32:i386 wine64 fonts-wine xvfb xauth x11-utils imagemagick
  cups printer-driver-cups-pdf libcups2:i386 poppler-utils
  libmodbus-dev socat mbpoll
  srecord
)

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

missing=()
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  missing=("${PKGS[@]}")
else
  for p in "${PKGS[@]}"; do
    st=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$st" = "install ok installed" ] || missing+=("$p")
  done
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The bench runs Wine and its scripts under LC_ALL=cs_CZ.UTF-8: Wine's ANSI
# code page is then 1250, as on a Czech PC.  Generated, the locale also lets
# every program of the bench set it (no "cannot change locale" warning) and
# keeps the Unix side in UTF-8.
if ! locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'; then
  echo "setup-deps: generating the locale cs_CZ.UTF-8"
  if grep -q '^# *cs_CZ\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i 's/^# *\(cs_CZ\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^cs_CZ\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'cs_CZ.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen >/dev/null
  locale -a 2>/dev/null | grep -qix 'cs_CZ\.utf-\?8'
fi

# The posix thread-model compilers must be the ones the toolchain file names.
command -v i686-w64-mingw32-g++-posix >/dev/null
command -v wine >/dev/null
echo "setup-deps: ok"
