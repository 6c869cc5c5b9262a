# The driver of scripts/dfcheck-locales-stress.sh, which prepares the
# prefixes and the load and says how to run it. Each worker reuses one
# prefix, whose wineserver is kept running, and takes its share of the
# locales in a seeded order; every Wine command of one locale runs under its
# LC_ALL. Every step of every round trip is logged, one JSON line per round
# trip and worker, so that a miss explains itself.
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import threading
import time

INTL = r'HKCU\Control Panel\International'
COPY = r'HKCU\Software\DateFormatCheck'
NAMES = ('sShortDate', 'sDate', 'iDate', 'iCalendarType', 'Locale', 'LocaleName')
# What a user might set by hand between the fix and the undo, as the
# regional settings panel writes it: the pattern with its separator and order.
HAND_FORMATS = (('dd-MM-yyyy', '-', '1'), ('MM.dd.yy', '.', '0'), ('d MMM yyyy', ' ', '1'),
                ('yy-M-d', '-', '2'))
# Or one value alone, as a script or a policy writes it with reg add: a
# short date whose separator and order are not the fix's ("/", "2"), so
# that the fix's are not those that go with it; a separator; an order.
PART_VALUES = dict(sShortDate=('dd-MM-yyyy', 'MM.dd.yy', 'd MMM yyyy'), sDate=('-', '.', ' ', '~'),
                   iDate=('0', '1'))
UNDONE = ('sShortDate', 'sDate', 'iDate', 'iCalendarType')

T0 = time.monotonic()
DFCHECK_STEPS = ('check', '--fix', 'check after --fix', '--undo')


def start_failed(step):
    """Wine's launcher could not start the program: start.exe says so, in the
    locale's language but with the API's name, on stdout, and exits 1."""
    return 'ShellExecuteEx' in step['out'] + step['err']


def dfcheck_answered(step):
    """The output is dfcheck's own: the check's last line, or a refusal."""
    lines = step['out'].splitlines()
    if step['exit'] in (0, 1):
        return bool(lines) and lines[-1].startswith(('Information:', 'Error:'))
    return step['exit'] == 2 and step['err'].startswith('dfcheck: ')


def values(data):
    """The text values of the key's own section of a UTF-16 export."""
    found = {}
    for line in data.decode('utf-16').splitlines()[3:]:
        if line.startswith('['):
            break
        if line.startswith('"') and '"="' in line:
            name, text = line[1:-1].split('"="', 1)
            found[name] = text.replace('\\"', '"').replace('\\\\', '\\')
    return found


def text(data):
    return data.decode('utf-8', 'backslashreplace').replace('\r', '')


def anomalies(record):
    found = []
    for step in record['steps']:
        name, code, err = step['step'], step['exit'], step['err']
        found += [f'{name}: did not start (tried again)'] * len(step.get('start_failures', []))
        if 'failed to map the shared user data' in err:
            found.append(f'{name}: the new process could not map the shared user data')
        elif start_failed(step):
            found.append(f'{name}: did not start')
        elif name in DFCHECK_STEPS and not dfcheck_answered(step):
            found.append(f'{name}: output not dfcheck\'s (exit {code})')
        if step.get('timed_out'):
            found.append(f'{name}: killed after the step time limit')
        elif 'another dfcheck is changing' in err:
            found.append(f'{name}: lock time-out')
        elif '1359' in err:
            found.append(f'{name}: error 1359')
        elif code < 0 or code > 2 or 'wine:' in err.lower() or 'err:' in err:
            found.append(f'{name}: crashed or failed to start (exit {code})')
        elif code == 2 and name in DFCHECK_STEPS:
            found.append(f'{name}: exit 2')
        elif err and not name.startswith('export copy') and name != 'clear copy':
            found.append(f'{name}: stderr')
        if step['step'] == 'export copy before' and step['exists']:
            found.append('a saved copy was there before the fix')
    return found


