#!/bin/sh
# Runs .ci/run in N fresh clones of the current commit at once, as on a CI
# machine that several builds share, and prints for each clone its result
# and its first failing test, then the load average seen meanwhile. Exits
# non-zero if any clone failed. The logs stay in a temporary folder, named at
# the end, with the clones that failed; a green clone is removed.
#
# parallel-test.sh N
set -eu
case ${1:-} in
  '' | *[!0-9]* | 0) echo "usage: $0 N (clones, at least 1)" >&2; exit 2 ;;
esac
count=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$source_dir" rev-parse HEAD)
[ -z "$(git -C "$source_dir" status --porcelain --untracked-files=no)" ] ||
  echo "Note: uncommitted changes are not tested; the clones hold $commit." >&2
work=$(mktemp -d "${TMPDIR:-/tmp}/dfc-parallel.XXXXXX")

groups="" sampler=""
stop_all() {
  for group in $groups; do kill -TERM -- "-$group" 2>/dev/null || true; done
  [ -z "$sampler" ] || kill "$sampler" 2>/dev/null || true
}
trap 'stop_all; exit 130' INT TERM

for i in $(seq "$count"); do
  git clone -q --no-local "$source_dir" "$work/clone$i"
  git -C "$work/clone$i" checkout -q --detach "$commit"
done
echo "Running .ci/run in $count clones of $commit under $work"

# Each clone in a process group of its own, so that an interrupt ends all of it.
for i in $(seq "$count"); do
  (cd "$work/clone$i" && exec setsid ./.ci/run) >"$work/clone$i.log" 2>&1 &
  groups="$groups $!"
done
# The load, sampled once a minute for the report.
(while :; do uptime >>"$work/load.txt"; sleep 60; done) &
sampler=$!

# first_failure LOG: ctest's first failed test with the first failed test
# case inside it, else the package check's first failed check, else the last line.
first_failure() {
  test_name=$(sed -n '/The following tests FAILED:/{n;s/^[[:space:]]*//;p;q}' "$1")
  if [ -n "$test_name" ]; then
    case_name=$(grep -m1 '^\[  FAILED  \] [^ ]*\.[^ ]* (' "$1" | sed 's/^\[  FAILED  \] //') || true
    echo "$test_name${case_name:+; $case_name}"
  elif grep -q '^FAILED: ' "$1"; then
    grep -m1 '^FAILED: ' "$1"
  else
    tail -n 1 "$1"
  fi
}

failed=0 i=0
for pid in $groups; do
  i=$((i + 1))
  status=0
  wait "$pid" || status=$?
  if [ "$status" -eq 0 ]; then
    echo "clone $i: passed"
    rm -rf "$work/clone$i"
  else
    failed=$((failed + 1))
    echo "clone $i: FAILED (exit $status): $(first_failure "$work/clone$i.log")"
  fi
done
groups=""
kill "$sampler" 2>/dev/null || true
sampler=""
awk '{ sub(/.*load average: /, ""); sub(/,.*/, ""); if (n++ == 0 || $1 < min) min = $1
       if ($1 > max) max = $1; sum += $1 }
     END { if (n) printf "Load average (1 min) meanwhile: %.2f to %.2f, mean %.2f, %d samples\n",
                         min, max, sum / n, n }' "$work/load.txt"
echo "Logs: $work"
[ "$failed" -eq 0 ] || { echo "$failed of $count clones failed" >&2; exit 1; }
