#!/usr/bin/env bash
# `print_server.sh stop` ends the scheduler of its folder and no other process, whatever the pid
# file names (after a crash or a reboot the number may be another's), and removes the server's
# private folder under /tmp and nothing else, whatever the home file names.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
others="$(mktemp -d /tmp/lukana-stop-test.XXXXXX)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$dir" "$others"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A program of the name $1 whose command line names the configuration $2, until it is ended.
mkdir "$others/bin"
cp "$(command -v bash)" "$others/bin/cupsd"
run_as() {
  local program="$1" config="$2"
  "$program" -c 'trap "kill \$!; exit 0" TERM; sleep 60 & wait' scheduler -f -c "$config" &
  started+=($!)
  until tr '\0' '\n' 2>/dev/null <"/proc/$!/cmdline" | grep -qxF -- "$config"; do sleep 0.05; done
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
run_as bash "$dir/conf/cupsd.conf"
check "another program reading this server's configuration" "${started[-1]}" no
run_as "$others/bin/cupsd" "/elsewhere/conf/cupsd.conf"
check "another server's scheduler" "${started[-1]}" no
run_as "$others/bin/cupsd" "$dir/conf/cupsd.conf.old"
check "a configuration named alike" "${started[-1]}" no
run_as "$others/bin/cupsd" "$dir/conf/cupsd.conf"
check "this server's scheduler" "${started[-1]}" yes

# Case: what the home file names, and whether stop must remove it.
private="$(mktemp -d /tmp/lukana-print-server.XXXXXX)"
started_home() {
  local what="$1" home="$2" removed="$3" folder="$4"
  mkdir -p "$folder"
  touch "$folder/kept"
  echo "$home" >"$dir/home"
  "$here/print_server.sh" stop "$dir" 2>/dev/null
  [ ! -e "$dir/home" ] || fail "$what: the home file is left"
  if [ "$removed" = yes ]; then
    [ ! -e "$folder" ] || fail "$what: not removed"
  else
    [ -e "$folder/kept" ] || fail "$what: removed, though not this server's"
  fi
}
started_home "another folder" "$others/data" no "$others/data"
started_home "a folder beside the private one" "$private/../${others#/tmp/}/data" no \
  "$others/data"
started_home "a folder inside the private one" "$private/conf" no "$private/conf"
started_home "a folder named alike" "${private}x" no "${private}x"
rm -rf "${private}x"
started_home "the server's own folder" "$dir" no "$dir"
started_home "the private folder" "$private" yes "$private"
echo "stop ends only its own scheduler and removes only its own private folder"
