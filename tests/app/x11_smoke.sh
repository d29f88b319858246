#!/usr/bin/env bash
# The program on a real X server (Xvfb) driven by synthetic key presses
# (xdotool): the five prompts answered with Enter, "s" for a snapshot that
# must equal the batch run's picture of the same input, a screenshot
# (ImageMagick's import) that shows the status column right of the drawing
# square (full screen only), Ctrl+C to end. With VENUS_SMOKE_SCREENSHOT set,
# the screenshot is kept under that name.
# Usage: x11_smoke.sh PROGRAM DATA_DIR [BxH]
#   DATA_DIR  folder whose map data and title screen are copied into the
#             working folders; "-" for an installed program that finds its own
#   BxH       start with --window BxH (a decorated window) and compare with
#             a batch run on a screen of that size
set -euo pipefail
program=$(realpath "$1")
data=$2
window=${3:-}
work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command until it succeeds; fails naming it when 20 s have passed,
# however slow the machine or the command.
wait_for() {
  local deadline=$((SECONDS + 20))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "timed out after 20 s waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

# The window that has the keyboard focus is the given one (without a window
# manager the program gives it to its active window itself).
has_focus() {
  [ "$(xdotool getwindowfocus)" = "$1" ]
}

# No visible window is the given one any more.
gone() {
  ! xdotool search --onlyvisible --name "$2" | grep -qx "$1"
}

# The name of the window with the keyboard focus matches the pattern.
focus_named() {
  xdotool getwindowfocus getwindowname | grep -q "$1"
}

mkdir "$work/x11" "$work/batch"
if [ "$data" != "-" ]; then
  for d in x11 batch; do
    cp "$data"/ERDE_0.BIN "$data"/grenze_1.bin "$data"/CITY.DAT "$data"/venusschatten.txt "$work/$d/"
  done
fi
window_options=()
size=1280x1024
if [ -n "$window" ]; then
  window_options=(--window "$window")
  size=$window
fi

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"

(cd "$work/x11" && QT_QPA_PLATFORM=xcb exec "$program" "${window_options[@]}") 2>"$work/program.log" &
program_pid=$!
# Each prompt is a dialog of its own: Return goes to it once it has the
# focus, and the next prompt is looked for once it has gone.
for _ in 1 2 3 4 5; do
  wait_for xdotool search --onlyvisible --name '^Eingabe$'
  dialog=$(xdotool search --onlyvisible --name '^Eingabe$' | head -n 1)
  wait_for has_focus "$dialog"
  xdotool key Return
  wait_for gone "$dialog" '^Eingabe$'
done
wait_for test -s "$work/x11/Transitprotokoll.txt"
wait_for focus_named '^venusschatten'
xdotool type s
wait_for test -s "$work/x11/venusschatten01.gif"

# The screen with the status column: its dark grey panel with white text
# (the file just saved among it), black margins round it; the pixels probed
# lie in the panel's padding and in the margins. Needs ImageMagick.
check_status_column() {
  import -window root "$work/column.png"
  local x y expected got
  while read -r x y expected; do
    got=$(convert "$work/column.png" -format "%[pixel:p{$x,$y}]" info:)
    if [ "$got" != "$expected" ]; then
      echo "pixel $x,$y of the screenshot is $got, expected $expected" >&2
      return 1
    fi
  done <<'PIXELS'
1034 600 srgb(104,104,104)
1028 600 srgb(0,0,0)
1276 600 srgb(0,0,0)
PIXELS
  if ! convert "$work/column.png" -crop 236x300+1036+40 +repage -unique-colors txt:- | grep -qi '#FFFFFF'; then
    echo "no white text in the status column" >&2
    return 1
  fi
}
# The column is drawn by the ticks after the snapshot: it is looked at until
# it shows, and a screen that never does is reported with its first fault.
check_status_column_in_time() {
  local deadline=$((SECONDS + 20))
  until check_status_column 2>"$work/column.err"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      cat "$work/column.err" >&2
      echo "the status column did not show within 20 s" >&2
      return 1
    fi
    sleep 0.2
  done
  if [ -n "${VENUS_SMOKE_SCREENSHOT:-}" ]; then cp "$work/column.png" "$VENUS_SMOKE_SCREENSHOT"; fi
}
# The probed pixels are those of the full screen.
if [ -z "$window" ]; then
  if command -v import >/dev/null && command -v convert >/dev/null; then
    check_status_column_in_time
  else
    echo "ImageMagick (import, convert) is missing: no screenshot of the status column" >&2
  fi
fi

(cd "$work/batch" && "$program" --batch --size "$size" >/dev/null 2>&1)
cmp "$work/x11/Transitprotokoll.txt" "$work/batch/Transitprotokoll.txt"
cmp "$work/x11/venusschatten01.gif" "$work/batch/venusschatten01.gif"

xdotool key ctrl+c
status=0
wait "$program_pid" || status=$?
program_pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with $status after Ctrl+C" >&2
  cat "$work/program.log" >&2
  exit 1
fi
echo "1 passed, 0 failed"
