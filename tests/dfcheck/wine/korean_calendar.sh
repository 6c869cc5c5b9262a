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
expect_run 1 "Error: yyyy/mm/dd 無法操作 (short date \"yyyy. M. d.\"; calendar type Korean Tangun Era counts the years in its own era; set the calendar type to Gregorian; run dfcheck --fix)"
expect_json Error
short_date=$(international sShortDate)

expect_run 0 "Information: yyyy/mm/dd 可以操作 (short date \"yyyy. M. d.\")" --fix
[ "$(international iCalendarType)" = 1 ] || fail "--fix: iCalendarType is not 1"
[ "$(international sShortDate)" = "$short_date" ] || fail "--fix: the short date changed"
[ "$(saved iCalendarType)" = 5 ] || fail "--fix: the original calendar was not saved"

expect_run 1 "" --undo
[ "$(international iCalendarType)" = 5 ] || fail "--undo: iCalendarType is not 5 again"
