#!/usr/bin/python3
"""Holds the days on which Mindwick fires rule reminders against an
independent expander, python3-dateutil's rrule, which shares no code with
libical. A few hundred generated rules (DAILY, WEEKLY, MONTHLY, YEARLY with
INTERVAL, BYDAY with ordinals, BYMONTHDAY negative too, BYMONTH, BYSETPOS,
COUNT, UNTIL) go into one table through `mindwick-table add --rule`; then
`mindwick-table scan --at` runs at the end of every day of two years, and
the reminders each scan fires are that day's occurrences. The days must be
the days dateutil gives.

usage: rule_expansion_check.py MINDWICK_TABLE [SEED]"""
import datetime
import os
import random
import subprocess
import sys
import tempfile

from dateutil import rrule

TOOL = sys.argv[1]
SEED = int(sys.argv[2]) if len(sys.argv) > 2 else 20
RULES = 300
WINDOW_START = datetime.date(2027, 1, 1)
WINDOW_DAYS = 731
DAYS = ['MO', 'TU', 'WE', 'TH', 'FR', 'SA', 'SU']

# Where the two differ by design, the generator keeps to what both read
# the same way:
#   - the first day is an occurrence of the rule: RFC 5545 leaves the set
#     undefined when DTSTART is not one (libical counts such a first day as
#     an occurrence, and aligns INTERVAL weeks from it otherwise than
#     dateutil does);
#   - a BYDAY gives ordinals to all its days or to none: dateutil expands a
#     mix such as "3SA,MO" in a monthly rule to nothing at all, libical to
#     every Monday and the third Saturday, as RFC 5545 says.


def fail(text):
    print('rule_expansion_check: ' + text, file=sys.stderr)
    sys.exit(1)


def run(args):
    p = subprocess.run([TOOL] + args, capture_output=True, text=True,
                       env=dict(os.environ, TZ='UTC'))
    if p.returncode != 0:
        fail('%s: status %d: %s' % (' '.join(args), p.returncode, p.stderr))
    return p.stdout


def byday(rng, ordinals):
    days = rng.sample(DAYS, rng.randint(1, 3))
    if not ordinals or rng.random() < 0.3:
        return ','.join(days)
    return ','.join(rng.choice(['1', '2', '3', '-1', '-2']) + d for d in days)


def first_occurrence(rule, near, time):
    """The rule's first occurrence from `near` on, by dateutil, ignoring
    COUNT and UNTIL: the first day the reminder is given."""
    parts = [p for p in rule.split(';') if not p.startswith(('COUNT=', 'UNTIL='))]
    found = rrule.rrulestr(';'.join(parts), dtstart=datetime.datetime.combine(near, time))
    for dt in found:
        return dt.date()
    return None


