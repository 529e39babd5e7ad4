#!/usr/bin/env bash
# Counts and names the test cases that skipped themselves (GTEST_SKIP) in the
# gtest XML reports of a ctest run: ctest counts a program whose cases
# skipped as passed, so without this a case that never ran here - the vector
# sweeps without AVX2, the recorded results with another C library, the
# screen-fit check without its screen - would go unnoticed.
# Usage: scripts/report-skipped.sh RESULTS_DIR
set -euo pipefail
dir=$1
shopt -s nullglob
reports=("$dir"/*.xml)
if [ ${#reports[@]} -eq 0 ]; then
  echo "no test reports in $dir" >&2
  exit 1
fi
# A skipped case is a <testcase ... result="skipped" ... classname="Suite">
# followed by <skipped message="file:line&#x0A;reason">.
awk '
  /<testcase / && /result="skipped"/ {
    name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name)
    suite = $0; sub(/.*classname="/, "", suite); sub(/".*/, "", suite)
    program = FILENAME; sub(/.*\//, "", program); sub(/\.xml$/, "", program)
    pending = program ": " suite "." name; count++
    next
  }
  pending != "" && /<skipped message="/ {
    reason = $0; sub(/.*<skipped message="/, "", reason); sub(/".*/, "", reason)
    sub(/.*&#x0A;/, "", reason)
    gsub(/&apos;/, "\x27", reason); gsub(/&quot;/, "\"", reason); gsub(/&lt;/, "<", reason)
    gsub(/&gt;/, ">", reason); gsub(/&amp;/, "\\&", reason)
    lines[count] = pending " - " reason; pending = ""
  }
  END {
    printf "%d test case(s) skipped\n", count
    for (i = 1; i <= count; i++) print "  skipped: " lines[i]
  }
' "${reports[@]}"
