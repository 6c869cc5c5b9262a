#!/bin/sh
# dfcheck in the user's language, in a zh-TW prefix of its own: Traditional
# Chinese where Windows' own texts are, English under en-US, either by
# --lang; on a code page 950 console, redirected, and in UTF-8; the JSON,
# the exit code and the last line's leading word the same in both; and the
# wait for Enter, only where a person reads a console.
#
# languages.sh DFCHECK.exe EXPECTED_DIR
set -eu
dfcheck=$1 expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

# on_console COMMAND...: runs it on a console of its own, a terminal that
# Wine takes for one, with what stdin gives typed into it.
on_console() { script -qec "$*" /dev/null; }
expect_same() { cmp -s "$1" "$2" || { diff "$1" "$2" || true; fail "$3"; }; }

wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yyyy /f >/dev/null

# The console's code page is 950: redirected from it, the text is Big5.
on_console "wine '$dfcheck' > '$work/big5.txt'" </dev/null >/dev/null 2>&1 || true
iconv -f big5 -t utf-8 "$work/big5.txt" | tr -d '\r' >"$work/from-big5.txt" ||
  fail "the console's redirected output is not Big5"
expect_same "$expected/check.zh-TW.txt" "$work/from-big5.txt" "Big5: not the expected text"
# Without a console, and with --utf8, it is UTF-8.
for args in "" --utf8; do
  # shellcheck disable=SC2086 # the case's arguments, one a word
  expect_run 1 "" $args
  expect_same "$expected/check.zh-TW.txt" "$work/out" "redirected $args: not the expected text"
done
expect_run 1 "" --lang en
expect_same "$expected/check.en.txt" "$work/out" "--lang en: not the expected text"

# The JSON and the exit code are the same in both languages, and so is the
# last line's leading word.
expect_run 1 "" --json
cp "$work/out" "$work/zh.json"
expect_run 1 "" --json --lang en
expect_same "$work/zh.json" "$work/out" "--json: not the same in both languages"

# The fix, the undo and a refusal, in both languages.
for lang in zh-TW en; do
  case $lang in
    zh-TW) saved='已把原來的值保存在' restored='已還原簡短日期（sShortDate）' refused='dfcheck: 無法辨識的參數："--frobnicate"' ;;
    en) saved='Saved the earlier values under' restored='Restored short date (sShortDate)' refused='dfcheck: unknown argument: "--frobnicate"' ;;
  esac
  expect_run 0 "" --fix --lang "$lang"
  grep -qF "$saved" "$work/out" || fail "--fix --lang $lang: does not say so in its language"
  tail -n 1 "$work/out" | grep -q '^Information: ' || fail "--fix --lang $lang: the leading word"
  expect_run 1 "" --undo --lang "$lang"
  grep -qF "$restored" "$work/out" || fail "--undo --lang $lang: does not say so in its language"
  tail -n 1 "$work/out" | grep -q '^Error: ' || fail "--undo --lang $lang: the leading word"
  expect_refusal --frobnicate --lang "$lang"
  [ "$(head -n 1 "$work/err")" = "$refused" ] || fail "a refusal in $lang"
done

# A shortcut's --pause waits for Enter on its console, and says so; in
# English, since the terminal shows only ASCII in the C locale of this machine.
printf '\n' | on_console "wine '$dfcheck' --pause --lang en" >"$work/paused.raw" 2>&1 || true
grep -qF 'Press Enter to close this window.' "$work/paused.raw" || fail "--pause: no prompt on a console"
# Never where stdin or stdout is not a console, so that no script can hang.
for args in --pause ""; do
  code=0
  # shellcheck disable=SC2086 # the case's arguments, one a word
  timeout 60 wine "$dfcheck" $args <"$work/big5.txt" >"$work/out" 2>&1 || code=$?
  [ "$code" != 124 ] || fail "dfcheck $args with stdin and stdout on files: it waited"
  grep -q '按 Enter 鍵關閉\|Press Enter to close' "$work/out" &&
    fail "dfcheck $args with stdin and stdout on files: a prompt"
done

# Under en-US the same program speaks English, and Chinese when asked.
export LC_ALL=en_US.UTF-8
wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yyyy /f >/dev/null
expect_run 1 ""
grep -q '^Short date (sShortDate): "M/d/yyyy"$' "$work/out" || fail "en-US: not English"
expect_run 1 "" --lang zh-TW
grep -q '^簡短日期（sShortDate）："M/d/yyyy"$' "$work/out" || fail "en-US, --lang zh-TW: not Chinese"
