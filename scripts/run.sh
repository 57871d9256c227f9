#!/usr/bin/env bash
# Builds the program and the sample-folder tools (not the tests), lays out the
# sample program folder and starts the program in it. With --services the
# region's services are played for the sample dossier by a local stand-in
# (on 127.0.0.1, a free port), which the sample folder's KL5500.ini names
# while the program runs. make-sample-folder's options lay out a variant
# (--complete-final-report, --auditor-phase, --auditor-request, --check-lists, --client-companies, --p-layout,
# --older-rules, --older-p-layout, --hired-trainees; --client-companies --auditor-phase together put a dossier
# with client companies in the auditor phase) in a folder not laid out yet, SAMPLE_DIR
# naming it; a folder already laid out is left as it is, unless --force makes
# it anew.
# The other arguments go to the program (DEBUG, FUNZIONARIO; --check starts
# it to the main menu and ends it there, as CI does: app/StartCheck.h).
set -euo pipefail
cd "$(dirname "$0")/.."
SERVICES=0
ARGS=()
LAYOUT=()
for a in "$@"; do
  if [ "$a" = "--services" ]; then SERVICES=1
  elif [[ "$a" =~ ^--(complete-final-report|auditor-phase|auditor-request|check-lists|client-companies|p-layout|older-rules|older-p-layout|hired-trainees|force)$ ]]
  then
    LAYOUT+=("$a")
  else ARGS+=("$a"); fi
done
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
TARGETS=(KL5500 make-sample-folder auditor_template)
if ((SERVICES)); then TARGETS+=(sample-services); fi
cmake --build build -j "$(nproc)" --target "${TARGETS[@]}"
SAMPLE="${SAMPLE_DIR:-$PWD/sample}"
# Only the program's own install rules: they need no other target built.
cmake --install build --prefix "$SAMPLE" --component program >/dev/null
if ((SERVICES)); then cmake --install build --prefix "$SAMPLE" --component services >/dev/null; fi
if [ -x "$SAMPLE/make-sample-folder" ]; then "$SAMPLE/make-sample-folder" "$SAMPLE" ${LAYOUT[@]+"${LAYOUT[@]}"}; fi
cd "$SAMPLE"
if ! ((SERVICES)); then exec ./KL5500 "${ARGS[@]}"; fi

# The stand-in points the settings at itself, says "ready <URL>" and gives
# the settings back when it stops (here, when the program has ended).
LOG="$SAMPLE/sample-services.log"
./sample-services "$SAMPLE" >"$LOG" 2>&1 &
STANDIN=$!
trap 'kill "$STANDIN" 2>/dev/null || true; wait "$STANDIN" 2>/dev/null || true' EXIT
for _ in $(seq 300); do
  grep -q '^ready ' "$LOG" 2>/dev/null && break
  kill -0 "$STANDIN" 2>/dev/null || { cat "$LOG" >&2; exit 1; }
  sleep 0.1
done
grep -q '^ready ' "$LOG" || { echo "The services' stand-in did not start (see $LOG)." >&2; exit 1; }
echo "Services played on $(sed -n 's/^ready //p' "$LOG") (requests listed in $LOG when the program ends)."
./KL5500 "${ARGS[@]}"
