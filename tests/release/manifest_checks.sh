# The package manager's manifests' checks, sourced by check_package.sh:
# check, $dist, $source_dir, $work, $version, $python and the release's
# settings (packaging/release-settings.sh).
#
# The schemas are the package manager's own, version 1.12.0, copied with
# their licence into tests/release/winget-1.12.0 from the shared folder;
# python3-jsonschema reads them, and the manifests with python3-yaml.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

winget_schemas=$source_dir/tests/release/winget-1.12.0

manifests_of() {  # manifests_of DIST: the folder of this version's manifests
  identifier=$PACKAGE_IDENTIFIER
  publisher=${identifier%%.*}
  first=$(printf '%s' "$publisher" | cut -c 1 | tr '[:upper:]' '[:lower:]')
  echo "$1/manifests/$first/$publisher/$(printf '%s' "${identifier#*.}" | tr . /)/$version"
}

# manifests_describe FOLDER DIST [DOWNLOAD_URL]: valid, and true of DIST's MSIs
manifests_describe() {
  [ -d "$1" ] || { echo "no folder $1"; return 1; }
  (cd "$source_dir/tests/release" && "$python" manifest_check.py "$winget_schemas" "$1" "$version" \
    "${3:-}" "$2/DateFormatCheck-$version-x64.msi" "$2/DateFormatCheck-$version-x86.msi")
}

# manifest_check_refuses FOLDER DIST: copies with a scope the schema does not
# know, and with the x86 package's checksum for the x64 one, each fail with
# the fault named.
manifest_check_refuses() {
  for break in scope checksum; do
    broken=$work/broken-manifests
    rm -rf "$broken"
    cp -R "$1" "$broken"
    installer=$(ls "$broken"/*.installer.yaml)
    case $break in
      scope)
        sed -i 's/^Scope: "machine"$/Scope: "everyone"/' "$installer"
        want="Scope: 'everyone' is not one of" ;;
      checksum)
        x86_sum=$(sed -n 's/^  InstallerSha256: "\(.*\)"$/\1/p' "$installer" | tail -n 1)
        sed -i "0,/^  InstallerSha256: .*/s//  InstallerSha256: \"$x86_sum\"/" "$installer"
        want="x64 InstallerSha256 is '$(printf '%s' "$x86_sum" | tr '[:upper:]' '[:lower:]')'" ;;
    esac
    cmp -s "$installer" "$1/$(basename "$installer")" && { echo "$break: nothing broken"; return 1; }
    output=$(manifests_describe "$broken" "$2") && { echo "accepted: $break"; return 1; }
    printf '%s\n' "$output" | grep -qF "$want" || { echo "$break: $output"; return 1; }
  done
}
