#!/usr/bin/env bash
# Takes the README's screenshot: the real program under Xvfb, showing the worked example
# 2.5 x 3.2 (the slide's left index over 2.5 on D, the hairline over 3.2 on C, D under the
# hairline focused and reading 8), captured with xwd and written as PNG.
# usage: bash scripts/screenshot.sh [BUILD] [OUT.png]      (make screenshot)
set -euo pipefail
build=${1:-build}
out=${2:-docs/screenshot.png}
work=$(mktemp -d)
xvfb=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null && wait "$program" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Positions as the example leaves them: log10(2.5) and log10(8) of a 6 300 000-unit decade.
mkdir -p "$work/config/Orbane" "$work/runtime"
chmod 700 "$work/runtime"
cat >"$work/config/Orbane/kestrin.ini" <<'INI'
[Velmo]
Xpos=0
Ypos=0
SlidePos=642978
CursorPos=5689467
NumFoucs=11
ScaleRev=257
INI
XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$build/kestrin" &
program=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kestrin' | head -1)
sleep 1  # the first paint
mkdir -p "$(dirname "$out")"
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$out"
echo "wrote $out"
