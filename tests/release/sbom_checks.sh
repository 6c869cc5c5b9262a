# The SBOMs' checks, sourced by check_package.sh after notices_checks.sh:
# check, link_map, linked_runtime, $build_root, $dist, $source_dir, $work,
# $version and $python.
#
# The CycloneDX schemas come from the npm registry, in the package of the
# CycloneDX JavaScript library, at the version and checksum that
# tests/release/cyclonedx/package-lock.json pins, installed once into the
# build tree; the checks read them there and nothing from a network.

# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

sbom_schemas=$build_root/cyclonedx/node_modules/@cyclonedx/cyclonedx-library/res/schema

install_sbom_schemas() {
  [ -f "$sbom_schemas/bom-1.6.SNAPSHOT.schema.json" ] && return
  command -v npm >/dev/null || "$source_dir/scripts/ensure-packages.sh" npm
  mkdir -p "$build_root/cyclonedx"
  cp "$source_dir/tests/release/cyclonedx/package.json" \
    "$source_dir/tests/release/cyclonedx/package-lock.json" "$build_root/cyclonedx/"
  (cd "$build_root/cyclonedx" && npm ci --ignore-scripts --no-audit --no-fund --omit=peer) \
    >"$build_root/cyclonedx/npm.log" 2>&1 || { cat "$build_root/cyclonedx/npm.log"; return 1; }
}

sbom_of() {  # sbom_of DIST win64|win32 PROGRAM
  echo "$1/DateFormatCheck-$version-$2-$3.cdx.json"
}

# sbom_describes SBOM PROGRAM MAP: valid, of PROGRAM as shipped, and with an
# entry for each runtime library that MAP names
sbom_describes() {
  [ -s "$3" ] || { echo "no link map $3"; return 1; }
  # shellcheck disable=SC2046 # one library a word
  "$python" "$source_dir/tests/release/sbom_check.py" "$sbom_schemas" "$1" "$2" "$version" \
    $(linked_runtime "$3")
}

# sbom_check_refuses SBOM PROGRAM MAP: a copy without one linked library's
# entry, and one that the schema refuses, each fail with the fault named.
sbom_check_refuses() {
  for break in "drop libstdc++.a" "type dll"; do
    broken=$work/broken.cdx.json
    "$python" - "$1" "$broken" "$break" <<'PYTHON'
import json, sys
document = json.load(open(sys.argv[1], encoding="utf-8"))
what, value = sys.argv[3].split()
if what == "drop":
    document["components"] = [c for c in document["components"] if c["name"] != value]
else:
    document["components"][0]["type"] = value
json.dump(document, open(sys.argv[2], "w", encoding="utf-8"))
PYTHON
    case $break in
      drop*) want="libstdc++.a is linked and has no entry" ;;
      *) want="components/0/type: 'dll' is not one of" ;;
    esac
    output=$(sbom_describes "$broken" "$2" "$3") && { echo "accepted: $break"; return 1; }
    printf '%s\n' "$output" | grep -qF "$want" || { echo "$break: $output"; return 1; }
  done
}

# check_sboms_of DIST ARCH FOLDER [LABEL]: the SBOM in DIST of each program
# of that build, as FOLDER holds it
check_sboms_of() {
  for program in $programs; do
    sbom=$(sbom_of "$1" "$2" "$program")
    check "${4:-}$2: $(basename "$sbom") is CycloneDX 1.6 of $program as shipped, with each linked part" \
      sbom_describes "$sbom" "$3/$program" "$(link_map "$2" "$program")"
  done
}
