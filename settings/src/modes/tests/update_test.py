#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The update path end to end, through WinHTTP under Wine, on loopback only.

Makes a test certificate authority and a certificate for the DNS name
localhost with openssl, adds the authority to the Wine prefix's local machine
root store for the run, makes the release key and the signed files with the
release tool, serves them from an HTTPS server on 127.0.0.1 inside this
process, and runs the settings program's stand-in (update_probe.exe, the
unattended modes with the test build settings) in each case. Usage:
update_test.py GROUP --probe EXE --installer EXE --trust EXE --tool EXE
               --wine SCRIPT --openssl PATH [--screenshots DIR]
"""

import argparse
import base64
import hashlib
import http.server
import json
import os
import pathlib
import shutil
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM_VERSION = "1.0.1"
ED25519_PKCS8_PREFIX = bytes.fromhex("302e020100300506032b657004220420")


class Site:
    """What the test server answers, and the request paths it was asked for."""

    def __init__(self):
        self.routes = {}
        self.requests = []
        self.lock = threading.Lock()

    def set(self, path, body, status=200, headers=(), delay=0, trickle=0, stall=0):
        """`delay`: seconds before the answer; `trickle`: seconds between the
        body's bytes; `stall`: seconds to wait after the body while claiming
        that more is coming."""
        self.routes[path] = (status, body, headers, delay, trickle, stall)

    def clear(self):
        self.routes.clear()
        with self.lock:
            self.requests.clear()

    def asked(self):
        with self.lock:
            return list(self.requests)


def make_handler(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def do_GET(self):
            with site.lock:
                site.requests.append(self.path)
            status, body, headers, delay, trickle, stall = site.routes.get(
                self.path) or site.routes.get(self.path.split("?")[0], (404, b"not here", (), 0, 0, 0))
            time.sleep(delay)
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(body) + (1000 if stall else 0)))
            self.end_headers()
            try:
                if trickle:
                    for i in range(len(body)):
                        self.wfile.write(body[i:i + 1])
                        self.wfile.flush()
                        time.sleep(trickle)
                else:
                    self.wfile.write(body)
                if stall:
                    self.wfile.flush()
                    time.sleep(stall)
            except OSError:
                pass  # the client gave up, as it should

        def log_message(self, *args):
            pass

    return Handler


def serve(site, context=None):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(site))
    server.daemon_threads = True
    if context is not None:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class Failures:
    def __init__(self):
        self.count = 0
        self.passed = 0

    def check(self, name, condition, detail=""):
        if condition:
            self.passed += 1
        else:
            self.count += 1
            print(f"FAIL {name} {detail}", flush=True)


class Harness:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.openssl = args.openssl
        self.site = Site()
        self.failures = Failures()
        self.check = self.failures.check
        self.make_certificates()
        self.run([args.wine, args.trust, "add", windows_path(work / "ca.der")], check=True)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(work / "server.pem", work / "server.key")
        self.server = serve(self.site, context)
        self.plain = serve(self.site)
        self.port = self.server.server_address[1]
        self.host = f"localhost:{self.port}"
        self.public_key = self.tool("keygen", "--secret-key", windows_path(work / "secret.key")).strip()
        seed = base64.b64decode((work / "secret.key").read_text())
        (work / "secret.der").write_bytes(ED25519_PKCS8_PREFIX + seed)
        self.installer = pathlib.Path(args.installer).read_bytes()
        self.appdata = work / "appdata"
        self.temp = work / "temp"

    def close(self):
        self.server.shutdown()
        self.plain.shutdown()
        self.run([self.args.wine, self.args.trust, "remove", windows_path(self.work / "ca.der")])

    def run(self, command, check=False, env=None, timeout=120):
        # Files, not pipes: a program the probe starts (the stand-in installer)
        # must not keep the output open after the probe has ended.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                code = subprocess.run(command, stdout=out, stderr=err, env=env,
                                      timeout=timeout).returncode
            except subprocess.TimeoutExpired:
                code = "timed out"
            out.seek(0)
            err.seek(0)
            done = subprocess.CompletedProcess(command, code, out.read(), err.read())
        if check and done.returncode != 0:
            raise RuntimeError(f"{command} failed: {done.stderr.decode(errors='replace')}")
        return done

    def make_certificates(self):
        w = self.work
        (w / "server.ext").write_text(
            "subjectAltName=DNS:localhost\nextendedKeyUsage=serverAuth\n"
            "basicConstraints=critical,CA:FALSE\n")
        steps = [
            ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
             "-days", "2", "-subj", "/CN=Vantoli test authority",
             "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign,cRLSign"],
            ["x509", "-in", "ca.pem", "-outform", "DER", "-out", "ca.der"],
            ["req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
             "-subj", "/CN=localhost"],
            ["x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
             "-CAcreateserial", "-days", "2", "-extfile", "server.ext", "-out", "server.pem"],
            # A second, untrusted authority's certificate for the same name.
            ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "stranger.key",
             "-out", "stranger.pem", "-days", "2", "-subj", "/CN=localhost",
             "-addext", "subjectAltName=DNS:localhost"],
        ]
        for step in steps:
            subprocess.run([self.openssl, *step], cwd=w, check=True, capture_output=True)

    def tool(self, *args):
        done = self.run([self.args.wine, self.args.tool, *args], check=True)
        return done.stdout.decode()

    # Signed files -----------------------------------------------------------

    def sign(self, payload):
        """An envelope signed with openssl, for payloads the tool refuses."""
        (self.work / "payload.bin").write_bytes(payload.encode())
        signature = subprocess.run(
            [self.openssl, "pkeyutl", "-sign", "-rawin", "-inkey", "secret.der", "-keyform", "DER",
             "-in", "payload.bin"], cwd=self.work, check=True, capture_output=True).stdout
        return json.dumps({"payload": payload,
                           "signature": base64.b64encode(signature).decode()}).encode()

    def release_payload(self, version="1.0.2", important=False, size_delta=0, sha=None, url=None):
        return json.dumps({
            "product": "Vantoli for Windows", "channel": "stable", "version": version,
            "published": "2026-12-01", "summary": "Faster suggestions and a newer word list.",
            "installer_url": url or f"https://{self.host}/downloads/setup.exe",
            "installer_sha256": sha or hashlib.sha256(self.installer).hexdigest(),
            "installer_size": len(self.installer) + size_delta,
            "notes_url": f"https://{self.host}/notes/", "important": important,
        })

    def release_file(self, version="1.0.2", important=False):
        """The update file as the release tool makes it."""
        description = {
            "version": version, "published": "2026-12-01",
            "summary": "Faster suggestions and a newer word list.",
            "installer_url": f"https://{self.host}/downloads/setup.exe",
            "notes_url": f"https://{self.host}/notes/", "important": important,
        }
        (self.work / "release.json").write_text(json.dumps(description))
        (self.work / "setup.exe").write_bytes(self.installer)
        return self.tool("sign-update", "--secret-key", windows_path(self.work / "secret.key"),
                         "--installer", windows_path(self.work / "setup.exe"),
                         windows_path(self.work / "release.json")).encode()

    def words_file(self, version, csv):
        (self.work / "starter.csv").write_bytes(csv)
        return self.tool("sign-words", "--secret-key", windows_path(self.work / "secret.key"),
                         "--version", str(version), "--published", "2026-12-01",
                         windows_path(self.work / "starter.csv")).encode()

    # The program under test ---------------------------------------------------

    def probe(self, *args, host=None, key=None, appdata=None, timeout=120, extra=None):
        env = dict(os.environ, **(extra or {}))
        env["VANTOLI_TEST_SITE_HOST"] = self.host if host is None else host
        env["VANTOLI_TEST_RELEASE_KEY"] = self.public_key if key is None else key
        env["VANTOLI_TEST_APPDATA"] = windows_path(self.appdata) if appdata is None else appdata
        env["VANTOLI_TEST_TEMP"] = windows_path(self.temp)
        env["VANTOLI_TEST_WORK"] = windows_path(self.work)
        done = self.run([self.args.wine, self.args.probe, *args], env=env, timeout=timeout)
        return done.returncode, done.stdout.decode(errors="replace")

    def reset(self, **values):
        """Empty registry key, data and temporary folders, server log; then `values`."""
        self.site.clear()
        self.probe("reg-clear")
        for name, value in values.items():
            self.probe("reg-set", name, str(value))
        for folder in (self.appdata, self.temp):
            shutil.rmtree(folder, ignore_errors=True)
            folder.mkdir()
        self.site.clear()

    def registry(self, name):
        _, out = self.probe("reg-get", name)
        out = out.strip()
        return None if out == "absent" else int(out)

    def update_asked(self):
        return [p for p in self.site.asked() if p.startswith("/desktop/update.json")]

    def words_asked(self):
        return [p for p in self.site.asked() if p == "/desktop/words.json"]

    def now(self):
        return int(time.time())


STARTER = ("nepali,common,spelling,also_typed_as,notes\r\n"
           "नमस्ते,1,namaste,namaskar,greeting\r\n"
           "घर,2,ghar,,\r\n").encode()


# Groups ------------------------------------------------------------------------


def group_fetch(h):
    check = h.check
    body = bytes(range(256)) * 300
    h.site.set("/files/body", body)
    h.site.set("/files/limit", b"x" * 65536)
    h.site.set("/files/over", b"x" * 65537)
    plain = h.plain.server_address[1]
    # A redirect the platform does not follow is an answer like any other.
    h.site.set("/choices", b"", status=300,
               headers=[("Location", f"http://localhost:{plain}/files/body")])
    h.site.set("/gone", b"", status=404)
    h.site.set("/", b"root")
    digest = hashlib.sha256(body).hexdigest()
    p = h.port
    cases = [
        (f"https://localhost:{p}/files/body", 10**6, f"ok {len(body)} {digest}"),
        (f"https://localhost:+{p}/files/body", 10**6, f"ok {len(body)} {digest}"),
        (f"https://localhost:{p}/files/limit", 65536, f"ok 65536 {hashlib.sha256(b'x' * 65536).hexdigest()}"),
        (f"https://localhost:{p}/files/over", 65536, "failed file larger than expected"),
        (f"https://localhost:{p}/gone", 100, "failed server answered 404"),
        (f"https://localhost:{p}/choices", 100, "failed server answered 300"),
        (f"https://localhost:{p}", 100, "ok 4 " + hashlib.sha256(b"root").hexdigest()),
        (f"http://localhost:{plain}/files/body", 10**6, f"ok {len(body)} {digest}"),
        (f"http://127.0.0.1:{plain}/files/body", 10**6, f"ok {len(body)} {digest}"),
        ("http://example.com/files/body", 100, "failed address not allowed"),
        (f"https://user@localhost:{p}/files/body", 100, "failed address not allowed"),
        (f"HTTPS://localhost:{p}/files/body", 100, "failed address not allowed"),
        ("https://localhost:/files/body", 100, "failed address not readable"),
        ("https://localhost:70000/files/body", 100, "failed address not readable"),
    ]
    for address, limit, want in cases:
        _, out = h.probe("fetch", address, str(limit))
        check(f"fetch {address} limit {limit}", out.strip() == want, f"gave {out.strip()!r}")
    h.site.clear()
    h.probe("fetch", f"https://localhost:{p}/desktop/update.json?v=1.0.1&i=7", "100")
    h.probe("fetch", f"https://localhost:{p}", "100")
    check("query and empty path reach the server", h.site.asked() == ["/desktop/update.json?v=1.0.1&i=7", "/"],
          str(h.site.asked()))

    _, out = h.probe("fetch", f"https://localhost:{free_port()}/x", "100")
    check("a closed port", out.strip() == "failed request failed (0x80072EFD)", repr(out))

    # Every fetch has an overall deadline (shortened here to 3 s): a server that
    # sends a byte now and then, or answers late, never keeps a check waiting.
    h.site.set("/files/trickle", b"x" * 100, trickle=1)
    h.site.set("/files/late", b"late", delay=10)
    for path in ("/files/trickle", "/files/late"):
        _, out = h.probe("fetch", f"https://localhost:{p}{path}", "100",
                         extra={"VANTOLI_TEST_FETCH_MS": "3000"})
        check(f"the deadline ends {path}", out.strip() == "failed no answer (0x80072EE2)", repr(out))

    # A certificate from an authority the prefix does not trust is refused.
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(h.work / "stranger.pem", h.work / "stranger.key")
    stranger = serve(h.site, context)
    try:
        _, out = h.probe("fetch", f"https://localhost:{stranger.server_address[1]}/files/body", "10000000")
        check("an untrusted certificate", out.startswith("failed request failed (0x") or
              out.startswith("failed no answer (0x"), repr(out))
    finally:
        stranger.shutdown()


def group_check(h):
    check = h.check
    # Without a release key nothing is fetched and every mode says so.
    h.reset()
    for mode, want in [("--check-now", 6), ("--download-test", 6), ("--words-test", 6),
                       ("--background-check", 0)]:
        code, _ = h.probe(mode, key="")
        check(f"{mode} without a key", code == want, f"exit {code}")
    code, _ = h.probe("--check-now", key="not a key")
    check("an unusable key is no key", code == 6, f"exit {code}")
    check("no traffic without a key", h.site.asked() == [], str(h.site.asked()))
    check("nothing written without a key", h.registry("LastUpdateCheck") is None)

    # Up to date: the same version as the program.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version=PROGRAM_VERSION))
    before = h.now()
    code, _ = h.probe("--check-now")
    check("--check-now up to date", code == 5, f"exit {code}")
    check("the query names the version", h.update_asked() == ["/desktop/update.json?v=1.0.1&i=7"],
          str(h.site.asked()))
    stamp = h.registry("LastUpdateCheck")
    check("LastUpdateCheck written when the file arrived",
          stamp is not None and before - 2 <= stamp <= h.now() + 2, str(stamp))
    check("--check-now does not run the word list feed", h.words_asked() == [])
    code, _ = h.probe("--download-test")
    check("--download-test up to date", code == 5, f"exit {code}")
    check("no installer written when up to date", not (h.temp / "Vantoli-Update").exists())

    # The file is missing on the server: nothing written.
    h.reset()
    code, _ = h.probe("--check-now")
    check("--check-now fetch failed", code == 2, f"exit {code}")
    check("LastUpdateCheck not written after a failed download", h.registry("LastUpdateCheck") is None)
    code, _ = h.probe("--download-test")
    check("--download-test fetch failed", code == 2, f"exit {code}")

    # A file that does not verify is rejected, but its arrival is recorded.
    tampered = bytearray(h.release_file(version="1.0.2"))
    tampered[tampered.index(b"1.0.2")] = ord("9")
    cases = [
        ("a changed payload", bytes(tampered)),
        ("another key's signature", h.sign(h.release_payload()).replace(b'"signature": "', b'"signature": "A', 1)),
        ("not an envelope", b"<html>hello</html>"),
        ("a byte-order mark", b"\xef\xbb\xbf" + h.release_file()),
        ("a payload that is not a release", h.sign('{"product":"Vantoli for Windows"}')),
        ("another channel", h.sign(h.release_payload().replace('"stable"', '"Stable"'))),
        ("a plain installer address", h.sign(h.release_payload(url="http://example.com/setup.exe"))),
        ("a capital hash", h.sign(h.release_payload(sha=hashlib.sha256(h.installer).hexdigest().upper()))),
    ]
    for name, body in cases:
        h.reset()
        h.site.set("/desktop/update.json", body)
        for mode in ("--check-now", "--download-test"):
            code, _ = h.probe(mode)
            check(f"{mode} rejects {name}", code == 3, f"exit {code}")
        check(f"LastUpdateCheck written for {name}", h.registry("LastUpdateCheck") is not None)
        check(f"no installer fetched for {name}", not any(p.startswith("/downloads") for p in h.site.asked()))

    # Only the exact first argument chooses a mode.
    h.reset(UpdateCheck=0)
    h.site.set("/desktop/update.json", h.release_file(version=PROGRAM_VERSION))
    for args in (["--Check-now"], ["--check-nowx"], ["check-now"], [], ["--help", "--check-now"]):
        code, _ = h.probe(*args)
        check(f"{args} starts the windowed mode", code == 99, f"exit {code}")
    code, _ = h.probe("--background-check", "--check-now")
    check("only the first switch runs", code == 0 and h.site.asked() == [], f"exit {code} {h.site.asked()}")

    # Anything thrown inside a mode of the real program (here in place of the
    # Nth fetch) ends it with that mode's failure code, never with success.
    newer = h.release_file(version="1.0.2")
    for mode, at, want in [("--check-now", 1, 2), ("--download-test", 1, 2), ("--download-test", 2, 4),
                           ("--words-test", 1, 6), ("--background-check", 1, 1)]:
        h.reset()
        h.site.set("/desktop/update.json", newer)
        h.site.set("/downloads/setup.exe", h.installer)
        env = dict(os.environ, VANTOLI_TEST_SITE_HOST=h.host, VANTOLI_TEST_RELEASE_KEY=h.public_key,
                   VANTOLI_TEST_APPDATA=windows_path(h.appdata), VANTOLI_TEST_TEMP=windows_path(h.temp),
                   VANTOLI_TEST_THROW_AT_FETCH=str(at))
        done = h.run([h.args.wine, h.args.program, mode], env=env, timeout=60)
        check(f"{mode} with an exception at fetch {at}", done.returncode == want, f"exit {done.returncode}")


def group_download(h):
    check = h.check
    installer_folder = h.temp / "Vantoli-Update"

    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/downloads/setup.exe", h.installer)
    code, _ = h.probe("--download-test")
    saved = installer_folder / "Vantoli-Setup-1.0.2.exe"
    check("--download-test saves the installer", code == 0, f"exit {code}")
    check("the saved installer is the served one", saved.exists() and saved.read_bytes() == h.installer)
    check("--download-test does not start it", not pathlib.Path(str(saved) + ".ran").exists())
    code, _ = h.probe("--download-test")
    check("a second download overwrites the file", code == 0 and saved.read_bytes() == h.installer)

    h.reset()
    h.site.set("/desktop/update.json", h.sign(h.release_payload(version="1.2.0-rc_1")))
    h.site.set("/downloads/setup.exe", h.installer)
    code, _ = h.probe("--download-test")
    check("the file name keeps only safe characters",
          code == 0 and (installer_folder / "Vantoli-Setup-1.2.0-rc1.exe").exists(),
          f"exit {code} {list(installer_folder.glob('*')) if installer_folder.exists() else []}")

    mismatches = [
        ("one byte longer", h.installer + b"!"),
        ("one byte shorter", h.installer[:-1]),
        ("a changed byte", bytes([h.installer[0] ^ 1]) + h.installer[1:]),
    ]
    for name, body in mismatches:
        h.reset()
        h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
        h.site.set("/downloads/setup.exe", body)
        code, _ = h.probe("--download-test")
        check(f"an installer {name} is refused", code == 4, f"exit {code}")
        check(f"an installer {name} is not saved", not (installer_folder / "Vantoli-Setup-1.0.2.exe").exists())
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    code, _ = h.probe("--download-test")
    check("a missing installer", code == 4, f"exit {code}")

    # Nothing can change the checked installer before it starts.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/downloads/setup.exe", h.installer)
    _, out = h.probe("swap-installer")
    check("the checked installer cannot be swapped",
          out.strip() == "write refused move refused delete refused started", repr(out))
    ran = pathlib.Path(str(installer_folder / "Vantoli-Setup-1.0.2.exe") + ".ran")
    deadline = time.time() + 30
    while not ran.exists() and time.time() < deadline:
        time.sleep(0.2)
    check("the checked installer is the one that ran", ran.exists() and
          (installer_folder / "Vantoli-Setup-1.0.2.exe").read_bytes() == h.installer)

    # One byte past the signed size is the end: the rest is neither read nor waited for.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/downloads/setup.exe", h.installer + b"!", stall=40)
    _, out = h.probe("download", extra={"VANTOLI_TEST_FETCH_MS": "20000"})
    check("a longer installer stops at its size", out.strip() ==
          "failed downloaded installer does not match the update file", repr(out))

    # A slow installer download ends at its deadline with the fetch's own text.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/downloads/setup.exe", h.installer, trickle=1)
    _, out = h.probe("download", extra={"VANTOLI_TEST_FETCH_MS": "3000"})
    check("a slow installer ends at the deadline", out.strip() == "failed no answer (0x80072EE2)",
          repr(out))


def group_words(h):
    check = h.check
    folder = h.appdata / "Vantoli"
    target = folder / "starter-words.csv"
    part = folder / "starter-words.csv.part"

    def words(code_wanted, name, body, **kwargs):
        h.site.set("/desktop/words.json", body)
        code, _ = h.probe("--words-test", **kwargs)
        check(f"--words-test {name}", code == code_wanted, f"exit {code}")

    h.reset()
    words(0, "installs a newer list", h.words_file(2026120100, STARTER))
    check("the data folder was created and the list written byte for byte",
          target.exists() and target.read_bytes() == STARTER)
    check("no .part file is left", not part.exists())
    check("WordsVersion recorded", h.registry("WordsVersion") == 2026120100)
    check("the feed asked for its file without a query", h.words_asked() == ["/desktop/words.json"])
    words(6, "with the installed version again", h.words_file(2026120100, STARTER))
    newer = STARTER + "किताब,2,kitab,,\r\n".encode()

    def unchanged(name):
        check(f"{name} changes nothing", target.read_bytes() == STARTER and not part.exists()
              and h.registry("WordsVersion") == 2026120100)

    unchanged("the same version")
    payload = json.loads(json.loads(h.words_file(2026120200, newer))["payload"])
    refused = [
        ("format 2", dict(payload, format=2)),
        ("another kind", dict(payload, kind="Words")),
        ("a capital hash", dict(payload, sha256=payload["sha256"].upper())),
        ("a wrong hash", dict(payload, sha256=hashlib.sha256(STARTER).hexdigest())),
        ("a version out of range", dict(payload, version=2100010100)),
        ("a bad row", dict(payload, starter_words=STARTER.decode() + "किताब,4,kitab,,\r\n",
                           sha256=hashlib.sha256(STARTER + "किताब,4,kitab,,\r\n".encode()).hexdigest())),
        ("a missing member", {k: v for k, v in payload.items() if k != "published"}),
    ]
    for name, record in refused:
        words(6, f"refuses {name}", h.sign(json.dumps(record, ensure_ascii=False)))
        unchanged(name)
    signed = h.words_file(2026120200, newer)
    words(6, "refuses a changed signature", signed.replace(b'"signature":"', b'"signature":"B', 1))
    unchanged("a changed signature")
    words(6, "refuses a tampered list", signed.replace("किताब".encode(), "कलम".encode()))
    unchanged("a tampered list")
    words(6, "without APPDATA", signed, appdata="")
    unchanged("no APPDATA")
    words(0, "installs the next list", signed)
    check("the next list replaced the first", target.read_bytes() == newer and not part.exists()
          and h.registry("WordsVersion") == 2026120200)

    # The move fails (a folder stands where the list goes): the .part file
    # stays with the new list, and the version stays what it was.
    h.reset(WordsVersion=2026120100)
    target.mkdir(parents=True)
    words(6, "when the move fails", signed)
    check("a failed move leaves the .part file and the version", part.exists()
          and part.read_bytes() == newer and target.is_dir() and h.registry("WordsVersion") == 2026120100)
    target.rmdir()
    words(0, "after the failed move, the next run", signed)
    check("the next run replaces the .part file and installs", target.read_bytes() == newer
          and not part.exists() and h.registry("WordsVersion") == 2026120200)

    # The version cannot be written after the move: the new list is in place,
    # the old version stays, and the next run installs the same list again.
    h.reset(WordsVersion=2026120100)
    h.probe("reg-writes", "deny")
    try:
        words(6, "when the version cannot be written", signed)
    finally:
        h.probe("reg-writes", "allow")
    check("the list was moved, the version stays", target.read_bytes() == newer and not part.exists()
          and h.registry("WordsVersion") == 2026120100)
    words(0, "after the failed version, the next run", signed)
    check("the next run records the version", h.registry("WordsVersion") == 2026120200)

    # Not newer than the built-in list: never written, even with no WordsVersion.
    h.reset()
    words(6, "refuses the built-in version", h.sign(json.dumps(dict(payload, version=2026113008,
                                                                     starter_words=STARTER.decode(),
                                                                     sha256=hashlib.sha256(STARTER).hexdigest()),
                                                                ensure_ascii=False)))
    check("nothing is created for an old list", not folder.exists() and h.registry("WordsVersion") is None)
    h.reset()
    words(6, "with no key", h.words_file(2026120100, STARTER), key="")
    check("no traffic for the feed without a key", h.site.asked() == [], str(h.site.asked()))


def group_background(h):
    check = h.check
    now = h.now()
    h.reset(UpdateCheck=0, LastUpdateCheck=now - 10**7)
    h.site.set("/desktop/update.json", h.release_file(version=PROGRAM_VERSION))
    code, _ = h.probe("--background-check")
    check("switched off: nothing runs", code == 0 and h.site.asked() == [], str(h.site.asked()))

    # Seconds pass while the cases run, so the one that must not run keeps a
    # margin; the exact boundary is in the schedule's unit test.
    for name, ago, runs in [("590,390 s ago", 590_390, False), ("590,400 s ago", 590_400, True),
                            ("in the future", -10_000, True)]:
        h.reset(LastUpdateCheck=h.now() - ago)
        h.site.set("/desktop/update.json", h.release_file(version=PROGRAM_VERSION))
        h.site.set("/desktop/words.json", h.words_file(2026120100, STARTER))
        code, _ = h.probe("--background-check")
        ran = bool(h.update_asked())
        check(f"last check {name}", code == 0 and ran == runs and bool(h.words_asked()) == runs,
              f"exit {code} {h.site.asked()}")
        if runs:
            check(f"the feed installed the list ({name})", h.registry("WordsVersion") == 2026120100)
            check(f"LastUpdateCheck renewed ({name})", abs((h.registry("LastUpdateCheck") or 0) - h.now()) < 30)

    now = h.now()
    h.reset(LastUpdateCheck=now - 10**7)
    code, _ = h.probe("--background-check")
    check("a failed download", code == 0 and h.registry("LastUpdateCheck") == now - 10**7
          and h.words_asked() == ["/desktop/words.json"], f"exit {code} {h.site.asked()}")

    # A newer release inside the quiet period shows nothing and ends at once.
    last = h.now() - 2_577_590
    h.reset(LastUpdateNotice=last)
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    code, _ = h.probe("--background-check", timeout=60)
    check("no notice inside the quiet period", code == 0 and h.registry("LastUpdateNotice") == last,
          f"exit {code}")


def screenshot(h, name, rect):
    if not h.args.screenshots:
        return
    folder = pathlib.Path(h.args.screenshots)
    folder.mkdir(parents=True, exist_ok=True)
    left, top, right, bottom = rect
    whole = h.work / "screen.png"
    subprocess.run(["import", "-window", "root", str(whole)], check=True, capture_output=True)
    subprocess.run(["convert", str(whole), "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                    "+repage", str(folder / f"update-{name}.png")], check=True, capture_output=True)


def drive(h, mode, actions, shots=()):
    """Runs a mode with the probe's notice driver; takes the named screenshots."""
    for name in shots:
        (h.work / f"{name}.go").unlink(missing_ok=True)
        (h.work / f"{name}.ready").unlink(missing_ok=True)
    result = []
    runner = threading.Thread(target=lambda: result.append(h.probe("drive", mode, *actions, timeout=180)))
    runner.start()
    reports = []
    for name in shots:
        deadline = time.time() + 90
        while not (h.work / f"{name}.ready").exists() and time.time() < deadline and runner.is_alive():
            time.sleep(0.1)
        time.sleep(0.5)  # let the window finish painting
        ready = h.work / f"{name}.ready"
        if ready.exists():
            screenshot(h, name, json.loads(ready.read_text()))
        (h.work / f"{name}.go").write_text("")
    runner.join()
    code, out = result[0]
    for line in out.splitlines():
        try:
            reports.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    return code, reports


