#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test through ctest; then builds
# the libFuzzer targets with clang and runs each for a bounded time; last,
# builds the Release programs, packages them as a .deb and checks the package.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUARVEX_SANITIZE=ON -DQUARVEX_BUILD_BENCH=ON
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs"

CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEX_FUZZ=ON
cmake --build build-fuzz -j "$jobs"

# Each fuzz target is one process that keeps one core busy for its bounded
# time: they run side by side, one per core, so each gets the time and the
# core it would have alone; the Release build then has every core. (Run
# beside the Release build, the fuzzers held one core for two minutes and
# left the build on the other for all of its seven.)
fuzz_status=0
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" || fuzz_status=$?

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$jobs"
scripts/check-package.sh build
exit "$fuzz_status"
