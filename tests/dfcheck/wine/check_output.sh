#!/bin/sh
# dfcheck.exe as a script runs it in one locale's prefix, changing nothing:
# the exit code, the last line, nothing on stderr, and JSON that parses.
#
# check_output.sh DFCHECK.exe EXIT_CODE LAST_LINE OUTCOME
set -eu
dfcheck=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

expect_run "$2" "$3"
expect_json "$4"
