#!/bin/sh
# Checks the release that ./package wrote into DIST from the build trees
# under BUILD_ROOT: the files in each zip and their checksums, the programs'
# imports (no network library), machine, oldest Windows and version
# resource, the texts' encoding, the notices of every runtime library the
# link maps name (notices_checks.sh), each program's SBOM (sbom_checks.sh),
# SECURITY.md, the scripts as docs/deploying.md quotes them, both programs running from the unpacked folder in a fresh Wine prefix, the
# installers (msi_checks.sh, then fleet_checks.sh: one processor's package
# per machine, a remembered folder), the checksums beside the downloads, the
# package manager's manifests (manifest_checks.sh), a
# second build giving the same bytes, a signed build (signing_checks.sh) and
# a package code for each payload. Ends with "N passed, N failed".
#
# check_package.sh BUILD_ROOT DIST
set -eu
[ $# -eq 2 ] || { echo "usage: $0 BUILD_ROOT DIST" >&2; exit 2; }
build_root=$(cd "$1" && pwd) dist=$(cd "$2" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$build_root/package-check
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_root/windows/CMakeCache.txt")
version_info=$build_root/windows/tests/release/version_info.exe
programs="DateFormatCheck.exe dfcheck.exe"
. "$source_dir/tests/release/notices_checks.sh"
. "$source_dir/tests/release/sbom_checks.sh"
. "$source_dir/tests/release/manifest_checks.sh"
. "$source_dir/tests/release/script_checks.sh"
# The release's links, as ./package took them.
. "$source_dir/packaging/release-settings.sh"
scripts="detect.cmd remediate.cmd detect.ps1 remediate.ps1 discover.ps1 logon.cmd"
# shellcheck disable=SC2086 # one script a word
shipped="$programs README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt SECURITY.md $(printf 'scripts/%s ' $scripts)"
contents="${shipped}SHA256SUMS.txt"
# Windows' own DLLs: a program that needs any other does not start on a bare
# Windows. None of them is a network library.
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ntdll.dll"
system_dlls="$system_dlls ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll version.dll "

# Debian's own Python, which has Debian's olefile.
python=/usr/bin/python3
# One locale for every Wine command of a prefix (see tests/wine).
export LC_ALL=zh_TW.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...: one named check, its output shown on failure
  description=$1
  shift
  if output=$("$@" 2>&1); then
    passed=$((passed + 1))
    echo "ok: $description"
  else
    failed=$((failed + 1))
    echo "FAILED: $description"
    printf '%s\n' "$output" | sed 's/^/  /' | head -40
  fi
}

listed_exactly() {  # the zip's names, in order
  actual=$(unzip -Z1 "$1" | tr '\n' ' ')
  [ "$actual" = "$contents " ] || { echo "holds: $actual"; return 1; }
}

checksums_match() {  # checksums_match FOLDER NAMES: SHA256SUMS.txt there lists NAMES, rightly
  crlf_lines "$1/SHA256SUMS.txt" || return 1
  (cd "$1" && tr -d '\r' <SHA256SUMS.txt | sha256sum --strict -c) || return 1
  named=$(tr -d '\r' <"$1/SHA256SUMS.txt" | awk '{ print $2 }' | tr '\n' ' ')
  [ "$named" = "$2" ] || { echo "SHA256SUMS.txt names: $named"; return 1; }
}

imports_windows_only() {  # imports_windows_only EXE MAGIC
  dump=$(x86_64-w64-mingw32-objdump -p "$1")
  printf '%s\n' "$dump" | grep -q "^Magic.*($2)" || { echo "not $2"; return 1; }
  for dll in $(printf '%s\n' "$dump" | awk '/DLL Name:/ { print tolower($3) }'); do
    case $system_dlls in
      *" $dll "*) ;;
      *) echo "imports $dll"; return 1 ;;
    esac
  done
}

# Libraries that reach a network. A program names each library it imports
# or loads, in ASCII (the import table) or UTF-16 (LoadLibraryW): one that
# names none of these sends nothing over a network.
network_dlls="dnsapi httpapi iphlpapi mpr mswsock netapi32 rasapi32 urlmon webio websocket"
network_dlls="$network_dlls winhttp wininet winsock ws2_32 wsock32"

sends_nothing() {  # sends_nothing EXE: it names no network library
  names=$(strings -a "$1"; strings -a -e l "$1")
  for dll in $network_dlls; do
    ! printf '%s\n' "$names" | grep -iw "$dll" || { echo "names $dll"; return 1; }
  done
}

network_check_refuses() {  # a file naming ws2_32 in ASCII, and one naming WinHttp in UTF-16, fail it
  printf 'MZ\0\0connect\0WS2_32.dll\0' >"$work/names-ws2_32"
  printf 'WinHttp.dll' | iconv -t UTF-16LE >"$work/names-winhttp"
  for file in "$work/names-ws2_32" "$work/names-winhttp"; do
    ! sends_nothing "$file" >/dev/null || { echo "$file passed"; return 1; }
  done
}

