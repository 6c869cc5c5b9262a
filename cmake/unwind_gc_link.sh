#!/bin/sh
# The link launcher of the Windows builds: lets --gc-sections drop the
# functions that nothing calls. The PE linker script keeps every unwind entry
# (KEEP(*(.eh_frame*)), KEEP(*(.pdata*)), KEEP(*(.xdata*))), and a kept entry
# keeps the function it describes: each template that the static C++ runtime
# instantiates in an object we need stays in the .exe, called or not.
#
# Here the per-function entries that name their function (.eh_frame$NAME on
# 32-bit, .pdata$NAME on 64-bit) are kept only for the functions in use. The
# first link keeps none of them, and shows which functions are in use without
# them; the next keeps the entries of those. Should an entry bring in a
# function of its own, the link is repeated until the functions linked are
# those whose entries are kept, so that each linked function keeps its
# entries. The last link is the program. The 64-bit .xdata entries, which
# name no function but the handlers that every kept entry needs, stay kept.
#
# A link map that the command asks for (-Wl,-Map=FILE) is the last link's.
#
# unwind_gc_link.sh COMPILER ARGUMENTS...   (the link command, with -o OUTPUT)
set -eu
export LC_ALL=C  # one order for sort and cmp

output=
map=
previous=
for argument in "$@"; do
  [ "$previous" = -o ] && output=$argument
  case $argument in -Wl,-Map=*) map=${argument#-Wl,-Map=} ;; esac
  previous=$argument
done
[ -n "$output" ] || { echo "$0: no -o OUTPUT in the link command" >&2; exit 2; }

work=$output.unwind-gc
: "${map:=$work.map}"
trap 'rm -f "$work".*' EXIT
"$("$1" -print-prog-name=ld)" --verbose | sed '1,/^=====/d; /^=====/,$d' >"$work.default"

# script USED: the default script, keeping the whole-object entries and the
# per-function entries of the functions named in USED, one a line. They are
# kept by one statement, which places them in the order of the input files as
# the default script does: the 32-bit unwinder reads the entries from those of
# crtbegin.o up to the end mark of crtend.o, the last file linked, and finds
# none after it. The other per-function entries go after the mark: --gc-sections
# drops them on 32-bit; on 64-bit, where it keeps every .pdata, they stay as
# entries of no function (address 0), which no lookup matches.
script() {
  awk -v used="$1" '
    BEGIN { while ((getline name < used) > 0) names = names " %s$" name }
    /KEEP *\(\*\((\.eh_frame|\.pdata)\*\)\)/ {
      match($0, /\.(eh_frame|pdata)/)
      kind = substr($0, RSTART, RLENGTH)
      keep = names
      gsub(/%s/, kind, keep)
      print "    KEEP(*(" kind " " kind ".*" keep "))"
      print "    *(" kind "$*)"
      next
    }
    { print }' "$work.default"
}

: >"$work.used"
rounds=0
while :; do
  script "$work.used" >"$work.ld"
  "$@" -Wl,-T,"$work.ld" -Wl,-Map,"$map" || { rm -f "$output"; exit 1; }
  # The functions linked, by the names of their sections.
  awk '/^Linker script and memory map/ { map = 1 }
       map && sub(/^ \.text\$/, "") { sub(/[[ ].*/, ""); print }' "$map" |
    sort -u >"$work.linked"
  cmp -s "$work.linked" "$work.used" && break
  # A name that the script cannot take as it stands: keep every entry.
  if grep -q '[^A-Za-z0-9_.$]' "$work.linked" || [ $((rounds += 1)) -gt 5 ]; then
    exec "$@"
  fi
  mv "$work.linked" "$work.used"
done