def judge(record):
    """Adds to a logged round trip what it shows: whether the fix changed
    anything, whether the undo gave back the export before byte for byte (or
    kept the hand change), and every anomaly of its steps."""
    steps = {step['step']: step for step in record['steps']}
    fix = steps['--fix']
    record['fixed'] = fix['exit'] == 0 and fix['out'].startswith('Saved the earlier values')
    before, after = steps['export before'].get('export'), steps['export after'].get('export')
    record['exact'] = before is not None and after == before and \
        not steps['export copy after']['exists']
    record.pop('kept', None)
    record.pop('lost', None)
    original = steps['export before'].get('values', {})
    if isinstance(record.get('hand'), list):  # a log of a run before part changes
        record['hand'] = dict(zip(('sShortDate', 'sDate', 'iDate'), record['hand']))
    if 'hand' in record and record['hand'].get('sShortDate', '') == original.get('sShortDate'):
        del record['hand']  # drawn the same as the user's own: shows nothing
    if 'hand' in record:
        hand = record['hand']
        got = steps['export after'].get('values', {})
        record['kept'] = all(got.get(k) == v for k, v in hand.items())
        # The values that the user did not set and that did not come back.
        record['lost'] = [k for k in UNDONE if k not in hand and got.get(k) != original.get(k)]
    found = anomalies(record)
    codes = {name: step['exit'] for name, step in steps.items()}
    if record['fixed'] and codes['check after --fix'] != 0:
        found.append('the check after --fix does not answer Information')
    if record['fixed'] and 'hand' not in record and codes['--undo'] != codes['check']:
        found.append('--undo exits otherwise than the check before the fix')
    record['anomalies'] = found
    record['missed'] = not record['exact'] if record['mode'] == 'round-trip' else \
        bool(record.get('lost')) or not record.get('kept', True)


