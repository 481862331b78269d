"""A phone-like CalDAV client for the end-to-end sync run: lists the
summaries of the events in the calendar named Mindwick, or puts one event
there, on the Radicale the script started on 127.0.0.1 (user ann).

usage: caldav_phone.py URL list | URL put UID SUMMARY | URL rename SUMMARY NEW
list prints one summary a line and ends with 1 while no such calendar is
there yet."""
import sys

import caldav
import icalendar


def calendar(url):
    client = caldav.DAVClient(url=url, username="ann", password="secret", timeout=10)
    for cal in client.principal().calendars():
        if cal.name == "Mindwick":
            return cal
    return None


def main():
    url, command = sys.argv[1], sys.argv[2]
    cal = calendar(url)
    if cal is None:
        return 1
    if command == "list":
        for event in cal.events():
            print(event.icalendar_instance.walk("VEVENT")[0]["SUMMARY"])
        return 0
    if command == "rename":
        for event in cal.events():
            ical = event.icalendar_instance
            vevent = ical.walk("VEVENT")[0]
            if str(vevent["SUMMARY"]) == sys.argv[3]:
                vevent["SUMMARY"] = icalendar.vText(sys.argv[4])
                event.data = ical.to_ical().decode()
                event.save()
                return 0
        return 1
    uid, summary = sys.argv[3], sys.argv[4]
    cal.save_event("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\n"
                   f"UID:{uid}\r\nDTSTAMP:20270301T060000Z\r\nDTSTART:20270301T120000\r\n"
                   f"RRULE:FREQ=DAILY\r\nSUMMARY:{summary}\r\nBEGIN:VALARM\r\n"
                   f"ACTION:DISPLAY\r\nDESCRIPTION:{summary}\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n"
                   "END:VEVENT\r\nEND:VCALENDAR\r\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
