#!/usr/bin/env bash
# Installs the Debian packages of the build, the tests and the program, when missing.
# With --fuzz also clang and its sanitizer and libFuzzer runtime, which the fuzz
# build (scripts/fuzz.sh) needs.
set -euo pipefail
PKGS=(g++ cmake ninja-build ccache pkg-config qt6-base-dev libsqlite3-dev libzip-dev
      googletest libgtest-dev libgmock-dev libcpp-httplib-dev fonts-liberation2 fonts-wine
      libbenchmark-dev sqlite3 zip unzip)
# The program prints the release-of-balance report's PDF with the system's
# print command (lp) and finds its job in the printer's queue (lpq).
PKGS+=(cups-client cups-bsd)
# The reader of the original database engine's files (the teacher import
# from the earlier teacher procedure).
PKGS+=(mdbtools-dev)
# Qt's own dialogs (print, file) in Italian.
PKGS+=(qt6-translations-l10n)
# The PDF library that joins the parts of a print file written at each box.
PKGS+=(libqpdf-dev)
if [ "${1:-}" = --fuzz ]; then
  PKGS+=(clang libclang-rt-dev)
elif [ "$#" -gt 0 ]; then
  echo "usage: install-deps.sh [--fuzz]" >&2
  exit 2
fi
missing=()
# The build links with the fastest linker it finds (CMakeLists.txt).
PKGS+=(mold)
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
