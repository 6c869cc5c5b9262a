#!/bin/sh
# A long stress run of dfcheck --fix and --undo, not part of ./test: rounds
# of two and of four runs started together (four: three --fix and one
# --undo), one of them killed at a random moment in some rounds, in a de-DE
# prefix of its own. After each round the saved copy, if whole, must hold
# the original values, and --undo must give back the regional settings byte
# for byte. With --user, half the rounds end with a user's change before
# the undo (sDate alone by reg add, as a script writes it), and the undo
# must then give back the original values with that change. The kills come
# from a seeded generator, so a run can be repeated.
#
# scripts/dfcheck-stress.sh [--user] [ROUNDS [SEED [DFCHECK.exe]]]
set -eu
cd "$(dirname "$0")/.."
user=0
if [ "${1:-}" = --user ]; then
  user=1
  shift
fi
rounds=${1:-300} seed=${2:-1} dfcheck=${3:-build/windows/dfcheck/dfcheck.exe}
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=de_DE.UTF-8
tests/wine/prepare_prefix.sh "$WINEPREFIX"
# Kept running: a wineserver that starts afresh for each process costs seconds.
wineserver -p &
python3 - "$dfcheck" "$rounds" "$seed" "$work" "$user" <<'PYTHON'
import os, random, signal, subprocess, sys, time

dfcheck, rounds, seed, work = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
user = sys.argv[5] == '1'
rng = random.Random(seed)
intl, copy = r'HKCU\Control Panel\International', r'HKCU\Software\DateFormatCheck'

# Output goes to files: Wine's own service processes, which outlive a run,
# would hold a pipe open.
def wine(*args, stderr=subprocess.DEVNULL):
    return subprocess.Popen(['wine', *args], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=stderr)

def export(key):
    path = os.path.join(work, 'export.reg')
    if wine('reg', 'export', key, path, '/y').wait():
        return None
    return open(path, 'rb').read()

def values(data):
    found = {}
    for line in data.decode('utf-16').splitlines():
        if line.startswith('"') and '"="' in line:
            name, text = line[1:-1].split('"="', 1)
            found[name] = text
    return found

def before_in_force(held):
    """The values before the fix in the copy's generation in force (its mark
    is "N <digest>"), by name; nothing where no mark is there."""
    marks = [v for k, v in held.items() if k.lower() == 'complete']
    if not marks:
        return None
    prefix = (marks[0].split(' ')[0] + '.before.').lower()
    return {k[len(prefix):].lower(): v for k, v in held.items() if k.lower().startswith(prefix)}

wine('reg', 'delete', copy, '/f').wait()
original = export(intl)
want = {k: values(original)[k] for k in ('sShortDate', 'sDate', 'iDate')}
print(f'seed {seed}, {rounds} rounds each', flush=True)
log = open(os.path.join(work, 'log'), 'w')
totals = {}
for runs in (2, 4):
    figures = dict(rounds=0, kills=0, busy=0, mixed=0, inexact=0, failed=0, user=0)
    for round in range(1, rounds + 1):
        actions = ['--fix'] * runs if runs == 2 else ['--fix', '--fix', '--undo', '--fix']
        rng.shuffle(actions)
        victim = rng.randrange(runs) if rng.random() < 0.5 else None
        delay = rng.uniform(0.0, 0.12)  # a run takes some 50 ms here
        errs = [open(os.path.join(work, f'err{i}'), 'w+') for i in range(runs)]
        started = [wine(dfcheck, a, stderr=e) for a, e in zip(actions, errs)]
        if victim is not None:
            time.sleep(delay)
            if started[victim].poll() is None:
                started[victim].send_signal(signal.SIGKILL)
                figures['kills'] += 1
        for i, process in enumerate(started):
            code = process.wait()
            errs[i].seek(0)
            err = errs[i].read()
            errs[i].close()
            if i == victim and code < 0:
                continue
            if code == 2 and 'another dfcheck is changing these settings' in err:
                figures['busy'] += 1
            elif code not in (0, 1):
                figures['failed'] += 1
                print(f'{runs} runs, round {round}: {actions[i]} exited {code}: {err}', file=log)
        saved = export(copy + r'\SavedSettings')
        if saved is not None:
            held = before_in_force(values(saved))
            if held is not None and any(held.get(k.lower()) != v for k, v in want.items()):
                figures['mixed'] += 1
                print(f'{runs} runs, round {round}: mixed copy {held}', file=log)
        changed = user and rng.random() < 0.5
        if changed:
            figures['user'] += 1
            wine('reg', 'add', intl, '/v', 'sDate', '/d', '-', '/f').wait()
        wine(dfcheck, '--undo').wait()
        now = export(intl)
        if changed:
            got = {k: values(now).get(k) for k in want} if now else None
            exact = got == dict(want, sDate='-')
        else:
            exact = now == original
        if not exact:
            figures['inexact'] += 1
            print(f'{runs} runs, round {round}: not exact after --undo' +
                  (' and a user\'s sDate' if changed else ''), file=log)
        if not exact or changed:  # the next round starts from the original
            wine('reg', 'delete', copy, '/f').wait()
            open(os.path.join(work, 'original.reg'), 'wb').write(original)
            wine('reg', 'import', os.path.join(work, 'original.reg')).wait()
        figures['rounds'] += 1
    totals[runs] = figures
    print(f'{runs} runs together: ' + ', '.join(f'{k} {v}' for k, v in figures.items()), flush=True)
log.close()
sys.stdout.write(open(os.path.join(work, 'log')).read())
sys.exit(1 if any(f['mixed'] or f['inexact'] or f['failed'] for f in totals.values()) else 0)
PYTHON
