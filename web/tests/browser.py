# SPDX-License-Identifier: GPL-3.0-or-later
"""A real browser against the built site: Debian's headless chromium driven by
Debian's chromedriver, the site served by a small HTTP server on 127.0.0.1
that records every request it answers and can be cut off like a network."""
import contextlib
import http.server
import io
import json
import os
import pathlib
import shutil
import subprocess
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(os.environ.get("VANTOLI_SITE", pathlib.Path(__file__).parents[2] / "build/web/web/site"))
TOOL = pathlib.Path(os.environ.get("VANTOLI_TOOL", pathlib.Path(__file__).parents[2] / "build/native/tools/cli/vantoli"))


class SiteServer:
    """Serves the folder `site`; `requests` lists the paths asked for,
    `online` False makes it drop every connection unanswered. `replaced`
    maps a path to the bytes sent for it instead of the file's; a path in
    `held` is answered once its event is set. With `precompressed` a file's
    .br or .gz copy is sent when the browser takes that encoding."""

    def __init__(self, site, precompressed=False):
        self.requests = []
        self.online = True
        self.replaced = {}
        self.held = {}
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=str(site), **kwargs)

            def handle_one_request(self):
                if not server.online:
                    self.close_connection = True
                    self.rfile.readline()
                    return
                super().handle_one_request()

            def send_head(self):
                server.requests.append(self.path)
                if self.path in server.held:
                    server.held[self.path].wait(60)
                if self.path in server.replaced:
                    return self.send_bytes(server.replaced[self.path])
                copy = self.compressed_copy() if precompressed else None
                if copy:
                    return copy
                return super().send_head()

            def send_bytes(self, data, encoding=None, name=None):
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(name or self.path.split("?")[0]))
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                return io.BytesIO(data)

            def compressed_copy(self):
                name = self.path.split("?")[0].lstrip("/") or "index.html"
                accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
                for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
                    copy = pathlib.Path(site) / (name + suffix)
                    if encoding in accepted and copy.is_file():
                        return self.send_bytes(copy.read_bytes(), encoding, name)
                return None

            def log_message(self, *args):
                pass

        Handler.extensions_map = {**Handler.extensions_map, ".wasm": "application/wasm", ".js": "text/javascript"}
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def start_browser(profile, width=1200, height=900, downloads=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu",
                f"--user-data-dir={profile}", f"--window-size={width},{height}",
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--lang=en-US"):
        options.add_argument(arg)
    if downloads:
        options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                                  "download.prompt_for_download": False})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
    return driver


def wait_until_ready(driver, timeout=30):
    WebDriverWait(driver, timeout).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready") == "yes")


@contextlib.contextmanager
def served_browser(site, width=1200, height=900, precompressed=False):
    """A server for `site` and a browser with a profile of its own, for the
    measuring and screenshot scripts; both go away afterwards."""
    server = SiteServer(site, precompressed)
    profile = pathlib.Path(tempfile.mkdtemp(prefix="vantoli-browser-"))
    try:
        driver = start_browser(profile / "profile", width=width, height=height)
        try:
            yield driver, server
        finally:
            driver.quit()
    finally:
        server.close()
        shutil.rmtree(profile, ignore_errors=True)


class PageTest(unittest.TestCase):
    """One server and one browser profile for the test class; `open_page`
    loads the page and waits until it says it is ready."""

    @classmethod
    def setUpClass(cls):
        # A missing site is a broken build, not a reason to pass.
        if not (SITE / "index.html").is_file():
            raise FileNotFoundError(f"no built site in {SITE}: build it with cmake --build --preset web")
        cls.server = SiteServer(SITE)
        cls.profile = pathlib.Path(tempfile.mkdtemp(prefix="vantoli-browser-"))
        cls.downloads = cls.profile / "downloads"
        cls.downloads.mkdir()
        cls.driver = start_browser(cls.profile / "profile", downloads=cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.close()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def open_page(self):
        self.driver.get(self.server.url)
        wait_until_ready(self.driver)
        self.text_area = self.driver.find_element(By.ID, "vantoli-text")
        return self.text_area

    def clear_downloads(self):
        for f in self.downloads.iterdir():
            f.unlink()

    def downloaded(self, name, timeout=20):
        """The bytes of the download `name` once the browser has finished it;
        the file is removed, so the next download of that name is waited for."""
        target = self.downloads / name
        self.wait_for(lambda: target.is_file() and not (self.downloads / (name + ".crdownload")).exists(),
                      timeout=timeout)
        data = target.read_bytes()
        target.unlink()
        return data

    def sent_urls(self):
        """The addresses the browser has asked for since the last call (or
        since the browser started), leaving out data: and blob: ones."""
        sent = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if not url.startswith(("data:", "blob:")):
                    sent.append(url)
        return sent

    def stored_learned(self):
        """Every learned line the browser's storage holds for the page, in the
        order of its records."""
        return self.driver.execute_script("""
            return Object.keys(localStorage).filter(k => k.startsWith('vantoli.learned.tsv')).sort()
                .map(k => localStorage.getItem(k)).join('');""")

    def reset_storage(self):
        self.driver.execute_script("localStorage.clear()")

    def type_keys(self, *keys):
        """Real key events, one press and release each, to the text area; the
        caret stays where it is, at the end when the area gets the focus."""
        self.driver.execute_script("""
            const area = arguments[0];
            if (document.activeElement !== area) {
                area.focus();
                area.setSelectionRange(area.value.length, area.value.length);
            }""", self.text_area)
        actions = ActionChains(self.driver)
        for key in keys:
            actions.send_keys(key)
        if keys:
            actions.perform()

    def ctrl(self, key):
        self.type_keys()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def text(self):
        return self.driver.execute_script("return document.getElementById('vantoli-text').value")

    def options(self):
        """The candidate list as a screen reader sees it: options in order and
        which one is selected, or None when the list is not shown."""
        return self.driver.execute_script("""
            const box = document.getElementById('vantoli-candidates-box');
            if (box.hidden) return null;
            return [...document.querySelectorAll('#vantoli-candidates [role="option"]')].map(
                o => [o.querySelector('.word').textContent, o.getAttribute('aria-selected') === 'true']);
        """)

    def set_setting(self, name, value):
        self.driver.execute_script(
            "const i = document.querySelector(`.settings [name='${arguments[0]}'][value='${arguments[1]}']`);"
            "i.click();", name, str(value))

    def native(self, *args, stdin=None):
        """What the command-line tool prints."""
        return subprocess.run([str(TOOL), *args], input=stdin, capture_output=True, check=True).stdout

    def native_list(self, *args):
        """The tool's candidate list for one spelling, as options() gives it."""
        rows = self.native("suggest", *args).decode().splitlines()
        return [[row.split("\t")[1], row.split("\t")[0].endswith("*")] for row in rows]

    def wait_for(self, condition, timeout=20):
        return WebDriverWait(self.driver, timeout).until(lambda d: condition())
