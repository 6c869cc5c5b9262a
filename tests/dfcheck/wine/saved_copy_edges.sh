#!/bin/sh
# --fix and --undo at the edges of the saved copy, in an en-US prefix of
# their own: stored values that only their bytes describe, long ones, a copy
# edited by hand, keys and values that are not dfcheck's, a copy that dfcheck
# 1.0.0 saved, and one that a run left unfinished.
#
# saved_copy_edges.sh DFCHECK.exe REG_DATA.exe
set -eu
dfcheck=$1 reg_data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

intl='HKCU\Control Panel\International' top='HKCU\Software\DateFormatCheck'
wine reg delete "$top" /f >/dev/null 2>&1 || true
wine reg add "$intl" /v sShortDate /d M/d/yyyy /f >/dev/null
export_international original.reg

# A day-first short date of LENGTH characters.
pattern() {
  python3 -c 'import sys; print("d/M/yyyy \x27" + "x" * (int(sys.argv[1]) - 11) + "\x27")' "$1"
}
# The fix and the undo of what is stored now leave it as it was.
expect_round_trip() {
  export_international before.reg
  run_dfcheck --fix
  [ "$code" = 0 ] || fail "$1: --fix exited $code"
  run_dfcheck --undo
  [ "$code" != 2 ] || fail "$1: --undo exited 2"
  expect_unchanged_since before.reg "$1: --undo"
}
# export_key KEY FILE: the key and all under it, to compare byte for byte.
export_key() { (cd "$work" && wine reg export "$1" "$2" /y >/dev/null) || fail "reg export $1"; }

# Long values: saved whole, and put back directly where the locale service
# will not take them (Wine takes no short date of 80 characters or more).
for length in 80 100 1210; do
  wine reg add "$intl" /v sShortDate /d "$(pattern "$length")" /f >/dev/null
  expect_round_trip "$length characters"
done

# Data that a text cannot show: what follows a NUL, an odd last byte.
for data in 4d002f0064002f007900790079007900000061006200630064000000 \
  4d002f0064002f0079007900790079000000ff; do
  wine "$reg_data" set sShortDate "$data" || fail "reg_data set"
  run_dfcheck --fix
  [ "$code" = 0 ] || fail "data $data: --fix exited $code"
  run_dfcheck --undo
  [ "$(wine "$reg_data" get sShortDate | tr -d '\r')" = "$data" ] ||
    fail "data $data: --undo did not put the bytes back"
done
(cd "$work" && wine reg import original.reg >/dev/null 2>&1) || fail "reg import"

# A copy edited by hand no longer matches its mark: refused, and kept as it is.
expect_run 0 "" --fix
generation=$(wine reg query "$copy_key" /v Complete | tr -d '\r' | awk '/Complete/ { print $3 }')
wine reg add "$copy_key" /v "$generation.Before.sShortDate" /d yyyy/MM/dd /f >/dev/null
wine reg add "$intl" /v sShortDate /d M/d/yyyy /f >/dev/null  # so that --fix has work to do
export_key "$copy_key" copy.reg
export_international before.reg
for action in --undo --fix; do
  expect_refusal "$action"
  said "$work/err" "the saved copy under $copy_key cannot be used: its value Complete does not match the values it marks" ||
    fail "edited copy, $action: the message does not say so"
  said "$work/err" "Delete the key $copy_key to forget the copy" ||
    fail "edited copy, $action: the message does not say what to do"
  expect_settings_since before.reg "edited copy, $action"
  export_key "$copy_key" copy-now.reg
  cmp -s "$work/copy.reg" "$work/copy-now.reg" || fail "edited copy, $action: the copy changed"
done
wine reg delete "$top" /f >/dev/null
(cd "$work" && wine reg import original.reg >/dev/null 2>&1) || fail "reg import"

# Values and keys that another program keeps where the copy goes: never
# taken over, never deleted.
wine reg add "$copy_key" /ve /d theirs /f >/dev/null
wine reg add "$copy_key" /v Policy /t REG_DWORD /d 1 /f >/dev/null
wine reg add "$copy_key\\Window" /v Left /t REG_DWORD /d 10 /f >/dev/null
export_key "$top" top.reg
for action in --fix --undo; do
  expect_refusal "$action"
  said "$work/err" "$copy_key holds values that dfcheck does not write" ||
    fail "foreign key, $action: the message does not say so"
  expect_settings_since original.reg "foreign key, $action"
  export_key "$top" top-now.reg
  cmp -s "$work/top.reg" "$work/top-now.reg" || fail "foreign key, $action: the key changed"
done
wine reg delete "$top" /f >/dev/null

# The key above the copy, with a thousand keys of another program's.
python3 - "$work/profiles.reg" <<'PYTHON'
import sys
lines = ['Windows Registry Editor Version 5.00', '',
         '[HKEY_CURRENT_USER\\Software\\DateFormatCheck]', '@="theirs"', '"Policy"=dword:00000001', '']
for n in range(1000):
    lines += ['[HKEY_CURRENT_USER\\Software\\DateFormatCheck\\Profiles\\%d]' % n, '"Name"="p%d"' % n, '']
open(sys.argv[1], 'wb').write(b'\xff\xfe' + '\r\n'.join(lines).encode('utf-16-le'))
PYTHON
(cd "$work" && wine reg import profiles.reg >/dev/null 2>&1) || fail "reg import of the profiles"
export_key "$top" top.reg
expect_run 0 "" --fix
expect_run 1 "" --undo
expect_settings_since original.reg "--undo beside another program's keys"
export_key "$top" top-now.reg
cmp -s "$work/top.reg" "$work/top-now.reg" || fail "another program's keys changed"
wine reg delete "$top" /f >/dev/null

# A copy that dfcheck 1.0.0 saved above, its mark in another case: undone
# as it was after 1.0.0's fix, its names removed and no other.
for name in sShortDate sDate iDate iCalendarType; do
  wine reg add "$top" /v "$name" /d "$(international "$name")" /f >/dev/null
done
wine reg add "$top" /v complete /d 1 /f >/dev/null
wine reg add "$top" /v Theirs /d kept /f >/dev/null
wine reg add "$intl" /v sShortDate /d yyyy/M/d /f >/dev/null
wine reg add "$intl" /v iDate /d 2 /f >/dev/null
expect_run 1 "" --undo
said "$work/out" "Found the copy that dfcheck 1.0.0 saved under $top" ||
  fail "1.0.0 copy: --undo does not say what it found"
expect_settings_since original.reg "1.0.0 copy: --undo"
[ "$(value "$top" Theirs)" = kept ] || fail "1.0.0 copy: another program's value is gone"
wine reg query "$top" /v complete >/dev/null 2>&1 && fail "1.0.0 copy: its mark is still there"
wine reg delete "$top" /f >/dev/null

# What a fix left while it saved, without a mark, is no copy.
wine reg add "$copy_key" /v 1.Before.sShortDate /d d.M.yyyy /f >/dev/null
run_dfcheck --undo
[ "$code" = 1 ] || fail "unfinished copy: --undo exited $code"
grep -q '^Nothing to undo' "$work/out" || fail "unfinished copy: --undo does not say so"
wine reg query "$top" >/dev/null 2>&1 && fail "unfinished copy: --undo left it"
expect_run 0 "" --fix
[ "$(saved sShortDate)" = M/d/yyyy ] || fail "unfinished copy: --fix did not save the value now"
expect_run 1 "" --undo
expect_unchanged_since original.reg "--undo after an unfinished copy"
