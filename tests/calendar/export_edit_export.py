#!/usr/bin/python3
"""An edited reminder exported again is the same event: its UID is the
reminder's identity, kept through `mindwick-table edit`. A calendar that
imports the first export and then the second (events with the same UID are
one event, the later import replacing the earlier) ends with one event,
holding the new text. Also: an event imported into a table is exported
under its own UID.

usage: export_edit_export.py MINDWICK_TABLE"""
import os
import subprocess
import sys
import tempfile

import icalendar

TOOL = sys.argv[1]


def fail(text):
    print('export_edit_export: ' + text, file=sys.stderr)
    sys.exit(1)


def export(table, ics):
    subprocess.run([TOOL, 'export', table, '--output', ics], check=True,
                   stdout=subprocess.DEVNULL)
    with open(ics, 'rb') as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    return [c for c in calendar.walk() if c.name == 'VEVENT']


def main():
    with tempfile.TemporaryDirectory() as work:
        table = os.path.join(work, 'mindwick.db')
        subprocess.run([TOOL, 'create', table], check=True)
        subprocess.run([TOOL, 'add', table, '--message', 'Take the pils', '--time', '08:00',
                        '--every-day'], check=True, stdout=subprocess.DEVNULL)
        first = export(table, os.path.join(work, 'first.ics'))
        subprocess.run([TOOL, 'edit', table, '0', '--message', 'Take the pills'], check=True,
                       stdout=subprocess.DEVNULL)
        second = export(table, os.path.join(work, 'second.ics'))
        if len(first) != 1 or len(second) != 1:
            fail('%d and %d events for one reminder' % (len(first), len(second)))
        if str(first[0]['UID']) != str(second[0]['UID']):
            fail('the edit changed the UID: %s, %s' % (first[0]['UID'], second[0]['UID']))
        # A calendar importing both: one event per UID, the later one kept.
        calendar = {}
        for event in first + second:
            calendar[str(event['UID'])] = event
        if len(calendar) != 1:
            fail('the calendar holds %d events' % len(calendar))
        event = next(iter(calendar.values()))
        if str(event['SUMMARY']) != 'Take the pills':
            fail('the calendar shows %r' % str(event['SUMMARY']))

        # An imported event keeps its UID as the reminder's identity.
        source = os.path.join(work, 'in.ics')
        with open(source, 'w') as f:
            f.write('BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n'
                    'BEGIN:VEVENT\r\nUID:standup-42@example.com\r\nDTSTAMP:20270101T000000Z\r\n'
                    'DTSTART:20270104T093000\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Stand-up\r\n'
                    'END:VEVENT\r\nEND:VCALENDAR\r\n')
        subprocess.run([TOOL, 'import', table, source], check=True, stdout=subprocess.DEVNULL)
        uids = sorted(str(e['UID']) for e in export(table, os.path.join(work, 'third.ics')))
        if 'standup-42@example.com' not in uids or len(uids) != 2:
            fail('the import\'s UID is not exported back: %r' % uids)
        listed = subprocess.run([TOOL, 'list', table, '--long'], check=True,
                                capture_output=True, text=True).stdout
        if '\tstandup-42@example.com\t' not in listed:
            fail('list --long does not show the identity: %r' % listed)


main()
