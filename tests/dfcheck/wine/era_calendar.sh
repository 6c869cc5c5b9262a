#!/bin/sh
# An era calendar in force, in a prefix of its own: the check answers
# Information, and the output says which day 2017/01/01 reads as; --strict
# fails, in its last line, its JSON and its exit code alike, and with --fix
# sets the Gregorian calendar, which --undo takes back. Then a separator of two bytes in the code page, as the reader takes it.
#
# era_calendar.sh DFCHECK.exe CALENDAR CALENDAR_NAME READS_AS CODE_PAGE ERA
set -eu
dfcheck=$1 calendar=$2 name=$3 reads_as=$4 code_page=$5 era=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"
dfcheck_options="--lang en"  # the texts below are English, under either locale

set_international sShortDate=yyyy/M/d iCalendarType="$calendar"
wine reg delete 'HKCU\Software\DateFormatCheck' /f >/dev/null 2>&1 || true
line="Information: yyyy/mm/dd 可以操作 (short date \"yyyy/M/d\"; calendar type $name reads 2017/01/01 as $reads_as"
expect_run 0 "$line)"
expect_json Information
[ "$(json_member readsAs)" = "\"$reads_as\"" ] || fail "--json: readsAs is not $reads_as"
# Strictly it fails: the last line, the JSON and the exit code agree.
expect_run 1 "Error: 2017/01/01 reads as $reads_as (short date \"yyyy/M/d\"; calendar type $name takes 2017 for $era 2017; set the calendar type to Gregorian; run dfcheck --fix --strict)" --strict
run_dfcheck --json --strict
[ "$code|$(json_member outcome)|$(json_member passes)" = '1|"Information"|false' ] ||
  fail "--json --strict: exit $code, outcome and passes disagree"
expect_run 0 "$line)" --fix
[ "$(international iCalendarType)" = "$calendar" ] || fail "--fix without --strict: the calendar changed"

expect_run 0 'Information: yyyy/mm/dd 可以操作 (short date "yyyy/M/d")' --fix --strict
[ "$(international iCalendarType)" = 1 ] || fail "--fix --strict: iCalendarType is not 1"
[ "$(saved iCalendarType)" = "$calendar" ] || fail "--fix --strict: the calendar was not saved"
run_dfcheck --json --strict
[ "$(json_member readsAs)" = '"2017-01-01"' ] || fail "--json after --fix --strict: readsAs"
expect_run 0 "$line)" --undo
[ "$(international iCalendarType)" = "$calendar" ] || fail "--undo: the calendar is not back"

set_international sShortDate='yyyy年M月d日' iCalendarType=1
expect_run 0 "Information: yyyy/mm/dd 可以操作 (short date \"yyyy年M月d日\")"
run_dfcheck --json
[ "$(json_member reader codePage)|$(json_member separatorFellBack)" = "$code_page|true" ] ||
  fail "--json: the separator 年 does not fall back to / in code page $code_page"
