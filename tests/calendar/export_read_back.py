#!/usr/bin/python3
"""Reads mindwick-table's export back with python3-icalendar, a reader that
shares no code with the writer, and checks every event: its summary and
alarm text, its start (a real occurrence of its rule, on or after today for
a recurring reminder) and the recurrence rule of its kind.

usage: export_read_back.py MINDWICK_TABLE"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

TOOL = sys.argv[1]
ODD = 'Tax, return; back\\slash\nsecond line: é ü 日本 ✓'
LONG = 'Ünïcödé ' + 'x' * 114  # 126 bytes of UTF-8

# (add options, message, expected RRULE as a dict or None, start check)
CASES = [
    (['--date', '2028-02-29'], ODD, None, lambda d: d == datetime.date(2028, 2, 29)),
    (['--day-of-month', '31'], 'Rent', {'FREQ': ['MONTHLY'], 'BYMONTHDAY': [31]},
     lambda d: d.day == 31),
    (['--weekday', 'thu'], 'Bins', {'FREQ': ['WEEKLY'], 'BYDAY': ['TH']},
     lambda d: d.weekday() == 3),
    (['--every-day'], LONG, {'FREQ': ['DAILY']}, lambda d: True),
    (['--every-weekday'], 'Stand-up',
     {'FREQ': ['WEEKLY'], 'BYDAY': ['MO', 'TU', 'WE', 'TH', 'FR']}, lambda d: d.weekday() < 5),
]


def fail(text):
    print('export_read_back: ' + text, file=sys.stderr)
    sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as work:
        table = os.path.join(work, 'mindwick.db')
        ics = os.path.join(work, 'out.ics')
        subprocess.run([TOOL, 'create', table], check=True)
        for options, message, _, _ in CASES:
            subprocess.run([TOOL, 'add', table, '--message', message, '--time', '21:07'] + options,
                           check=True, stdout=subprocess.DEVNULL)
        before = datetime.date.today()
        subprocess.run([TOOL, 'export', table, '--output', ics], check=True)
        after = datetime.date.today()
        with open(ics, 'rb') as f:
            raw = f.read()
        if b'\r\n' not in raw or any(len(line) > 75 for line in raw.split(b'\r\n')):
            fail('lines must end in CRLF and be folded at 75 octets')
        calendar = icalendar.Calendar.from_ical(raw)
        events = [c for c in calendar.walk() if c.name == 'VEVENT']
        if len(events) != len(CASES):
            fail('%d events for %d reminders' % (len(events), len(CASES)))
        uids = set()
        for event, (options, message, rule, start_ok) in zip(events, CASES):
            where = '%s (%s)' % (options, message[:20])
            if str(event['SUMMARY']) != message:
                fail('%s: summary %r' % (where, str(event['SUMMARY'])))
            alarms = [c for c in event.walk() if c.name == 'VALARM']
            if len(alarms) != 1 or str(alarms[0]['ACTION']) != 'DISPLAY' \
                    or str(alarms[0]['DESCRIPTION']) != message:
                fail('%s: alarm %r' % (where, alarms))
            start = event.decoded('DTSTART')
            if not isinstance(start, datetime.datetime) or start.tzinfo is not None:
                fail('%s: start %r is not a floating local time' % (where, start))
            if (start.hour, start.minute) != (21, 7) or not start_ok(start.date()):
                fail('%s: start %r' % (where, start))
            got_rule = event.get('RRULE')
            if rule is None:
                if got_rule is not None:
                    fail('%s: a specific date has the rule %r' % (where, got_rule))
            else:
                if got_rule is None or dict(got_rule) != rule:
                    fail('%s: rule %r, not %r' % (where, got_rule, rule))
                if not before <= start.date() <= after + datetime.timedelta(days=62):
                    fail('%s: a recurring reminder starts on %s' % (where, start.date()))
            uids.add(str(event['UID']))
        if len(uids) != len(CASES):
            fail('UIDs are not unique: %r' % uids)
        # The same reminders exported again carry the same UIDs.
        again = subprocess.run([TOOL, 'export', table], check=True, capture_output=True).stdout
        uids_again = {str(e['UID']) for e in icalendar.Calendar.from_ical(again).walk('VEVENT')}
        if uids_again != uids:
            fail('a second export changed the UIDs')


main()
