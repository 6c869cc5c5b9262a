#!/bin/sh
# The longer fuzz run: builds the fuzz preset and runs every fuzz target at
# once for the given minutes (default 10), each on a working corpus of its
# own seeded from fuzz/corpus/<target>. Prints each target's executions and
# what it found; findings (the inputs that crashed or broke an invariant)
# are kept in <build>/long/<target>/findings. Fails when any target found one.
#   scripts/fuzz-long.sh [minutes]        FUZZ_BUILD_DIR: build tree (build/fuzz)
set -eu
cd "$(dirname "$0")/.."
minutes=${1:-10}
build=${FUZZ_BUILD_DIR:-build/fuzz}
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j 8

pids=""
for corpus in fuzz/corpus/*/; do
  target=$(basename "$corpus")
  work=$build/long/$target
  mkdir -p "$work/corpus" "$work/findings"
  "$build/fuzz/$target" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" -dict="fuzz/$target.dict" \
    "$work/corpus" "$corpus" >"$work/log" 2>&1 &
  pids="$pids $!:$target"
done

status=0
for entry in $pids; do
  pid=${entry%%:*} target=${entry#*:}
  wait "$pid" || status=1
  work=$build/long/$target
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  echo "$target: ${executions:-?} executions, corpus $(ls "$work/corpus" | wc -l) inputs," \
       "$(ls "$work/findings" | wc -l) findings (log: $work/log)"
done
exit $status