class Worker:
    def __init__(self, number, args, locales, counters):
        self.number, self.args, self.counters = number, args, counters
        self.prefix = os.path.join(args.work, f'prefix{number}')
        self.dir = os.path.join(args.work, f'worker{number}')
        os.makedirs(self.dir, exist_ok=True)
        self.log = open(os.path.join(args.work, f'worker{number}.jsonl'), 'a')
        self.plan = []
        share = (args.round_trips + args.workers - 1 - number) // args.workers
        rounds = 0
        while len(self.plan) < share:
            order = list(locales)
            random.Random(f'{args.seed}/{rounds}').shuffle(order)
            self.plan += order[number::args.workers]
            rounds += 1
        del self.plan[share:]
        self.rng = random.Random(f'{args.seed}/worker{number}')

    # Output goes to files: Wine's own service processes, which outlive a
    # run, would hold a pipe open.
    def wine(self, env, *command, name):
        out_path, err_path = os.path.join(self.dir, 'out'), os.path.join(self.dir, 'err')
        with open(out_path, 'wb') as out, open(err_path, 'wb') as err:
            start = time.monotonic()
            process = subprocess.Popen([*self.args.wine.split(), *command], env=env, cwd=self.dir,
                                       stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                       start_new_session=True)
            timed_out = False
            try:
                code = process.wait(timeout=self.args.step_timeout)
            except subprocess.TimeoutExpired:
                timed_out = True
                os.killpg(process.pid, signal.SIGKILL)
                code = process.wait()
            end = time.monotonic()
        step = dict(step=name, start=round(start - T0, 3), seconds=round(end - start, 3),
                    exit=code, out=text(open(out_path, 'rb').read()),
                    err=text(open(err_path, 'rb').read()))
        if timed_out:
            step['timed_out'] = True
        return step

    def export(self, env, key, name):
        path = os.path.join(self.dir, 'export.reg')
        failed = []
        while True:  # an export only reads: one that did not start is tried again
            if os.path.exists(path):
                os.remove(path)
            step = self.wine(env, 'reg', 'export', key, 'export.reg', '/y', name=name)
            if not start_failed(step) or len(failed) == 3:
                break
            failed.append(step)
        if failed:
            step['start_failures'] = failed
        data = open(path, 'rb').read() if step['exit'] == 0 and os.path.exists(path) else None
        step['exists'] = data is not None
        if data is not None:
            step['export'] = data.decode('utf-16')
            step['values'] = {k: v for k, v in values(data).items() if k in NAMES or key == COPY}
        return step, data

    def import_values(self, env, name, pairs):
        lines = ['Windows Registry Editor Version 5.00', '', '[HKEY_CURRENT_USER\\Control Panel\\International]']
        lines += [f'"{k}"="{v}"' for k, v in pairs]
        with open(os.path.join(self.dir, 'import.reg'), 'wb') as f:
            f.write(b'\xff\xfe' + ('\r\n'.join(lines) + '\r\n').encode('utf-16-le'))
        return self.wine(env, 'reg', 'import', 'import.reg', name=name)

    def wine_processes(self):
        """The prefix's Wine processes now, each with the LC_ALL it runs under."""
        found = []
        for pid in os.listdir('/proc'):
            try:
                environ = open(f'/proc/{pid}/environ', 'rb').read().split(b'\0')
                cmdline = open(f'/proc/{pid}/cmdline', 'rb').read().replace(b'\0', b' ')
            except OSError:
                continue
            if f'WINEPREFIX={self.prefix}'.encode() in environ:
                lc = [e for e in environ if e.startswith(b'LC_ALL=')]
                found.append(f'{pid} {text(lc[0]) if lc else "-"} {text(cmdline)}')
        return found

    def round_trip(self, index, locale):
        # Wine's own errors stay silent, but for the one that ends a new
        # process before it runs ("failed to map the shared user data").
        env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG='-all,err+virtual',
                   LC_ALL=locale.replace('-', '_') + '.UTF-8')
        dfcheck = self.args.dfcheck
        steps = []
        record = dict(worker=self.number, index=index, locale=locale, mode=self.args.mode,
                      steps=steps, load=os.getloadavg()[0])

        step, before = self.export(env, INTL, 'export before')
        steps.append(step)
        step, copy_before = self.export(env, COPY, 'export copy before')
        steps.append(step)
        if copy_before is not None:  # left by an earlier round trip: shown, then cleared
            steps.append(self.wine(env, 'reg', 'delete', COPY, '/f', name='delete copy left over'))
        steps.append(self.wine(env, dfcheck, name='check'))
        fix = self.wine(env, dfcheck, '--fix', name='--fix')
        steps.append(fix)
        steps.append(self.wine(env, dfcheck, name='check after --fix'))
        step, after_fix = self.export(env, INTL, 'export before --undo')
        steps.append(step)
        steps.append(self.export(env, COPY, 'export copy before --undo')[0])
        fixed = fix['exit'] == 0 and fix['out'].startswith('Saved the earlier values')
        hand = None
        if self.args.mode == 'hand' and fixed:
            # Neither the user's value before the fix nor the fix's.
            now = [values(data) for data in (before, after_fix) if data]
            part = self.rng.choice(('panel', 'sShortDate', 'sDate', 'iDate'))
            if part == 'panel':
                taken = {v.get('sShortDate') for v in now}
                chosen = self.rng.choice([f for f in HAND_FORMATS if f[0] not in taken])
                hand = dict(zip(('sShortDate', 'sDate', 'iDate'), chosen))
                steps.append(self.import_values(env, 'hand change', hand.items()))
            else:
                taken = {v.get(part) for v in now}
                hand = {part: self.rng.choice([v for v in PART_VALUES[part] if v not in taken])}
                steps.append(self.wine(env, 'reg', 'add', INTL, '/v', part, '/d', hand[part], '/f',
                                       name='part change'))
        steps.append(self.wine(env, dfcheck, '--undo', name='--undo'))
        step, after = self.export(env, INTL, 'export after')
        steps.append(step)
        step, copy_after = self.export(env, COPY, 'export copy after')
        steps.append(step)

        if hand is not None:
            record['hand'] = hand
        judge(record)
        missed, anomalies = record['missed'], record['anomalies']
        if missed or anomalies:
            # What the prefix runs now, and whether the key still changes.
            record['processes'] = self.wine_processes()
            time.sleep(1)
            steps.append(self.export(env, INTL, 'export 1 s later')[0])
        if (missed or hand is not None) and before is not None:
            # The next round trip starts from this locale's own values.
            with open(os.path.join(self.dir, 'before.reg'), 'wb') as f:
                f.write(before)
            self.wine(env, 'reg', 'delete', COPY, '/f', name='clear copy')
            self.wine(env, 'reg', 'import', 'before.reg', name='put back')
        self.log.write(json.dumps(record, ensure_ascii=False) + '\n')
        self.log.flush()
        self.counters.add(record)
        return missed

    def run(self, stop):
        for index, locale in enumerate(self.plan):
            if stop.is_set():
                break
            if self.round_trip(index, locale) and self.args.stop_at_miss:
                stop.set()


