#!/bin/sh
# The values in force as the user has them, in an en-US prefix of its own:
# characters that code page 1252 lacks shown as they are, with what the
# reader sees beside them; the last line whatever the reason; argument
# errors that quote the argument.
#
# values_in_force.sh DFCHECK.exe
set -eu
dfcheck=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

# expect_line LINE: a whole line of the last run's output.
expect_line() { said_line "$work/out" "$1" || fail "no line: $1"; }

set_international sShortDate='yyyy年MM月dd日'
expect_run 1 'Error: yyyy/mm/dd 無法操作 (short date "yyyy年MM月dd日" is separated by "年", not "/"; set the short date to "yyyy/MM/dd"; run dfcheck --fix)'
expect_line 'Short date (sShortDate): "yyyy年MM月dd日"'
expect_line 'Note: the check cannot read every character of the short date; it reads "yyyy?MM?dd?".'
expect_json Error
[ "$(json_member shortDate)" = '"yyyy\u5e74MM\u6708dd\u65e5"' ] || fail "--json: shortDate"
[ "$(json_member reader shortDate)" = '"yyyy?MM?dd?"' ] || fail "--json: the reader's shortDate"

# A right-to-left mark, escaped, and an emoji, as it is.
set_international sShortDate="yyyy/MM/dd $(printf '\342\200\217\360\237\230\200')"
expect_run 0 'Information: yyyy/mm/dd 可以操作 (short date "yyyy/MM/dd \u200f😀")'
expect_json Information
[ "$(json_member shortDate)" = '"yyyy/MM/dd \u200f\ud83d\ude00"' ] || fail "--json: shortDate"

# The last line names the short date whatever the reason.
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d yyyy-MM-dd /f >/dev/null
expect_run 1 'Error: yyyy/mm/dd 無法操作 (short date "yyyy-MM-dd" is separated by "-", not "/"; set the short date to "yyyy/MM/dd"; run dfcheck --fix)'
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d '' /f >/dev/null
expect_run 1 'Error: yyyy/mm/dd 無法操作 (short date "" names no day, month or year, so the check takes the first number for the month; set the short date to "yyyy/MM/dd"; run dfcheck --fix)'

# An argument error quotes the argument, cut at 100 characters.
expect_argument_error() {  # expect_argument_error QUOTED ARG
  expect_refusal "$2"
  [ "$(unwrapped "$work/err" | head -n 1)" = "dfcheck: unknown argument: $1" ] || fail "does not quote: $1"
}
expect_argument_error '""' ''
expect_argument_error '"--fix "' '--fix '
expect_argument_error "\"$(python3 -c 'print("x" * 100)')\"..." "$(python3 -c 'print("x" * 30000)')"
