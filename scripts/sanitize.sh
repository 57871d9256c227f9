#!/usr/bin/env bash
# Builds every target with clang's AddressSanitizer and undefined-behaviour
# sanitizer in build-asan/ and runs every test there. A sanitizer's finding
# ends its program with an error, so its test fails with the report in the
# output (and in build-asan/ctest.log). Run it before any change of who owns
# an object or how long it lives. Arguments go to ctest (-R <name>...).
# KL_JOBS sets the build's and the test run's parallelism (every core by
# default). Needs clang (scripts/install-deps.sh --fuzz installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${KL_JOBS:-$(nproc)}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKL_DEBUG_INFO=lines \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKL_SANITIZE=ON
cmake --build build-asan -j "$jobs"
# The leak checker stays off: Qt and the font libraries keep what they load
# until the process ends. The tests' child processes inherit these options.
export ASAN_OPTIONS=detect_leaks=0:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
set +e
ctest --output-on-failure -j "$jobs" "$@" 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
set -e
grep -E "tests passed|tests failed" ctest.log | tail -1 || true
exit "$status"
