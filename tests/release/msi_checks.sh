# The installers' checks, sourced by check_package.sh, which defines check,
# the programs' checks, $work, $dist, $version and $source_dir.
#
# Each package's tables: the properties, the summary as Windows Installer
# reads it, and the validation rules (ice_rules.py), which must also fail on
# a package with one rule broken on purpose. Both installers go through one
# 64-bit prefix in turn, as on a 64-bit Windows: a silent install, what it
# put where, both programs and the scripts run from the install folder, an
# upgrade to a later version built from the same files, the older version
# refused, and a silent removal that leaves nothing behind; a user's data
# compared before and after each. Then fleet_checks.sh's checks, in the same
# prefix.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

msi_files=$shipped
# shellcheck disable=SC2086 # one file a word
msi_files_sorted=$(printf '%s\n' $msi_files | LC_ALL=C sort | tr '\n' ' ')
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
remembered_key='HKLM\Software\DateFormatCheck'
# The installing account's record that the package made its shortcuts.
shortcuts_record='HKCU\Software\DateFormatCheck Setup'
# The support and information links that the later version's package is built with.
help_url=https://example.com/dateformatcheck/help
about_url=https://example.com/dateformatcheck/

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }  # a Unix path as Wine's Z: drive shows it

msi_property() {  # msi_property MSI NAME: one value of its Property table
  msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'
}

tables_say() {  # tables_say MSI UPGRADE_CODE
  # The support links are the release settings' (none, for a test build).
  # shellcheck disable=SC2153 # from packaging/release-settings.sh
  for pair in "ProductVersion=$version" "Manufacturer=雲杉工坊" "ALLUSERS=1" \
              "UpgradeCode={$2}" "ARPNOMODIFY=1" "ARPNOREPAIR=1" \
              "ARPHELPLINK=$HELP_URL" "ARPURLINFOABOUT=$ABOUT_URL"; do
    value=$(msi_property "$1" "${pair%%=*}")
    [ "$value" = "${pair#*=}" ] || { echo "${pair%%=*} is '$value', not '${pair#*=}'"; return 1; }
  done
  # The one feature cannot be left out (msidbFeatureAttributesUIDisallowAbsent).
  msiinfo export "$1" Feature | tr -d '\r' | grep -q "^Complete$(printf '\t').*$(printf '\t')16$" ||
    { msiinfo export "$1" Feature; return 1; }
  msiinfo export "$1" LaunchCondition | tr -d '\r' | grep -q \
    "^NOT WIX_DOWNGRADE_DETECTED$(printf '\t').*A newer version of DateFormatCheck is installed" ||
    { msiinfo export "$1" LaunchCondition; return 1; }
  for shortcut in 'StartMenu\tProgramMenuFolder\tDFCCHECK|檢測日期格式\tShortcuts\t[#DateFormatCheck.exe]\t' \
    'FixShortcut\tProgramMenuFolder\tDFCFIX|修正日期格式\tShortcuts\t[#dfcheck.exe]\t--fix --strict --pause' \
    'UndoShortcut\tProgramMenuFolder\tDFCUNDO|還原日期格式\tShortcuts\t[#dfcheck.exe]\t--undo --pause'; do
    msiinfo export "$1" Shortcut | tr -d '\r' |
      grep -qxF "$(printf '%b\t\t\t\t\t\tINSTALLDIR\t\t\t\t' "$shortcut")" ||
      { msiinfo export "$1" Shortcut; return 1; }
  done
}

summary_reads_back() {  # summary_reads_back MSI PROCESSOR: as Windows Installer reads it
  summary=$(wine "$build_root/windows/tests/release/summary_info.exe" "$(windows_path "$1")" |
            iconv -f UTF-16LE -t UTF-8 | tr -d '\r') || return 1
  printf '%s\n' "$summary"
  for line in "Codepage=950" "Author=雲杉工坊" "Subject=DateFormatCheck $version" \
              "Template=$2;1028"; do
    printf '%s\n' "$summary" | grep -qxF "$line" || { echo "missing: $line"; return 1; }
  done
}

