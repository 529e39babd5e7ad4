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
# time. They run one after another on one core while the Release build
# takes the other, so the fuzzers get the same time and the same core each
# as when they ran by themselves.
fuzz_log=build-fuzz/fuzz-tests.log
ctest --test-dir build-fuzz --output-on-failure -j 1 >"$fuzz_log" 2>&1 &
fuzz=$!
trap 'kill "$fuzz" 2>/dev/null || true' EXIT
release_jobs=$((jobs > 1 ? jobs - 1 : 1))

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUARVEX_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$release_jobs"
scripts/check-package.sh build

fuzz_status=0
wait "$fuzz" || fuzz_status=$?
cat "$fuzz_log"
exit "$fuzz_status"
