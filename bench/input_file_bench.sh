#!/usr/bin/env bash
# Times reading and saving the largest model (4 seams of 2000 x 2000
# elements, 20 steps: 320 million codes) against copying its file, side by
# side, round after round, and reports the medians and the peak memory.
#   bench/input_file_bench.sh [ROUNDS]
# Builds quarvex-cli in a Release tree (build-bench) first.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
baseline=${2:+$(realpath "$2")}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_GUI=OFF \
  -DQUARVEX_BUILD_TESTS=OFF > /dev/null
cmake --build build-bench --target quarvex-cli > /dev/null
cli=$PWD/build-bench/cli/quarvex-cli

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvex-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
bench/make_large_input.sh "$work/big.inp"
cat "$work/big.inp" > /dev/null  # into the page cache, as for every run after it

# run NAME COMMAND...: appends "wall-seconds cpu-seconds peak-KB" to $work/NAME.
run() {
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$@" > /dev/null
  awk '{ print $1, $2 + $3, $4 }' "$work/time" >> "$work/$name"
}

for ((r = 1; r <= rounds; r++)); do
  run cp cp "$work/big.inp" "$work/copy.inp"
  rm -f "$work/copy.inp"
  # A copy through user space (read and write), for comparison: cp copies
  # inside the kernel where the system allows it.
  run cat sh -c 'cat "$1" > "$2"' sh "$work/big.inp" "$work/copy.inp"
  rm -f "$work/copy.inp"
  run check "$cli" check "$work/big.inp"
  run save "$cli" save "$work/big.inp" "$work/out.inp"
  cmp -s "$work/big.inp" "$work/out.inp" || echo "warning: the saved file differs from the one read" >&2
  rm -f "$work/out.inp"
  if [[ -n $baseline ]]; then
    run check0 "$baseline" check "$work/big.inp"
    run save0 "$baseline" save "$work/big.inp" "$work/out.inp"
    rm -f "$work/out.inp"
  fi
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Wall time is what the targets are about; CPU time (user + system) is
# shown beside it because it varies less on a machine shared with others.
cp_wall=$(cut -d' ' -f1 "$work/cp" | median)
cp_cpu=$(cut -d' ' -f2 "$work/cp" | median)
printf '%-6s %9s %7s %9s %7s %12s\n' "" "wall s" "x cp" "cpu s" "x cp" "peak memory"
names="cp cat check save"
[[ -n $baseline ]] && names+=" check0 save0"
for name in $names; do
  wall=$(cut -d' ' -f1 "$work/$name" | median)
  cpu=$(cut -d' ' -f2 "$work/$name" | median)
  kb=$(cut -d' ' -f3 "$work/$name" | sort -n | tail -1)
  awk -v n="$name" -v w="$wall" -v cw="$cp_wall" -v c="$cpu" -v cc="$cp_cpu" -v kb="$kb" \
    'BEGIN { printf "%-6s %9.2f %7.2f %9.2f %7.2f %9.1f MB\n", n, w, w / cw, c, c / cc, kb / 1024 }'
done
# The save command reads before it saves: its part beyond check is the writer's.
paste -d' ' "$work/save" "$work/check" | awk '{ print $1 - $4, $2 - $5 }' > "$work/writer"
wall=$(cut -d' ' -f1 "$work/writer" | median)
cpu=$(cut -d' ' -f2 "$work/writer" | median)
awk -v w="$wall" -v cw="$cp_wall" -v c="$cpu" -v cc="$cp_cpu" \
  'BEGIN { printf "%-6s %9.2f %7.2f %9.2f %7.2f   (save - check: the writer alone)\n", "writer", w, w / cw, c, c / cc }'
echo "($rounds rounds; file $(stat -c %s "$work/big.inp") bytes; $(cp --version | head -1))"
