# Shared steps of the dfcheck scripts under Wine. The caller's environment
# names the prefix and the locale; every Wine command runs under both.
# shellcheck shell=sh disable=SC2154 # the calling test sets dfcheck and work

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run_dfcheck ARGS...: runs dfcheck.exe ($dfcheck) with its output in
# $work/out and $work/err, Wine's line ends removed; sets $code.
# $dfcheck_options go before the arguments: "--lang en" where a script
# checks English texts under a Chinese locale.
run_dfcheck() {
  for attempt in 1 2 3; do
    code=0
    # shellcheck disable=SC2086 # the options, one a word
    wine "$dfcheck" ${dfcheck_options:-} "$@" >"$work/out.raw" 2>"$work/err.raw" || code=$?
    not_started "$work/out.raw" || break
    echo "Wine did not start dfcheck (attempt $attempt); starting it again" >&2
  done
  not_started "$work/out.raw" && fail "Wine did not start dfcheck $*"
  tr -d '\r' <"$work/out.raw" >"$work/out"
  tr -d '\r' <"$work/err.raw" >"$work/err"
  echo "--- dfcheck (exit $code) $*" | cut -c 1-200  # an argument can be long
  cat "$work/out" "$work/err"
}

# not_started OUTPUT: Wine's launcher, not dfcheck, wrote it: the new
# process ended inside Wine before any of dfcheck ran, and the launcher
# exited 1, as dfcheck does when the check fails.
not_started() { grep -q 'ShellExecuteEx' "$1"; }

# expect_run EXIT LAST_LINE ARGS...: the exit code, nothing on stderr and,
# unless LAST_LINE is empty, the last line of stdout exactly.
expect_run() {
  want_code=$1 want_line=$2
  shift 2
  run_dfcheck "$@"
  [ "$code" = "$want_code" ] || fail "dfcheck $*: exit code $code, not $want_code"
  [ ! -s "$work/err" ] || fail "dfcheck $*: wrote to stderr"
  [ -z "$want_line" ] || [ "$(tail -n 1 "$work/out")" = "$want_line" ] ||
    fail "dfcheck $*: last line is not: $want_line"
}

# expect_refusal ARGS...: exit code 2, the reason on stderr, nothing on stdout.
expect_refusal() {
  run_dfcheck "$@"
  [ "$code" = 2 ] || fail "dfcheck $*: exit code $code, not 2"
  [ ! -s "$work/out" ] || fail "dfcheck $*: wrote to stdout"
  [ -s "$work/err" ] || fail "dfcheck $*: gave no reason"
}

# expect_json OUTCOME: --json gives one line of ASCII that parses, with that outcome.
expect_json() {
  run_dfcheck --json
  [ "$(wc -l <"$work/out")" = 1 ] || fail "--json: not one line"
  LC_ALL=C grep -q '[^ -~]' "$work/out" && fail "--json: not plain ASCII"
  python3 -c 'import json, sys; d = json.load(sys.stdin); sys.exit(d["outcome"] != sys.argv[1])' \
    "$1" <"$work/out" || fail "--json: does not parse, or its outcome is not $1"
}

# json_member KEY...: the member at that path of the last run's JSON, as
# JSON in ASCII.
json_member() {
  python3 -c 'import json, sys
value = json.load(open(sys.argv[1]))
for key in sys.argv[2:]:
    value = value[key]
print(json.dumps(value))' "$work/out" "$@"
}

# set_international NAME=VALUE...: the user's values, imported from a UTF-16
# file: Wine would take a command line's non-ASCII characters in the C
# locale's charset.
set_international() {
  python3 - "$work/values.reg" "$@" <<'PYTHON'
import sys
lines = ['Windows Registry Editor Version 5.00', '',
         '[HKEY_CURRENT_USER\\Control Panel\\International]']
for pair in sys.argv[2:]:
    name, value = pair.split('=', 1)
    lines.append('"%s"="%s"' % (name, value.replace('\\', '\\\\').replace('"', '\\"')))
text = '\r\n'.join(lines) + '\r\n'
open(sys.argv[1], 'wb').write(b'\xff\xfe' + text.encode('utf-16-le'))
PYTHON
  (cd "$work" && wine reg import values.reg >/dev/null 2>&1) || fail "reg import"
}

