#!/usr/bin/env bash
# Checks that scripts/where finds definitions and only definitions.
set -uo pipefail
where="$1"
failures=0

# expect NAME PATTERN: the output of `where NAME` matches PATTERN (grep -E).
expect() {
  local out
  out=$("$where" "$1" 2>&1)
  if ! grep -qE "$2" <<<"$out"; then
    echo "FAIL: where $1 should match '$2', printed:"; echo "$out"; failures=$((failures + 1))
  fi
}
# expect_not NAME PATTERN: no line of the output matches PATTERN.
expect_not() {
  local out
  out=$("$where" "$1" 2>&1)
  if grep -qE "$2" <<<"$out"; then
    echo "FAIL: where $1 should not match '$2', printed:"; echo "$out"; failures=$((failures + 1))
  fi
}

# In the program's own sources.
expect ChiudiCorsiPratica '^src/core/ActivityCounts\.cpp:[0-9]+: void ChiudiCorsiPratica\('
expect g_NumPratica '^src/core/Globals\.cpp:[0-9]+: QString g_NumPratica;'
expect Transaction '^src/platform/db/Transaction\.h:[0-9]+: class Transaction \{'
expect beginTrans '^src/platform/db/DbCore\.cpp:[0-9]+: void DbCore::beginTrans\(\)'
# Declarations, forward declarations and calls are not definitions.
expect_not raiseDbError 'DbErrors\.h|SqlRunner\.cpp'
expect_not DbCore 'class DbCore;'
expect_not g_NumPratica 'Globals\.h'

# A window and its controls, in a folder of its own.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/menu/windows" "$root/build/src/menu/windows"
cat > "$root/src/menu/windows/Main.ui" <<'UI'
<ui version="4.0">
 <class>Main</class>
 <widget class="QDialog" name="Main">
  <widget class="QPushButton" name="cmdOk">
   <property name="text"><string>cmdOk</string></property>
  </widget>
 </widget>
</ui>
UI
cat > "$root/src/menu/windows/Main.h" <<'H'
class Main : public QDialog {
    void cmdOk_Click();
    int count() const { return count_; }
};
H
cp "$root/src/menu/windows/Main.ui" "$root/build/src/menu/windows/Main.ui"
out=$(WHERE_ROOT="$root" "$where" cmdOk)
if [ "$out" != 'src/menu/windows/Main.ui:4:   <widget class="QPushButton" name="cmdOk">' ]; then
  echo "FAIL: where cmdOk printed:"; echo "$out"; failures=$((failures + 1))
fi
out=$(WHERE_ROOT="$root" "$where" main)  # letter case ignored when nothing matches exactly
if ! grep -q '^src/menu/windows/Main.h:1: class Main' <<<"$out"; then
  echo "FAIL: where main printed:"; echo "$out"; failures=$((failures + 1))
fi
out=$(WHERE_ROOT="$root" "$where" count)
if [ "$out" != 'src/menu/windows/Main.h:3:     int count() const { return count_; }' ]; then
  echo "FAIL: where count printed:"; echo "$out"; failures=$((failures + 1))
fi
if WHERE_ROOT="$root" "$where" cmdOk_Click >/dev/null 2>&1; then
  echo "FAIL: a declaration was taken for a definition"; failures=$((failures + 1))
fi

if ((failures)); then exit 1; fi
echo "scripts/where: all checks passed"
