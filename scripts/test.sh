#!/usr/bin/env bash
# Configures, builds with every core and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
cd build && ctest --output-on-failure -j "$(nproc)"