ice_rules() { "$python" "$source_dir/tests/release/ice_rules.py" "$@"; }

# Each rule broken once on a copy of a package, by SQL, with the fault that
# the rules must name (split at the %).
ice_breaks() {
  cat <<'EOF'
UPDATE File SET Version = '' WHERE File = 'dfcheck.exe'%program dfcheck.exe has no file version
INSERT INTO MsiFileHash (File_, Options, HashPart1, HashPart2, HashPart3, HashPart4) VALUES ('dfcheck.exe', 0, 1, 2, 3, 4)%versioned file dfcheck.exe has a hash in MsiFileHash
UPDATE Component SET KeyPath = 'README.txt' WHERE Component = 'ConsoleProgram'%component ConsoleProgram's key path README.txt is not a file of its own
UPDATE Component SET ComponentId = '{00000000-0000-0000-0000-000000000001}' WHERE Component = 'Readme' OR Component = 'License'%components Readme and License share the code {00000000-0000-0000-0000-000000000001}
UPDATE Component SET ComponentId = '{0d3c4e40-6bc1-5ada-ab15-7448097a7d49}' WHERE Component = 'Readme'%Component.ComponentId of 'Readme': '{0d3c4e40-6bc1-5ada-ab15-7448097a7d49}' is not a valid Guid
UPDATE Shortcut SET Directory_ = 'NoSuchFolder' WHERE Shortcut = 'StartMenu'%Shortcut.Directory_ of 'StartMenu': 'NoSuchFolder' is no key of Directory
DELETE FROM _Validation WHERE `Table` = 'File' AND `Column` = 'Version'%File.Version: not in _Validation
UPDATE _Validation SET KeyTable = '' WHERE `Table` = 'File' AND `Column` = 'Version'%_Validation: File.Version names the key tables '', not those of 'File'
UPDATE _Validation SET Nullable = 'N' WHERE `Table` = 'Shortcut' AND `Column` = 'Arguments'%_Validation: Shortcut.Arguments is Nullable N, the column Y
UPDATE File SET FileName = 'DateFormatCheck.exe' WHERE File = 'DateFormatCheck.exe'%File.FileName of 'DateFormatCheck.exe': 'DateFormatCheck.exe' is not an 8.3 name: a long name needs an 8.3 short name before it (short|long)
UPDATE Directory SET DefaultDir = 'DATE FO~1|DateFormatCheck' WHERE Directory = 'INSTALLDIR'%Directory.DefaultDir of 'INSTALLDIR': 'DATE FO~1' holds a character that no 8.3 name holds, for its short name
UPDATE File SET FileName = 'REMEDI~1.CMD|remediate.ps1' WHERE File = 'remediate.ps1'%ICE30: REMEDI~1.CMD is installed into ScriptsFolder by two components on an SFN system: RemediateCmd and RemediatePs1
UPDATE Shortcut SET Name = 'DFCFIX|Undo' WHERE Shortcut = 'UndoShortcut'%SFN DFCFIX is used twice in ProgramMenuFolder: by FixShortcut and UndoShortcut
UPDATE Shortcut SET Component_ = 'WindowProgram' WHERE Shortcut = 'StartMenu'%ICE43: component WindowProgram has non-advertised shortcuts: its key path must be a registry value under HKCU, not a file
UPDATE Registry SET Root = 2 WHERE Component_ = 'Shortcuts'%ICE43: component Shortcuts has non-advertised shortcuts: its key path regBA116D1BABC74B33F9B4C4F0B1FE3E30 is not under HKCU
INSERT INTO Registry (Registry, Root, `Key`, Name, Value, Component_) VALUES ('Extra', 2, 'Software\DateFormatCheck', 'Extra', '1', 'Shortcuts')%ICE57: component Shortcuts has both per-user and per-machine data with an HKCU key path
UPDATE Property SET Value = 'INSTALLDIR' WHERE Property = 'SecureCustomProperties'%ICE61: Upgrade.ActionProperty WIX_UPGRADE_DETECTED must be added to the SecureCustomProperties property
INSERT INTO Upgrade (UpgradeCode, VersionMin, VersionMax, Attributes, ActionProperty) VALUES ('{E67260D0-5B98-4AA5-97C3-4E9AD804DF0A}', '1.0.0', '9.0.0', 0, 'NEWER_FOUND')%ICE61: NEWER_FOUND would remove a version of this product not older than 1.2.0
EOF
}

