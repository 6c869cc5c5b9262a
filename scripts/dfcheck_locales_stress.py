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

T0 = time.monotonic()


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
            process = subprocess.Popen(['wine', *command], env=env, cwd=self.dir,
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
        if os.path.exists(path):
            os.remove(path)
        step = self.wine(env, 'reg', 'export', key, 'export.reg', '/y', name=name)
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
        env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG='-all',
                   LC_ALL=locale.replace('-', '_') + '.UTF-8')
        dfcheck = self.args.dfcheck
        steps = []
        record = dict(worker=self.number, index=index, locale=locale, steps=steps,
                      load=os.getloadavg()[0])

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
        steps.append(self.export(env, INTL, 'export before --undo')[0])
        steps.append(self.export(env, COPY, 'export copy before --undo')[0])
        fixed = fix['exit'] == 0 and fix['out'].startswith('Saved the earlier values')
        hand = None
        if self.args.mode == 'hand' and fixed:
            hand = self.rng.choice(HAND_FORMATS)
            steps.append(self.import_values(env, 'hand change',
                                            zip(('sShortDate', 'sDate', 'iDate'), hand)))
        steps.append(self.wine(env, dfcheck, '--undo', name='--undo'))
        step, after = self.export(env, INTL, 'export after')
        steps.append(step)
        step, copy_after = self.export(env, COPY, 'export copy after')
        steps.append(step)

        record['fixed'] = fixed
        record['exact'] = before is not None and after == before and copy_after is None
        if hand is not None:
            record['hand'] = hand[0]
            got = values(after) if after is not None else {}
            record['kept'] = (got.get('sShortDate'), got.get('sDate'), got.get('iDate')) == hand
        anomalies = self.anomalies(record)
        codes = {step['step']: step['exit'] for step in steps}
        if fixed and codes['check after --fix'] != 0:
            anomalies.append('the check after --fix does not answer Information')
        if fixed and hand is None and codes['--undo'] != codes['check']:
            anomalies.append('--undo exits otherwise than the check before the fix')
        record['anomalies'] = anomalies
        missed = self.args.mode == 'round-trip' and not record['exact']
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
        self.counters.add(record, missed)
        return missed

    @staticmethod
    def anomalies(record):
        found = []
        for step in record['steps']:
            name, code, err = step['step'], step['exit'], step['err']
            if step.get('timed_out'):
                found.append(f'{name}: killed after the step time limit')
            elif 'another dfcheck is changing' in err:
                found.append(f'{name}: lock time-out')
            elif '1359' in err:
                found.append(f'{name}: error 1359')
            elif code < 0 or code > 2 or 'wine:' in err.lower():
                found.append(f'{name}: crashed or failed to start (exit {code})')
            elif code == 2 and name.startswith(('check', '--')):
                found.append(f'{name}: exit 2')
            elif err and not name.startswith('export copy') and name != 'clear copy':
                found.append(f'{name}: stderr')
            if step['step'] == 'export copy before' and step['exists']:
                found.append('a saved copy was there before the fix')
        return found

    def run(self, stop):
        for index, locale in enumerate(self.plan):
            if stop.is_set():
                break
            if self.round_trip(index, locale) and self.args.stop_at_miss:
                stop.set()


class Counters:
    def __init__(self, args):
        self.lock = threading.Lock()
        self.args = args
        self.figures = dict(round_trips=0, fixed=0, misses=0, kept=0, hand=0, anomalies=0)
        self.kinds = {}
        self.locales = set()
        self.loads = []
        self.misses = []

    def add(self, record, missed):
        with self.lock:
            f = self.figures
            f['round_trips'] += 1
            f['fixed'] += record['fixed']
            f['misses'] += missed
            if 'kept' in record:
                f['hand'] += 1
                f['kept'] += record['kept']
            f['anomalies'] += bool(record['anomalies'])
            for anomaly in record['anomalies']:
                self.kinds[anomaly] = self.kinds.get(anomaly, 0) + 1
            self.locales.add(record['locale'])
            self.loads.append(record['load'])
            if missed:
                self.misses.append(f"worker {record['worker']} round trip {record['index']} "
                                   f"{record['locale']}")
                print(f'MISS: {self.misses[-1]}', flush=True)

    def line(self):
        with self.lock:
            return ', '.join(f'{k} {v}' for k, v in self.figures.items()) + \
                f', load {os.getloadavg()[0]:.1f}'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--work', required=True)
    parser.add_argument('--dfcheck', required=True)
    parser.add_argument('--locales', required=True, help='a file of locale names, one a line')
    parser.add_argument('--round-trips', type=int, required=True)
    parser.add_argument('--workers', type=int, required=True)
    parser.add_argument('--seed', type=int, required=True)
    parser.add_argument('--mode', choices=('round-trip', 'hand'), required=True)
    parser.add_argument('--step-timeout', type=float, default=300)
    parser.add_argument('--stop-at-miss', action='store_true')
    args = parser.parse_args()

    locales = [l.strip() for l in open(args.locales) if l.strip()]
    counters = Counters(args)
    workers = [Worker(n, args, locales, counters) for n in range(args.workers)]
    stop = threading.Event()
    threads = [threading.Thread(target=w.run, args=(stop,)) for w in workers]
    print(f'{args.mode}: {args.round_trips} round trips over {len(locales)} locales, '
          f'{args.workers} workers, seed {args.seed}, logs in {args.work}', flush=True)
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

    f = counters.figures
    loads = sorted(counters.loads) or [0]
    summary = dict(f, locales=len(counters.locales), workers=args.workers, seed=args.seed,
                   mode=args.mode, seconds=round(time.monotonic() - T0),
                   load_min=loads[0], load_median=loads[len(loads) // 2], load_max=loads[-1],
                   anomaly_kinds=counters.kinds, miss_list=counters.misses)
    json.dump(summary, open(os.path.join(args.work, 'summary.json'), 'w'), indent=1)
    print(json.dumps(summary, indent=1))
    if args.mode == 'hand':
        print(f"hand changes kept: {f['kept']} of {f['hand']}")
    return 1 if f['misses'] else 0


if __name__ == '__main__':
    sys.exit(main())