def make_rule(rng):
    freq = rng.choice(['DAILY', 'WEEKLY', 'MONTHLY', 'YEARLY'])
    parts = ['FREQ=' + freq]
    if rng.random() < 0.5:
        parts.append('INTERVAL=%d' % rng.randint(2, 4))
    if freq == 'DAILY':
        if rng.random() < 0.3:
            parts.append('BYDAY=' + byday(rng, False))
        if rng.random() < 0.2:
            parts.append('BYMONTH=%d,%d' % tuple(sorted(rng.sample(range(1, 13), 2))))
    elif freq == 'WEEKLY':
        if rng.random() < 0.7:
            parts.append('BYDAY=' + byday(rng, False))
    elif freq == 'MONTHLY':
        shape = rng.choice(['day', 'monthday', 'setpos', 'plain'])
        if shape == 'day':
            parts.append('BYDAY=' + byday(rng, True))
        elif shape == 'monthday':
            parts.append('BYMONTHDAY=' + ','.join(
                str(d) for d in rng.sample([1, 5, 15, 28, 29, 30, 31, -1, -2, -7], 2)))
        elif shape == 'setpos':
            parts.append('BYDAY=MO,TU,WE,TH,FR')
            parts.append('BYSETPOS=' + rng.choice(['1', '-1', '2', '-2']))
    else:
        shape = rng.choice(['month', 'monthday', 'day', 'plain'])
        if shape == 'month':
            parts.append('BYMONTH=%d' % rng.randint(1, 12))
        elif shape == 'monthday':
            parts.append('BYMONTH=%d' % rng.randint(1, 12))
            parts.append('BYMONTHDAY=' + rng.choice(['1', '29', '31', '-1', '15']))
        elif shape == 'day':
            parts.append('BYMONTH=%d' % rng.randint(1, 12))
            parts.append('BYDAY=' + rng.choice(['1', '2', '-1']) + rng.choice(DAYS))
    end = rng.random()
    if end < 0.25:
        parts.append('COUNT=%d' % rng.randint(1, 40))
    elif end < 0.45:
        until = WINDOW_START + datetime.timedelta(days=rng.randint(-60, WINDOW_DAYS))
        parts.append('UNTIL=%sT235959' % until.strftime('%Y%m%d'))
    return ';'.join(parts)


def main():
    rng = random.Random(SEED)
    cases = []
    while len(cases) < RULES:
        i = len(cases)
        near = WINDOW_START + datetime.timedelta(days=rng.randint(-400, 200))
        time = datetime.time(rng.randint(0, 23), rng.choice([0, 15, 30, 59]))
        if i == 0:
            rule, near = 'FREQ=YEARLY', datetime.date(2024, 2, 29)
        elif i == 1:
            rule, near = 'FREQ=MONTHLY', datetime.date(2027, 1, 31)
        elif i == 2:
            rule, near = 'FREQ=DAILY;UNTIL=20260105T235959', datetime.date(2026, 1, 1)
        else:
            rule = make_rule(rng)
        start = first_occurrence(rule, near, time)
        if start is not None:
            cases.append((rule, start, time))

    window_end = WINDOW_START + datetime.timedelta(days=WINDOW_DAYS - 1)
    want = set()
    for i, (rule, start, time) in enumerate(cases):
        first = datetime.datetime.combine(start, time)
        for dt in rrule.rrulestr(rule, dtstart=first).between(
                datetime.datetime.combine(WINDOW_START, datetime.time(0, 0)),
                datetime.datetime.combine(window_end, datetime.time(23, 59)), inc=True):
            want.add((i, dt.date(), dt.strftime('%H:%M')))

    with tempfile.TemporaryDirectory() as work:
        table = os.path.join(work, 'mindwick.db')
        run(['create', table])
        for i, (rule, start, time) in enumerate(cases):
            run(['add', table, '--message', 'r%d' % i, '--time', time.strftime('%H:%M'),
                 '--rule', rule, '--start', start.isoformat()])
        got = set()
        for d in range(WINDOW_DAYS):
            day = WINDOW_START + datetime.timedelta(days=d)
            out = run(['scan', table, '--at', day.isoformat() + ' 23:59'])
            for line in out.splitlines():
                when, message = line.rsplit('\t', 1)
                if when.startswith('Missed'):
                    fail('a scan without --since fired a missed alarm: ' + line)
                i = int(message[1:])
                got.add((i, day, cases[i][2].strftime('%H:%M')))

    wrong = sorted(want ^ got)
    if wrong:
        shown = []
        for i, day, hm in wrong[:20]:
            rule, start, _ = cases[i]
            side = 'dateutil only' if (i, day, hm) in want else 'mindwick only'
            shown.append('  %s from %s: %s %s (%s)' % (rule, start, day, hm, side))
        fail('%d days differ, among them:\n%s' % (len(wrong), '\n'.join(shown)))
    print('ok: %d rules, %d occurrences over %d days agree with dateutil'
          % (len(cases), len(want), WINDOW_DAYS))


main()
