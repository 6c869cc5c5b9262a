#!/bin/sh
# --fix and --undo at the edges, in an en-US prefix of their own: a stored
# short date too long for a saved copy, one of 80 characters that the locale
# service will not take back, values absent before the fix, saved copies
# that cannot be trusted or were never completed, and a key under the copy.
#
# long_value_and_junk_copy.sh DFCHECK.exe
set -eu
dfcheck=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

intl='HKCU\Control Panel\International' copy='HKCU\Software\DateFormatCheck'
wine reg delete "$copy" /f >/dev/null 2>&1 || true
wine reg add "$intl" /v sShortDate /d M/d/yyyy /f >/dev/null
export_international original.reg

# pattern LENGTH: a day-first short date of that many characters.
pattern() {
  python3 -c 'import sys; print("d/M/yyyy \x27" + "x" * (int(sys.argv[1]) - 11) + "\x27")' "$1"
}

# expect_refused_unchanged STDERR_PART ARGS...: exit 2, the message, nothing changed.
expect_refused_unchanged() {
  part=$1
  shift
  expect_refusal "$@"
  grep -qF -- "$part" "$work/err" || fail "dfcheck $*: stderr lacks: $part"
  export_international now.reg
  cmp -s "$work/before.reg" "$work/now.reg" || fail "dfcheck $*: the regional settings changed"
}

# Too long for a copy to put back: refused, whatever its length.
for length in 100 1210; do
  wine reg add "$intl" /v sShortDate /d "$(pattern "$length")" /f >/dev/null
  export_international before.reg
  for action in --fix --dry-run; do
    expect_refused_unchanged "International value sShortDate is not 1 to 80 characters" "$action"
    wine reg query "$copy" >/dev/null 2>&1 && fail "$length characters, $action: a copy appeared"
  done
done

# 80 characters: the fix saves it, and the undo stores it back directly.
wine reg add "$intl" /v sShortDate /d "$(pattern 80)" /f >/dev/null
export_international before.reg
run_dfcheck --fix
[ "$code" = 0 ] || fail "80 characters: --fix exited $code"
[ "$(saved sShortDate)" = "$(pattern 80)" ] || fail "80 characters: not saved whole"
run_dfcheck --undo
[ "$code" != 2 ] || fail "80 characters: --undo exited 2"
expect_unchanged_since before.reg "80 characters: --undo"

# Values absent before the fix are absent after the undo.
wine reg add "$intl" /v sShortDate /d M/d/yyyy /f >/dev/null
wine reg delete "$intl" /v sDate /f >/dev/null
wine reg delete "$intl" /v iDate /f >/dev/null
export_international before.reg
expect_run 0 "" --fix
[ "$(international sDate)" = / ] || fail "absent values: the fix did not write sDate"
expect_run 1 "" --undo
expect_unchanged_since before.reg "absent values: --undo"

# A whole copy with one bad value: refused by --undo and --fix alike,
# naming the key, the value and what to do; the copy stays as it was.
cp "$work/original.reg" "$work/before.reg"
(cd "$work" && wine reg import original.reg >/dev/null 2>&1) || fail "reg import"
for junk in "iCalendarType abc" "iCalendarType 99" "sDate" "iDate 7" "sShortDate" "iDate dword"; do
  name=${junk%% *} data=${junk#* }
  [ "$data" = "$junk" ] && data=""
  wine reg delete "$copy" /f >/dev/null 2>&1 || true
  for value in "sShortDate d.M.yyyy" "sDate ." "iDate 1" "iCalendarType 1" "Complete 1"; do
    wine reg add "$copy" /v "${value%% *}" /d "${value#* }" /f >/dev/null
  done
  if [ "$data" = dword ]; then
    wine reg add "$copy" /v "$name" /t REG_DWORD /d 1 /f >/dev/null
  else
    wine reg add "$copy" /v "$name" /d "$data" /f >/dev/null
  fi
  (cd "$work" && wine reg export "$copy" copy.reg /y >/dev/null)
  for action in --undo --fix; do
    expect_refused_unchanged "the saved copy under $copy cannot be used: its value $name " "$action"
    grep -qF "Delete the key $copy to forget the copy, or set the value by hand" "$work/err" ||
      fail "$junk, $action: the message does not say what to do"
    (cd "$work" && wine reg export "$copy" copy-now.reg /y >/dev/null)
    cmp -s "$work/copy.reg" "$work/copy-now.reg" || fail "$junk, $action: the copy changed"
  done
done

# A copy never completed (a fix killed while saving) is no copy.
wine reg delete "$copy" /v Complete /f >/dev/null
run_dfcheck --undo
[ "$code" = 1 ] || fail "unfinished copy: --undo exited $code"
grep -q '^Nothing to undo' "$work/out" || fail "unfinished copy: --undo does not say so"
expect_run 0 "" --fix
[ "$(saved sShortDate)" = M/d/yyyy ] || fail "unfinished copy: --fix did not replace it"

# A key under the copy goes with it.
wine reg add "$copy\\Notes" /v by /d hand /f >/dev/null
expect_run 1 "" --undo
expect_unchanged_since original.reg "--undo with a key under the copy"
