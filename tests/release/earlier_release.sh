# The packages of the first release, 1.0.0, sourced by check_package.sh for
# the upgrade checks: built from the commit that released it, once, and kept
# in the build tree (about 15 s), as that commit's ./package builds them.
# The commit is the last before 1.1.0's work began; its programs and tables
# are 1.0.0's: no remembered folder, no x64 check in the x86 package, nine
# files, one shortcut.
# shellcheck shell=sh
# shellcheck disable=SC2154 # build_root and source_dir, which check_package.sh sets
first_release=1.0.0
first_release_commit=0157e68340e8509f836713637b82b7c080b4cf07

build_first_release() {  # build_first_release PLACE: its source, build trees and dist
  rm -rf "$1" &&
    git clone --quiet --no-checkout "$source_dir" "$1/source" &&
    git -C "$1/source" checkout --quiet "$first_release_commit" &&
    (cd "$1/source" && ./package "$1/build" "$1/dist")
}

# first_release_msi PROCESSOR: the path of 1.0.0's package, built if not yet
first_release_msi() {
  first_place=$build_root/release-$first_release
  first_msi=$first_place/dist/DateFormatCheck-$first_release-$1.msi
  if [ ! -f "$first_msi" ] && ! build_first_release "$first_place" >"$first_place.log" 2>&1; then
    cat "$first_place.log" >&2
    return 1
  fi
  echo "$first_msi"
}
