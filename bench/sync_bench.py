#!/usr/bin/python3
"""Mindwick's first sync of 1 000 reminders from a Radicale, beside Debian's
vdirsyncer syncing the same 1 000 events from the same server in the same
run, and a sync with nothing changed for each. Prints the times and the
ratios (Mindwick / vdirsyncer; below 1 is faster).

usage: sync_bench.py MINDWICK_TABLE [COUNT]   (build the tool in Release)"""
import base64
import http.client
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

TOOL = sys.argv[1]
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 1000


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


def main():
    root = tempfile.mkdtemp(prefix="mindwick-bench-")
    port = free_port()
    users = os.path.join(root, "users")
    with open(users, "w") as f:
        f.write("ann:secret\n")
    server = subprocess.Popen(
        ["radicale", "-C", "/dev/null", "--server-hosts", f"127.0.0.1:{port}",
         "--auth-type", "htpasswd", "--auth-htpasswd-filename", users,
         "--auth-htpasswd-encryption", "plain", "--auth-delay", "0",
         "--rights-type", "owner_only", "--logging-level", "warning",
         "--storage-filesystem-folder", os.path.join(root, "collections")],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.1)
        url = f"http://127.0.0.1:{port}/"
        password = os.path.join(root, "password")
        with open(password, "w") as f:
            f.write("secret\n")
        os.chmod(password, 0o600)
        sync = ["--url", url, "--user", "ann", "--password-file", password, "--calendar",
                "mindwick"]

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
        conn = http.client.HTTPConnection("127.0.0.1", port, timeout=300)
        auth = base64.b64encode(b"ann:secret").decode()
        conn.request("PUT", "/ann/mindwick/", body,
                     {"Content-Type": "text/calendar", "Authorization": f"Basic {auth}"})
        answer = conn.getresponse()
        answer.read()
        if answer.status not in (200, 201, 204):
            sys.exit(f"the calendar upload failed: {answer.status}")

        # Mindwick: a second machine's first sync, then one with nothing changed.
        table = os.path.join(root, "mindwick.db")
        timed([TOOL, "create", table])
        mindwick_first = timed([TOOL, "sync", table, *sync])
        mindwick_again = timed([TOOL, "sync", table, *sync])

        # vdirsyncer: the same calendar into a folder of .ics files.
        local = os.path.join(root, "local")
        os.makedirs(os.path.join(local, "mindwick"))
        config = os.path.join(root, "vdirsyncer.conf")
        with open(config, "w") as f:
            f.write(f'[general]\nstatus_path = "{root}/status/"\n\n'
                    '[pair p]\na = "cal"\nb = "local"\ncollections = ["mindwick"]\n\n'
                    f'[storage cal]\ntype = "caldav"\nurl = "{url}"\n'
                    'username = "ann"\npassword = "secret"\n\n'
                    f'[storage local]\ntype = "filesystem"\npath = "{local}/"\n'
                    'fileext = ".ics"\n')
        env = dict(os.environ, HOME=root)
        subprocess.run(["vdirsyncer", "-c", config, "discover", "p"], input="y\n" * 4,
                       capture_output=True, text=True, env=env, check=True, timeout=300)
        vdir_first = timed(["vdirsyncer", "-c", config, "sync"], env=env)
        vdir_again = timed(["vdirsyncer", "-c", config, "sync"], env=env)
        got = len(os.listdir(os.path.join(local, "mindwick")))
        if got != COUNT:
            sys.exit(f"vdirsyncer fetched {got} events, not {COUNT}")

        print(f"events: {COUNT}")
        print(f"first sync:      Mindwick {mindwick_first:.2f} s, vdirsyncer {vdir_first:.2f} s, "
              f"ratio {mindwick_first / vdir_first:.2f}")
        print(f"nothing changed: Mindwick {mindwick_again:.2f} s, vdirsyncer {vdir_again:.2f} s, "
              f"ratio {mindwick_again / vdir_again:.2f}")
    finally:
        if server.poll() is None:
            os.killpg(server.pid, signal.SIGTERM)
            server.wait(timeout=10)
        shutil.rmtree(root, ignore_errors=True)


main()