carries_version() {  # carries_version EXE, under the current prefix
  read=$(wine "$version_info" "$1" | iconv -f UTF-16LE -t UTF-8) || return 1
  printf '%s\n' "$read"
  name=$(basename "$1")
  for line in "Fixed FileVersion=$version.0" "Fixed ProductVersion=$version.0" \
              "FileVersion=$version.0" "ProductVersion=$version.0" \
              "OriginalFilename=$name" "CompanyName=雲杉工坊" "LegalCopyright=© 2026 雲杉工坊"; do
    printf '%s\n' "$read" | grep -qxF "$line" || { echo "missing: $line"; return 1; }
  done
}

crlf_lines() {  # crlf_lines FILE: every line ends in CR LF, and no CR stands elsewhere
  [ "$(tr -cd '\n' <"$1" | wc -c)" -gt 0 ] || return 1
  [ "$(tr -cd '\r' <"$1" | wc -c)" -eq "$(tr -cd '\n' <"$1" | wc -c)" ] || { echo "a bare CR or LF"; return 1; }
  ! grep -q "$(printf '\r')." "$1" || { echo "a CR inside a line"; return 1; }
  [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ] || { echo "no CR LF at the end"; return 1; }
}

utf8_crlf() {  # utf8_crlf FILE: UTF-8 with a byte-order mark and CR LF
  [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ] || { echo "no byte-order mark"; return 1; }
  iconv -f UTF-8 -t UTF-8 "$1" >/dev/null || return 1
  crlf_lines "$1"
}

readme_is_utf8_crlf() {
  utf8_crlf "$1" || return 1
  grep -q "^DateFormatCheck $version " "$1" || { echo "no version $version"; return 1; }
  grep -qF "== What changed in $version ==" "$1" || { echo "no notes of $version"; return 1; }
}

licence_is_mit() {  # licence_is_mit LICENSE.txt
  utf8_crlf "$1" || return 1
  # The root's LICENSE, word for word.
  tail -c +4 "$1" | tr -d '\r' | cmp - "$source_dir/LICENSE" || return 1
  grep -qxF "$(printf 'Copyright (c) 2026 雲杉工坊\r')" "$1"
}

