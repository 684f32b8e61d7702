#!/usr/bin/env bash
# `print_server.sh stop` ends the scheduler of its folder and no other process, whatever the pid
# file names (after a crash or a reboot the number may be another's).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A process standing in for a scheduler whose command line names CONFIG.
stand_in() {
  bash -c 'trap "kill \$!; exit 0" TERM; sleep 60 & wait' scheduler -f -c "$1" &
  started+=($!)
  until tr '\0' '\n' 2>/dev/null <"/proc/$!/cmdline" | grep -qxF -- "$1"; do sleep 0.05; done
}
# Whether PID still runs; an ended child of this script stays as a zombie, with no command line.
running() {
  [ -n "$(tr -d '\0' 2>/dev/null <"/proc/$1/cmdline")" ]
}

# Case: what the pid file names, and whether stop must end it.
check() {
  local what="$1" pid="$2" ended="$3"
  echo "$dir" >"$dir/home"
  echo "$pid" >"$dir/cupsd.pid"
  "$here/print_server.sh" stop "$dir"
  [ ! -e "$dir/cupsd.pid" ] || fail "$what: the pid file is left"
  if [ "$ended" = yes ]; then
    ! running "$pid" || fail "$what: still running"
    return 0
  fi
  running "$pid" || fail "$what: ended, though not this server's"
}

sleep 60 &
started+=($!)
check "another program" "${started[-1]}" no
stand_in "/elsewhere/conf/cupsd.conf"
check "another server's scheduler" "${started[-1]}" no
stand_in "$dir/conf/cupsd.conf.old"
check "a configuration named alike" "${started[-1]}" no
stand_in "$dir/conf/cupsd.conf"
check "this server's scheduler" "${started[-1]}" yes
echo "stop ends only its own scheduler"
