#!/usr/bin/env bash
# Screenshots of the model forms and the material wizard's pages in every
# unit system, for a look by eye at labels, clipping and layout:
#
#   scripts/screenshots.sh [OUTDIR]          (default: ./screenshots)
#   QUARVEX_SCALE=1.5 scripts/screenshots.sh [OUTDIR]
#
# Runs the real program on a virtual 1024x768 screen and works it through
# its menus as a user does: each unit system is chosen in the project form,
# then each form is opened from Edit-Data and the screen saved as
# OUTDIR/<form>_units<N>.png. QUARVEX_SCALE runs the program scaled as a
# desktop at 125 % or 150 % does (QT_SCALE_FACTOR), on the same screen; the
# pictures are then named <form>_units<N>_scale<S>.png.
#
# Needs Xvfb, xdotool and ImageMagick's import (Debian/Ubuntu: xvfb xdotool
# imagemagick), and a Release build of the program, by default in build-rel:
#   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_TESTS=OFF
#   cmake --build build-rel --target quarvex
# QUARVEX_BINARY names another build of the program.
#
# The virtual screen has no window manager: windows are found by title,
# given the keyboard with "windowfocus", and clicked at positions measured
# inside them at 100 % from their top left corner, or from the right edge
# or bottom right corner for the buttons there (the buttons keep their
# place, scaled, when the screen is too small for the whole form). The unit
# system is chosen from the keyboard, since on a small screen the project
# form puts its unit buttons below its other groups. The rock mass form is
# ended with Enter, its default button OK.
# Keys go to the focused window through XTest, as typed keys do.
# QUARVEX_DISPLAY names the X display to start the virtual screen on (by
# default one picked at random from :90 to :189).
# QUARVEX_SETTLE (seconds, default 0.6) is the pause after each move; a
# debug or sanitizer build on a busy machine needs more. The program runs
# with a home folder of its own, so it neither reads nor writes the
# developer's settings.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-screenshots}")"
binary="${QUARVEX_BINARY:-$root/build-rel/gui/quarvex}"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "screenshots.sh needs $tool (packages xvfb xdotool imagemagick)" >&2; exit 1; }
done
[[ -x "$binary" ]] || { echo "no program at $binary: build the quarvex target in build-rel first" >&2; exit 1; }
mkdir -p "$out"
scale="${QUARVEX_SCALE:-1}"
suffix=""
if [[ "$scale" != 1 ]]; then
  export QT_SCALE_FACTOR="$scale"
  suffix="_scale$scale"
fi

home="$(mktemp -d)"
display="${QUARVEX_DISPLAY:-:$((90 + RANDOM % 100))}"
xvfb_pid=""
program_pid=""
finish() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap finish EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

HOME="$home" XDG_CONFIG_HOME="$home/config" "$binary" >/dev/null 2>&1 &
program_pid=$!

# The visible window whose title is exactly $1, once it is there.
window() {
  local id
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
    [[ -n "$id" ]] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window titled '$1' appeared" >&2
  exit 1
}

# Waits until no visible window has the title $1.
gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the window '$1' did not close" >&2
  exit 1
}

settle() { sleep "${QUARVEX_SETTLE:-0.6}"; }

main_window="$(window "UNTITLED - Quarvex4.0")"

# Opens entry $1 (0-based, separators not counted) of the Edit-Data menu
# from the keyboard; with $2, entry $2 of the submenu that entry opens.
edit_data() {
  # Found again each time: the program may have replaced its window.
  main_window="$(window "UNTITLED - Quarvex4.0")"
  xdotool windowfocus --sync "$main_window"
  xdotool key alt+d
  settle
  for _ in $(seq "$1"); do xdotool key Down; done
  if [[ $# -gt 1 ]]; then
    xdotool key Right
    settle
    for _ in $(seq "$2"); do xdotool key Down; done
  fi
  xdotool key Return
}

# Clicks at x,y inside window $1, measured at 100 % and scaled.
click_in() {
  local x y
  x="$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')"
  y="$(awk -v v="$3" -v s="$scale" 'BEGIN { printf "%d", v * s }')"
  xdotool mousemove --window "$1" "$x" "$y" click 1
  settle
}

# Ends the form titled $1 with a click $2 pixels left of its right edge and
# $3 down: the seam form's and the wizard's buttons stand in a column at the
# right, and the sheet widens to the widest page once that page has been
# shown.
press_from_right() {
  local id WIDTH
  id="$(window "$1")"
  WIDTH="$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')"
  # The window's width in 100 % pixels, so that click_in scales it back.
  click_in "$id" "$(awk -v w="$WIDTH" -v s="$scale" -v d="$2" 'BEGIN { printf "%d", w / s - d }')" "$3"
  gone "$1"
}

shot() {
  settle
  import -window root "$out/$1$suffix.png"
  echo "$out/$1$suffix.png"
}

# Clicks $2 pixels left of the right edge and $3 above the bottom edge of
# the form titled $1: a row of buttons at the foot, right-aligned.
click_from_corner() {
  local id WIDTH HEIGHT
  id="$(window "$1")"
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
  click_in "$id" "$(awk -v w="$WIDTH" -v s="$scale" -v d="$2" 'BEGIN { printf "%d", w / s - d }')" \
    "$(awk -v h="$HEIGHT" -v s="$scale" -v d="$3" 'BEGIN { printf "%d", h / s - d }')"
}

# Ends the form titled $1 with Enter: its default button, OK, which takes
# back the values it was opened with (Escape does not end a form).
press_ok() {
  local id
  id="$(window "$1")"
  xdotool windowfocus --sync "$id"
  xdotool key Return
  gone "$1"
}

project="General  Model Information"
seams="Seam Geometry Boundary Conditions"
rock="OverBurden / Rock Mass Parameters"
wizard="Wizard for Defining In-Seam Material Models"

# The Cancel buttons of the forms whose buttons stand in a column at the
# right, and the wizard's page tabs (measured at 100 %).
project_ok=(138 23)     # from the bottom right corner
seams_cancel=(52 49)    # from the right edge
wizard_cancel=(77 130)  # from the right edge
wizard_tabs_x=(92 262 440)
wizard_tabs_y=24

for units in 0 1 2 3; do
  edit_data 0
  form="$(window "$project")"
  settle
  # Tab from the title to the checked unit button, up to the first and
  # down to the one wanted.
  xdotool windowfocus --sync "$form"
  for _ in $(seq 7); do xdotool key Tab; done
  for _ in 1 2 3; do xdotool key Up; done
  for _ in $(seq "$units"); do xdotool key Down; done
  shot "project_units$units"
  click_from_corner "$project" "${project_ok[@]}"
  # A changed unit system asks whether to convert the values: No keeps
  # them and only relabels them (no question when the units stay).
  xdotool key alt+n
  gone "$project"

  edit_data 1
  window "$seams" >/dev/null
  shot "seam_geometry_units$units"
  press_from_right "$seams" "${seams_cancel[@]}"

  edit_data 2
  window "$rock" >/dev/null
  shot "rock_mass_units$units"
  press_ok "$rock"

  edit_data 3 1
  sheet="$(window "$wizard")"
  for page in 0 1 2; do
    click_in "$sheet" "${wizard_tabs_x[$page]}" "$wizard_tabs_y"
    shot "material_wizard_units${units}_page$page"
  done
  press_from_right "$wizard" "${wizard_cancel[@]}"
done