# docs/deploying.md quotes each shipped script whole, in a fenced block of its own.
quoted_in_docs() {  # quoted_in_docs FILE
  awk -v want="$1" 'BEGIN { while ((getline line < want) > 0) text = text line "\n" }
    /^```/ { if (inside && block == text) found = 1; inside = !inside; block = ""; next }
    inside { block = block $0 "\n" }
    END { exit !found }' "$source_dir/docs/deploying.md" ||
    { echo "docs/deploying.md does not quote $1"; return 1; }
}

# with_commas 165376: 165,376, as docs/performance.md writes a size.
with_commas() { printf '%s\n' "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|,\)/\1,\2\3/' -e 'ta'; }

bytes() { [ -f "$1" ] || { echo "no $1" >&2; return 1; }; wc -c <"$1" | tr -d ' '; }

# docs/performance.md gives the sizes of the programs and floors as this
# build makes them: each row that quotes one is found whole.
sizes_quoted_as_built() {
  doc=$source_dir/docs/performance.md
  window=$(bytes "$build_root/windows/bench/minimal_window.exe") || return 1
  console=$(bytes "$build_root/windows/bench/minimal_console.exe") || return 1
  app=$(bytes "$build_root/windows/app/DateFormatCheck.exe") || return 1
  rows="| DateFormatCheck.exe | $app bytes | minimal window $window bytes;"
  for program in app/DateFormatCheck.exe dfcheck/dfcheck.exe; do
    wide=$(bytes "$build_root/windows/$program") || return 1
    narrow=$(bytes "$build_root/windows32/$program") || return 1
    rows="$rows
| $(basename "$program") | $(with_commas "$wide") | $(with_commas "$narrow") |"
  done
  rows="$rows
| minimal window | $(with_commas "$window") | – |
| minimal console | $(with_commas "$console") | – |"
  missing=0
  while IFS= read -r row; do
    grep -qF -- "$row" "$doc" || { echo "docs/performance.md lacks: $row"; missing=1; }
  done <<EOF_ROWS
$rows
EOF_ROWS
  return "$missing"
}

# security_as_shipped FILE: SECURITY.md, UTF-8 with CR LF, its support line
# naming the release's support link, or saying that a test build has none
security_as_shipped() {
  utf8_crlf "$1" || return 1
  link=${HELP_URL:-none: this is a test build, not a release}
  grep -qxF "$(printf 'Support link: %s\r' "$link")" "$1" || { echo "no support line: $link"; return 1; }
  tail -c +4 "$1" | tr -d '\r' | grep -vx 'Support link: .*' >"$work/security-shipped"
  grep -vx 'Support link: .*' "$source_dir/SECURITY.md" | cmp - "$work/security-shipped"
}

# script_as_shipped FILE [NAME]: the repository's script NAME (by default
# FILE's own name), with CR LF and no byte-order mark
script_as_shipped() {
  crlf_lines "$1" || return 1
  # shellcheck disable=SC2094 # cmp only reads
  tr -d '\r' <"$1" | cmp - "$source_dir/deploy/scripts/${2:-$(basename "$1")}"
}

needs_windows_7_sp1() {  # needs_windows_7_sp1 EXE: its PE header names Windows 6.1
  dump=$(x86_64-w64-mingw32-objdump -p "$1")
  for field in MajorOSystemVersion=6 MinorOSystemVersion=1 \
               MajorSubsystemVersion=6 MinorSubsystemVersion=1; do
    value=$(printf '%s\n' "$dump" | awk -v name="${field%=*}" '$1 == name { print $2 }')
    [ "$value" = "${field#*=}" ] || { echo "${field%=*} is $value"; return 1; }
  done
}

window_program_runs() {  # window_program_runs FOLDER PREFIX SCREENSHOT_DIR
  WINEARCH=win64 "$source_dir/tests/e2e/smoke_run.sh" "$2" "$1/DateFormatCheck.exe" "$3"
}

console_program_runs() {  # console_program_runs EXE, under the current prefix (zh-TW)
  out=$work/dfcheck-output
  wine "$1" --version >"$out" || { echo "--version: exit code $?"; return 1; }
  [ "$(tr -d '\r' <"$out")" = "dfcheck $version" ] || { cat "$out"; return 1; }
  status=0
  wine "$1" --utf8 >"$out" || status=$?
  cat "$out"
  [ "$status" -eq 0 ] || { echo "exit code $status"; return 1; }
  [ "$(tr -d '\r' <"$out" | tail -n 1)" = 'Information: yyyy/mm/dd 可以操作（簡短日期 "yyyy/M/d"）' ]
}

readmes_name_the_codes() {  # readmes_name_the_codes README.txt, against the packages' tables
  for processor in x64 x86; do
    msi=$dist/DateFormatCheck-$version-$processor.msi
    product=$(msi_property "$msi" ProductCode) upgrade=$(msi_property "$msi" UpgradeCode)
    grep -qxF "| $processor | \`$product\` | \`$upgrade\` |" "$source_dir/docs/deploying.md" ||
      { echo "docs/deploying.md's table does not give $processor $product $upgrade"; return 1; }
    for line in "  $processor 套件  $product" "  $processor package  $product"; do
      grep -qxF "$(printf '%s\r' "$line")" "$1" || { echo "README.txt lacks: $line"; return 1; }
    done
  done
  grep -qF "product code ($version)" "$source_dir/docs/deploying.md" || { echo "docs/deploying.md: not $version's"; return 1; }
}

options_of() { grep -o -- '--[a-z][a-z0-9-]*' | sort -u | tr '\n' ' '; }

readme_names_dfchecks_options() {  # readme_names_dfchecks_options FOLDER, under the current prefix
  wine "$1/dfcheck.exe" --help >"$work/dfcheck-help" || return 1
  help=$(options_of <"$work/dfcheck-help")
  readme=$(options_of <"$1/README.txt")
  [ "$readme" = "$help" ] || { echo "README.txt: $readme"; echo "dfcheck --help: $help"; return 1; }
}

check "the CycloneDX schemas, installed from the npm registry as pinned" install_sbom_schemas
for arch in win64 win32; do
  zip=$dist/DateFormatCheck-$version-$arch.zip
  case $arch in
    win64) magic=PE32+ ;;
    win32) magic=PE32 ;;
  esac
  check "$arch: $zip exists" test -f "$zip"
  [ -f "$zip" ] || continue
  check "$arch: the zip holds exactly $contents" listed_exactly "$zip"

  # Unpacked into a folder of its own, next to a fresh prefix with nothing of ours.
  folder=$work/$arch/DateFormatCheck
  prefix=$work/$arch/prefix
  rm -rf "${work:?}/$arch"
  mkdir -p "$folder"
  unzip -q "$zip" -d "$folder"
  check "$arch: SHA256SUMS.txt (CR LF) matches every file" checksums_match "$folder" "$shipped"
  check "$arch: README.txt is UTF-8 with a byte-order mark and CR LF, with the version's notes" \
    readme_is_utf8_crlf "$folder/README.txt"
  check "$arch: LICENSE.txt is the MIT licence, UTF-8 with CR LF" \
    licence_is_mit "$folder/LICENSE.txt"
  for script in $scripts; do
    check "$arch: scripts/$script is deploy/scripts/$script with CR LF" \
      script_as_shipped "$folder/scripts/$script"
  done
  check "$arch: SECURITY.md is the repository's, UTF-8 with CR LF, naming the support link" \
    security_as_shipped "$folder/SECURITY.md"
  check "$arch: THIRD-PARTY-NOTICES.txt is UTF-8 with CR LF and holds each runtime part's licence" \
    notices_hold_the_licences "$folder/THIRD-PARTY-NOTICES.txt"
  for program in $programs; do
    check "$arch: $program is $magic and imports only Windows' own DLLs" \
      imports_windows_only "$folder/$program" "$magic"
    check "$arch: $program neither imports nor loads a network library" \
      sends_nothing "$folder/$program"
    check "$arch: every runtime library in $program's link map has its notice" \
      notices_cover "$(link_map "$arch" "$program")" "$folder/THIRD-PARTY-NOTICES.txt"
    check "$arch: $program's PE header asks for Windows 7 SP1 (6.1)" \
      needs_windows_7_sp1 "$folder/$program"
  done
  # A 64-bit prefix for both: the 32-bit programs run there as on a 64-bit
  # Windows (the 32-bit build's own tests use 32-bit prefixes).
  check "$arch: DateFormatCheck.exe runs from the unpacked folder in a fresh prefix" \
    window_program_runs "$folder" "$prefix" "$work/$arch/screenshots"
  export WINEPREFIX="$prefix"
  check "$arch: dfcheck.exe runs from the unpacked folder in the same prefix" \
    console_program_runs "$folder/dfcheck.exe"
  check "$arch: README.txt names exactly the options dfcheck.exe takes" \
    readme_names_dfchecks_options "$folder"
  for program in $programs; do
    check "$arch: $program carries version $version" carries_version "$folder/$program"
  done
  check "$arch: detect.cmd and remediate.cmd: compliant, not, policy, service account, not installed" \
    scripts_answer "$folder"
  check_sboms_of "$dist" "$arch" "$folder"
  timeout 20 wineserver -k 2>/dev/null || true
  unset WINEPREFIX
done

for script in $scripts; do
  check "docs/deploying.md quotes deploy/scripts/$script as it is" \
    quoted_in_docs "$source_dir/deploy/scripts/$script"
done
check "a file naming a network library fails the network check" network_check_refuses
check "a link map naming a runtime library with no notice fails the notices check" \
  notices_check_refuses_unknown "$(link_map win64 dfcheck.exe)" \
  "$work/win64/DateFormatCheck/THIRD-PARTY-NOTICES.txt"
check "an SBOM without a linked part's entry, or against the schema, fails the SBOM check" \
  sbom_check_refuses "$(sbom_of "$dist" win64 dfcheck.exe)" "$work/win64/DateFormatCheck/dfcheck.exe" \
  "$(link_map win64 dfcheck.exe)"

check "docs/performance.md quotes the programs' sizes as built" sizes_quoted_as_built

. "$source_dir/tests/release/msi_checks.sh"
. "$source_dir/tests/release/fleet_checks.sh"
. "$source_dir/tests/release/earlier_release.sh"
check_installers

check "docs/deploying.md and README.txt name each package's product code and upgrade code" \
  readmes_name_the_codes "$work/win64/DateFormatCheck/README.txt"

released=""
for name in win64.zip x64.msi win64-DateFormatCheck.exe.cdx.json win64-dfcheck.exe.cdx.json \
            win32.zip x86.msi win32-DateFormatCheck.exe.cdx.json win32-dfcheck.exe.cdx.json; do
  released="${released}DateFormatCheck-$version-$name "
done
check "SHA256SUMS.txt beside the downloads (CR LF) matches the zips, the MSIs and the SBOMs" \
  checksums_match "$dist" "$released"
check "the manifests are valid by the package manager's 1.12.0 schemas and true of both MSIs" \
  manifests_describe "$(manifests_of "$dist")" "$dist" "$DOWNLOAD_URL"
check "a manifest with an unknown scope, or another package's checksum, fails the manifest check" \
  manifest_check_refuses "$(manifests_of "$dist")" "$dist"

# The same commit built again in other build trees.
repro=$work/second-build
rm -rf "$repro"
"$source_dir/package" "$repro" "$repro/dist" >/dev/null
manifests=$(manifests_of "$dist")
for name in $released SHA256SUMS.txt $(cd "$dist" && ls "${manifests#"$dist"/}"/*); do
  check "$name: a second build gives the same bytes" cmp "$dist/$name" "$repro/dist/$name"
done

. "$source_dir/tests/release/signing_checks.sh"
check_signed_build
check_package_codes

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ] || exit 1
# A Wine prefix takes over a gigabyte; what failed stays for a look.
rm -rf "$work"
