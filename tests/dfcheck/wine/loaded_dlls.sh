#!/bin/sh
# The DLLs that dfcheck.exe's own process loads when a script runs it (its
# output redirected, with arguments or without): those that 1.0.0 loaded and
# no more. The console window is asked about only on a console of dfcheck's
# own, and the question loads user32 and, under Wine, eight DLLs with it.
#
# loaded_dlls.sh DFCHECK.exe
set -eu
dfcheck=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

expected="dfcheck.exe kernel32.dll kernelbase.dll msvcrt.dll"

# loaded ARGS...: the DLLs of the process that loaded dfcheck.exe, by the
# process id that Wine's +pid puts before each line of its loader's log.
loaded() {
  WINEDEBUG=+pid,+loaddll wine "$dfcheck" "$@" </dev/null >"$work/out" 2>"$work/log" || true
  pid=$(grep -a 'Loaded L".*dfcheck\.exe"' "$work/log" | head -n 1 | cut -d: -f1)
  [ -n "$pid" ] || fail "dfcheck $*: Wine's log names no process that loaded dfcheck.exe"
  grep -a "^$pid:.*Loaded L\"" "$work/log" | sed 's/.*\\\([^\\]*\)" at .*/\1/' |
    tr '[:upper:]' '[:lower:]' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

for args in "" "--json" "--strict" "--lang en"; do
  # shellcheck disable=SC2086 # the case's arguments, one a word
  dlls=$(loaded $args)
  echo "dfcheck $args: $dlls"
  [ "$dlls" = "$expected" ] || fail "dfcheck $args, output redirected: loaded $dlls, not $expected"
done
