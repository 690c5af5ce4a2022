#!/usr/bin/env bash
# Runs a Windows program of a build tree under Wine, in that tree's prefix and display:
#   wine-run.sh BUILD_DIR PROGRAM [ARGS...]
# Used as CTest's emulator and by the scripts. Without a running session (a test started on
# its own) it runs under a private Xvfb.
set -euo pipefail
build=$(cd "$1" && pwd); shift
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="
# A UTF-8 locale, so that non-ASCII paths cross from Linux to Windows intact.
export LC_ALL=${LC_ALL:-en_US.UTF-8}
if [[ -f $build/wine-session.env ]]; then
  # shellcheck disable=SC1091
  source "$build/wine-session.env"
  exec wine "$@"
fi
exec xvfb-run -a wine "$@"
