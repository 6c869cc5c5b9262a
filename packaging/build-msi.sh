#!/bin/sh
# Builds the installer of one processor's programs from DateFormatCheck.wxs.
#   build-msi.sh FILES x64|x86 VERSION OUT.msi
# FILES holds what the package installs: both programs, README.txt,
# LICENSE.txt and scripts/. VERSION is the product's; the release check
# builds a later one from the same files to try an upgrade.
#
# Two builds of one commit give the same bytes. The product code comes from
# the version and the processor, the package code from those and the commit,
# and every time in the package from SOURCE_DATE_EPOCH (by default the
# commit's time): wixl itself writes a random package code and the current
# time, and the cabinet takes the files' times.
set -eu
[ $# -eq 4 ] || { echo "usage: $0 FILES x64|x86 VERSION OUT.msi" >&2; exit 2; }
files=$1 arch=$2 version=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
: "${SOURCE_DATE_EPOCH:=$(git -C "$here" log -1 --format=%ct)}"
commit=$(git -C "$here" rev-parse HEAD)

# One fixed upgrade code per processor: every version of a processor's
# package replaces the one before.
case $arch in
  x64) upgrade_code=E67260D0-5B98-4AA5-97C3-4E9AD804DF0A win64=yes platform=x64 ;;
  x86) upgrade_code=2FDF97C6-1194-439F-B4CE-40E71B2B926F win64=no platform=Intel ;;
  *) echo "$0: no such processor: $arch" >&2; exit 2 ;;
esac
# Debian's own Python, which has Debian's olefile.
python=/usr/bin/python3
name_uuid() {  # a name-based UUID in the namespace of this product's upgrade codes
  "$python" -c 'import sys, uuid
print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' "$upgrade_code" "$1"
}
product_code=$(name_uuid "product $version")
package_code=$(name_uuid "package $version $commit")

manufacturer=雲杉工坊
shortcut=檢測日期格式
downgrade="已安裝較新版本的 DateFormatCheck，請先解除安裝。"
downgrade="${downgrade}A newer version of DateFormatCheck is installed; uninstall it first."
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
  -D UpgradeCode="$upgrade_code" -D Win64="$win64" -D Files=files -D Icon=mainicon.ico \
  -o package.msi "$here/DateFormatCheck.wxs")

# What wixl cannot say:
# - the tables' texts in code page 950, which holds both the Chinese and the
#   English (conditions and names hold no quote: they go into the SQL as they are);
# - a shortcut that starts the program itself, as a shortcut of its own file
#   does: wixl makes every shortcut an advertised one, whose target is a feature;
# - the older product's removal after InstallInitialize (1500), inside the
#   upgrade's transaction and rolled back with it, not after InstallValidate
#   as a transaction of its own.
printf '\r\n\r\n950\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
(cd "$work" && msibuild package.msi -i _ForceCodepage.idt)
msibuild "$msi" \
  -q "UPDATE Property SET Value = '$manufacturer' WHERE Property = 'Manufacturer'" \
  -q "UPDATE Shortcut SET Name = '$shortcut', Target = '[#DateFormatCheck.exe]'
      WHERE Shortcut = 'StartMenu'" \
  -q "UPDATE LaunchCondition SET Description = '$downgrade'
      WHERE Condition = 'NOT WIX_DOWNGRADE_DETECTED'" \
  -q "INSERT INTO LaunchCondition (Condition, Description) VALUES ('$windows7sp1', '$too_old')" \
  -q "UPDATE InstallExecuteSequence SET Sequence = 1501 WHERE Action = 'RemoveExistingProducts'" \
  -s "DateFormatCheck $version" "$manufacturer" "$platform;1028" "{$package_code}"
"$python" "$here/stamp_msi_times.py" "$msi" "$SOURCE_DATE_EPOCH"
mv "$msi" "$out"
