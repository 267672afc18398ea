#!/usr/bin/env bash
# Installs what the build and the bench need on Debian 12 (run as root, or
# with sudo available).  Idempotent: packages already present are skipped.
set -euo pipefail

PKGS=(
  cmake ninja-build make python3
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  clang libclang-rt-14-dev googletest
  wine wine32:i386 wine64 xvfb xauth x11-utils imagemagick
  cups printer-driver-cups-pdf libcups2:i386 poppler-utils
  libmodbus-dev socat mbpoll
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

# The posix thread-model compilers must be the ones the toolchain file names.
command -v i686-w64-mingw32-g++-posix >/dev/null
command -v wine >/dev/null
echo "setup-deps: ok"
