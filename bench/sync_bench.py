#!/usr/bin/python3
"""Mindwick's first sync of 1 000 reminders from a Radicale, beside Debian's
vdirsyncer syncing the same 1 000 events in the same run, and a sync with
nothing changed for each. Prints the times and the ratios (Mindwick /
vdirsyncer; below 1 is faster).

Radicale builds caches the first time a calendar is read, so the first
client to read it pays for them. Each client therefore gets its own copy
of the same stored calendar and its own server: "cold" is its first sync
against a server nobody has read from, "warm" the median of further first
syncs (fresh table, fresh folder) against its now warm server.

usage: sync_bench.py MINDWICK_TABLE [COUNT] [ROUNDS]   (build the tool in Release)"""
import base64
import http.client
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

TOOL = sys.argv[1]
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 3


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def timed(cmd, **kw):
    start = time.monotonic()
    run = subprocess.run(cmd, capture_output=True, text=True, timeout=900, **kw)
    took = time.monotonic() - start
    if run.returncode != 0:
        sys.exit(f"{cmd[:3]} failed ({run.returncode}):\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
    return took


class Radicale:
    """A Radicale on 127.0.0.1 over one storage folder."""

    def __init__(self, root, storage):
        self.port = free_port()
        self.url = f"http://127.0.0.1:{self.port}/"
        self.process = subprocess.Popen(
            ["radicale", "-C", "/dev/null", "--server-hosts", f"127.0.0.1:{self.port}",
             "--auth-type", "htpasswd", "--auth-htpasswd-filename", os.path.join(root, "users"),
             "--auth-htpasswd-encryption", "plain", "--auth-delay", "0",
             "--rights-type", "owner_only", "--logging-level", "warning",
             "--storage-filesystem-folder", storage],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.1)
        sys.exit("Radicale did not start")

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=10)


def mindwick_first(root, server, password, n):
    table = os.path.join(root, f"mindwick-{n}.db")
    timed([TOOL, "create", table])
    sync = [TOOL, "sync", table, "--url", server.url, "--user", "ann", "--password-file",
            password, "--calendar", "mindwick"]
    first = timed(sync)
    listed = subprocess.run([TOOL, "list", table], capture_output=True, text=True, check=True)
    if len(listed.stdout.splitlines()) != COUNT:
        sys.exit(f"Mindwick took {len(listed.stdout.splitlines())} events, not {COUNT}")
    return first, timed(sync)


def vdirsyncer_first(root, server, n):
    base = os.path.join(root, f"vdir-{n}")
    local = os.path.join(base, "local")
    os.makedirs(os.path.join(local, "mindwick"))
    config = os.path.join(base, "vdirsyncer.conf")
    with open(config, "w") as f:
        f.write(f'[general]\nstatus_path = "{base}/status/"\n\n'
                '[pair p]\na = "cal"\nb = "local"\ncollections = ["mindwick"]\n\n'
                f'[storage cal]\ntype = "caldav"\nurl = "{server.url}"\n'
                'username = "ann"\npassword = "secret"\n\n'
                f'[storage local]\ntype = "filesystem"\npath = "{local}/"\n'
                'fileext = ".ics"\n')
    env = dict(os.environ, HOME=base)
    subprocess.run(["vdirsyncer", "-c", config, "discover", "p"], input="y\n" * 4,
                   capture_output=True, text=True, env=env, check=True, timeout=300)
    first = timed(["vdirsyncer", "-c", config, "sync"], env=env)
    again = timed(["vdirsyncer", "-c", config, "sync"], env=env)
    got = len(os.listdir(os.path.join(local, "mindwick")))
    if got != COUNT:
        sys.exit(f"vdirsyncer fetched {got} events, not {COUNT}")
    return first, again


