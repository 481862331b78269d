#!/usr/bin/python3
"""Two machines' reminder tables and a phone-like CalDAV client on one real
calendar server started here on 127.0.0.1: adds, edits and deletes made on
each of the three reach the other two; a change on both sides keeps both
versions; an event Mindwick cannot hold stays on the server untouched; an
alarm answered on one machine neither fires nor is caught up on the other.

usage: two_machines.py MINDWICK_TABLE radicale|xandikos
Every tool run happens under faketime on 2027-03-01, so the answer scenario
does not depend on the wall clock. The server is stopped by its process id,
and the whole run is bounded by an alarm."""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import caldav
import icalendar

TOOL, SERVER = sys.argv[1], sys.argv[2]
DAY = "2027-03-01"
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_server(root):
    port = free_port()
    log = open(os.path.join(root, "server.log"), "w")
    if SERVER == "radicale":
        users = os.path.join(root, "users")
        with open(users, "w") as f:
            f.write("ann:secret\n")
        cmd = ["radicale", "-C", "/dev/null", "--server-hosts", f"127.0.0.1:{port}",
               "--auth-type", "htpasswd", "--auth-htpasswd-filename", users,
               "--auth-htpasswd-encryption", "plain", "--auth-delay", "0",
               "--rights-type", "owner_only",
               "--storage-filesystem-folder", os.path.join(root, "collections")]
    else:
        cmd = ["xandikos", "-d", os.path.join(root, "dav"), "--defaults",
               "-l", "127.0.0.1", "-p", str(port)]
    proc = subprocess.Popen(cmd, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return proc, port
        except OSError:
            if proc.poll() is not None:
                break
            time.sleep(0.1)
    stop(proc)
    print(open(os.path.join(root, "server.log")).read())
    sys.exit(f"{SERVER} did not start")


def stop(proc):
    if proc.poll() is None:
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()


class Machine:
    def __init__(self, root, name, url, auth):
        self.dir = os.path.join(root, name)
        os.mkdir(self.dir)
        self.table = os.path.join(self.dir, "mindwick.db")
        self.url = url
        self.auth = auth
        self.tool("create")

    def tool(self, command, *args, at="08:00:00", expect=(0,)):
        env = dict(os.environ, FAKETIME_DONT_FAKE_MONOTONIC="1")
        # Under faketime, Qt's network manager now and then leaves its
        # connection thread to a deleteLater that never runs at exit (its
        # timed wait for the thread is cut short), and the leak check counts
        # that thread; the fault test runs the same sync code on the real
        # clock with the leak check on.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") +
                               ":verify_asan_link_order=0:detect_leaks=0")
        cmd = ["faketime", f"{DAY} {at}", TOOL, command, self.table, *args]
        run = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=120)
        check(run.returncode in expect,
              f"{self.dir}: {command} {args}: status {run.returncode}\n{run.stdout}{run.stderr}")
        return run.stdout

    def sync(self, expect=(0,)):
        out = self.tool("sync", "--url", self.url, *self.auth, expect=expect)
        print(f"sync {os.path.basename(self.dir)}:\n{out}", end="", flush=True)
        return out

    def rows(self):
        out = {}
        for line in self.tool("list", "--long").splitlines():
            f = line.split("\t")
            if len(f) > 5 and f[0] != "snoozed":
                out[f[2]] = f[5]
        return out

    def messages(self):
        return sorted(self.rows())


def event_text(uid, summary, rule="FREQ=DAILY"):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20270301T060000Z\r\nDTSTART:20270301T120000\r\n"
            f"RRULE:{rule}\r\nSUMMARY:{summary}\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
            f"DESCRIPTION:{summary}\r\nTRIGGER:PT0S\r\nEND:VALARM\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n")


class Phone:
    def __init__(self, url, auth):
        kwargs = {"username": "ann", "password": "secret"} if auth else {}
        self.client = caldav.DAVClient(url=url, **kwargs)
        calendars = [c for c in self.client.principal().calendars() if c.name == "Mindwick"]
        check(len(calendars) == 1, f"the phone sees {len(calendars)} calendars named Mindwick")
        self.cal = calendars[0]

    def events(self):
        out = {}
        for e in self.cal.events():
            ev = e.icalendar_instance.walk("VEVENT")[0]
            out[str(ev["SUMMARY"])] = e
        return out

    def messages(self):
        return sorted(self.events())

    def add(self, uid, summary, rule="FREQ=DAILY"):
        self.cal.save_event(event_text(uid, summary, rule))

    def edit(self, summary, new):
        e = self.events()[summary]
        cal = e.icalendar_instance
        cal.walk("VEVENT")[0]["SUMMARY"] = icalendar.vText(new)
        e.data = cal.to_ical().decode()
        e.save()

    def delete(self, summary):
        self.events()[summary].delete()


