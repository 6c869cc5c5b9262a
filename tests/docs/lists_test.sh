#!/bin/sh
# The lists in docs/architecture.md against the tree: its table of folders
# names every top-level folder of the repository, and its table of scripts
# every file in scripts/; neither names one that is not there.
set -eu
root=$1
doc=$root/docs/architecture.md
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# named PATTERN: the first cell of each table row that is a code span
# matching PATTERN, without its backticks.
named() { sed -n "s#^| \`\($1\)\` |.*#\1#p" "$doc" | sort -u; }

# same WHAT LISTED PRESENT: the two lists agree, or each difference is named.
same() {
  comm -23 "$3" "$2" | sed "s/^/$1 not in docs\/architecture.md: /"
  comm -13 "$3" "$2" | sed "s/^/$1 in docs\/architecture.md but not in the tree: /"
  cmp -s "$2" "$3"
}

named '[A-Za-z0-9._-]*/' >"$work/folders.listed"
git -C "$root" ls-files | sed -n 's|^\([^/]*/\).*|\1|p' | sort -u >"$work/folders.present"
named 'scripts/[A-Za-z0-9._-][A-Za-z0-9._-]*' >"$work/scripts.listed"
git -C "$root" ls-files scripts | sort -u >"$work/scripts.present"

status=0
same folder "$work/folders.listed" "$work/folders.present" || status=1
same script "$work/scripts.listed" "$work/scripts.present" || status=1
[ "$status" -eq 0 ] && echo "docs/architecture.md names every folder and script"
exit "$status"
