#!/bin/sh
# Reads one corpus with the native and the Windows read_corpus (under Wine)
# and fails unless their answers agree byte for byte.
#   compare.sh <native read_corpus> <read_corpus.exe> <corpus> <output prefix>
set -eu
native=$1 windows=$2 corpus=$3 out=$4
"$native" "$corpus" "$out.native"
wine "$windows" "$corpus" "$out.windows"
if ! cmp -s "$out.native" "$out.windows"; then
  echo "native and Windows answers differ (line n is case n of $corpus):"
  diff "$out.native" "$out.windows" | head -40
  exit 1
fi
echo "$(wc -l <"$out.native") cases, identical answers ($(grep -c ' ok ' "$out.native") read)"
