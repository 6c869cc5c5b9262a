#!/bin/sh
# Builds the installer of one processor's programs from DateFormatCheck.wxs.
#   build-msi.sh FILES x64|x86 VERSION OUT.msi
# FILES holds what the package installs: both programs, README.txt,
# LICENSE.txt, THIRD-PARTY-NOTICES.txt and scripts/. VERSION is the
# product's; the release check builds a later one from the same files to try
# an upgrade. HELP_URL and ABOUT_URL, where set, are the support and the
# information links of the Apps & features entry (ARPHELPLINK and
# ARPURLINFOABOUT); where empty, the entry has none.
#
# The product code comes from the version and the processor. The package
# code comes from the package's own bytes, so two packages that differ in
# anything, a program's signature included, never share one: Windows
# Installer takes a package with the code of the one installed for that
# same package and changes nothing. Every time in the package is
# SOURCE_DATE_EPOCH (by default the commit's time), so two builds from the
# same files give the same bytes: wixl itself writes a random package code
# and the current time, and the cabinet takes the files' times.
set -eu
[ $# -eq 4 ] || { echo "usage: $0 FILES x64|x86 VERSION OUT.msi" >&2; exit 2; }
files=$1 arch=$2 version=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
: "${SOURCE_DATE_EPOCH:=$(git -C "$here" log -1 --format=%ct)}"

. "$here/codes.sh"
upgrade_code=$(upgrade_code_of "$arch") || exit 2
case $arch in
  x64) win64=yes platform=x64 ;;
  x86) win64=no platform=Intel ;;
esac
# The links go into the tables' SQL and into Apps & features as they are.
for url in "${HELP_URL:-}" "${ABOUT_URL:-}"; do
  if printf '%s' "$url" | grep -q "[^][A-Za-z0-9:/?#@!\$&()*+,;=._~%-]"; then
    echo "$0: not a URL of plain characters: $url" >&2
    exit 2
  fi
done
product_code=$(product_code_of "$arch" "$version")
# The one component with no file for its key path, whose code wixl cannot
# make from a file's place: the same in every version.
shortcuts_component=$(name_uuid "$arch" "component Shortcuts")

manufacturer=雲杉工坊
shortcut=檢測日期格式 fix_shortcut=修正日期格式 undo_shortcut=還原日期格式
downgrade="已安裝較新版本的 DateFormatCheck，請先解除安裝。"
downgrade="${downgrade}A newer version of DateFormatCheck is installed; uninstall it first."
beside_x64="這台電腦已安裝 DateFormatCheck 的 x64 套件，x86 套件不能與它並存。"
beside_x64="${beside_x64}The x64 package of DateFormatCheck is installed on this machine;"
beside_x64="$beside_x64 the x86 package does not install beside it."
# The short (8.3) name of each name that is not one, for volumes and
# settings that take short names alone: fixed here, so that every build and
# version gives the same, and unique in each folder.
short_names="DateFormatCheck DATEFO~1
DateFormatCheck.exe DATEFO~1.EXE
THIRD-PARTY-NOTICES.txt THIRD-~1.TXT
remediate.cmd REMEDI~1.CMD
remediate.ps1 REMEDI~1.PS1
$shortcut DFCCHECK
$fix_shortcut DFCFIX
$undo_shortcut DFCUNDO"
too_old="DateFormatCheck 需要 Windows 7 SP1 或更新版本。DateFormatCheck needs Windows 7 SP1 or later."
windows7sp1='Installed OR VersionNT > 601 OR (VersionNT = 601 AND ServicePackLevel >= 1)'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R "$files" "$work/files"
find "$work/files" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
cp "$here/../app/mainicon.ico" "$work/"
msi=$work/package.msi
# wixl finds its sources by paths relative to the current folder only.
(cd "$work" && wixl -a "$arch" -D Version="$version" -D ProductCode="$product_code" \
  -D UpgradeCode="$upgrade_code" -D X64UpgradeCode="$x64_upgrade_code" \
  -D X86UpgradeCode="$x86_upgrade_code" -D ShortcutsComponentCode="$shortcuts_component" \
  -D Win64="$win64" -D Files=files -D Icon=mainicon.ico \
  -o package.msi "$here/DateFormatCheck.wxs")

