#!/bin/sh
# A long stress run of dfcheck's fix and undo across the locales that Wine
# knows, not part of ./test. WORKERS workers run side by side, each in a
# 64-bit prefix of its own that it reuses, switching LC_ALL from locale to
# locale, with BUSY busy processes beside them. For each locale: export
# HKCU\Control Panel\International and HKCU\Software\DateFormatCheck, a
# check, --fix, a check, export both, --undo, export both again; the export
# after must equal the one before, byte for byte, and no copy be left. Every
# step's exit code, output, timing and exports go to WORK/worker*.jsonl, one
# JSON line per round trip; WORK/summary.json holds the figures. The locale
# order is drawn from SEED, so a run can be repeated.
#
# A step that Wine's launcher could not start (start.exe's "ShellExecuteEx
# failed", exit 1, as when the 32-bit loader starts a 64-bit program and the
# new process dies before it runs: "failed to map the shared user data", on
# stderr from Wine's virtual memory channel, the one error channel left on)
# is counted apart; an export that did not start is tried again, a dfcheck
# run is not.
#
# With --hand, a user's change lands between --fix and --undo: a short date
# (pattern, separator and order, as the regional settings panel writes them)
# imported, or one value alone (sShortDate, sDate or iDate) written with
# reg add, as scripts and policies write it. The run counts how many of
# these hand changes the undo kept, and the originals lost: values that the
# user did not set and that did not come back as they were before the fix.
# A round trip that loses one or does not keep the change is a miss.
#
# scripts/dfcheck-locales-stress.sh [--hand] [--stop-at-miss] [ROUND_TRIPS [WORKERS [SEED
#     [BUSY [DFCHECK.exe [LOCALES]]]]]]
#   defaults: 20000 round trips, 5 workers, seed 1, 5 busy processes,
#   build/windows/dfcheck/dfcheck.exe, every locale of the form xx-YY;
#   LOCALES is a comma-separated list (en-DE,fr-FR). WORK stays after the
#   run, named at the start and at the end. WINE names the loader
#   (default wine; /usr/lib/wine/wine64 runs a 64-bit program directly;
#   WINE="setarch x86_64 -R wine" runs it with address-space randomisation
#   off, which keeps the new process's heap off the shared user data's
#   fixed address).
# Counting a run's logs again:
#   python3 scripts/dfcheck_locales_stress.py --summarise --work WORK
set -eu
cd "$(dirname "$0")/.."
mode=round-trip stop=""
while :; do
  case ${1:-} in
    --hand) mode=hand ;;
    --stop-at-miss) stop=--stop-at-miss ;;
    *) break ;;
  esac
  shift
done
round_trips=${1:-20000} workers=${2:-5} seed=${3:-1} busy=${4:-5}
dfcheck=$(realpath "${5:-build/windows/dfcheck/dfcheck.exe}") locales=${6:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/dfcheck-locales.XXXXXX")
echo "Logs in $work"
busy_pids=""
stop_all() {
  for pid in $busy_pids; do kill "$pid" 2>/dev/null || true; done
  for prefix in "$work"/prefix*; do
    if [ -d "$prefix" ]; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
  done
  echo "Logs in $work"
}
trap stop_all EXIT
trap 'exit 130' INT TERM
export WINEDEBUG=-all

# The prefixes, side by side; each keeps its wineserver, as a starting one costs seconds.
pids=""
for i in $(seq 0 $((workers - 1))); do
  (
    export WINEPREFIX="$work/prefix$i"
    # Prefixes made side by side share Wine's files with some noise: kept apart.
    tests/wine/prepare_prefix.sh "$WINEPREFIX" 2>"$work/prefix$i.log" ||
      { cat "$work/prefix$i.log" >&2; exit 1; }
    # Hidden windows without a display, so that the broadcast has listeners (explorer's).
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
    wineserver -w
    wineserver -p
  ) &
  pids="$pids $!"
done
for pid in $pids; do wait "$pid"; done

if [ -n "$locales" ]; then
  echo "$locales" | tr ',' '\n' >"$work/locales"
else
  x86_64-w64-mingw32-g++ -O2 -static -o "$work/list_locales.exe" scripts/list_locales.cpp
  WINEPREFIX="$work/prefix0" wine "$work/list_locales.exe" | tr -d '\r' |
    grep -E '^[a-z]{2,3}-[A-Z]{2}$' >"$work/locales"
fi

for i in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  busy_pids="$busy_pids $!"
done
python3 scripts/dfcheck_locales_stress.py --work "$work" --dfcheck "$dfcheck" \
  --locales "$work/locales" --round-trips "$round_trips" --workers "$workers" --seed "$seed" \
  --mode "$mode" --wine "${WINE:-wine}" $stop
