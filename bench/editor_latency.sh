#!/usr/bin/env bash
# Grid editor latency as the user sees it: runs the real program on a
# virtual X screen, opens a generated model of 4 seams of 2000 x 2000
# elements, works the grid editor with real keyboard and mouse events and
# times each action from the input event to the moment the screen stops
# changing. Prints a table of the median and the largest time of each action.
#
#   bench/editor_latency.sh [--runs N] [--screen 1920x1080|1024x768]
#                           [--steps N] [--quiet MS] [--shots DIR]
#
#   --runs    how many times each action is timed (default 5); the editor
#             is opened and closed once per run
#   --screen  size of the virtual screen (default 1920x1080)
#   --steps   mining steps of the generated model (default 4; each step
#             adds 16 million codes to the file and to every Save Grid)
#   --quiet   the screen counts as settled once it has not changed for this
#             many milliseconds (default 250); the time reported is that of
#             the last change, measured to one grab interval
#   --shots   save the screen after each action as DIR/runN_action.xwd
#             (XWD images; ImageMagick's convert turns them into PNG)
#
# Needs Xvfb and python3-xlib (Debian: xvfb python3-xlib); run as root, the
# script installs what is missing with apt-get. The program is the Release
# build in build/ (QUARVEX_BINARY names another):
#   cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_TESTS=OFF
#   cmake --build build --target quarvex
#
# How it measures: Xvfb keeps its framebuffer in a memory-mapped file
# (-fbdir), which bench/editor_latency.py copies and compares as fast as it
# can (about every 2-5 ms at 1920x1080; the table's header states the grab
# interval of the run). A change no wider than two pixels is a text caret
# blinking and does not count. Actions whose result shows nothing (copy) are
# followed at once by a key whose result shows (a larger brush), which the
# program handles only after the copy. Input goes in through XTEST, the
# clock starting right before the event that completes the action: the key
# press, the Space release of a button, the mouse release of a drag.
# The program runs with a home folder of its own and never sees the
# developer's settings. bench/README.md lists the actions and how to add one.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${QUARVEX_BINARY:-$root/build/gui/quarvex}"
runs=5
screen=1920x1080
steps=4
quiet=250
shots=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --screen) screen="$2"; shift 2 ;;
    --steps) steps="$2"; shift 2 ;;
    --quiet) quiet="$2"; shift 2 ;;
    --shots) shots="$(realpath -m "$2")"; mkdir -p "$shots"; shift 2 ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d'; exit 0 ;;
    *) echo "unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] || { echo "--screen takes WIDTHxHEIGHT" >&2; exit 2; }

# The script's own tools: installed here when missing, not by install-deps.sh
# (the tests do not need them).
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
/usr/bin/python3 -c 'import Xlib' 2>/dev/null || missing+=(python3-xlib)
if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -eq 0 ]]; then
    apt-get install -y -qq "${missing[@]}" >/dev/null || { apt-get update -qq && apt-get install -y -qq "${missing[@]}" >/dev/null; }
  else
    echo "editor_latency.sh needs the Debian packages: ${missing[*]}" >&2
    exit 1
  fi
fi
[[ -x "$binary" ]] || { echo "no program at $binary: build the quarvex target in build/ first" >&2; exit 1; }

work="$(mktemp -d)"
# A display number no other X server holds.
number=$((200 + RANDOM % 100))
while [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
display=":$number"
xvfb_pid=""
finish() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

echo "making the model (4 seams of 2000 x 2000, $steps steps)..." >&2
mkdir -p "$work/model" "$work/home" "$work/fb"
"$root/bench/make_large_input.sh" "$work/model/large.inp" 2000 2000 4 "$steps"

Xvfb "$display" -screen 0 "${screen}x24" -fbdir "$work/fb" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/fb/Xvfb_screen0" ]] && break; sleep 0.1; done
[[ -s "$work/fb/Xvfb_screen0" ]] || { echo "Xvfb did not start" >&2; exit 1; }

echo "load: $(uptime | sed 's/.*load average/load average/')" >&2
/usr/bin/python3 "$root/bench/editor_latency.py" --display "$display" --framebuffer "$work/fb/Xvfb_screen0" \
  --model "$work/model/large.inp" --binary "$binary" --home "$work/home" --runs "$runs" --quiet "$quiet" \
  --shots "$shots"
echo "load: $(uptime | sed 's/.*load average/load average/')" >&2