rules_catch_each_break() {  # rules_catch_each_break MSI
  broken=$work/msi/broken.msi
  ice_breaks | while IFS='%' read -r query fault; do
    cp "$1" "$broken"
    msibuild "$broken" -q "$query" || { echo "could not apply: $query"; exit 1; }
    found=$(ice_rules "$broken") && { echo "passed with: $query"; exit 1; }
    printf '%s\n' "$found" | grep -qxF "$fault" || { echo "$query: $found"; exit 1; }
  done
}

holds_exactly() {  # holds_exactly MSI: the files it installs, by path
  actual=$(msiextract -l "$1" | sed 's|^\(Program Files/\)\{0,1\}DateFormatCheck/||' |
    LC_ALL=C sort | tr '\n' ' ')
  [ "$actual" = "$msi_files_sorted" ] || { msiextract -l "$1"; return 1; }
}

# Registry views, each exported to a file of its own by Wine's reg (UTF-16)
# and read back as UTF-8 without CRs; an absent key is an empty file.
export_key() {  # export_key KEY FILE [32|64]: the key as that view shows it (by default $native_view, 64)
  rm -f "$2.utf16"
  if wine reg export "$1" "$(windows_path "$2.utf16")" /y "/reg:${3:-${native_view:-64}}" >/dev/null 2>&1
  then
    iconv -f UTF-16 -t UTF-8 "$2.utf16" | tr -d '\r' >"$2"
  else
    : >"$2"
  fi
}

# What the user owns: the installers must never change it.
save_user_data() {  # save_user_data NAME: the user's keys as they are now
  export_key 'HKCU\Software\DateFormatCheck' "$work/msi/user-$1-copy"
  export_key 'HKCU\Control Panel\International' "$work/msi/user-$1-intl"
}

user_data_kept() {  # user_data_kept BEFORE AFTER: the user's keys saved under those names
  diff "$work/msi/user-$1-copy" "$work/msi/user-$2-copy" ||
    { echo 'HKCU\Software\DateFormatCheck changed'; return 1; }
  diff "$work/msi/user-$1-intl" "$work/msi/user-$2-intl" ||
    { echo 'HKCU\Control Panel\International changed'; return 1; }
}

msiexec_quiet() {  # msiexec_quiet ARGUMENTS...: its exit code, its log on failure
  wine msiexec "$@" /qn /l*v "$(windows_path "$work/msi/msiexec.log")"
}

installs_silently() {  # installs_silently MSI [PROPERTY=VALUE]
  msiexec_quiet /i "$(windows_path "$1")" ${2:+"$2"} ||
    { echo "exit code $?"; iconv -f CP950 -t UTF-8 "$work/msi/msiexec.log" | tail -20; return 1; }
}

