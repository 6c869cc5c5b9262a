#!/bin/sh
# What a user does between a fix and an undo, in a de-DE prefix of its own:
# a format set by hand is kept; a switch of the locale to fr-FR, as Windows'
# settings make it, is never mixed with the German values; the answer after
# an undo is a fresh check's; a policy that keeps the settings refuses every
# write; a setting changed in part keeps the part and gets the rest back; a
# copy that dfcheck 1.0.0 saved gives way to the format the user chose since.
#
# between_fix_and_undo.sh DFCHECK.exe FIXTURES
set -eu
dfcheck=$1 fixtures=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/lib.sh"

german=$LC_ALL

# A format set by hand after the fix, as the settings panel writes it, is
# kept. The German format stored, as a user who chose it has it.
set_international sShortDate=d.M.yyyy sDate=. iDate=1
export_international before.reg
expect_run 0 "" --fix
set_international sShortDate=dd-MM-yyyy sDate=- iDate=1
export_international user.reg
expect_run 1 "" --undo
said_line "$work/out" 'Left short date (sShortDate) at "dd-MM-yyyy": you changed it since the fix (the fix set "yyyy/M/d"; before it, it was "d.M.yyyy").' ||
  fail "--undo after a change by hand: no Kept line"
expect_unchanged_since user.reg "--undo after a change by hand"

# A setting changed in part: another tool writes sDate alone after the fix,
# as scripts and policies do. The undo keeps it and puts back the rest, so
# the settings end as before the fix with that one value changed.
set_international sShortDate=d.M.yyyy sDate=- iDate=1
export_international part.reg
set_international sDate=.
expect_run 0 "" --fix
wine reg add 'HKCU\Control Panel\International' /v sDate /d - /f >/dev/null
expect_run 1 "" --undo
for line in "Left the short date's separator (sDate) at \"-\": you changed it since the fix (the fix set \"/\"; before it, it was \".\")." \
  'Restored short date (sShortDate) from "yyyy/M/d" to "d.M.yyyy".' \
  "Restored the short date's order (iDate) from year, month, day (2) to day, month, year (1)."; do
  said_line "$work/out" "$line" || fail "--undo after sDate alone: no line: $line"
done
expect_unchanged_since part.reg "--undo after sDate alone"
set_international sDate=.

# The locale switched after the fix: the first process under fr-FR's
# LC_ALL gives the key fr-FR's own values, as Windows does.
expect_run 0 "" --fix
export LC_ALL=fr_FR.UTF-8
wine reg query 'HKCU\Control Panel\International' /v sShortDate >/dev/null
export_international french.reg
[ "$(international LocaleName)" = fr-FR ] || fail "the switch: LocaleName is not fr-FR"
expect_refusal --undo
said "$work/err" 'was saved under "de-DE", and the format is "fr-FR" now' ||
  fail "--undo under fr-FR: does not name both locales"
expect_settings_since french.reg "--undo under fr-FR"
# The logon script's fix then saves fr-FR's values, and the undo ends at them.
expect_run 0 "" --fix
[ "$(saved sShortDate)" = dd/MM/yyyy ] || fail "--fix under fr-FR: the French short date was not saved"
expect_run 1 "" --undo
expect_unchanged_since french.reg "--fix, then --undo under fr-FR"

# The short date absent before the fix: the undo removes it again, and its
# answer is what a program started afterwards gets.
export LC_ALL="$german"
wine reg delete 'HKCU\Control Panel\International' /v sShortDate /f >/dev/null
export_international before.reg
expect_run 0 "" --fix
run_dfcheck --undo
undo_code=$code undo_line=$(tail -n 1 "$work/out")
said "$work/out" 'Removed short date (sShortDate) "yyyy/M/d": it was not stored before the fix.' ||
  fail "--undo: the removal is not listed"
run_dfcheck
[ "$undo_code|$undo_line" = "$code|$(tail -n 1 "$work/out")" ] ||
  fail "--undo answered $undo_code, a fresh check $code"
expect_unchanged_since before.reg "--undo of an absent short date"
run_dfcheck --fix --json
run_dfcheck --undo --json
json_member changes | grep -qF '{"setting": "sShortDate", "from": "yyyy/M/d", "to": null}' ||
  fail "--undo --json: the removal is not listed"

# A policy that keeps the user's settings, for the machine or for the user.
policy='Software\Policies\Microsoft\Control Panel\International'
for root in HKLM HKCU; do
  wine reg add "$root\\$policy" /v PreventUserOverrides /t REG_DWORD /d 1 /f /reg:64 >/dev/null
  export_international before.reg
  for action in --fix --dry-run --undo; do
    expect_refusal "$action"
    said "$work/err" "policy \"Disallow user override of locale settings\" keeps these settings" ||
      fail "$root policy, $action: does not say why"
    expect_unchanged_since before.reg "$root policy, $action"
  done
  expect_run 1 ""
  said "$work/out" 'Note: your organisation has turned on the policy "Disallow user override of locale settings"' ||
    fail "$root policy: the check does not say so"
  wine reg delete "$root\\$policy" /v PreventUserOverrides /f /reg:64 >/dev/null
done

# A copy that dfcheck 1.0.0 saved, and the format that the user chose after
# its fix, which left one that passes: the undo refuses to put the copy back
# over it, and a fix saves it in the copy's place, so its undo ends there.
wine reg delete 'HKCU\Software\DateFormatCheck' /f >/dev/null 2>&1 || true
import_fixture "$fixtures/1.0.0/user_change.reg"
export_international user.reg
expect_refusal --undo
said "$work/err" 'the saved copy under HKCU\Software\DateFormatCheck records no format, and the format now fails the check' ||
  fail "--undo over a 1.0.0 copy: does not say why it refuses"
expect_settings_since user.reg "--undo over a 1.0.0 copy"
expect_run 0 "" --fix
said "$work/out" 'Replaced the copy under HKCU\Software\DateFormatCheck: it records neither the format nor what its fix set' ||
  fail "--fix over a 1.0.0 copy: does not say that it replaced it"
wine reg query 'HKCU\Software\DateFormatCheck' /v Complete >/dev/null 2>&1 &&
  fail "--fix over a 1.0.0 copy: its mark is still there"
[ "$(saved sShortDate)" = dd-MM-yyyy ] || fail "--fix over a 1.0.0 copy: the user's format was not saved"
expect_run 1 "" --undo
expect_unchanged_since user.reg "--fix, then --undo over a 1.0.0 copy"