# table NAME: its rows (msiinfo writes binary values as files, here into $work)
table() { (cd "$work" && msiinfo export "$msi" "$1") | tr -d '\r' | tail -n +4; }
property() { table Property | awk -F '\t' -v name="$1" '$1 == name { print $2 }'; }

# What wixl cannot say:
# - the tables' texts in code page 950, which holds both the Chinese and the
#   English (conditions and names hold no quote: they go into the SQL as they are);
# - shortcuts that start the programs themselves: wixl makes every shortcut
#   an advertised one, whose target is a feature;
# - each name's short name before its long one (short|long), where the long
#   one is not a valid 8.3 name;
# - the older product's removal after InstallInitialize (1500), inside the
#   upgrade's transaction and rolled back with it, not after InstallValidate
#   as a transaction of its own;
# - a feature that cannot be left out (Absent="disallow", attribute 16);
# - INSTALLDIR among the properties that the user interface may hand on to
#   the installation;
# - the search for the folder of an earlier version: the folder of
#   dfcheck.exe's component, whose code every version since 1.0.0 shares
#   (CompLocator; type 1, the key path is a file, and with no Signature row
#   the search gives its folder), and each file of the package, and its two
#   folders, removed from there where the install goes elsewhere (RemoveFile,
#   on the install of the file's own component; every earlier version's
#   files are among this one's);
# - the x86 package's refusal to install beside the x64 one, an error that
#   ends the installation (custom action 19) right after FindRelatedProducts
#   (25) has found it, before anything is written; its text is first set as
#   the property REFUSAL (custom action 51), so that the log names the
#   reason also where it leaves out the error's text, as Wine's does;
# - each program's file version and language, so that Windows Installer
#   compares programs by version, and no hash of them, which is only for
#   files without one.
printf '\r\n\r\n950\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
(cd "$work" && msibuild package.msi -i _ForceCodepage.idt)
idt() {  # idt NAME HEADER TYPES KEYS ROW...: the table NAME from tab-separated lines
  name=$1 header=$2 types=$3 keys=$4
  shift 4
  printf '%s\r\n' "$header" "$types" "$name	$keys" "$@" >"$work/$name.idt"
  (cd "$work" && msibuild package.msi -i "$name.idt")
}
console_component=$(table Component | awk -F '\t' '$1 == "ConsoleProgram" { print $2 }')
idt CompLocator "Signature_	ComponentId	Type" "s72	s38	I2" Signature_ \
  "EarlierFolder	$console_component	1"
idt AppSearch "Property	Signature_" "s72	s72" "Property	Signature_" "EARLIER_FOLDER	EarlierFolder"
msibuild "$msi" \
  -q "UPDATE Property SET Value = '$manufacturer' WHERE Property = 'Manufacturer'" \
  -q "UPDATE Shortcut SET Name = '$shortcut', Target = '[#DateFormatCheck.exe]'
      WHERE Shortcut = 'StartMenu'" \
  -q "UPDATE Shortcut SET Name = '$fix_shortcut', Target = '[#dfcheck.exe]'
      WHERE Shortcut = 'FixShortcut'" \
  -q "UPDATE Shortcut SET Name = '$undo_shortcut', Target = '[#dfcheck.exe]'
      WHERE Shortcut = 'UndoShortcut'" \
  -q "UPDATE LaunchCondition SET Description = '$downgrade'
      WHERE Condition = 'NOT WIX_DOWNGRADE_DETECTED'" \
  -q "INSERT INTO LaunchCondition (Condition, Description) VALUES ('$windows7sp1', '$too_old')" \
  -q "UPDATE InstallExecuteSequence SET Sequence = 1501 WHERE Action = 'RemoveExistingProducts'" \
  -q "UPDATE Feature SET Attributes = 16 WHERE Feature = 'Complete'" \
  -q "INSERT INTO InstallUISequence (Action, Sequence) VALUES ('AppSearch', 50)" \
  -q "INSERT INTO InstallExecuteSequence (Action, Sequence) VALUES ('AppSearch', 50)" \
  -q "UPDATE Property SET Value = '$(property SecureCustomProperties);INSTALLDIR'
      WHERE Property = 'SecureCustomProperties'"