folder_holds() {  # folder_holds FOLDER FILES_DIR: exactly the package's files, as shipped
  actual=$(cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
  [ "$actual" = "$msi_files_sorted" ] || { echo "holds: $actual"; return 1; }
  for file in $msi_files; do
    cmp "$1/$file" "$2/$file" || return 1
  done
}

# Windows puts a per-machine shortcut among all users' programs; Wine 8
# resolves ProgramMenuFolder to the installing user's, whatever ALLUSERS says.
shortcuts() {
  find "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
       "$prefix/drive_c/users/"*"/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" \
       -name '*.lnk' 2>/dev/null
}

# shortcut_starts WINDOWS_FOLDER: the three shortcuts, each to its program
# with its arguments, which a link holds in UTF-16.
shortcut_starts() {
  found=$(shortcuts)
  [ "$(printf '%s\n' "$found" | grep -c .)" -eq 3 ] || { echo "shortcuts: $found"; return 1; }
  for link in "檢測日期格式|DateFormatCheck.exe|" "修正日期格式|dfcheck.exe|--fix --strict --pause" \
    "還原日期格式|dfcheck.exe|--undo --pause"; do
    name=${link%%|*} rest=${link#*|}
    file=$(printf '%s\n' "$found" | grep -F "/$name.lnk") || { echo "no $name.lnk"; return 1; }
    python3 - "$file" "$1\\${rest%%|*}" "${rest#*|}" <<'PYTHON' || { echo "$name.lnk: not $rest"; return 1; }
import sys
link = open(sys.argv[1], 'rb').read()
target, arguments = sys.argv[2], sys.argv[3]
sys.exit(not (target.encode('ascii') in link and arguments.encode('utf-16-le') in link))
PYTHON
  done
}

squished() {  # the product code as Windows Installer's own keys spell it
  printf '%s\n' "$1" | tr -d '{}-' | awk '
    function reversed(text,   result, i) {
      for (i = length(text); i > 0; i--) result = result substr(text, i, 1)
      return result
    }
    { out = reversed(substr($0, 1, 8)) reversed(substr($0, 9, 4)) reversed(substr($0, 13, 4))
      for (i = 17; i < 33; i += 2) out = out substr($0, i + 1, 1) substr($0, i, 1)
      print out }'
}

# entries_of_ours: the uninstall entries named DateFormatCheck, each as
# "VIEW {PRODUCT_CODE}". Windows Installer on Windows files every package's
# entry in the 64-bit view; Wine 8 files a 32-bit package's in the 32-bit
# one (Wow6432Node). Apps & features lists both.
entries_of_ours() {
  for view in ${native_view:-64 32}; do
    export_key "$uninstall_key" "$work/msi/uninstall" "$view"
    awk -v view="$view" '/^\[/ { key = $0 }
      $0 == "\"DisplayName\"=\"DateFormatCheck\"" {
        sub(/.*\\/, "", key); sub(/\]$/, "", key); print view, key }' \
      "$work/msi/uninstall"
  done
}

# entry_says PRODUCT_CODE VERSION FOLDER [HELP_URL ABOUT_URL]: the one entry
# of ours, naming FOLDER (a Windows path) as InstallLocation. Wine writes a
# support link the package has not as an empty value.
entry_says() {
  entries=$(entries_of_ours)
  [ "${entries#* }" = "$1" ] || { echo "entries: $entries"; return 1; }
  export_key "$uninstall_key\\$1" "$work/msi/entry" "${entries% *}"
  location=$(printf '%s\\' "$3" | sed 's/\\/\\\\/g')
  for line in '"DisplayName"="DateFormatCheck"' "\"DisplayVersion\"=\"$2\"" \
              '"Publisher"="雲杉工坊"' '"NoModify"=dword:00000001' '"NoRepair"=dword:00000001' \
              "\"InstallLocation\"=\"$location\"" "\"HelpLink\"=\"${4:-}\"" \
              "\"URLInfoAbout\"=\"${5:-}\""; do
    grep -qxF "$line" "$work/msi/entry" ||
      { cat "$work/msi/entry"; echo "missing: $line"; return 1; }
  done
  # Apps & features shows the icon that Windows Installer keeps for the product.
  export_key "HKLM\\Software\\Classes\\Installer\\Products\\$(squished "$1")" "$work/msi/product"
  icon=$(sed -n 's/^"ProductIcon"="\(.*\)"$/\1/p' "$work/msi/product" | sed 's/\\\\/\\/g')
  [ -n "$icon" ] || { cat "$work/msi/product"; echo "no ProductIcon"; return 1; }
  cmp "$(wine winepath -u "$icon" 2>/dev/null)" "$source_dir/app/mainicon.ico"
}

scripts_fix_the_format() {  # scripts_fix_the_format FOLDER: each run from its own folder
  # A format that fails the check, then the pair as device management runs it.
  wine reg add 'HKCU\Control Panel\International' /v sShortDate /d M/d/yyyy /f >/dev/null
  for step in detect:1 remediate:0 detect:0; do
    status=0
    (cd "$1/scripts" && wine cmd /c "${step%:*}.cmd") >"$work/msi/script-output" 2>&1 || status=$?
    [ "$status" -eq "${step#*:}" ] ||
      { cat "$work/msi/script-output"; echo "${step%:*}.cmd: exit code $status"; return 1; }
  done
}

# with_fault_after MSI ACTION OUT: the package with an action that fails
# right after ACTION, in the installation's script, where the writes are made.
with_fault_after() {
  sequence=$(msiinfo export "$1" InstallExecuteSequence | tr -d '\r' |
    awk -F '\t' -v action="$2" '$1 == action { print $3 }')
  cp "$1" "$3"
  # 34 (a program with a working folder) + 1024 (deferred): "cmd /c exit 1".
  msibuild "$3" -q "INSERT INTO CustomAction (Action, Type, Source, Target)
                    VALUES ('Fault', 1058, 'TARGETDIR', 'cmd.exe /c exit 1')" \
    -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('Fault', $((sequence + 1)))"
}

writing_steps() {  # writing_steps MSI: the actions between InstallInitialize and InstallFinalize
  msiinfo export "$1" InstallExecuteSequence | tr -d '\r' | awk -F '\t' 'NR > 3' |
    sort -t "$(printf '\t')" -k 3n |
    awk -F '\t' '$1 == "InstallFinalize" { inside = 0 } inside { print $1 }
                 $1 == "InstallInitialize" { inside = 1 }'
}

rolls_back() {  # rolls_back MSI PRODUCT_CODE FOLDER: a failed install leaves nothing behind
  status=0
  msiexec_quiet /i "$(windows_path "$1")" || status=$?
  # ERROR_FUNCTION_FAILED: the fault's own exit code halts the script.
  [ "$status" -eq "$(exit_code 1627)" ] || { echo "exit code $status"; return 1; }
  nothing_left "$2" "$3"
}

next_patch() { printf '%s\n' "$1" | awk -F . '{ print $1 "." $2 "." $3 + 1 }'; }

# build_version FILES_DIR VERSION OUT: the same files as another version's
# package of this processor, its README saying so, built as ./package builds
# the release, with support links. Its files are in version_files VERSION.
version_files() { echo "$work/msi/files-$processor-$1"; }
build_version() {
  files=$(version_files "$2")
  rm -rf "$files"
  cp -R "$1" "$files"
  rm -f "$files/SHA256SUMS.txt"
  sed -i "s/^\(.*\)DateFormatCheck $version /\1DateFormatCheck $2 /" "$files/README.txt"
  HELP_URL=$help_url ABOUT_URL=$about_url \
    "$source_dir/packaging/build-msi.sh" "$files" "$processor" "$2" "$3"
}

# upgrades_in_place MSI VERSION FOLDER [INSTALL_ARGUMENT]: that version's
# package installs over the one in FOLDER and puts its files there
upgrades_in_place() {
  installs_silently "$1" ${4:+"$4"} || return 1
  grep -q "^DateFormatCheck $2 " "$3/README.txt" || { echo "README.txt not $2's"; return 1; }
  folder_holds "$3" "$(version_files "$2")"
}

# Wine passes a Windows exit code on as a Unix one: its low 8 bits.
exit_code() { echo $(($1 % 256)); }

refuses_older() {  # refuses_older MSI NEWER_PRODUCT_CODE
  status=0
  msiexec_quiet /i "$(windows_path "$1")" || status=$?
  # ERROR_INSTALL_FAILURE, from the launch condition whose message says why
  # (Wine shows it only with a user interface, and logs nothing of it).
  [ "$status" -eq "$(exit_code 1603)" ] || { echo "exit code $status"; return 1; }
  grep -qaF "WIX_DOWNGRADE_DETECTED = $2" "$work/msi/msiexec.log" ||
    { echo "no downgrade found"; return 1; }
}

removes_everything() {  # removes_everything PRODUCT_CODE FOLDER
  msiexec_quiet /x "$1" || { echo "exit code $?"; return 1; }
  nothing_left "$@"
}

# nothing_left PRODUCT_CODE FOLDER: no file, shortcut, entry, remembered
# folder, record of the shortcuts or product key
nothing_left() {
  [ ! -e "$2" ] || { find "$2"; return 1; }
  [ -z "$(shortcuts)" ] || { echo "left: $(shortcuts)"; return 1; }
  [ -z "$(entries_of_ours)" ] || { echo "entries left: $(entries_of_ours)"; return 1; }
  for view in ${native_view:-64 32}; do
    export_key "$remembered_key" "$work/msi/remembered" "$view"
    [ ! -s "$work/msi/remembered" ] || { cat "$work/msi/remembered"; return 1; }
  done
  export_key "$shortcuts_record" "$work/msi/shortcuts-record"
  [ ! -s "$work/msi/shortcuts-record" ] || { cat "$work/msi/shortcuts-record"; return 1; }
  export_key "HKLM\\Software\\Classes\\Installer\\Products\\$(squished "$1")" "$work/msi/product"
  [ ! -s "$work/msi/product" ] || { cat "$work/msi/product"; return 1; }
}

# check_installer PROCESSOR UPGRADE_CODE PROGRAM_FILES ZIP_FOLDER OTHER_MSI
check_installer() {
  processor=$1
  msi=$dist/DateFormatCheck-$version-$processor.msi
  folder="$prefix/drive_c/$3/DateFormatCheck"
  windows_folder="C:\\$3\\DateFormatCheck"
  next=$(next_patch "$version")
  check "$processor: $(basename "$msi") exists" test -f "$msi"
  [ -f "$msi" ] || return 0
  # Windows Installer's name of the processor
  platform=$(case $processor in x64) echo x64 ;; *) echo Intel ;; esac)
  check "$processor: the MSI's tables: version, publisher, per machine, upgrade code" \
    tables_say "$msi" "$2"
  check "$processor: the MSI holds exactly the files" holds_exactly "$msi"
  check "$processor: the summary reads back, author 雲杉工坊, through MsiSummaryInfoGetPropertyW" \
    summary_reads_back "$msi" "$platform"
  check "$processor: the tables pass the validation rules; no component of the other package's" \
    ice_rules "$msi" --no-components-of "$5"
  product_code=$(msi_property "$msi" ProductCode)

  save_user_data before
  faulty=$work/msi/faulty.msi
  for step in $(writing_steps "$msi"); do
    with_fault_after "$msi" "$step" "$faulty"
    check "$processor: an install failing right after $step leaves nothing" \
      rolls_back "$faulty" "$product_code" "$folder"
  done
  save_user_data rolled-back
  check "$processor: the failed installs leave the user's keys as they were" \
    user_data_kept before rolled-back
  check "$processor: msiexec /i /qn installs" installs_silently "$msi"
  save_user_data installed
  check "$processor: the install leaves the user's keys as they were" \
    user_data_kept before installed
  check "$processor: the files are in $3\\DateFormatCheck, as in the zip" \
    folder_holds "$folder" "$4"
  check "$processor: three Start-menu shortcuts: 檢測日期格式, 修正日期格式 and 還原日期格式" \
    shortcut_starts "$windows_folder"
  check "$processor: the uninstall entry: product, version, publisher, folder, no Modify or Repair" \
    entry_says "$product_code" "$version" "$windows_folder"
  check "$processor: DateFormatCheck.exe runs from the install folder" \
    window_program_runs "$folder" "$prefix" "$work/msi/screenshots-$processor"
  check "$processor: dfcheck.exe runs from the install folder" \
    console_program_runs "$folder/dfcheck.exe"
  check "$processor: detect.cmd gives 1, remediate.cmd 0, detect.cmd again 0" \
    scripts_fix_the_format "$folder"

  next_msi=$work/msi/DateFormatCheck-$next-$processor.msi
  build_version "$4" "$next" "$next_msi"
  next_code=$(msi_property "$next_msi" ProductCode)
  check "$processor: $next's tables pass the validation rules, each component's code kept" \
    ice_rules "$next_msi" --same-components-as "$msi"
  save_user_data scripted
  check "$processor: $next upgrades $version in place" \
    upgrades_in_place "$next_msi" "$next" "$folder"
  check "$processor: after the upgrade, one entry: $next's, with its support links" \
    entry_says "$next_code" "$next" "$windows_folder" "$help_url" "$about_url"
  check "$processor: $version over $next is refused" refuses_older "$msi" "$next_code"
  check "$processor: msiexec /x /qn removes every file, folder, shortcut and entry" \
    removes_everything "$next_code" "$folder"
  save_user_data removed
  check "$processor: upgrade and removal leave the user's keys as they were" \
    user_data_kept scripted removed
}

