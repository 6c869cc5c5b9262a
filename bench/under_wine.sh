#!/bin/sh
# Runs the Windows benchmarks under Wine, in a prefix of their own (user
# locale zh-TW, Wine's virtual desktop of 1024 x 768) on the X display that
# the caller provides (./benchmark starts one of its own), and ends every
# Wine process of that prefix whatever the outcome. Prints "key value" lines.
#
# under_wine.sh PREFIX BUILD_DIR
set -eu
[ $# -eq 2 ] || { echo "usage: $0 PREFIX BUILD_DIR" >&2; exit 2; }
cd "$(dirname "$0")/.."
prefix=$(realpath -m "$1") build=$(realpath "$2")

startup_rounds=40 startup_pairs=40 presses=1000 reloads=100 fixes=10

# One locale for every Wine command: a Wine process started under another
# locale than the prefix's resets the user's regional overrides.
export LC_ALL=zh_TW.UTF-8 WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'timeout 20 wineserver -k 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM

scripts/desktop-prefix.sh "$prefix" >&2

windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
program=$(windows_path "$build/app/DateFormatCheck.exe")
minimal=$(windows_path "$build/bench/minimal_window.exe")
themed_empty=$(windows_path "$build/bench/themed_empty_window.exe")
themed=$(windows_path "$build/bench/themed_window.exe")
dfcheck=$(windows_path "$build/dfcheck/dfcheck.exe")
minimal_console=$(windows_path "$build/bench/minimal_console.exe")
minimal_fix=$(windows_path "$build/bench/minimal_fix.exe")

echo "load: ReloadRegionalSettings with the real national-language services" >&2
timeout 300 wine "$build/bench/load_bench.exe"
echo "start-up: DateFormatCheck, the bare, the themed empty and the themed window in turn," \
  "$startup_rounds rounds" >&2
timeout 1200 wine "$build/bench/shell_bench.exe" startup "$startup_rounds" "$program" "$minimal" \
  "$themed_empty" "$themed"
echo "presses: $presses presses, then $reloads settings-change broadcasts" >&2
timeout 900 wine "$build/bench/shell_bench.exe" presses "$presses" "$reloads" "$program"
echo "dfcheck: start to exit beside the minimal console program, $startup_pairs pairs" >&2
timeout 900 wine "$build/bench/console_bench.exe" startup "$startup_pairs" "$dfcheck" "$minimal_console"
echo "dfcheck --fix and --undo beside the minimal program of their writes, $fixes pairs" >&2
timeout 900 wine "$build/bench/console_bench.exe" roundtrip "$fixes" "$dfcheck" "$minimal_fix"
echo "dfcheck --fix: $fixes runs, then $fixes with a window that never answers" >&2
timeout 900 wine "$build/bench/console_bench.exe" fix "$fixes" "$dfcheck"
