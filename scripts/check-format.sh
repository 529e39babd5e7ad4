#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says and
# lists those that are not. To format them:
#   git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."

# One clang-format for all files: starting one per file took longer than the
# formatting itself. Its complaints start with "file:line:column: error:".
status=0
report=$(git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror 2>&1) || status=$?
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' <<<"$report" | sort -u)
if [ "$status" -ne 0 ] && [ -z "$unformatted" ]; then
  echo "clang-format failed:" >&2
  echo "$report" >&2
  exit 1
fi
if [ -n "$unformatted" ]; then
  echo "These files are not formatted as .clang-format says (run clang-format -i on them):" >&2
  printf '  %s\n' $unformatted >&2
  exit 1
fi
echo "format check passed"
