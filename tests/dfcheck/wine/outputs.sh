#!/bin/sh
# What a user in Taiwan reads, case by case, in a zh-TW prefix of its own:
# dfcheck run on a code page 950 console with its output redirected to a
# file, as a shortcut or a helpdesk agent would, in both languages, against
# the files in EXPECTED_DIR (NAME.zh-TW.txt, NAME.en.txt) that a reviewer
# reads. Each case's JSON is the same in both languages. With
# DFC_WRITE_EXPECTED=1 it writes the files instead.
#
# outputs.sh DFCHECK.exe EXPECTED_DIR
set -eu
dfcheck=$1 expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

policy='HKCU\Software\Policies\Microsoft\Control Panel\International'
copy='HKCU\Software\DateFormatCheck'

# fresh [NAME=VALUE...]: zh-TW's own settings, no saved copy and no policy,
# then the values given.
fresh() {
  wine reg delete "$copy" /f >/dev/null 2>&1 || true
  wine reg delete "$policy" /f /reg:64 >/dev/null 2>&1 || true
  set_international sShortDate=yyyy/M/d sDate=/ iDate=2 iCalendarType=1 "$@"
}

# on_console OUT ERR ARGS...: dfcheck on a console of its own, a terminal
# that Wine takes for one, whose code page is 950, with stdout and stderr
# redirected to files: Big5, turned into UTF-8 here; sets $code.
on_console() {
  out=$1 err=$2
  shift 2
  code=0
  script -qec "wine '$dfcheck' $* >'$work/out.big5' 2>'$work/err.big5'; echo \$? >'$work/code'" \
    /dev/null </dev/null >/dev/null 2>&1 || true
  code=$(cat "$work/code")
  iconv -f big5 -t utf-8 "$work/out.big5" | tr -d '\r' >"$out" || fail "$*: stdout is not Big5"
  iconv -f big5 -t utf-8 "$work/err.big5" | tr -d '\r' >"$err" || fail "$*: stderr is not Big5"
}

# case_ NAME SETUP ARGS...: SETUP (a shell function) makes the case, then
# dfcheck runs with ARGS in each language, by --lang, and once more with
# --json. Where $by_locale is set, ARGS hold a --lang of their own, and the
# language is the user's: zh-TW's, or en-US's.
case_() {
  name=$1 setup=$2
  shift 2
  for lang in zh-TW en; do
    language="--lang $lang"
    if [ -n "${by_locale:-}" ]; then
      language=""
      [ "$lang" = en ] && export LC_ALL=en_US.UTF-8
    fi
    $setup
    # shellcheck disable=SC2086 # $language is "--lang X", two words, or none
    on_console "$work/o" "$work/e" "$@" $language
    {
      echo "> dfcheck $*"
      cat "$work/o" "$work/e"
      echo "(exit code $code)"
    } >"$work/$name.$lang.txt"
    if [ "${DFC_WRITE_EXPECTED:-}" = 1 ]; then
      cp "$work/$name.$lang.txt" "$expected/$name.$lang.txt"
    elif ! cmp -s "$expected/$name.$lang.txt" "$work/$name.$lang.txt"; then
      diff "$expected/$name.$lang.txt" "$work/$name.$lang.txt" || true
      fail "$name, $lang: not the expected text"
    fi
    $setup
    # shellcheck disable=SC2086 # as above
    on_console "$work/json.$lang" "$work/e" "$@" $language --json
    export LC_ALL=zh_TW.UTF-8
  done
  cmp -s "$work/json.zh-TW" "$work/json.en" || fail "$name: the JSON differs between the languages"
}

passes() { fresh; }
month_first() { fresh sShortDate=M/d/yyyy; }
day_first() { fresh sShortDate=dd/MM/yyyy iDate=1; }
dashes() { fresh sShortDate=yyyy-MM-dd sDate=-; }
chinese_date() { fresh sShortDate='yyyy年M月d日'; }
taiwan() { fresh iCalendarType=4; }
policy() {
  fresh sShortDate=M/d/yyyy
  wine reg add "$policy" /v PreventUserOverrides /t REG_DWORD /d 1 /f /reg:64 >/dev/null
}
fixed() {
  month_first
  wine "$dfcheck" --fix >/dev/null
}
changed_by_hand() {
  fixed
  set_international sShortDate=yyyy-MM-dd sDate=-
}
# The fix under en-US, then the user's format switched to zh-TW, whose
# first process resets the settings to zh-TW's own, as Windows does.
switched() {
  export LC_ALL=en_US.UTF-8
  wine reg delete "$copy" /f >/dev/null 2>&1 || true
  wine "$dfcheck" --fix >/dev/null
  export LC_ALL=zh_TW.UTF-8
  wine reg query 'HKCU\Control Panel\International' /v sShortDate >/dev/null
}

case_ passes passes
case_ month-first month_first
case_ day-first day_first
case_ yyyy-MM-dd dashes
case_ chinese-date chinese_date
case_ taiwan taiwan
case_ taiwan-strict taiwan --strict
case_ taiwan-shortcut taiwan --fix --strict --pause
case_ fix month_first --fix
case_ dry-run month_first --dry-run
case_ undo fixed --undo
case_ undo-keeps-a-change changed_by_hand --undo
case_ locale-switched switched --undo
case_ policy policy
case_ force-alone passes --force
case_ help passes --help
by_locale=1 case_ lang-alone passes --lang
