#!/usr/bin/env bash
# Configures, builds with every core and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# Line tables are all the debug information a failing test's backtrace
# needs; full information costs a quarter more build time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKL_DEBUG_INFO=lines -DKL_WERROR=ON
cmake --build build -j "$(nproc)"
cd build
set +e
# Twice as many tests as cores: many of them spend a good part of their time
# waiting (for the child programs they start and kill, for the walks'
# scripted user), and the core one leaves idle is taken by another.
ctest --output-on-failure -j "$(($(nproc) * 2))" 2>&1 | tee ctest.log
status=${PIPESTATUS[0]}
set -e
# CTest's summary line last, so a reader of the log's end sees the verdict.
grep -E "tests passed|tests failed" ctest.log | tail -1 || true
exit "$status"
