#!/usr/bin/env bash
# Starts or stops the Wine session of a build tree: one Xvfb display and one Wine prefix,
# both kept inside the tree, shared by every Windows test of a run.
#   wine-session.sh start BUILD_DIR   (creates the prefix on first use)
#   wine-session.sh stop BUILD_DIR
set -euo pipefail
# The servers started here outlive this script: they must not keep any descriptor that the
# caller (CTest) waits on, or the caller waits for them too.
for fd in /proc/$$/fd/*; do
  fd=${fd##*/}
  if ((fd > 2)); then eval "exec $fd>&-" 2>/dev/null || true; fi
done
action=$1
build=$(cd "$2" && pwd)
envfile=$build/wine-session.env
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer prompts

stop() {
  if [[ -f $envfile ]]; then
    # shellcheck disable=SC1090
    source "$envfile"
    wineserver -k 2>/dev/null || true
    [[ -n ${XVFB_PID:-} ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -f "$envfile"
  fi
}

case $action in
  start)
    stop
    if [[ -n ${PATHMOOR_USE_DISPLAY:-} && -n ${DISPLAY:-} ]]; then
      # Show the programs on the caller's own display (an interactive demo).
      printf 'export DISPLAY=%s\nXVFB_PID=\n' "$DISPLAY" > "$envfile"
      mkdir -p "$WINEPREFIX"
      wineserver -p 600 </dev/null >/dev/null 2>&1 || true
      wineboot -i </dev/null >/dev/null 2>&1 || true
      exit 0
    fi
    # A display number that no other X server on this machine holds.
    n=$((90 + RANDOM % 400))
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    # In a session of its own, so that the end of the starting test does not take it along.
    setsid Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] && break; sleep 0.1; done
    printf 'export DISPLAY=:%s\nXVFB_PID=%s\n' "$n" "$xvfb_pid" > "$envfile"
    export DISPLAY=:$n
    # Start the server first, kept up between programs so that each start is quick; the
    # prefix is then created (once) through it.
    mkdir -p "$WINEPREFIX"
    wineserver -p 600 </dev/null >/dev/null 2>&1 || true
    # wineboot creates the prefix on first use and otherwise starts the prefix's background
    # programs now, with no descriptor of the caller: started later by a test's first
    # program, they would inherit its output pipe and hold CTest for as long as they live.
    wineboot -i </dev/null >/dev/null 2>&1 || true
    ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop BUILD_DIR" >&2; exit 2 ;;
esac
