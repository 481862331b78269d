#!/usr/bin/python3
"""The sync through a small fault proxy of our own between the tool and a
real Radicale, both on 127.0.0.1: a dropped connection, a timeout, a 5xx, a
412, malformed XML, a redirect and a stale token each stop the sync cleanly
(status 5) or are handled (status 0), and the next sync ends with the table
and the server equal. Then the crash loop: the tool is killed right after
the server carried out its k-th request, for every k of a two-way change
set, and the next sync ends equal with nothing lost or doubled.

usage: faults.py MINDWICK_TABLE"""
import http.client
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

import caldav
import icalendar

TOOL = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what, flush=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Radicale:
    def __init__(self, root):
        self.port = free_port()
        users = os.path.join(root, "users")
        with open(users, "w") as f:
            f.write("ann:secret\n")
        self.proc = subprocess.Popen(
            ["radicale", "-C", "/dev/null", "--server-hosts", f"127.0.0.1:{self.port}",
             "--auth-type", "htpasswd", "--auth-htpasswd-filename", users,
             "--auth-htpasswd-encryption", "plain", "--auth-delay", "0",
             "--rights-type", "owner_only",
             "--storage-filesystem-folder", os.path.join(root, "collections")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                time.sleep(0.1)
        self.stop()
        sys.exit("radicale did not start")

    def stop(self):
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait()


class Proxy:
    """Forwards every request to the server, unless `fault` (a function of
    the request's number, method and path) says otherwise: "drop", "delay",
    "500", "412", "malformed", "redirect", "stale", or "kill" (forward, then
    kill the tool before it hears the answer)."""

    def __init__(self, server_port):
        self.fault = lambda n, method, path: None
        self.count = 0
        self.seen = []
        self.tool = None
        proxy = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def __getattr__(self, name):
                if name.startswith("do_"):
                    return self.forward
                raise AttributeError(name)

            def reply(self, status, body=b"", headers=()):
                self.send_response(status)
                for k, v in headers:
                    self.send_header(k, v)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def forward(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                proxy.count += 1
                path = self.path[2:] if self.path.startswith("/r/") else self.path
                proxy.seen.append((self.command, self.path))
                if os.environ.get("MINDWICK_PROXY_TRACE"):
                    print("proxy:", proxy.count, self.command, self.path, self.headers.get("If-Match"), flush=True)
                fault = proxy.fault(proxy.count, self.command, self.path)
                if fault == "drop":
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return
                if fault == "delay":
                    time.sleep(3)
                if fault == "500":
                    return self.reply(500, b"Server got itself in trouble")
                if fault == "412":
                    return self.reply(412)
                if fault == "malformed":
                    return self.reply(207, b"<multistatus xmlns='DAV:'><response><href>/x",
                                      [("Content-Type", "application/xml")])
                if fault == "redirect":
                    return self.reply(301, b"", [("Location", "/r" + path)])
                if fault == "stale":
                    return self.reply(403, b"<?xml version='1.0'?><error xmlns='DAV:'>"
                                      b"<valid-sync-token/></error>",
                                      [("Content-Type", "application/xml")])
                headers = {k: v for k, v in self.headers.items()
                           if k.lower() not in ("host", "connection", "content-length")}
                conn = http.client.HTTPConnection("127.0.0.1", server_port, timeout=30)
                conn.request(self.command, path, body, headers)
                resp = conn.getresponse()
                data = resp.read()
                conn.close()
                if fault == "kill" and proxy.tool is not None:
                    proxy.tool.kill()
                    self.close_connection = True
                    return
                self.reply(resp.status, data,
                           [(k, v) for k, v in resp.getheaders()
                            if k.lower() not in ("transfer-encoding", "connection",
                                                 "content-length")])

        self.server = ThreadingHTTPServer(("127.0.0.1", free_port()), Handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()


class Machine:
    def __init__(self, root, name, url, password):
        os.mkdir(os.path.join(root, name))
        self.table = os.path.join(root, name, "mindwick.db")
        self.url = url
        self.password = password
        self.tool("create")

    def tool(self, command, *args, proxy=None, expect=(0,)):
        cmd = [TOOL, command, self.table, *args]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if proxy is not None:
            proxy.tool = proc
        try:
            out, err = proc.communicate(timeout=120)
        finally:
            if proxy is not None:
                proxy.tool = None
        if expect is not None:
            check(proc.returncode in expect,
                  f"{command} {args}: status {proc.returncode}\n{out}{err}")
        return proc.returncode, out + err

    def sync(self, url=None, proxy=None, expect=(0,), timeout="30"):
        return self.tool("sync", "--url", url or self.url, "--user", "ann", "--password-file",
                         self.password, "--timeout", timeout, proxy=proxy, expect=expect)

    def messages(self):
        _, out = self.tool("list")
        return sorted(line.split("\t")[2] for line in out.splitlines()
                      if line and not line.startswith("snoozed"))

    def uid(self, message):
        _, out = self.tool("list", "--long")
        for line in out.splitlines():
            f = line.split("\t")
            if len(f) > 5 and f[2] == message:
                return f[5]
        return None


def server_messages(url):
    client = caldav.DAVClient(url=url, username="ann", password="secret")
    cal = [c for c in client.principal().calendars() if c.name == "Mindwick"][0]
    return cal, sorted(str(e.icalendar_instance.walk("VEVENT")[0]["SUMMARY"])
                       for e in cal.events())


def phone_edit(cal, summary, new):
    for e in cal.events():
        ical = e.icalendar_instance
        ev = ical.walk("VEVENT")[0]
        if str(ev["SUMMARY"]) == summary:
            ev["SUMMARY"] = icalendar.vText(new)
            e.data = ical.to_ical().decode()
            e.save()


def setup(root):
    """A server with three reminders agreed with machine A, and a change set
    pending on both sides: A adds one, edits one, deletes one; the phone
    edits the third."""
    server = Radicale(root)
    proxy = Proxy(server.port)
    url = f"http://127.0.0.1:{server.port}/"
    password = os.path.join(root, "password")
    with open(password, "w") as f:
        f.write("secret\n")
    os.chmod(password, 0o600)
    a = Machine(root, "a", f"http://127.0.0.1:{proxy.port}/", password)
    for name in ("One", "Two", "Three"):
        a.tool("add", "--message", name, "--time", "09:00", "--every-day")
    a.sync()
    cal, _ = server_messages(url)
    a.tool("add", "--message", "Four", "--time", "10:00", "--every-day")
    a.tool("edit", a.uid("One"), "--message", "One edited")
    a.tool("delete", a.uid("Two"))
    phone_edit(cal, "Three", "Three edited")
    proxy.count = 0
    proxy.seen = []
    return server, proxy, url, a


EXPECTED = ["Four", "One edited", "Three edited"]


def settles(a, proxy, url, what):
    proxy.fault = lambda n, m, p: None
    a.sync(expect=(0,))
    _, on_server = server_messages(url)
    check(a.messages() == EXPECTED, f"{what}: the table holds {a.messages()}")
    check(on_server == EXPECTED, f"{what}: the server holds {on_server}")
    proxy.count = 0
    _, out = a.sync()
    check(out == "" and proxy.count == 1, f"{what}: a sync with nothing changed sent "
          f"{proxy.count} requests and printed {out!r}")


def main():
    signal.alarm(600)
    faults = [
        ("drop", lambda n, m, p: "drop" if m == "REPORT" else None, (5,)),
        ("delay", lambda n, m, p: "delay" if m == "PUT" else None, (5,)),
        ("500", lambda n, m, p: "500" if m == "DELETE" else None, (5,)),
        ("malformed", lambda n, m, p: "malformed" if m == "REPORT" else None, (5,)),
        # A 412 for an event the server did not change: refused, no conflict copy.
        ("412", lambda n, m, p: "412" if m == "PUT" else None, (5,)),
        ("redirect", lambda n, m, p: "redirect" if m == "REPORT" and not p.startswith("/r/")
         else None, (0,)),
        ("stale", lambda n, m, p: "stale" if m == "REPORT" and n == 1 else None, (0,)),
    ]
    # Refused before any request: a wrong command line (64), and a password
    # that would travel over plain http to a host that is not this one (5).
    root = tempfile.mkdtemp(prefix="mindwick-refusal-")
    try:
        password = os.path.join(root, "password")
        with open(password, "w") as f:
            f.write("secret\n")
        os.chmod(password, 0o600)
        m = Machine(root, "m", "http://192.0.2.1/", password)
        m.tool("sync", expect=(64,))
        m.tool("sync", "--url", "ftp://x/", expect=(64,))
        _, out = m.sync(expect=(5,))
        check("unencrypted" in out, f"the password is not sent over http: {out!r}")
        os.chmod(password, 0o644)
        _, out = m.sync(expect=(1,))
        check("chmod 600" in out, f"a password file others may read is refused: {out!r}")
    finally:
        shutil.rmtree(root, ignore_errors=True)

    only = os.environ.get("MINDWICK_FAULTS")  # a comma list, to run some alone
    for name, fault, statuses in faults:
        if only and name not in only.split(","):
            continue
        root = tempfile.mkdtemp(prefix="mindwick-fault-")
        server = proxy = None
        try:
            server, proxy, url, a = setup(root)
            proxy.fault = lambda n, m, p, f=fault: f(n, m, p) if n < 10 else None
            a.sync(proxy=proxy, expect=statuses, timeout="1")
            if name == "redirect":
                check(proxy.seen[1][0] == "REPORT" and proxy.seen[1][1].startswith("/r/"),
                      f"the redirected REPORT stays a REPORT: {proxy.seen[:3]}")
            settles(a, proxy, url, name)
            print(f"ok: {name}", flush=True)
        finally:
            if proxy is not None:
                proxy.stop()
            if server is not None:
                server.stop()
            shutil.rmtree(root, ignore_errors=True)

    # The crash loop: killed after the server did its k-th request.
    k = 1
    while not only:
        root = tempfile.mkdtemp(prefix="mindwick-crash-")
        server = proxy = None
        try:
            server, proxy, url, a = setup(root)
            proxy.fault = lambda n, m, p, k=k: "kill" if n == k else None
            status, _ = a.sync(proxy=proxy, expect=None)
            done = status == 0
            check(done or status == -signal.SIGKILL, f"crash {k}: status {status}")
            settles(a, proxy, url, f"killed after request {k}")
            print(f"ok: killed after request {k}" if not done else
                  f"ok: the sync needs {k - 1} requests", flush=True)
        finally:
            if proxy is not None:
                proxy.stop()
            if server is not None:
                server.stop()
            shutil.rmtree(root, ignore_errors=True)
        if done or k > 20:
            break
        k += 1
    if failures:
        sys.exit(f"{len(failures)} failures")
    print("ok")


main()
