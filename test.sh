#!/usr/bin/env bash
# Installs what is missing, builds the test build with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs every test through ctest, the
# libFuzzer targets for a bounded time among them; last, builds the Release
# programs, packages them as a .deb and checks the package.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# clang compiles the test programs about three times faster than gcc, and
# builds the fuzz targets, so one build serves both. Stack traces of a
# failing test need file and line only, not the full debug information.
# Both builds are unity builds: the files of a target are compiled a batch
# at a time, so the headers they share are parsed and their inline code
# compiled once per batch rather than once per file.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DQUARVEX_SANITIZE=ON -DQUARVEX_BUILD_BENCH=ON \
  -DCMAKE_UNITY_BUILD=ON
cmake --build build-test -j "$jobs"
rm -rf build-test/tests/test-results
ctest --test-dir build-test --output-on-failure -j "$jobs"
scripts/report-skipped.sh build-test/tests/test-results

scripts/build-release.sh -j "$jobs"
scripts/check-package.sh build