# import_fixture FILE: a fixture of the saved copy (tests/dfcheck/fixtures),
# its keys and values imported as they are.
import_fixture() {
  python3 - "$1" "$work/fixture.reg" <<'PYTHON'
import sys
lines = ['Windows Registry Editor Version 5.00', '']
for line in open(sys.argv[1], encoding='utf-8').read().splitlines():
    if line and not line.startswith(';'):
        lines.append(line)
text = '\r\n'.join(lines) + '\r\n'
open(sys.argv[2], 'wb').write(b'\xff\xfe' + text.encode('utf-16-le'))
PYTHON
  (cd "$work" && wine reg import fixture.reg >/dev/null 2>&1) || fail "reg import of $1"
}

# value KEY NAME: a text value as the registry holds it, read from an
# export: the command line's output would pass through the C locale.
value() {
  (cd "$work" && wine reg export "$1" value.reg /y >/dev/null 2>&1) || return 0
  python3 - "$work/value.reg" "$2" <<'PYTHON'
import sys
prefix = '"%s"="' % sys.argv[2]
for line in open(sys.argv[1], encoding='utf-16').read().splitlines():
    if line.startswith(prefix):
        print(line[len(prefix):-1].replace('\\"', '"').replace('\\\\', '\\'))
PYTHON
}
international() { value 'HKCU\Control Panel\International' "$1"; }
copy_key='HKCU\Software\DateFormatCheck\SavedSettings'
# saved NAME [After]: the value before the fix (or after it) in the saved
# copy's generation in force, named by its mark.
saved() {
  (cd "$work" && wine reg export "$copy_key" saved.reg /y >/dev/null 2>&1) || return 0
  python3 - "$work/saved.reg" "$1" "${2:-Before}" <<'PYTHON'
import sys
values = {}
for line in open(sys.argv[1], encoding='utf-16').read().splitlines():
    if line.startswith('"') and '"="' in line:
        name, text = line[1:-1].split('"="', 1)
        values[name.lower()] = text.replace('\\"', '"').replace('\\\\', '\\')
generation = values.get('complete', '').split(' ')[0]
key = '%s.%s.%s' % (generation, sys.argv[3], sys.argv[2])
if key.lower() in values:
    print(values[key.lower()])
PYTHON
}
# The whole of the user's regional settings, as a file to compare byte for byte.
export_international() {
  (cd "$work" && wine reg export 'HKCU\Control Panel\International' "$1" /y >/dev/null) ||
    fail "reg export"
}
# expect_settings_since EXPORT WHAT: the regional settings are as exported.
expect_settings_since() {
  export_international now.reg
  cmp -s "$work/$1" "$work/now.reg" || fail "$2: the regional settings changed"
}
# expect_unchanged_since EXPORT WHAT: as exported, and no saved copy.
expect_unchanged_since() {
  expect_settings_since "$@"
  wine reg query 'HKCU\Software\DateFormatCheck' >/dev/null 2>&1 && fail "$2: a saved copy appeared"
  return 0
}

# unwrapped FILE: the text with each line that dfcheck wrapped for the
# console joined again: a continuation line begins with two spaces.
unwrapped() { sed -e ':a' -e 'N' -e '$!ba' -e 's/\n  / /g' "$1"; }
# said FILE TEXT: the text, as dfcheck said it, holds TEXT; said_line: as a whole line.
said() { unwrapped "$1" | grep -qF -- "$2"; }
said_line() { unwrapped "$1" | grep -qxF -- "$2"; }