printf '%s\n' "$short_names" | while read -r long short; do
  msibuild "$msi" \
    -q "UPDATE File SET FileName = '$short|$long' WHERE FileName = '$long'" \
    -q "UPDATE Directory SET DefaultDir = '$short|$long' WHERE DefaultDir = '$long'" \
    -q "UPDATE Shortcut SET Name = '$short|$long' WHERE Name = '$long'"
done
# left_behind: a RemoveFile row for each file in the earlier folder, then for
# the folders themselves (removed where empty)
left_behind() {
  { table Component | awk -F '\t' '{ print "C", $1, $3 }' OFS='\t'
    table File | awk -F '\t' '{ print "F", $1, $2, $3 }' OFS='\t'; } | awk -F '\t' '
    $1 == "C" { folder[$2] = ($3 == "ScriptsFolder") ? "LEFT_SCRIPTS" : "LEFT_FOLDER"; next }
    { print "Left." $2, $3, $4, folder[$3], 1 }
    END { print "Left.scripts", "ConsoleProgram", "", "LEFT_SCRIPTS", 1
          print "Left.folder", "ConsoleProgram", "", "LEFT_FOLDER", 1 }' OFS='\t'
}
# shellcheck disable=SC2046 # one row a line, split at the newline IFS holds
(IFS='
' && idt RemoveFile "FileKey	Component_	FileName	DirProperty	InstallMode" "s72	s72	L255	s72	i2" \
  FileKey $(left_behind))
if [ "$arch" = x86 ]; then
  beside_x64_found="'X64_PACKAGE_FOUND AND NOT Installed'"
  msibuild "$msi" \
    -q "INSERT INTO CustomAction (Action, Type, Source, Target)
        VALUES ('NameRefusal', 51, 'REFUSAL', '$beside_x64')" \
    -q "INSERT INTO CustomAction (Action, Type, Target) VALUES ('RefuseBesideX64', 19, '[REFUSAL]')"
  for sequence in InstallUISequence InstallExecuteSequence; do
    msibuild "$msi" \
      -q "INSERT INTO $sequence (Action, Condition, Sequence) VALUES ('NameRefusal', $beside_x64_found, 26)" \
      -q "INSERT INTO $sequence (Action, Condition, Sequence)
          VALUES ('RefuseBesideX64', $beside_x64_found, 27)"
  done
fi
for program in "$files"/*.exe; do
  name=$(basename "$program")
  read -r file_version language <<EOF
$("$python" "$here/pe_version.py" "$program")
EOF
  msibuild "$msi" \
    -q "UPDATE File SET Version = '$file_version', Language = '$language' WHERE File = '$name'" \
    -q "DELETE FROM MsiFileHash WHERE File_ = '$name'"
done
[ -z "${HELP_URL:-}" ] ||
  msibuild "$msi" -q "INSERT INTO Property (Property, Value) VALUES ('ARPHELPLINK', '$HELP_URL')"
[ -z "${ABOUT_URL:-}" ] ||
  msibuild "$msi" -q "INSERT INTO Property (Property, Value) VALUES ('ARPURLINFOABOUT', '$ABOUT_URL')"
# wixl writes every table it knows; the empty ones go, so that the
# validation rows describe only the tables in use.
for name in $(msiinfo tables "$msi"); do
  case $name in _*) continue ;; esac
  [ -n "$(table "$name")" ] || msibuild "$msi" -q "DROP TABLE $name"
done
"$python" "$here/validation_table.py" "$msi" "$here/msi-columns.txt" "$work/_Validation.idt"
(cd "$work" && msibuild package.msi -i _Validation.idt)

# Last, as msibuild writes the summary again: the summary in code page 950,
# its times, and the package code from the bytes of everything else.
summary() {
  "$python" "$here/write_summary.py" "$msi" "$SOURCE_DATE_EPOCH" "$1" "$manufacturer" "$platform;1028"
}
summary "{00000000-0000-0000-0000-000000000000}"
package_code=$(name_uuid "$arch" "package $(sha256sum <"$msi" | cut -d ' ' -f 1)")
summary "{$package_code}"
mv "$msi" "$out"
