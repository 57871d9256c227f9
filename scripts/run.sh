#!/usr/bin/env bash
# Builds the program and the sample-folder tool (not the tests), lays out the
# sample program folder and starts the program in it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target KL5500 make-sample-folder auditor_template
SAMPLE="${SAMPLE_DIR:-$PWD/sample}"
# Only the program's own install rules: they need no other target built.
cmake --install build --prefix "$SAMPLE" --component program >/dev/null
if [ -x "$SAMPLE/make-sample-folder" ]; then "$SAMPLE/make-sample-folder" "$SAMPLE"; fi
cd "$SAMPLE" && exec ./KL5500 "$@"