class Counters:
    def __init__(self, quiet=False):
        self.lock = threading.Lock()
        self.quiet = quiet
        self.figures = dict(round_trips=0, fixed=0, misses=0, kept=0, hand=0, part=0,
                            originals_lost=0, anomalies=0)
        self.kinds = {}
        self.locales = set()
        self.workers = set()
        self.loads = []
        self.misses = []
        self.seconds = 0

    def add(self, record):
        with self.lock:
            f = self.figures
            f['round_trips'] += 1
            f['fixed'] += record['fixed']
            f['misses'] += record['missed']
            if 'kept' in record:
                f['hand'] += 1
                f['part'] += len(record['hand']) == 1
                f['kept'] += record['kept']
                f['originals_lost'] += len(record['lost'])
            f['anomalies'] += bool(record['anomalies'])
            for anomaly in record['anomalies']:
                self.kinds[anomaly] = self.kinds.get(anomaly, 0) + 1
            self.locales.add(record['locale'])
            self.workers.add(record['worker'])
            self.loads.append(record['load'])
            self.seconds = max(self.seconds, max(s['start'] + s['seconds'] for s in record['steps']))
            if record['missed']:
                lost = [f"lost {k}" for k in record.get('lost', [])]
                self.misses.append(f"worker {record['worker']} round trip {record['index']} "
                                   f"{record['locale']}: " + '; '.join(lost + record['anomalies']))
                if not self.quiet:
                    print(f'MISS: {self.misses[-1]}', flush=True)

    def line(self):
        with self.lock:
            return ', '.join(f'{k} {v}' for k, v in self.figures.items()) + \
                f', load {os.getloadavg()[0]:.1f}'

    def report(self, work, mode):
        f = self.figures
        loads = sorted(self.loads) or [0]
        summary = dict(f, locales=len(self.locales), workers=len(self.workers), mode=mode,
                       seconds=round(self.seconds), load_min=loads[0],
                       load_median=loads[len(loads) // 2], load_max=loads[-1],
                       anomaly_kinds=dict(sorted(self.kinds.items())), miss_list=self.misses)
        json.dump(summary, open(os.path.join(work, 'summary.json'), 'w'), indent=1)
        print(json.dumps(summary, indent=1))
        if mode == 'hand':
            print(f"hand changes kept: {f['kept']} of {f['hand']} ({f['part']} of one value "
                  f"alone); originals lost: {f['originals_lost']}")
        return 1 if f['misses'] else 0


def summarise(work):
    """Counts the round trips logged under WORK again, as the run did."""
    counters = Counters(quiet=True)
    mode = 'round-trip'
    for name in sorted(os.listdir(work)):
        if name.startswith('worker') and name.endswith('.jsonl'):
            for line in open(os.path.join(work, name)):
                record = json.loads(line)
                record.setdefault('mode', 'round-trip')
                mode = record['mode']
                judge(record)
                counters.add(record)
    return counters.report(work, mode)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--work', required=True)
    parser.add_argument('--summarise', action='store_true',
                        help='only count the round trips logged under WORK again')
    parser.add_argument('--dfcheck')
    parser.add_argument('--locales', help='a file of locale names, one a line')
    parser.add_argument('--round-trips', type=int)
    parser.add_argument('--workers', type=int)
    parser.add_argument('--seed', type=int)
    parser.add_argument('--mode', choices=('round-trip', 'hand'))
    parser.add_argument('--step-timeout', type=float, default=300)
    parser.add_argument('--stop-at-miss', action='store_true')
    parser.add_argument('--wine', default='wine', help='the loader to run each program with')
    args = parser.parse_args()
    if args.summarise:
        return summarise(args.work)

    locales = [l.strip() for l in open(args.locales) if l.strip()]
    counters = Counters()
    workers = [Worker(n, args, locales, counters) for n in range(args.workers)]
    stop = threading.Event()
    threads = [threading.Thread(target=w.run, args=(stop,)) for w in workers]
    print(f'{args.mode}: {args.round_trips} round trips over {len(locales)} locales, '
          f'{args.workers} workers, seed {args.seed}, {args.wine}, logs in {args.work}',
          flush=True)
    for t in threads:
        t.start()
    try:
        while any(t.is_alive() for t in threads):
            for t in threads:
                t.join(60 / len(threads))
            print(time.strftime('%H:%M:%S ') + counters.line(), flush=True)
    except KeyboardInterrupt:
        stop.set()
        for t in threads:
            t.join()
    return counters.report(args.work, args.mode)


if __name__ == '__main__':
    sys.exit(main())
