#!/bin/sh
# The lists in docs/architecture.md against the tree: its table of folders
# names every top-level folder of the repository, and its table of scripts
# every file in scripts/; neither names one that is not there.
set -eu
root=$1
doc=$root/docs/architecture.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# named HEADER PATTERN: in the table under the header row HEADER, the first
# cell of each row that is a code span matching PATTERN, without its backticks.
named() {
  awk -v header="$1" '$0 == header { inside = 1; next } inside && !/^\|/ { exit } inside' "$doc" |
    sed -n "s#^| \`\($2\)\` |.*#\1#p" | sort -u
}

# same WHAT LISTED PRESENT: the two lists agree, or each difference is named.
same() {
  comm -23 "$3" "$2" | sed "s/^/$1 not in docs\/architecture.md: /"
  comm -13 "$3" "$2" | sed "s/^/$1 in docs\/architecture.md but not in the tree: /"
  cmp -s "$2" "$3"
}

named '| folder | what is in it |' '[A-Za-z0-9._-]*/' >"$work/folders.listed"
git -C "$root" ls-files | sed -n 's|^\([^/]*/\).*|\1|p' | sort -u >"$work/folders.present"
named '| script | what it does |' 'scripts/[A-Za-z0-9._-][A-Za-z0-9._-]*' >"$work/scripts.listed"
git -C "$root" ls-files scripts | sort -u >"$work/scripts.present"

status=0
same folder "$work/folders.listed" "$work/folders.present" || status=1
same script "$work/scripts.listed" "$work/scripts.present" || status=1
[ "$status" -eq 0 ] && echo "docs/architecture.md names every folder and script"
exit "$status"
