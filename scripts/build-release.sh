#!/usr/bin/env bash
# Configures and builds the Release build in build/: the two programs and
# everything `cmake --install build` installs beside them (man pages,
# changelog, AppStream data). ./run.sh and ./test.sh both build through here,
# so the install that the package check tries is the one a user gets after
# ./run.sh.
# Usage: scripts/build-release.sh [extra arguments for cmake --build]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_UNITY_BUILD=ON
cmake --build build "$@"