def everyone(expected, a, b, phone, what):
    for name, got in (("A", a.messages()), ("B", b.messages()), ("phone", phone.messages())):
        check(got == sorted(expected), f"{what}: {name} holds {got}, not {sorted(expected)}")


def main():
    signal.alarm(280)
    root = tempfile.mkdtemp(prefix="mindwick-sync-")
    proc = None
    try:
        proc, port = start_server(root)
        url = f"http://127.0.0.1:{port}/"
        auth = []
        if SERVER == "radicale":
            password = os.path.join(root, "password")
            with open(password, "w") as f:
                f.write("secret\n")
            os.chmod(password, 0o600)
            auth = ["--user", "ann", "--password-file", password]
        a = Machine(root, "a", url, auth)
        b = Machine(root, "b", url, auth)

        # Adds: one on each of the three.
        a.tool("add", "--message", "From A", "--time", "09:00", "--every-day")
        out = a.sync()
        check("up: added \"From A\"" in out, "A's add goes up")
        phone = Phone(url, SERVER == "radicale")
        phone.add("phone-1@example.org", "From phone")
        b.tool("add", "--message", "From B", "--time", "10:00", "--weekday", "Mon")
        b.sync()
        a.sync()
        everyone(["From A", "From B", "From phone"], a, b, phone, "after the adds")
        check(a.rows()["From A"] == b.rows()["From A"], "A's reminder keeps its identity on B")
        ev = phone.events()["From A"].icalendar_instance.walk("VEVENT")[0]
        check(str(ev["UID"]) == a.rows()["From A"], "the event's UID is the reminder's identity")
        alarms = ev.walk("VALARM")
        check(len(alarms) == 1 and str(alarms[0]["ACTION"]) == "DISPLAY", "one DISPLAY alarm")

        # Edits: each edits another's reminder.
        a.tool("edit", b.rows()["From B"], "--message", "From B, edited on A")
        b.tool("edit", b.rows()["From phone"], "--message", "From phone, edited on B")
        phone.edit("From A", "From A, edited on the phone")
        a.sync()
        b.sync()
        a.sync()
        everyone(["From A, edited on the phone", "From B, edited on A", "From phone, edited on B"],
                 a, b, phone, "after the edits")

        # Deletes: each deletes another's.
        a.tool("delete", a.rows()["From phone, edited on B"])
        b.tool("delete", b.rows()["From A, edited on the phone"])
        phone.delete("From B, edited on A")
        a.sync()
        b.sync()
        a.sync()
        everyone([], a, b, phone, "after the deletes")

        # Both sides change one reminder: the server's version (the first
        # to arrive) stays in place, the other is a conflict copy.
        a.tool("add", "--message", "Shared", "--time", "11:00", "--every-day")
        a.sync()
        b.sync()
        a.tool("edit", a.rows()["Shared"], "--message", "Shared, A's version")
        b.tool("edit", b.rows()["Shared"], "--message", "Shared, B's version")
        a.sync()
        out = b.sync(expect=(6,))
        check("conflict:" in out, "B reports the conflict")
        a.sync()
        both = ["Conflict copy: Shared, B's version", "Shared, A's version"]
        everyone(both, a, b, phone, "after the conflict")

        # Deleted on one side, changed on the other: the change wins.
        a.tool("delete", a.rows()["Shared, A's version"])
        phone.edit("Shared, A's version", "Shared, changed on the phone")
        a.sync()
        b.sync()
        everyone(["Conflict copy: Shared, B's version", "Shared, changed on the phone"], a, b,
                 phone, "after a delete against a change")
        for m in (a, b):
            for uid in m.rows().values():
                m.tool("delete", uid)
            m.sync()
        b.sync()
        a.sync()
        everyone([], a, b, phone, "after the clean-up")

        # An event outside the stored form stays on the server, untouched.
        phone.add("phone-2@example.org", "Every two hours", "FREQ=HOURLY;INTERVAL=2")
        before = phone.events()["Every two hours"].data
        out = a.sync()
        check("kept on server: \"Every two hours\"" in out, "the sync names the kept event")
        a.sync()
        b.sync()
        check(a.messages() == [] and b.messages() == [], "the kept event is no reminder here")
        check(phone.events()["Every two hours"].data == before, "the kept event is untouched")
        phone.delete("Every two hours")

        # Rules travel both ways, and a rule changed on the server reaches
        # the tables: the phone's every-other-day event, A's every other
        # Tuesday with a warning a quarter of an hour ahead.
        phone.add("phone-3@example.org", "Every other day", "FREQ=DAILY;INTERVAL=2")
        a.tool("add", "--message", "Team lunch", "--time", "12:00", "--rule",
               "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU", "--start", "2027-03-02", "--before", "15m")
        a.sync()
        b.sync()
        everyone(["Every other day", "Team lunch"], a, b, phone, "after the rules")
        lunch = phone.events()["Team lunch"].icalendar_instance.walk("VEVENT")[0]
        rrule = lunch["RRULE"]
        check(rrule.get("FREQ") == ["WEEKLY"] and rrule.get("INTERVAL") == [2]
              and rrule.get("BYDAY") == ["TU"], f"the phone reads A's rule: {rrule!r}")
        triggers = sorted(str(al["TRIGGER"].to_ical(), "ascii") for al in lunch.walk("VALARM"))
        check("-PT15M" in triggers, f"the warning is an alarm on the phone: {triggers}")

        def words(m):
            return {f[2]: f[3] for f in (line.split("\t") for line in m.tool("list").splitlines())}
        for name, m in (("A", a), ("B", b)):
            got = words(m)
            check(got.get("Every other day") == "Every 2 days"
                  and got.get("Team lunch") == "Every 2 weeks on Tue", f"{name} lists {got}")
        e = phone.events()["Every other day"]
        e.data = e.data.replace("FREQ=DAILY;INTERVAL=2", "FREQ=DAILY;INTERVAL=3")
        e.save()
        out = b.sync()
        check("down: changed \"Every other day\"" in out, f"B takes the new rule: {out!r}")
        check(words(b).get("Every other day") == "Every 3 days", f"B lists {words(b)}")
        a.sync()  # a delete of a reminder changed elsewhere since would lose to the change
        for uid in a.rows().values():
            a.tool("delete", uid)
        a.sync()
        b.sync()
        everyone([], a, b, phone, "after the rules are deleted")

        # Answered once, everywhere: a scan's printed alarm counts as
        # answered, as a dismissed popup does.
        a.tool("add", "--message", "Pill", "--time", "09:00", "--every-day")
        a.tool("add", "--message", "Vitamin", "--time", "09:35", "--every-day")
        a.sync()
        b.sync()
        scan = a.tool("scan", "--at", f"{DAY} 09:30")
        check("Pill" in scan and "Vitamin" not in scan, f"Pill fires on A: {scan!r}")
        out = a.sync()
        check(out == "up: answered \"Pill\"\n", f"the answer alone goes up: {out!r}")
        ack = phone.events()["Pill"].icalendar_instance.walk("VALARM")[0]
        check("ACKNOWLEDGED" in ack, "the alarm carries ACKNOWLEDGED")
        out = b.sync()
        check(out == "down: answered \"Pill\"\n", f"B takes the answer alone: {out!r}")
        b2 = b.tool("scan", "--dry-run", "--at", "2027-03-02 08:00", "--since", f"{DAY} 08:30")
        check("Pill" not in b2 and "Vitamin" in b2, f"B catches up Vitamin only: {b2!r}")
        scan = b.tool("scan", "--at", f"{DAY} 09:40")
        check("Pill" not in scan and "Vitamin" in scan, f"B fires Vitamin only: {scan!r}")
        # B's own scan answered Vitamin: that goes up and over to A too.
        out = b.sync()
        check(out == "up: answered \"Vitamin\"\n", f"B's answer goes up: {out!r}")
        out = a.sync()
        check(out == "down: answered \"Vitamin\"\n", f"A takes B's answer: {out!r}")
        check(a.sync() == "" and b.sync() == "", "a sync with nothing changed prints nothing")
    finally:
        if proc is not None:
            stop(proc)
        shutil.rmtree(root, ignore_errors=True)
    if failures:
        sys.exit(f"{len(failures)} failures")
    print("ok")


main()
