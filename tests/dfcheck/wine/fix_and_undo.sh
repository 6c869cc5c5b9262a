#!/bin/sh
# --fix, --dry-run and --undo in an en-US prefix of their own, from an odd
# format of the user's: the registry before and after each.
#
# fix_and_undo.sh DFCHECK.exe FIX_WITH_LISTENERS.exe
set -eu
dfcheck=$1 listeners=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

# Windows without a display, so that the test's windows can hear the broadcast.
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
wineserver -w

# Day first, quoted text and a non-ASCII letter, beside a separator that is not its own.
odd="dd 'de' MMMM 'é' yy"
set_international sShortDate="$odd" sDate='~' iDate=1
wine reg delete 'HKCU\Software\DateFormatCheck' /f >/dev/null 2>&1 || true
export_international before.reg

expect_run 1 "Error: yyyy/mm/dd 無法操作 (short date \"$odd\" puts the day first; set the short date to \"yy/MM/dd\"; run dfcheck --fix)"
expect_run 1 "" --dry-run
said "$work/out" "Would change short date (sShortDate) from \"$odd\" to \"yy/MM/dd\"." || fail "--dry-run: no plan"
expect_unchanged_since before.reg "--dry-run"
for args in --frobnicate "--fix --undo" "--fix --fix" "--help --json" "fix"; do
  # shellcheck disable=SC2086 # the case's arguments, one a word
  expect_refusal $args
  grep -q '^Usage: dfcheck' "$work/err" || fail "$args: no usage"
  expect_unchanged_since before.reg "$args"
done

# The fix, with a window that hears the broadcast and one that never answers.
wine "$listeners" "$dfcheck" | tr -d '\r' || fail "--fix with the test windows"
[ "$(international sShortDate)" = "yy/MM/dd" ] || fail "--fix: sShortDate is not yy/MM/dd"
[ "$(saved sShortDate)" = "$odd" ] || fail "--fix: the original short date was not saved"
[ "$(saved sDate)" = "~" ] || fail "--fix: the original separator was not saved"
expect_run 0 "Information: yyyy/mm/dd 可以操作 (short date \"yy/MM/dd\")"
expect_json Information

# An undo right after the fix ends where the user began.
expect_run 1 "Error: yyyy/mm/dd 無法操作 (short date \"$odd\" puts the day first; set the short date to \"yy/MM/dd\"; run dfcheck --fix)" --undo
expect_unchanged_since before.reg "--undo"

# The user sets another short date alone after a fix, as a script does; a
# second fix saves it in place of the first, so that the undo ends at the
# user's latest own choice, with the separator that goes with it and the
# order from before the fix (which the fix's "2" does not go with).
expect_run 0 "" --fix
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yyyy /f >/dev/null
set_international iDate=1
export_international user.reg
set_international iDate=2
expect_run 0 "Information: yyyy/mm/dd 可以操作 (short date \"yyyy/M/d\")" --fix
[ "$(saved sShortDate)" = M/d/yyyy ] || fail "second --fix: the user's choice was not saved"
[ "$(saved iDate)" = 1 ] || fail "second --fix: the order before the fix was not kept"
expect_run 1 "Error: yyyy/mm/dd 無法操作 (short date \"M/d/yyyy\" puts the month first; set the short date to \"yyyy/M/d\"; run dfcheck --fix)" --undo
said_line "$work/out" "Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1)." ||
  fail "--undo after the second fix: iDate not restored"
expect_unchanged_since user.reg "--undo after the second fix"
expect_run 1 "" --undo
grep -q '^Nothing to undo' "$work/out" || fail "second --undo: does not say that nothing is saved"
