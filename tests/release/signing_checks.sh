# The signed build's checks, sourced by check_package.sh after
# msi_checks.sh: check, the programs' and the installers' checks, $work,
# $build_root, $version and $source_dir.
#
# ./package signs with a throwaway self-signed code-signing certificate made
# here, in a folder under the check's own that only this user can read; the
# signed packages ($signed) stay there for check_package_codes.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

signature_verifies() {  # signature_verifies FILE CERTIFICATE
  osslsigncode verify -CAfile "$2" -in "$1" >"$signing/verify-output" 2>&1 ||
    { cat "$signing/verify-output"; return 1; }
}

# The release's links, as a release's settings give them.
signed_help_url=https://example.com/dateformatcheck/support
signed_about_url=https://example.com/dateformatcheck/
signed_download_url=https://example.com/dateformatcheck/@VERSION@/

# signed_script FILE: its signature verifies, and above the signature block
# (after a blank line) stands deploy/scripts' script with CR LF
signed_script() {
  signature_verifies "$1" "$signing/cert.pem" || return 1
  awk '/^# SIG # Begin signature block\r$/ { exit } { print }' "$1" | sed '$d' >"$signing/unsigned"
  script_as_shipped "$signing/unsigned" "$(basename "$1")"
}

signed_package() {  # signed_package OUT: ./package run with the certificate and the links
  HELP_URL=$signed_help_url ABOUT_URL=$signed_about_url DOWNLOAD_URL=$signed_download_url \
    SIGN_PKCS12=$signing/signer.pfx "$source_dir/package" "$build_root" "$1" \
    >"$signing/package-output" || return 1
  ! grep "Not signed" "$signing/package-output"
}

# refuses_without_links OUT: a signed run lacking any one link, or with a
# link that is not https, stops before it builds, naming the setting
refuses_without_links() {
  for lacking in HELP_URL= ABOUT_URL=http://example.com/ DOWNLOAD_URL=https://example.com/no-slash; do
    status=0
    env HELP_URL=$signed_help_url ABOUT_URL=$signed_about_url DOWNLOAD_URL=$signed_download_url \
      "$lacking" SIGN_PKCS12="$signing/signer.pfx" "$source_dir/package" "$build_root" "$1" \
      >"$signing/refusal-output" 2>&1 || status=$?
    [ "$status" -eq 2 ] || { cat "$signing/refusal-output"; echo "$lacking: exit code $status"; return 1; }
    grep -qF "a signed release needs ${lacking%%=*}, an https link" "$signing/refusal-output" ||
      { cat "$signing/refusal-output"; return 1; }
    [ -z "$(ls -A "$1")" ] || { echo "$lacking: wrote $(ls "$1")"; return 1; }
  done
}

signed_manifests() {  # signed_manifests DIST
  folder=$(manifests_of "$1")
  manifests_describe "$folder" "$1" "$signed_download_url" || return 1
  for line in "PublisherSupportUrl: \"$signed_help_url\"" "PackageUrl: \"$signed_about_url\""; do
    for locale in zh-TW en-US; do
      grep -qxF "$line" "$folder/$PACKAGE_IDENTIFIER.locale.$locale.yaml" ||
        { echo "$locale lacks: $line"; return 1; }
    done
  done
}

# signed_links_named DIST FOLDER: the links in both packages' tables and in SECURITY.md
signed_links_named() {
  for processor in x64 x86; do
    msi=$1/DateFormatCheck-$version-$processor.msi
    for pair in "ARPHELPLINK=$signed_help_url" "ARPURLINFOABOUT=$signed_about_url"; do
      value=$(msi_property "$msi" "${pair%%=*}")
      [ "$value" = "${pair#*=}" ] || { echo "$processor ${pair%%=*} is '$value'"; return 1; }
    done
  done
  HELP_URL=$signed_help_url security_as_shipped "$2/SECURITY.md"
}

signed_programs_run() {  # signed_programs_run FOLDER: in the installers' prefix
  WINEPREFIX=$work/msi/prefix console_program_runs "$1/dfcheck.exe" || return 1
  window_program_runs "$1" "$work/msi/prefix" "$signing/screenshots"
}

# signed_package_installs MSI: installed and removed again, in the installers' prefix
signed_package_installs() (
  export WINEPREFIX="$work/msi/prefix"
  product_code=$(msi_property "$1" ProductCode)
  msiexec_quiet /i "$(windows_path "$1")" || { echo "install: exit code $?"; exit 1; }
  msiexec_quiet /x "$product_code" || { echo "removal: exit code $?"; exit 1; }
)

check_signed_build() {
  signing=$(mktemp -d "$work/signing.XXXXXX")
  chmod 700 "$signing"
  # The password never stands on a command line: openssl reads it from the environment.
  SIGN_PASSWORD=throwaway-$$
  export SIGN_PASSWORD
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=DateFormatCheck test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$signing/key.pem" -out "$signing/cert.pem" \
    2>/dev/null
  openssl pkcs12 -export -inkey "$signing/key.pem" -in "$signing/cert.pem" \
    -passout env:SIGN_PASSWORD -out "$signing/signer.pfx"
  rm "$signing/key.pem"

  signed=$signing/dist
  mkdir -p "$signing/refused"
  check "signed: ./package refuses to sign without each of the release's links" \
    refuses_without_links "$signing/refused"
  check "signed: ./package signs given SIGN_PKCS12 and SIGN_PASSWORD" signed_package "$signed"
  unset SIGN_PASSWORD
  check "signed: SHA256SUMS.txt beside the downloads matches the signed zips and MSIs" \
    checksums_match "$signed" "$released"
  for arch in win64 win32; do
    folder=$signing/$arch
    mkdir -p "$folder"
    unzip -q "$signed/DateFormatCheck-$version-$arch.zip" -d "$folder"
    check "signed $arch: SHA256SUMS.txt matches the signed files" \
      checksums_match "$folder" "$shipped"
    for program in $programs; do
      check "signed $arch: $program's signature verifies" \
        signature_verifies "$folder/$program" "$signing/cert.pem"
    done
    check "signed $arch: both signed programs run" signed_programs_run "$folder"
    for script in $scripts; do
      case $script in
        *.ps1) check "signed $arch: scripts/$script is signed, deploy/scripts/$script above its signature" \
          signed_script "$folder/scripts/$script" ;;
      esac
    done
    check_sboms_of "$signed" "$arch" "$folder" "signed "
  done
  check "signed: both packages and SECURITY.md name the release's links" \
    signed_links_named "$signed" "$signing/win64"
  check "signed: the manifests are valid and true of the signed MSIs, with the release's links" \
    signed_manifests "$signed"
  for processor in x64 x86; do
    check "signed: DateFormatCheck-$version-$processor.msi's signature verifies" \
      signature_verifies "$signed/DateFormatCheck-$version-$processor.msi" "$signing/cert.pem"
    check "signed: DateFormatCheck-$version-$processor.msi installs and uninstalls" \
      signed_package_installs "$signed/DateFormatCheck-$version-$processor.msi"
  done
  WINEPREFIX=$work/msi/prefix timeout 20 wineserver -k 2>/dev/null || true
}
