#!/usr/bin/env bash
# Starts the real program on an empty drive root: it must build the data tree and then wait at
# the login window without crashing, and end cleanly (status 0) when the system ends it there.
set -u
program="$1"
drive="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$drive"
}
trap cleanup EXIT
# Whether PID runs; one ended but not yet waited for is no longer running.
running() {
  local stat
  stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ]
}
QT_QPA_PLATFORM=offscreen "$program" --drive "$drive" >/dev/null 2>&1 &
pid=$!
folders=(ktlukana ktlukanabu ktlukana/data ktlukana/sift/csv ktlukana/siire)
# The tree is made just before the login window opens; the program waits there for the user.
for _ in $(seq 200); do
  made=true
  for folder in "${folders[@]}"; do
    [ -d "$drive/$folder" ] || made=false
  done
  $made && break
  running "$pid" || break
  sleep 0.05
done
sleep 2
if ! running "$pid"; then
  wait "$pid"
  echo "the program ended by itself (status $?) instead of waiting at the login window"
  pid=""
  exit 1
fi
for folder in "${folders[@]}"; do
  [ -d "$drive/$folder" ] || { echo "missing $folder"; exit 1; }
done
kill -TERM "$pid"
for _ in $(seq 100); do
  running "$pid" || break
  sleep 0.05
done
if running "$pid"; then
  echo "the program did not end within 5 s of the system's end signal"
  exit 1
fi
wait "$pid"
status=$?
pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status on the system's end signal, not cleanly"
  exit 1
fi
echo "smoke start: 1 passed, 0 failed"
