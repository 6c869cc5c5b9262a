#!/bin/bash
# Runs the end-to-end suite many times under both address-space layouts, as
# a busy CI machine would, to count how often each layout fails and why:
# RUNS runs with randomisation off (setarch -R, as ./test runs) and RUNS
# with it on, interleaved so that both meet the same load, SLOTS at a time.
# Each slot has its own Wine prefix, and every run its own display (the
# harness makes one). The programs are copied first, so a rebuild meanwhile
# does not change what is measured.
#
# Every run leaves OUT/runs/NNNN-LAYOUT/log, its whole output with Wine's
# errors and the processes it started (WINEDEBUG err and process channels;
# a crashing program's backtrace comes from winedbg), and one line in
# OUT/runs.tsv:
#   number layout slot exit-status seconds first-failed-test heap-crashes lost-starts
# heap-crashes: glibc's malloc assertions in the run's Wine processes;
# lost-starts: program starts that Wine's loader lost and the driver made
# again. A run that fails also keeps the core dumps of the processes that
# died, if any wrote one. At the end: each layout's runs, failed runs, and
# the two counts.
#
# layout-runs.sh BUILD_DIR OUT RUNS SLOTS
#   BUILD_DIR  a build of the windows preset (build/windows)
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 BUILD_DIR OUT RUNS SLOTS" >&2; exit 2; }
build=$(realpath "$1") out=$2 runs=$3 slots=$4
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out/bin" "$out/runs"
out=$(realpath "$out")
for file in tests/e2e/e2e_driver.exe app/DateFormatCheck.exe app/DateFormatCheckNoForm.exe \
            tests/e2e/e2e_hook.dll dfcheck/dfcheck.exe; do
  cp "$build/$file" "$out/bin/"
done
git -C "$source_dir" rev-parse HEAD >"$out/commit"
: >"$out/runs.tsv"
echo 0 >"$out/next"

# next_run: the number of the next run to start, or nothing when all have.
next_run() {
  # shellcheck disable=SC2016 # the inner shell expands them
  flock "$out/next" sh -c 'n=$(cat "$1"); echo $((n + 1)) >"$1"; echo "$n"' sh "$out/next"
}

one_run() {
  local number=$1 slot=$2 layout dir status start seconds first heap lost
  if [ $((number % 2)) -eq 0 ]; then layout=fixed; else layout=random; fi
  dir=$out/runs/$(printf %04d "$number")-$layout
  mkdir -p "$dir/cores"
  local -a command=(env DFC_DFCHECK_EXE="$out/bin/dfcheck.exe"
    "$source_dir/tests/e2e/run_e2e.sh" "$out/slot$slot-prefix" "$out/bin/e2e_driver.exe"
    "$out/bin/DateFormatCheck.exe" "$out/bin/DateFormatCheckNoForm.exe" "$out/bin/e2e_hook.dll")
  [ "$layout" = random ] || command=(setarch "$(uname -m)" -R env DFC_FIXED_LAYOUT=1 "${command[@]}")
  start=$(date +%s.%N)
  status=0
  # Wine processes write their cores into their working folder: the run's.
  (cd "$dir/cores" && ulimit -c unlimited && unset DISPLAY XAUTHORITY &&
     DFC_E2E_WINEDEBUG=-all,+process,err+all,fixme-all timeout 1500 "${command[@]}") \
    >"$dir/log" 2>&1 || status=$?
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  first=$(grep -m1 '^\[  FAILED  \] [^ ]*\.[^ ]* (' "$dir/log" | sed 's/^\[  FAILED  \] //; s/ (.*//' || true)
  heap=$(grep -c 'malloc assertion failure' "$dir/log" || true)
  lost=$(grep -c 'Wine failed to start the program' "$dir/log" || true)
  [ "$status" -ne 0 ] || rm -rf "$dir/cores"
  # shellcheck disable=SC2016 # the inner shell expands them
  flock "$out/runs.tsv" sh -c 'printf "%s\t%s\t%s\t%s\t%.1f\t%s\t%s\t%s\n" "$@" >>"$0"' \
    "$out/runs.tsv" "$number" "$layout" "$slot" "$status" "$seconds" "${first:--}" "$heap" "$lost"
}

worker() {
  local slot=$1 number
  while :; do
    number=$(next_run)
    [ "$number" -lt $((2 * runs)) ] || return 0
    [ ! -e "$out/stop" ] || return 0
    one_run "$number" "$slot"
  done
}

echo "Runs in $out, $runs per layout, $slots at a time; touch $out/stop to end early"
pids=()
for slot in $(seq "$slots"); do
  worker "$slot" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
awk -F'\t' '{ n[$2]++; if ($4 != 0) f[$2]++; h[$2] += $7; s[$2] += $8 }
  END { for (l in n) printf "%s: %d runs, %d failed; %d heap crashes, %d lost starts made again\n",
                            l, n[l], f[l], h[l], s[l] }' "$out/runs.tsv"
