#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and AddressSanitizer
# in build-fuzz/ and runs each for the given number of seconds (60 by
# default), starting from its seed corpus in fuzz/corpus/<target>/. Inputs
# that widen the coverage go to build-fuzz/corpus/<target>/, crashing inputs
# to build-fuzz/crashes/<target>/. Usage: scripts/fuzz.sh [seconds] [target...]
# KL_FUZZ_WORKERS=N runs each target in N processes (libFuzzer's fork mode).
# The targets of the loaders lay out a program folder in the temporary
# folder: a memory file system where there is one, as for the tests.
# Needs clang and its runtime (Debian: clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
jobs=${KL_JOBS:-3}
workers=${KL_FUZZ_WORKERS:-1}
fork=()
[ "$workers" -gt 1 ] && fork=(-fork="$workers")
[ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && export TMPDIR=/dev/shm

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    # Fuzz*.cpp are the targets' shared support.
    [[ "$name" == Fuzz* ]] || targets+=("$name")
  done
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKL_FUZZ=ON
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

failed=()
for name in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$name
  crashes=build-fuzz/crashes/$name
  mkdir -p "$corpus" "$crashes"
  echo "== fuzz_$name for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC ASAN_OPTIONS=detect_leaks=0 \
      UBSAN_OPTIONS=print_stacktrace=1 "build-fuzz/fuzz/fuzz_$name" "${fork[@]}" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$corpus" "fuzz/corpus/$name"; then
    failed+=("$name")
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "crashes in: ${failed[*]} (inputs in build-fuzz/crashes/)"
  exit 1
fi
echo "no crash in ${#targets[@]} targets"
