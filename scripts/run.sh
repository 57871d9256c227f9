#!/usr/bin/env bash
# Builds the program, lays out the sample program folder and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
SAMPLE="${SAMPLE_DIR:-$PWD/sample}"
cmake --install build --prefix "$SAMPLE" >/dev/null
if [ -x "$SAMPLE/make-sample-folder" ]; then "$SAMPLE/make-sample-folder" "$SAMPLE"; fi
cd "$SAMPLE" && exec ./KL5500 "$@"
