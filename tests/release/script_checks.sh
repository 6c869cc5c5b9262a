# The device-management scripts' checks, sourced by check_package.sh: check,
# $work and $build_root, run under the prefix that WINEPREFIX names (zh-TW, nothing
# installed).
#
# Wine has no PowerShell, so the batch pair stands for the PowerShell
# scripts here: each .ps1 reads the same answers of dfcheck (its exit code,
# and overridesDisallowed in its JSON) in the same order, so what is shown
# is that dfcheck gives those answers in each case and that the batch files
# read them as the docs say. A service account cannot be had under Wine (a
# process's token is always the user's): there a stand-in for dfcheck.exe
# that refuses as dfcheck does under one (refusing_dfcheck.cpp) shows how
# the scripts read that refusal, not that dfcheck makes it.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

# script_says FOLDER SCRIPT EXIT LAST_LINE: SCRIPT run from FOLDER by cmd, as
# device management runs it, exits EXIT with the last line of its output
# matching LAST_LINE (a shell pattern)
script_says() {
  status=0
  (cd "$1" && wine cmd /c "$2") >"$work/script-output" 2>"$work/script-errors" || status=$?
  last=$(tr -d '\r' <"$work/script-output" | tail -n 1)
  [ "$status" -eq "$3" ] ||
    { cat "$work/script-output" "$work/script-errors"; echo "$2: exit code $status, not $3"; return 1; }
  # shellcheck disable=SC2254 # LAST_LINE is a pattern
  case $last in
    $4) ;;
    *) cat "$work/script-output"; echo "$2: the last line is not $4"; return 1 ;;
  esac
}

# scripts_answer FOLDER: the zip's batch pair, from FOLDER/scripts, for a
# compliant format, one that is not, the same under the policy that keeps the
# settings, beside dfcheck's stand-in for a service account, and from a
# folder where no dfcheck.exe is found
scripts_answer() {
  international='HKCU\Control Panel\International'
  policy='HKCU\Software\Policies\Microsoft\Control Panel\International'
  here=$1/scripts
  script_says "$here" detect.cmd 0 'Information: *' || return 1
  wine reg add "$international" /v sShortDate /d M/d/yyyy /f >/dev/null
  script_says "$here" detect.cmd 1 'Error: *' || return 1
  # The remediation could not change the format: detection does not start it.
  # Started anyway, it is refused, as dfcheck --fix is.
  wine reg add "$policy" /v PreventUserOverrides /t REG_DWORD /d 1 /f >/dev/null
  script_says "$here" detect.cmd 0 'Not applicable: a policy keeps the regional settings' || return 1
  script_says "$here" remediate.cmd 2 '' || return 1
  wine reg delete "$policy" /f >/dev/null
  script_says "$here" remediate.cmd 0 'Information: *' || return 1
  script_says "$here" detect.cmd 0 'Information: *' || return 1
  service=$work/service-account
  rm -rf "$service"
  mkdir -p "$service/scripts"
  cp "$here"/*.cmd "$service/scripts/"
  cp "$build_root/windows/tests/release/refusing_dfcheck.exe" "$service/dfcheck.exe"
  script_says "$service/scripts" detect.cmd 0 'Not applicable: dfcheck does not check this account' ||
    return 1
  script_says "$service/scripts" remediate.cmd 2 '' || return 1
  elsewhere=$work/elsewhere/scripts
  rm -rf "$elsewhere"
  mkdir -p "$elsewhere"
  cp "$here"/*.cmd "$elsewhere/"
  for script in detect.cmd remediate.cmd; do
    script_says "$elsewhere" "$script" 0 'Not applicable: dfcheck.exe is not installed' || return 1
  done
}
