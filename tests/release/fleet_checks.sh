# The checks of what a fleet's administrator relies on, sourced by
# check_package.sh; check_fleet runs in the installers' prefix, after
# msi_checks.sh's checks of each package, and check_package_codes after the
# signed build.
#
# - One processor's package per machine: the x64 package removes the x86 one
#   in its own install, so the shortcut starts the x64 program; the x86
#   package refuses to install beside the x64 one and leaves it as it was.
# - A folder given at the first install is the next version's too, the
#   uninstall entry names it, and the scripts find dfcheck.exe there from any
#   folder; a folder given again on the command line wins.
# - Two packages that install different files never share a package code:
#   Windows Installer would take the second for the first and change nothing.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

x64_folder='C:\Program Files\DateFormatCheck'
custom_folder='C:\Tools\DFC'
moved_folder='C:\Tools\Moved'
unix_folder() { printf '%s/drive_c/%s' "$prefix" "$(printf '%s' "${1#C:\\}" | tr '\\' /)"; }

x86_removed() {  # x86_removed X64_CODE: one entry, the x64 package's, and no x86 file left
  [ ! -e "$(unix_folder 'C:\Program Files (x86)\DateFormatCheck')" ] ||
    { echo "the x86 package's files are left"; return 1; }
  entry_says "$1" "$version" "$x64_folder"
}

refused_beside_x64() {  # refused_beside_x64 X86_MSI X64_CODE
  status=0
  msiexec_quiet /i "$(windows_path "$1")" || status=$?
  [ "$status" -eq "$(exit_code 1603)" ] || { echo "exit code $status"; return 1; }
  # Wine's log leaves out the error's text; the property that holds it is there.
  log=$(iconv -f CP950 -t UTF-8 "$work/msi/msiexec.log")
  printf '%s\n' "$log" | grep -qF "X64_PACKAGE_FOUND = $2" || { echo "the x64 package not found"; return 1; }
  reason="The x64 package of DateFormatCheck is installed on this machine;"
  reason="$reason the x86 package does not install beside it."
  printf '%s\n' "$log" | grep -q "^Property(S): REFUSAL = .*$reason" || { echo "no reason in the log"; return 1; }
}

x64_unchanged() {  # x64_unchanged X64_CODE ZIP_FOLDER
  folder_holds "$(unix_folder "$x64_folder")" "$2" || return 1
  shortcut_starts "$x64_folder" || return 1
  x86_removed "$1"
}

# scripts_find_it_from_elsewhere EXPECTED...: the batch scripts of the zip,
# copied into a folder with no dfcheck.exe above, exit as EXPECTED says
# (detect:1 remediate:0 detect:0, or detect:0 remediate:0 where nothing is
# installed: not applicable)
scripts_find_it_from_elsewhere() {
  elsewhere=$work/msi/elsewhere
  rm -rf "$elsewhere"
  mkdir -p "$elsewhere/scripts"
  cp "$work/win64/DateFormatCheck/scripts/"*.cmd "$elsewhere/scripts/"
  wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yyyy /f >/dev/null
  for step in "$@"; do
    status=0
    (cd "$elsewhere/scripts" && wine cmd /c "${step%:*}.cmd") >"$work/msi/script-output" 2>&1 ||
      status=$?
    [ "$status" -eq "${step#*:}" ] ||
      { cat "$work/msi/script-output"; echo "${step%:*}.cmd: exit code $status"; return 1; }
  done
}

remembers() {  # remembers FOLDER [32|64]: HKLM\Software\DateFormatCheck names FOLDER
  export_key "$remembered_key" "$work/msi/remembered" "${2:-}"
  expected="\"InstallDir\"=\"$(printf '%s\\' "$1" | sed 's/\\/\\\\/g')\""
  grep -qxF "$expected" "$work/msi/remembered" || { cat "$work/msi/remembered"; return 1; }
}

left_nothing_in() {  # left_nothing_in FOLDER: a Windows path that is not there
  [ ! -e "$(unix_folder "$1")" ] || { find "$(unix_folder "$1")"; return 1; }
}

installs_in_turn() {  # installs_in_turn MSI...: each installed silently, in turn
  for package in "$@"; do
    installs_silently "$package" || return 1
  done
}

# installed_in FOLDER CODE VERSION FILES_DIR [HELP_URL ABOUT_URL]: that
# version's files in FOLDER (a Windows path) and none in Program Files, the
# folder remembered and named by the one entry as InstallLocation
installed_in() {
  folder_holds "$(unix_folder "$1")" "$4" || return 1
  [ ! -e "$(unix_folder "$x64_folder")" ] || { echo "files in $x64_folder"; return 1; }
  remembers "$1" || return 1
  entry_says "$2" "$3" "$1" "${5:-}" "${6:-}"
}

check_fleet() {
  x64_msi=$dist/DateFormatCheck-$version-x64.msi
  x86_msi=$dist/DateFormatCheck-$version-x86.msi
  x64_code=$(msi_property "$x64_msi" ProductCode)
  zip_folder=$work/win64/DateFormatCheck
  processor=x64

  check "fleet: x86 installed, then x64" installs_in_turn "$x86_msi" "$x64_msi"
  check "fleet: x64 over x86 removes the x86 package: its files and entry" x86_removed "$x64_code"
  check "fleet: x64 over x86: the shortcut starts the x64 program" shortcut_starts "$x64_folder"
  check "fleet: x86 beside x64 is refused (1603), the log giving the reason" \
    refused_beside_x64 "$x86_msi" "$x64_code"
  check "fleet: the refused x86 package leaves the x64 one as it was" \
    x64_unchanged "$x64_code" "$zip_folder"
  check "fleet: msiexec /x removes x64, and nothing is left" \
    removes_everything "$x64_code" "$(unix_folder "$x64_folder")"
  check "fleet: the batch scripts from another folder say not applicable where nothing is installed" \
    scripts_find_it_from_elsewhere detect:0 remediate:0

  next=$(next_patch "$version")
  next_msi=$work/msi/DateFormatCheck-$next-x64.msi
  next_code=$(msi_property "$next_msi" ProductCode)
  check "fleet: INSTALLDIR=$custom_folder installs there" \
    installs_silently "$x64_msi" "INSTALLDIR=$custom_folder"
  check "fleet: $custom_folder holds the files, is remembered, and is the entry's InstallLocation" \
    installed_in "$custom_folder" "$x64_code" "$version" "$zip_folder"
  check "fleet: $next upgrades it in place in $custom_folder" \
    upgrades_in_place "$next_msi" "$next" "$(unix_folder "$custom_folder")"
  check "fleet: after the upgrade, $custom_folder is remembered and the entry's InstallLocation" \
    installed_in "$custom_folder" "$next_code" "$next" "$(version_files "$next")" \
    "$help_url" "$about_url"
  check "fleet: detect.cmd and remediate.cmd from another folder find dfcheck.exe there" \
    scripts_find_it_from_elsewhere detect:1 remediate:0 detect:0

  later=$(next_patch "$next")
  later_msi=$work/msi/DateFormatCheck-$later-x64.msi
  build_version "$zip_folder" "$later" "$later_msi"
  later_code=$(msi_property "$later_msi" ProductCode)
  check "fleet: $later with INSTALLDIR=$moved_folder on its command line upgrades into it" \
    upgrades_in_place "$later_msi" "$later" "$(unix_folder "$moved_folder")" \
    "INSTALLDIR=$moved_folder"
  check "fleet: $moved_folder is remembered now, and nothing is left in $custom_folder" \
    left_nothing_in "$custom_folder"
  check "fleet: the entry names $moved_folder" \
    installed_in "$moved_folder" "$later_code" "$later" "$(version_files "$later")" \
    "$help_url" "$about_url"
  check "fleet: msiexec /x removes it from $moved_folder, and nothing is left" \
    removes_everything "$later_code" "$(unix_folder "$moved_folder")"
}

# check_upgrade_from_first PROCESSOR ZIP_FOLDER: in the current prefix, one
# of this processor's Windows, 1.0.0 installed into a folder of its own and
# then this version over it: with no folder named, it installs there; with
# another named, there, and nothing is left in the first.
check_upgrade_from_first() {
  processor=$1
  old_msi=$(first_release_msi "$processor") || { check "$processor: 1.0.0's package builds" false; return 0; }
  new_msi=$dist/DateFormatCheck-$version-$processor.msi
  new_code=$(msi_property "$new_msi" ProductCode)
  check "$processor: $version's components keep 1.0.0's codes" \
    ice_rules "$new_msi" --same-components-as "$old_msi"
  check "$processor: 1.0.0 with INSTALLDIR=$custom_folder installs there" \
    installs_silently "$old_msi" "INSTALLDIR=$custom_folder"
  check "$processor: $version over 1.0.0, with no folder named, installs into $custom_folder" \
    installs_silently "$new_msi"
  check "$processor: after 1.0.0, $custom_folder holds $version's files alone, remembered, one entry" \
    installed_in "$custom_folder" "$new_code" "$version" "$2"
  check "$processor: after 1.0.0, the three shortcuts start the programs in $custom_folder" \
    shortcut_starts "$custom_folder"
  check "$processor: after 1.0.0, msiexec /x removes it, and nothing is left" \
    removes_everything "$new_code" "$(unix_folder "$custom_folder")"
  installs_silently "$old_msi" "INSTALLDIR=$custom_folder" >/dev/null
  check "$processor: $version over 1.0.0 with INSTALLDIR=$moved_folder installs there" \
    installs_silently "$new_msi" "INSTALLDIR=$moved_folder"
  check "$processor: $moved_folder holds $version's files, and nothing is left in $custom_folder" \
    left_nothing_in "$custom_folder"
  check "$processor: the entry and the shortcuts name $moved_folder" \
    installed_in "$moved_folder" "$new_code" "$version" "$2"
  check "$processor: the shortcuts start the programs in $moved_folder" shortcut_starts "$moved_folder"
  check "$processor: msiexec /x removes it from $moved_folder, and nothing is left" \
    removes_everything "$new_code" "$(unix_folder "$moved_folder")"
}

# link_starts NAME TARGET: the Start-menu shortcut NAME starts TARGET (a Windows path)
link_starts() {
  file=$(shortcuts | grep -F "/$1.lnk") || { echo "no $1.lnk: $(shortcuts)"; return 1; }
  grep -qaF "$2" "$file" || { echo "$1.lnk does not start $2"; strings "$file"; return 1; }
}

# x64_without_its_window_shortcut X64_CODE ZIP_FOLDER: the x64 package's
# files and two shortcuts, but not 檢測日期格式
x64_without_its_window_shortcut() {
  folder_holds "$(unix_folder "$x64_folder")" "$2" || return 1
  ! shortcuts | grep -qF "/檢測日期格式.lnk" || { echo "檢測日期格式.lnk is there"; return 1; }
  link_starts 修正日期格式 "$x64_folder\dfcheck.exe" && link_starts 還原日期格式 "$x64_folder\dfcheck.exe"
}

two_entries() {  # two_entries CODE...: the uninstall entries of ours are those
  entries=$(entries_of_ours | cut -d ' ' -f 2 | sort | tr '\n' ' ')
  [ "$entries" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] || { echo "entries: $entries"; return 1; }
}

# check_stale_first_x86: what the README's mixed-fleet section says a 1.0.0
# x86 package does on a machine with the x64 package of this version, and
# how the machine is put right.
check_stale_first_x86() {
  old_msi=$(first_release_msi x86) || return 0
  old_code=$(msi_property "$old_msi" ProductCode)
  x64_msi=$dist/DateFormatCheck-$version-x64.msi
  x64_code=$(msi_property "$x64_msi" ProductCode)
  zip_folder=$work/win64/DateFormatCheck
  check "stale x86: $version x64 installs" installs_silently "$x64_msi"
  check "stale x86: 1.0.0 x86, which has no x64 check, installs beside it" \
    installs_silently "$old_msi"
  check "stale x86: two entries, 1.0.0 x86's and $version x64's" two_entries "$old_code" "$x64_code"
  check "stale x86: 檢測日期格式 starts 1.0.0's x86 program" \
    link_starts 檢測日期格式 'C:\Program Files (x86)\DateFormatCheck\DateFormatCheck.exe'
  check "stale x86: msiexec /x removes 1.0.0 x86" msiexec_quiet /x "$old_code"
  check "stale x86: x64's files and two shortcuts are left, 檢測日期格式 is not" \
    x64_without_its_window_shortcut "$x64_code" "$zip_folder"
  check "stale x86: REINSTALL=ALL REINSTALLMODE=s with x64's product code puts its shortcuts back" \
    msiexec_quiet /i "$x64_code" REINSTALL=ALL REINSTALLMODE=s
  check "stale x86: the three shortcuts start the x64 programs again, one entry" \
    x64_unchanged "$x64_code" "$zip_folder"
  check "stale x86: msiexec /x removes x64, and nothing is left" \
    removes_everything "$x64_code" "$(unix_folder "$x64_folder")"
}

package_code() { msiinfo suminfo "$1" | sed -n 's/^Revision number (UUID): //p'; }

payload_digest() {  # payload_digest MSI: one digest of the files it installs, by path and content
  rm -rf "$work/payload"
  mkdir "$work/payload"
  (cd "$work/payload" && msiextract "$1" >/dev/null &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -d ' ' -f 1)
}

one_code_per_payload() {  # one_code_per_payload MSI...: packages that share a code share their files
  for package in "$@"; do
    echo "$(package_code "$package") $(payload_digest "$package") $package"
  done >"$work/package-codes"
  cat "$work/package-codes"
  awk '$1 in payload && payload[$1] != $2 { print "one code, two payloads: " name[$1] ", " $3; bad = 1 }
       { payload[$1] = $2; name[$1] = $3 }
       END { exit bad }' "$work/package-codes"
}

codes_differ() {  # codes_differ MSI OTHER: one product, two package codes
  [ "$(msi_property "$1" ProductCode)" = "$(msi_property "$2" ProductCode)" ] ||
    { echo "not one product"; return 1; }
  [ "$(package_code "$1")" != "$(package_code "$2")" ] || { echo "one package code"; return 1; }
}

# refuses_a_shared_code MSI OTHER: OTHER given MSI's package code makes the check fail
refuses_a_shared_code() {
  copy=$work/shared-code.msi
  cp "$2" "$copy"
  "$python" "$source_dir/packaging/write_summary.py" "$copy" 0 "$(package_code "$1")" 雲杉工坊 "x64;1028"
  ! one_code_per_payload "$1" "$copy" >/dev/null || { echo "accepted"; return 1; }
}

check_package_codes() {
  for processor in x64 x86; do
    name=DateFormatCheck-$version-$processor.msi
    check "codes: signed and unsigned $name, one product, two package codes" \
      codes_differ "$signed/$name" "$dist/$name"
  done
  check "codes: no package code is shared by two payloads, among all the packages built here" \
    one_code_per_payload "$dist/"*.msi "$repro/dist/"*.msi "$signed/"*.msi "$work/msi/"*-x??.msi
  check "codes: a package given another payload's code fails that check" \
    refuses_a_shared_code "$dist/DateFormatCheck-$version-x64.msi" \
    "$work/msi/DateFormatCheck-$(next_patch "$version")-x64.msi"
}