refused_by_32_bit_windows() {
  WINEARCH=win32 "$source_dir/scripts/wine-prefix.sh" "$prefix32" >/dev/null
  status=0
  msi=$dist/DateFormatCheck-$version-x64.msi
  WINEPREFIX=$prefix32 wine msiexec /i "$(windows_path "$msi")" /qn || status=$?
  WINEPREFIX=$prefix32 timeout 20 wineserver -k 2>/dev/null || true
  # ERROR_INSTALL_PLATFORM_UNSUPPORTED, which Windows shows as its own message.
  [ "$status" -eq "$(exit_code 1633)" ] || { echo "exit code $status"; return 1; }
}

check_installers() {
  # Wine names files in the Unix locale's code set: without zh_TW.UTF-8 in
  # glibc, a Chinese file name such as the shortcut's cannot be made.
  mkdir -p "$work/msi"
  export LOCPATH="$work/msi/locale"
  mkdir -p "$LOCPATH"
  localedef -i zh_TW -f UTF-8 "$LOCPATH/zh_TW.UTF-8" 2>/dev/null || true
  prefix=$work/msi/prefix prefix32=$work/msi/prefix32
  "$source_dir/scripts/desktop-prefix.sh" "$prefix" >/dev/null
  export WINEPREFIX="$prefix"
  check_installer x64 E67260D0-5B98-4AA5-97C3-4E9AD804DF0A "Program Files" \
    "$work/win64/DateFormatCheck" "$dist/DateFormatCheck-$version-x86.msi"
  check_installer x86 2FDF97C6-1194-439F-B4CE-40E71B2B926F "Program Files (x86)" \
    "$work/win32/DateFormatCheck" "$dist/DateFormatCheck-$version-x64.msi"
  check "the validation rules fail on a package with any one of them broken" \
    rules_catch_each_break "$dist/DateFormatCheck-$version-x64.msi"
  check_fleet
  check_upgrade_from_first x64 "$work/win64/DateFormatCheck"
  check_stale_first_x86
  timeout 20 wineserver -k 2>/dev/null || true
  check "x64: the x64 MSI is refused on 32-bit Windows" refused_by_32_bit_windows
  # A 32-bit Windows has one registry view, the 32-bit one.
  prefix=$prefix32 native_view=32
  export WINEPREFIX="$prefix"
  check_upgrade_from_first x86 "$work/win32/DateFormatCheck"
  timeout 20 wineserver -k 2>/dev/null || true
  unset WINEPREFIX native_view
  unset LOCPATH
}
