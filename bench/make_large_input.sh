#!/usr/bin/env bash
# Writes an input file of the largest size the forms allow: by default 4
# seams of 2000 x 2000 elements and 20 mining steps (320 million codes).
#   bench/make_large_input.sh OUT.inp [COLUMNS ROWS SEAMS STEPS]
set -euo pipefail
out=${1:?usage: make_large_input.sh OUT.inp [COLUMNS ROWS SEAMS STEPS]}
columns=${2:-2000}
rows=${3:-2000}
seams=${4:-4}
steps=${5:-20}

{
  echo "Largest model"
  printf '%12g, %12g, %12g, %3i, %3i, %3i\n' 0.25 3000000 600 "$seams" 0 4
  echo "    1.000000, 300000.000000,     1.000000,   900.000000,     0.000000,     0.000000,     0.900000,     1.000000,     0.000000,     0.000000,   1,   1,     1.000000,    0,   0,     1.000000,     1.000000,     1.000000,     0.000000,     0.000000,     0.000000,   100.000000,  4000.000000,    1.000000,     0.000000,     0.000000,     0.000000,     0.000000,     0.000000,     0.000000"
  echo "  3,   1,   0"
  echo "  1,        3e+06,      1.2e+06,            0,            0,            0"
  echo "  3,          900,        0.003,        3e+05,         0.33,            0"
  echo "  3,          800,        0.003,        3e+05,         0.33,            0"
  echo "           1,            3 "
  echo "           3,            1,            1,        3e+06,       300000,          900,            1"
  printf '%12g, %3i, %3i, %12g\n' 10 "$columns" "$rows" 0.09375
  for ((i = 1; i <= seams; i++)); do
    printf '%18.12g, %18.12g, %18.12g, %18.12g\n' 0 0 $((-500 - 100 * i)) 6
  done
  printf '%12g, %12g, %7i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i, %3i\n' \
    1.65 1e-05 20000 1 "$steps" 0 0 0 1 0 0 0 0 0
  echo "  0,   0,   0,   0"
} > "$out"

# Rows of codes cycling through the three materials and the open code.
pattern=$(printf 'AAAABBBCC1%.0s' $(seq 1 $(((columns + 9) / 10))))
row=${pattern:0:columns}
head -n $((rows * seams * steps)) < <(yes "$row") >> "$out"
echo >> "$out"