def group_notice(h):
    check = h.check
    if not os.environ.get("DISPLAY"):
        check("the notice tests need an X display (DISPLAY)", False)
        return
    third_line = ("You have version 1.0.1. Installing asks for administrator permission; "
                  "programs that are open may need a restart.")

    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    code, reports = drive(h, "--check-now", ["report", "pause", "notice", "click", "12"], shots=["notice"])
    check("--check-now with a notice closed by Later", code == 0, f"exit {code}")
    report = next((r for r in reports if r.get("event") == "report"), None)
    check("the notice was shown", report is not None, str(reports))
    if report:
        dpi = report["dpi"]
        l, t, r, b = report["rect"]
        wl, wt, wr, wb = report["work"]
        check("notice class and title", report["class"] == "VantoliUpdate" and report["title"] == "Vantoli update")
        check("notice size", (r - l, b - t) == (436 * dpi // 96, 230 * dpi // 96), str(report["rect"]))
        check("notice in the corner", (wr - r, wb - b) == (dpi // 6, dpi // 6), f"{report['rect']} {report['work']}")
        check("always on top, no owner", report["exstyle"] & 0x8 and report["exstyle"] & 0x10000 and not report["owner"])
        texts = [c["text"] for c in report["controls"]]
        check("notice texts", texts == ["Vantoli 1.0.2 is ready", "Faster suggestions and a newer word list.",
                                        third_line, "&Install", "See &what's new", "&Later"], str(texts))
        heights = [c["font_height"] for c in report["controls"]]
        check("fonts", heights == [-(12 * dpi // 72)] + [-(10 * dpi // 72)] * 5
              and report["controls"][0]["font_weight"] == 600
              and all(c["font_face"] == "Segoe UI" for c in report["controls"]), str(heights))
        sizes = [[c["client_rect"][2] - c["client_rect"][0], c["client_rect"][3] - c["client_rect"][1]]
                 for c in report["controls"]]
        want = [[w * dpi // 96, ht * dpi // 96] for w, ht in [(388, 26), (388, 22), (388, 52), (110, 32),
                                                               (150, 32), (112, 32)]]
        check("control sizes", sizes == want, str(sizes))
        check("Install is the default button", report["controls"][3]["style"] & 0xF == 1)

    # An important release, announced by the background check despite a notice a second ago.
    h.reset(LastUpdateNotice=h.now() - 1)
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2", important=True))
    code, reports = drive(h, "--background-check", ["report", "pause", "important", "click", "12"],
                          shots=["important"])
    report = next((r for r in reports if r.get("event") == "report"), None)
    check("an important release is always announced", code == 0 and report is not None
          and report["controls"][0]["text"] == "Important update: Vantoli 1.0.2", str(reports))
    check("LastUpdateNotice renewed", abs((h.registry("LastUpdateNotice") or 0) - h.now()) < 60)

    # After the quiet period a release is announced again.
    h.reset(LastUpdateNotice=h.now() - 2_577_600)
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    code, reports = drive(h, "--background-check", ["report", "click", "12"])
    check("announced again after the quiet period", code == 0 and any(r.get("event") == "report" for r in reports))
    check("LastUpdateNotice now", abs((h.registry("LastUpdateNotice") or 0) - h.now()) < 60)

    # Install: a verified installer is started with its switches and the notice closes.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    # A slow download, so that the notice can be seen while it runs.
    h.site.set("/downloads/setup.exe", h.installer, delay=5)
    code, reports = drive(h, "--check-now", ["click", "10", "wait-busy", "report", "pause", "progress",
                                             "wait-closed"], shots=["progress"])
    report = next((r for r in reports if r.get("event") == "report"), None)
    check("the notice shows the download with its buttons disabled", report is not None
          and report["controls"][2]["text"] == "Downloading and checking the update…"
          and not any(c["enabled"] for c in report["controls"][3:]), str(reports))
    saved = h.temp / "Vantoli-Update" / "Vantoli-Setup-1.0.2.exe"
    ran = pathlib.Path(str(saved) + ".ran")
    deadline = time.time() + 30
    while not ran.exists() and time.time() < deadline:
        time.sleep(0.2)
    check("Install closes the notice", code == 0 and {"event": "closed"} in reports, str(reports))
    check("the installer was started with its switches",
          ran.exists() and "/SILENT /SUPPRESSMSGBOXES /NORESTART" in ran.read_bytes().decode("utf-16-le"))

    # A mismatching installer is never started; the notice says so and can be retried.
    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/downloads/setup.exe", h.installer + b"!")
    code, reports = drive(h, "--check-now", ["click", "10", "wait-result", "report", "pause", "failed",
                                             "click", "12"], shots=["failed"])
    report = next((r for r in reports if r.get("event") == "report"), None)
    check("a mismatching installer shows the failure", report is not None and report["controls"][2]["text"] ==
          "The update could not be downloaded or did not match its signature, so nothing was installed. "
          "Try again later." and all(c["enabled"] for c in report["controls"][3:]), str(reports))
    check("a mismatching installer is not started", not ran.exists() and not saved.exists())


def group_manual(h):
    check = h.check

    def manual(name, want_text, want_release="", **kwargs):
        code, out = h.probe("manual-check", **kwargs)
        try:
            got = json.loads(out.strip().splitlines()[-1])
        except (json.JSONDecodeError, IndexError):
            got = {}
        check(f"manual check: {name}", code == 0 and got.get("text") == want_text
              and got.get("release") == want_release, repr(out))

    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    h.site.set("/desktop/words.json", h.words_file(2026120100, STARTER))
    manual("newer", "Version 1.0.2 is ready.", "1.0.2")
    check("the manual check runs the word list feed", h.registry("WordsVersion") == 2026120100)

    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version=PROGRAM_VERSION))
    manual("up to date", "You have the latest version.")

    for status, text in [
        (404, f"{h.host} has no update file for this version right now (server answered 404). Try again later."),
        (403, f"{h.host} did not send the update file (server answered 403). Try again later."),
        (503, f"{h.host} is having trouble (server answered 503). Try again later."),
    ]:
        h.reset()
        h.site.set("/desktop/update.json", b"", status=status)
        manual(f"answer {status}", text)
        check(f"LastUpdateCheck unchanged after {status}", h.registry("LastUpdateCheck") is None)

    h.reset()
    closed = f"localhost:{free_port()}"
    manual("unreachable", f"Could not reach {closed} (request failed (0x80072EFD)). "
           "Check your internet connection and try again.", host=closed)
    check("LastUpdateCheck unchanged when unreachable", h.registry("LastUpdateCheck") is None)

    h.reset()
    h.site.set("/desktop/update.json", h.sign(h.release_payload()).replace(b'"signature": "', b'"signature": "A', 1))
    manual("bad signature", "The update file was ignored: update file signature is not valid.")
    check("LastUpdateCheck written for a rejected file", h.registry("LastUpdateCheck") is not None)

    h.reset()
    manual("no key", "This build cannot check for updates.", key="")
    check("no traffic without a key", h.site.asked() == [])


def group_window(h):
    """The real settings window (its test build): "&Check now" and its status line."""
    check = h.check
    if not os.environ.get("DISPLAY") or not h.args.program:
        check("the window tests need an X display and --program", False)
        return

    def run_window(actions):
        env = dict(os.environ, VANTOLI_TEST_SITE_HOST=h.host, VANTOLI_TEST_RELEASE_KEY=h.public_key,
                   VANTOLI_TEST_APPDATA=windows_path(h.appdata), VANTOLI_TEST_TEMP=windows_path(h.temp))
        with tempfile.TemporaryFile() as out:
            program = subprocess.Popen([h.args.wine, h.args.program], stdout=out, stderr=out, env=env)
            try:
                _, report = h.probe("drive-window", *actions)
                program.wait(timeout=60)
            finally:
                if program.poll() is None:
                    program.kill()
        return program.returncode, [json.loads(line) for line in report.splitlines() if line.startswith("{")]

    h.reset()
    h.site.set("/desktop/update.json", h.release_file(version="1.0.2"))
    code, reports = run_window(["report", "check-now", "wait-status", "wait-notice", "report", "later",
                                "report", "close"])
    check("the window ends with 0", code == 0, f"exit {code}")
    windows = [r for r in reports if r.get("event") == "window"]
    check("three reports", len(windows) == 3, str(reports))
    if len(windows) == 3:
        before, after, closed = windows
        check("before the check", before["check_enabled"] and before["status"] == ""
              and before["version_line"] == "This is version 1.0.1. Not checked yet.", str(before))
        check("after the check", after["check_enabled"] and after["status"] == "Version 1.0.2 is ready."
              and after["version_line"] == "This is version 1.0.1. Last checked less than an hour ago."
              and after["notice"] == "Vantoli 1.0.2 is ready", str(after))
        check("Later closes only the notice", closed["notice"] == "" and closed["status"] == after["status"],
              str(closed))

    h.reset()
    h.site.set("/desktop/update.json", h.sign(h.release_payload()).replace(b'"signature": "', b'"signature": "A', 1))
    code, reports = run_window(["check-now", "wait-status", "report", "close"])
    window = next((r for r in reports if r.get("event") == "window"), {})
    check("a rejected file in the status line", window.get("status") ==
          "The update file was ignored: update file signature is not valid."
          and window.get("version_line") == "This is version 1.0.1. Last checked less than an hour ago."
          and window.get("notice") == "", str(reports))

    h.reset()
    h.site.set("/desktop/update.json", b"", status=503)
    code, reports = run_window(["check-now", "wait-status", "report", "close"])
    window = next((r for r in reports if r.get("event") == "window"), {})
    check("a server failure in the status line", window.get("status") ==
          f"{h.host} is having trouble (server answered 503). Try again later."
          and window.get("version_line") == "This is version 1.0.1. Not checked yet.", str(reports))


def group_product(h):
    """The shipped program, built without a release key: every switch ends at once."""
    check = h.check
    h.reset()
    for mode, want in [("--check-now", 6), ("--download-test", 6), ("--words-test", 6),
                       ("--background-check", 0)]:
        done = h.run([h.args.wine, h.args.product, mode], timeout=60)
        check(f"Vantoli-Settings {mode} without a key", done.returncode == want, f"exit {done.returncode}")
    check("nothing recorded", h.registry("LastUpdateCheck") is None and h.registry("LastUpdateNotice") is None)


GROUPS = {name[len("group_"):]: f for name, f in globals().items() if name.startswith("group_")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("group", choices=sorted(GROUPS))
    for option in ("probe", "installer", "trust", "tool", "wine", "openssl"):
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("--screenshots")
    parser.add_argument("--program", help="the test build of the settings program")
    parser.add_argument("--product", help="the settings program as shipped")
    args = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix=f"vantoli-update-{args.group}-"))
    harness = None
    try:
        harness = Harness(args, work)
        GROUPS[args.group](harness)
    finally:
        if harness is not None:
            harness.close()
            harness.run([args.wine, args.probe, "reg-clear"])
        shutil.rmtree(work, ignore_errors=True)
    f = harness.failures
    print(f"update {args.group}: {f.passed} passed, {f.count} failed")
    return 1 if f.count else 0


if __name__ == "__main__":
    sys.exit(main())
