#!/bin/sh
# The longer fuzz run: builds the fuzz preset and runs every fuzz target at
# once for the given minutes (default 10), each on a working corpus of its
# own that grows from run to run, seeded from fuzz/corpus/<target> and
# fuzz/regressions/<target>. Prints each target's executions and what it
# found; findings (the inputs that crashed or broke an invariant) of this run
# are kept in <build>/long/<target>/findings. Fails when any target found one.
# A finding, once its cause is fixed, goes to fuzz/regressions/<target> under
# a name that says what it shows, so that ./test replays it.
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
  seeds=$corpus
  [ -d "fuzz/regressions/$target" ] && seeds="$seeds fuzz/regressions/$target"
  rm -rf "$work/findings"
  mkdir -p "$work/corpus" "$work/findings"
  # shellcheck disable=SC2086 # one seed folder a word
  "$build/fuzz/$target" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" -dict="fuzz/$target.dict" \
    "$work/corpus" $seeds >"$work/log" 2>&1 &
  pids="$pids $!:$target"
done

status=0
for entry in $pids; do
  pid=${entry%%:*} target=${entry#*:}
  wait "$pid" || status=1
  work=$build/long/$target
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  echo "$target: ${executions:-?} executions, corpus $(find "$work/corpus" -type f | wc -l) inputs," \
       "$(find "$work/findings" -type f | wc -l) findings (log: $work/log)"
done
exit $status
