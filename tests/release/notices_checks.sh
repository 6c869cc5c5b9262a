# The third-party notices' checks, sourced by check_package.sh, which
# defines $build_root, $source_dir, $work and utf8_crlf.
#
# The programs link parts of the toolchain's runtime statically; each part
# needs its licence in THIRD-PARTY-NOTICES.txt. The link maps that the build
# writes beside the programs (-Wl,-Map) name every library and object linked,
# so a new runtime dependency cannot ship without its notice.
# shellcheck shell=sh
# shellcheck disable=SC2154 # the variables that check_package.sh sets before it calls these

link_map() {  # link_map win64|win32 PROGRAM: the program's map in its build tree
  case $1 in
    win64) preset=windows ;;
    win32) preset=windows32 ;;
  esac
  case $2 in
    DateFormatCheck.exe) echo "$build_root/$preset/app/$2.map" ;;
    dfcheck.exe) echo "$build_root/$preset/dfcheck/$2.map" ;;
  esac
}

# linked_runtime MAP: the toolchain's archives that gave members and the
# toolchain's objects linked, by name (the project's own are relative paths).
linked_runtime() {
  awk '/^Archive member included/ { members = 1; next }
       /^(Discarded input sections|Memory Configuration)/ { members = 0 }
       members && /^\// { sub(/\(.*/, ""); print }
       /^LOAD \/.*\.o$/ { print $2 }' "$1" | sed 's|.*/||' | LC_ALL=C sort -u
}

notices_cover() {  # notices_cover MAP NOTICES: each runtime library linked has its part there
  [ -s "$1" ] || { echo "no link map $1"; return 1; }
  parts=$("$python" "$source_dir/packaging/third_party_notices.py" --libraries)
  linked=$(linked_runtime "$1")
  [ -n "$linked" ] || { echo "no runtime library found in $1"; return 1; }
  for library in $linked; do
    part=$(printf '%s\n' "$parts" | awk -F '\t' -v name="$library" '$1 == name { print $2 }')
    [ -n "$part" ] || { echo "$library is linked and has no notice"; return 1; }
    grep -qxF "$(printf '== %s ==\r' "$part")" "$2" || { echo "no part \"$part\" for $library"; return 1; }
  done
}

notices_check_refuses_unknown() {  # MAP NOTICES: a map with a network library added is refused
  map=$work/unknown-library.map
  awk '{ print } /^Archive member included/ {
         print "/usr/x86_64-w64-mingw32/lib/libws2_32.a(dyxxxs00021.o)"
         print "                              main.o (__imp_connect)" }' "$1" >"$map"
  output=$(notices_cover "$map" "$2") && { echo "accepted it"; return 1; }
  [ "$output" = "libws2_32.a is linked and has no notice" ] || { echo "$output"; return 1; }
}

notices_hold_the_licences() {  # notices_hold_the_licences NOTICES
  utf8_crlf "$1" || return 1
  text=$(tail -c +4 "$1" | tr -d '\r')
  for line in "DateFormatCheck $version: third-party notices" "GCC RUNTIME LIBRARY EXCEPTION" \
              "Files: mingw-w64-libraries/winpthreads/*" "License: expat" \
              "Permission is hereby granted, free of charge, to any person obtaining" \
              "Files: *" "License: ZPL-2.1" "Files: mingw-w64-crt/crt/*" "License: public-domain"; do
    printf '%s\n' "$text" | grep -qxF "$line" || { echo "missing: $line"; return 1; }
  done
}
