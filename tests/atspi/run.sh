#!/usr/bin/env bash
# Starts the program in its own X server and D-Bus session with the accessibility bus, as a
# desktop with a screen reader has it, and reads it there with a script of this folder.
# usage: run.sh PROGRAM [SCRIPT [OPTION...]]   (SCRIPT: readings.py unless given; the options go
# to the program)
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
script="$here/${2:-readings.py}"
shift $(( $# > 1 ? 2 : 1 ))
export KESTRIN_PROGRAM="$program" KESTRIN_OPTIONS="$*" PYTHONDONTWRITEBYTECODE=1
for tool in Xvfb xdotool dbus-run-session /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash scripts/setup.sh test"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is missing: bash scripts/setup.sh test"; exit 1; }

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8

dbus-run-session -- bash -c '
  "$0" --launch-immediately >/dev/null 2>&1 &
  sleep 1
  "$1" $KESTRIN_OPTIONS >"$2/program.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$program_pid" --onlyvisible 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  status=0
  /usr/bin/python3 "$3" || status=$?
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  exit $status
' "$launcher" "$program" "$scratch" "$script"
