#!/bin/sh
# The docs' lists against the tree: docs/architecture.md's table of
# folders names every top-level folder of the repository and its table of
# scripts every file in scripts/; README.md's row of the shipped scripts
# names every file in deploy/scripts/. None names one that is not there.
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

# same WHAT DOC LISTED PRESENT: the two lists agree, or each difference is named.
same() {
  comm -23 "$4" "$3" | sed "s|^|$1 not in $2: |"
  comm -13 "$4" "$3" | sed "s|^|$1 in $2 but not in the tree: |"
  cmp -s "$3" "$4"
}

named '| folder | what is in it |' '[A-Za-z0-9._-]*/' >"$work/folders.listed"
git -C "$root" ls-files | sed -n 's|^\([^/]*/\).*|\1|p' | sort -u >"$work/folders.present"
named '| script | what it does |' 'scripts/[A-Za-z0-9._-][A-Za-z0-9._-]*' >"$work/scripts.listed"
git -C "$root" ls-files scripts | sort -u >"$work/scripts.present"
# The row of the zips' scripts\ folder: each `name.ext` in it.
# shellcheck disable=SC2016 # the backticks are Markdown's
grep '^| `scripts\\` |' "$root/README.md" | grep -o '`[A-Za-z0-9_-]*\.[a-z0-9]*`' | tr -d '`' |
  sort -u >"$work/shipped.listed"
git -C "$root" ls-files deploy/scripts | sed 's|.*/||' | sort -u >"$work/shipped.present"

status=0
same folder docs/architecture.md "$work/folders.listed" "$work/folders.present" || status=1
same script docs/architecture.md "$work/scripts.listed" "$work/scripts.present" || status=1
same "shipped script" README.md "$work/shipped.listed" "$work/shipped.present" || status=1
[ "$status" -eq 0 ] && echo "the docs name every folder, script and shipped script"
exit "$status"
