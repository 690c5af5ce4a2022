#!/usr/bin/env bash
# Installs what the project needs on a fresh Debian machine, as root. Idempotent: when every
# package and locale is already there, nothing is downloaded.
set -euo pipefail

packages=(
  cmake ninja-build make python3 g++ clang libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev libgif-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 mingw-w64-i686-dev mingw-w64-x86-64-dev
  wine wine64 xvfb xauth x11-utils imagemagick osslsigncode openssl locales
)
# Locales the end-to-end tests start the launcher in. Without an installed UTF-8 locale Wine
# turns non-ASCII command-line arguments into question marks.
locales=(en_US.UTF-8 fr_FR.UTF-8 fr_CA.UTF-8 pt_BR.UTF-8 pt_PT.UTF-8 es_MX.UTF-8 es_ES.UTF-8 de_DE.UTF-8)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

need_gen=0
for l in "${locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "$(echo "$l" | sed 's/UTF-8/utf8/')"; then
    grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" >> /etc/locale.gen
    need_gen=1
  fi
done
if ((need_gen)); then
  locale-gen >/dev/null
fi
echo "deps: all present"
