#!/usr/bin/python3
"""Imports a calendar of rules that other calendars write (rules.ics: yearly,
every other week, several weekdays, COUNT, UNTIL, the last Friday, BYSETPOS,
a negative day of the month, a whole-day birthday, zones that change their
clocks on other dates than the local one, EXDATE, alarms ahead) with
mindwick-table, exports the table, and expands both files with readers that
share no code with Mindwick: python3-icalendar reads them, python3-dateutil's
rrule expands them. Every event must come back with the same local days and
times over two years, the same alarms ahead, and an import of the export
must add the same reminders. The tool runs at a fixed moment (libfaketime),
local time Europe/Berlin.

usage: rules_read_back.py MINDWICK_TABLE RULES_ICS"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar
from dateutil import rrule as du_rrule
from dateutil import tz

TOOL, RULES = sys.argv[1], sys.argv[2]
NOW = datetime.datetime(2026, 12, 17, 12, 0)
LOCAL = tz.gettz('Europe/Berlin')
FAKETIME_LIB = next((line for line in subprocess.run(
    ['dpkg', '-L', 'libfaketime'], capture_output=True, text=True).stdout.splitlines()
    if line.endswith('/libfaketime.so.1')), None)
if FAKETIME_LIB is None:
    print('rules_read_back: libfaketime is not installed', file=sys.stderr)
    sys.exit(1)
ENV = dict(os.environ, TZ='Europe/Berlin', LD_PRELOAD=FAKETIME_LIB,
           FAKETIME='@' + NOW.strftime('%Y-%m-%d %H:%M:%S'), FAKETIME_DONT_FAKE_MONOTONIC='1',
           ASAN_OPTIONS=os.environ.get('ASAN_OPTIONS', '') + ':verify_asan_link_order=0')
WINDOW = (NOW.replace(hour=0), NOW.replace(hour=0) + datetime.timedelta(days=730))


def fail(text):
    print('rules_read_back: ' + text, file=sys.stderr)
    sys.exit(1)


def tool(*args, check=True):
    run = subprocess.run([TOOL] + list(args), env=ENV, capture_output=True, text=True)
    if check and run.returncode not in (0, 3, 4):
        fail('%s: status %d: %s' % (' '.join(args), run.returncode, run.stderr))
    return run


def zone_of(prop):
    """The zone a DTSTART's wall time is in: its TZID, UTC, or None (floating)."""
    value = prop.dt
    if not isinstance(value, datetime.datetime) or value.tzinfo is None:
        return None
    name = prop.params.get('TZID')
    if name:
        zone = tz.gettz(str(name))
        if zone is None:
            fail('unknown zone %s' % name)
        return zone
    return tz.UTC


def wall(value, zone):
    """A date-time as the wall time of zone (naive)."""
    if isinstance(value, datetime.datetime) and value.tzinfo is not None and zone is not None:
        return value.astimezone(zone).replace(tzinfo=None)
    if isinstance(value, datetime.datetime):
        return value.replace(tzinfo=None)
    return datetime.datetime.combine(value, datetime.time())


def occurrences(event):
    """The event's occurrences in the window: local dates for a whole day, else
    local naive date-times; expanded by dateutil on the start's own wall clock,
    then each converted on its own date."""
    prop = event['DTSTART']
    all_day = not isinstance(prop.dt, datetime.datetime)
    zone = zone_of(prop)
    start = wall(prop.dt, zone)
    skipped = set()
    exdates = event.get('EXDATE', [])
    for group in exdates if isinstance(exdates, list) else [exdates]:
        for item in group.dts:
            skipped.add(wall(item.dt, zone))
    if 'RRULE' in event:
        rule = dict(event['RRULE'])
        if 'UNTIL' in rule:
            rule['UNTIL'] = [wall(u, zone) for u in rule['UNTIL']]
        text = icalendar.vRecur(rule).to_ical().decode()
        series = du_rrule.rrulestr(text, dtstart=start)
        found = series.between(WINDOW[0] - datetime.timedelta(days=2),
                               WINDOW[1] + datetime.timedelta(days=2), inc=True)
    else:
        found = [start]
    out = set()
    for moment in found:
        if moment in skipped or (all_day and datetime.datetime.combine(moment.date(), datetime.time()) in skipped):
            continue
        if all_day:
            local = moment.date()
            keep = WINDOW[0].date() <= local < WINDOW[1].date()
        else:
            local = moment.replace(tzinfo=zone).astimezone(LOCAL).replace(tzinfo=None) \
                if zone is not None else moment
            keep = WINDOW[0] <= local < WINDOW[1]
        if keep:
            out.add(local)
    return out


def alarms_ahead(event):
    """The alarms before the reminder's own, as timedeltas before the start,
    and how many alarms there are at its own time."""
    own = datetime.timedelta(hours=9) if not isinstance(event['DTSTART'].dt, datetime.datetime) \
        else datetime.timedelta(0)
    ahead, at_own = set(), 0
    for alarm in event.walk('VALARM'):
        trigger = alarm.decoded('TRIGGER')
        if trigger == own:
            at_own += 1
        elif trigger < own:
            ahead.add(trigger)
    return ahead, at_own


def events(path):
    with open(path, 'rb') as f:
        return {str(e['UID']): e for e in icalendar.Calendar.from_ical(f.read()).walk('VEVENT')}


def added_lines(stdout):
    return sorted(line for line in stdout.splitlines() if line.startswith('added '))


def main():
    with tempfile.TemporaryDirectory() as work:
        table = os.path.join(work, 'mindwick.db')
        again = os.path.join(work, 'again.db')
        out = os.path.join(work, 'out.ics')
        tool('create', table)
        tool('create', again)
        first = tool('import', table, RULES)
        if first.returncode != 0:
            fail('the rules did not all import: %s' % first.stderr)
        tool('export', table, '--output', out)
        original, exported = events(RULES), events(out)
        if set(original) != set(exported):
            fail('the export has the events %s, not %s' % (sorted(exported), sorted(original)))
        for uid, event in original.items():
            want, got = occurrences(event), occurrences(exported[uid])
            if not want:
                fail('%s: no occurrence in the window to compare' % uid)
            if want != got:
                fail('%s: the export comes up on %s, the calendar on %s' %
                     (uid, sorted(got - want)[:5], sorted(want - got)[:5]))
            want_ahead, _ = alarms_ahead(event)
            got_ahead, own = alarms_ahead(exported[uid])
            if want_ahead != got_ahead or own != 1:
                fail('%s: alarms ahead %s and %d at the start, not %s' %
                     (uid, got_ahead, own, want_ahead))
        # The export imported again gives the same reminders.
        second = tool('import', again, out)
        if added_lines(second.stdout) != added_lines(first.stdout):
            fail('the export imports as\n%s\nnot\n%s' %
                 (second.stdout, first.stdout))
        # And the same file twice adds nothing.
        twice = tool('import', table, RULES, check=False)
        if twice.returncode != 4 or twice.stdout:
            fail('a second import added %r (status %d)' % (twice.stdout, twice.returncode))
        print('rules_read_back: %d events, the same days and alarms' % len(original))


main()
