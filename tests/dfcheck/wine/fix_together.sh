#!/bin/sh
# Two --fix started together, as a logon script and a remediation may start,
# round after round under de-DE: one fixes, the other waits and finds nothing
# to change (or gives up waiting, changing nothing). The saved copy always
# holds the original, and --undo puts it back byte for byte.
#
# fix_together.sh DFCHECK.exe ROUNDS
set -eu
dfcheck=$1 rounds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

wine reg delete 'HKCU\Software\DateFormatCheck' /f >/dev/null 2>&1 || true
export_international original.reg
short_date=$(international sShortDate) separator=$(international sDate) order=$(international iDate)

# expect_fixed_or_refused NAME CODE: 0, or 2 because the other run held the lock.
expect_fixed_or_refused() {
  [ "$2" = 0 ] && return 0
  not_started "$work/$1.out" && return 0  # Wine lost its start: nothing ran
  [ "$2" = 2 ] && grep -q 'another dfcheck is changing these settings' "$work/$1.err" && return 0
  cat "$work/$1.out" "$work/$1.err"
  fail "round $round: --fix $1 exited $2"
}

round=0
while [ "$round" -lt "$rounds" ]; do
  round=$((round + 1))
  wine "$dfcheck" --fix >"$work/a.out" 2>"$work/a.err" &
  first=$!
  wine "$dfcheck" --fix >"$work/b.out" 2>"$work/b.err" &
  second=$!
  code_a=0 code_b=0
  wait "$first" || code_a=$?
  wait "$second" || code_b=$?
  expect_fixed_or_refused a "$code_a"
  expect_fixed_or_refused b "$code_b"
  [ "$(saved sShortDate)|$(saved sDate)|$(saved iDate)" = "$short_date|$separator|$order" ] ||
    fail "round $round: the saved copy is not the original: $(saved sShortDate)|$(saved sDate)|$(saved iDate) not $short_date|$separator|$order"
  [ "$(international sShortDate)" = "yyyy/M/d" ] || fail "round $round: not fixed"
  run_dfcheck --undo
  [ "$code" = 1 ] || fail "round $round: --undo exited $code"
  expect_unchanged_since original.reg "round $round: --undo"
done
echo "$rounds rounds: every copy whole, every undo exact"
