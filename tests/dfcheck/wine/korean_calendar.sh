#!/bin/sh
# ko-KR with the Korean calendar in force: the check names the calendar and
# --fix sets the Gregorian one, leaving the short date as it is; --undo puts
# the Korean calendar back.
#
# korean_calendar.sh DFCHECK.exe
set -eu
dfcheck=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

wine reg add 'HKCU\Control Panel\International' /v iCalendarType /d 5 /f >/dev/null
expect_run 1 "Error: yyyy/mm/dd 無法操作 (short date \"yyyy. M. d.\"; calendar 5 (Korean Tangun Era) counts the year in its era; set calendar 1 (Gregorian); run dfcheck --fix, or set it by hand in Control Panel > Region > Additional settings > Date)"
expect_json Error
short_date=$(international sShortDate)

expect_run 0 "Information: yyyy/mm/dd 可以操作 (short date \"yyyy. M. d.\"; its separator \". \" is 2 bytes in code page 949, where the reader takes one byte; it takes \"/\" instead)" --fix
[ "$(international iCalendarType)" = 1 ] || fail "--fix: iCalendarType is not 1"
[ "$(international sShortDate)" = "$short_date" ] || fail "--fix: the short date changed"
[ "$(saved iCalendarType)" = 5 ] || fail "--fix: the original calendar was not saved"

expect_run 1 "" --undo
[ "$(international iCalendarType)" = 5 ] || fail "--undo: iCalendarType is not 5 again"
