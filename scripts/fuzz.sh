#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and AddressSanitizer
# in build-fuzz/ and runs each for the given number of seconds (60 by
# default), starting from its seed corpus in fuzz/corpus/<target>/. Inputs
# that widen the coverage go to build-fuzz/corpus/<target>/, crashing inputs
# to build-fuzz/crashes/<target>/. Usage: scripts/fuzz.sh [seconds] [target...]
# or scripts/fuzz.sh --build-only [target...]: the same build, no run (CI builds
# so in the background while it runs the tests, then runs the targets).
# The targets run KL_JOBS at a time (3 by default), each in one process, its
# output in build-fuzz/logs/<target>.log; KL_FUZZ_WORKERS=N runs them one
# after the other instead, each in N processes sharing its corpus (their
# output in build-fuzz/logs/<target>-<n>.log).
# The targets of the loaders lay out a program folder in a temporary folder:
# on a memory file system where there is one, as for the tests. Its databases
# are copies of the template databases that the tests copy too, written once
# a run (build-fuzz/logs/fixture-databases.log) before the first of those
# targets starts: made anew in each target's process, the structure upgrade
# of a new database alone took seconds there, before its first input.
# KL_FUZZ_OPTIMIZE=-O0 builds the targets without optimisation: a build in
# about half the time, for runs of a few seconds (CI's); empty (the default),
# with the build type's.
# Needs clang and its runtime (scripts/install-deps.sh --fuzz installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
  seconds=0
else
  seconds=${1:-60}
  shift || true
fi
jobs=${KL_JOBS:-3}
workers=${KL_FUZZ_WORKERS:-1}
# A folder of this run for the targets' temporary files, removed at its end
# (a target stopped by libFuzzer leaves its own behind).
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && base=/dev/shm
TMPDIR=$(mktemp -d "$base/kl-fuzz.XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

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

# Line tables are all the debug information a sanitizer's report needs to
# name the files and lines of its stack; full information costs a good part
# of this build's time.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKL_DEBUG_INFO=lines \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKL_FUZZ=ON "-DKL_FUZZ_OPTIMIZE=${KL_FUZZ_OPTIMIZE:-}"
# With them every file that includes qpdf's headers, which clang compiles in
# their own way (cmake/KlQpdfRule.cmake), so that a change that breaks
# clang's build there stops this script: their object files, as the build
# folder lists them, not the whole targets that hold them.
mapfile -t qpdf_objects < <(grep . build-fuzz/kl_qpdf_objects.txt || true)

# The targets that lay out the sample dossier (FuzzDossier.h) run after the
# others, once the template databases are written.
plain=()
dossier=()
for name in "${targets[@]}"; do
  if grep -q '^#include "FuzzDossier.h"' "fuzz/$name.cpp" 2>/dev/null; then dossier+=("$name"); else plain+=("$name"); fi
done
targets=(${plain[@]+"${plain[@]}"} ${dossier[@]+"${dossier[@]}"})
writer=()
[ "${#dossier[@]}" -eq 0 ] || writer=(write-fixture-databases)
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}" ${writer[@]+"${writer[@]}"} \
  ${qpdf_objects[@]+"${qpdf_objects[@]}"}
[ "$build_only" = 0 ] || exit 0
KL_FIXTURE_DATABASES="$TMPDIR/fixture-databases"
export KL_FIXTURE_DATABASES
environment=(env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TZ=UTC ASAN_OPTIONS=detect_leaks=0
  UBSAN_OPTIONS=print_stacktrace=1)

# write_templates: the template databases, built by this build's own writer
# (with the sanitizers: a fault there fails the run as a crash would).
write_templates() {
  "${environment[@]}" build-fuzz/tests/support/templates/write-fixture-databases "$KL_FIXTURE_DATABASES" \
    >build-fuzz/logs/fixture-databases.log 2>&1
}

# libFuzzer ends a run at the first whole second past its -max_total_time
# (6 seconds for 5): one less is a run of the seconds asked for (but 1,
# since 0 is no limit).
limit=$seconds
if [[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 1 ]; then limit=$((seconds - 1)); fi

# run <target> <log>: one process of a target.
run() {
  local name=$1 log=$2
  local command=("${environment[@]}" "build-fuzz/fuzz/fuzz_$name"
    -max_total_time="$limit" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1
    -artifact_prefix="build-fuzz/crashes/$name/" "build-fuzz/corpus/$name" "fuzz/corpus/$name")
  "${command[@]}" >"$log" 2>&1
}

failed=()
templates_failed=0
mkdir -p build-fuzz/logs
for name in "${targets[@]}"; do mkdir -p "build-fuzz/corpus/$name" "build-fuzz/crashes/$name"; done
# templates_told <status>: the writer's end, told as a target's is.
templates_told() {
  if [ "$1" != 0 ]; then
    echo "== the template databases were not written:"
    tail -n 40 build-fuzz/logs/fixture-databases.log
    templates_failed=1
  fi
}
if [ "$workers" -le 1 ]; then
  # One process a target, up to KL_JOBS targets at once (the writer of the
  # template databases among them); each is told when it ends, with the end
  # of its log: its statistics, or the crash.
  declare -A running=()
  writer_pid=
  wait_one() {
    local pid status=0
    wait -n -p pid "${!running[@]}" || status=$?
    local name=${running[$pid]}
    unset "running[$pid]"
    if [ "$pid" = "$writer_pid" ]; then
      writer_pid=
      templates_told "$status"
      return
    fi
    echo "== fuzz_$name for ${seconds}s"
    if [ "$status" = 0 ]; then
      grep -h "stat::number_of_executed_units\|stat::peak_rss_mb" "build-fuzz/logs/$name.log" || true
    else
      tail -n 40 "build-fuzz/logs/$name.log"
      failed+=("$name")
    fi
  }
  if [ "${#writer[@]}" -gt 0 ]; then
    write_templates &
    writer_pid=$!
    running[$writer_pid]=write-fixture-databases
  fi
  for name in "${targets[@]}"; do
    if [ "$name" = "${dossier[0]-}" ]; then
      while [ -n "$writer_pid" ]; do wait_one; done
    fi
    while [ "${#running[@]}" -ge "$jobs" ]; do wait_one; done
    run "$name" "build-fuzz/logs/$name.log" &
    running[$!]=$name
  done
  while [ "${#running[@]}" -gt 0 ]; do wait_one; done
else
  if [ "${#writer[@]}" -gt 0 ]; then
    status=0
    write_templates || status=$?
    templates_told "$status"
  fi
  for name in "${targets[@]}"; do
    echo "== fuzz_$name for ${seconds}s"
    pids=()
    for w in $(seq "$workers"); do
      run "$name" "build-fuzz/logs/$name-$w.log" &
      pids+=($!)
    done
    crashed=0
    for w in "${!pids[@]}"; do
      if ! wait "${pids[$w]}"; then
        crashed=1
        tail -n 40 "build-fuzz/logs/$name-$((w + 1)).log"
      fi
    done
    grep -h "stat::number_of_executed_units\|stat::peak_rss_mb" build-fuzz/logs/"$name"-*.log || true
    [ "$crashed" = 0 ] || failed+=("$name")
  done
fi

if [ "${#failed[@]}" -gt 0 ]; then
  echo "crashes in: ${failed[*]} (inputs in build-fuzz/crashes/)"
  exit 1
fi
if [ "$templates_failed" != 0 ]; then
  echo "the template databases were not written (build-fuzz/logs/fixture-databases.log)"
  exit 1
fi
echo "no crash in ${#targets[@]} targets"