def main():
    root = tempfile.mkdtemp(prefix="mindwick-bench-")
    servers = []
    try:
        with open(os.path.join(root, "users"), "w") as f:
            f.write("ann:secret\n")
        password = os.path.join(root, "password")
        with open(password, "w") as f:
            f.write("secret\n")
        os.chmod(password, 0o600)

        # The 1 000 events reach the server in one PUT of a whole calendar
        # (Radicale takes that on a collection's address), exported from a
        # first table: the same events a Mindwick upload would make.
        source = os.path.join(root, "source.db")
        timed([TOOL, "create", source])
        for i in range(COUNT):
            subprocess.run([TOOL, "add", source, "--message", f"Reminder {i}", "--time",
                            f"{i % 24:02d}:{i % 60:02d}", "--every-day"],
                           capture_output=True, check=True)
        ics = os.path.join(root, "source.ics")
        timed([TOOL, "export", source, "--output", ics])
        with open(ics, "rb") as f:
            body = f.read()
        stored = os.path.join(root, "stored")
        loader = Radicale(root, stored)
        servers.append(loader)
        conn = http.client.HTTPConnection("127.0.0.1", loader.port, timeout=300)
        auth = base64.b64encode(b"ann:secret").decode()
        conn.request("PUT", "/ann/mindwick/", body,
                     {"Content-Type": "text/calendar", "Authorization": f"Basic {auth}"})
        answer = conn.getresponse()
        answer.read()
        if answer.status not in (200, 201, 204):
            sys.exit(f"the calendar upload failed: {answer.status}")
        # Radicale keeps a history entry per event for sync tokens, written
        # when an event is PUT alone but not by a whole-calendar PUT; the
        # first sync token asked for writes them all (one synced file per
        # event). Asked for once here, the server is as if each event had
        # been PUT on its own, as clients and phones do.
        conn = http.client.HTTPConnection("127.0.0.1", loader.port, timeout=300)
        conn.request("PROPFIND", "/ann/mindwick/",
                     '<?xml version="1.0"?><d:propfind xmlns:d="DAV:"><d:prop><d:sync-token/>'
                     '</d:prop></d:propfind>',
                     {"Depth": "0", "Content-Type": "application/xml",
                      "Authorization": f"Basic {auth}"})
        answer = conn.getresponse()
        answer.read()
        if answer.status != 207:
            sys.exit(f"the sync token could not be had: {answer.status}")
        loader.stop()

        # One copy of the stored calendar, and one server, per client.
        copies = {}
        for name in ("mindwick", "vdirsyncer"):
            copies[name] = os.path.join(root, f"storage-{name}")
            shutil.copytree(stored, copies[name], symlinks=True)
        m_server = Radicale(root, copies["mindwick"])
        v_server = Radicale(root, copies["vdirsyncer"])
        servers += [m_server, v_server]

        m_runs = [mindwick_first(root, m_server, password, 0)]
        v_runs = [vdirsyncer_first(root, v_server, 0)]
        # Warm rounds in turn, so a busy moment of the machine falls on both.
        for n in range(1, ROUNDS + 1):
            m_runs.append(mindwick_first(root, m_server, password, n))
            v_runs.append(vdirsyncer_first(root, v_server, n))

        def median(values):
            return statistics.median(values)

        m_cold, v_cold = m_runs[0][0], v_runs[0][0]
        m_warm = median([r[0] for r in m_runs[1:]])
        v_warm = median([r[0] for r in v_runs[1:]])
        m_again = median([r[1] for r in m_runs])
        v_again = median([r[1] for r in v_runs])
        print(f"events: {COUNT}, warm rounds: {ROUNDS}")
        print(f"first sync, cold server: Mindwick {m_cold:.2f} s, vdirsyncer {v_cold:.2f} s, "
              f"ratio {m_cold / v_cold:.2f}")
        print(f"first sync, warm server: Mindwick {m_warm:.2f} s, vdirsyncer {v_warm:.2f} s, "
              f"ratio {m_warm / v_warm:.2f}")
        print(f"nothing changed:         Mindwick {m_again:.2f} s, vdirsyncer {v_again:.2f} s, "
              f"ratio {m_again / v_again:.2f}")
    finally:
        for server in servers:
            server.stop()
        shutil.rmtree(root, ignore_errors=True)


main()
