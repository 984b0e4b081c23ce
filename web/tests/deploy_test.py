# SPDX-License-Identifier: GPL-3.0-or-later
"""The offline cache on a first visit and across deploys: each file is
downloaded once, a version whose files do not all arrive whole never
replaces the one that works, and a page that cannot start from what it kept
forgets it."""
import base64
import gzip
import hashlib
import json
import re
import subprocess
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import SITE, PageTest, SiteServer


class DeployTest(PageTest):
    def setUp(self):
        # Each test starts as a first visit.
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": self.server.url.rstrip("/"), "storageTypes": "all"})
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        self.server.requests.clear()
        self.addCleanup(self.server.replaced.clear)

    def test_a_first_visit_downloads_each_file_once(self):
        self.open_page()
        paths = list(self.server.requests)
        self.assertEqual(sorted(set(paths)), sorted(paths))
        self.assertIn("/vantoli.wasm", paths)

    def test_a_half_finished_deploy_leaves_the_old_version_working(self):
        self.open_page()
        # The new version's service worker (a new list of hashes) is there, but
        # the page's script is still the old one, then a truncated copy of it.
        worker = (SITE / "sw.js").read_text(encoding="utf-8")
        new_worker = worker.replace('const VERSION = "', 'const VERSION = "next-')
        script = (SITE / "app.js").read_bytes()
        new_script = script + b"\n// the next version\n"
        self.server.replaced["/sw.js"] = new_worker.replace(
            self.integrity_of(worker, "app.js"), self.hash_of(new_script)).encode()
        for served in (script, new_script[: len(new_script) // 2]):
            with self.subTest(served=len(served)):
                self.server.replaced["/app.js"] = served
                self.open_page()
                self.wait_for(lambda: self.worker_states() == ["activated"] and len(self.cache_names()) == 1)
                self.assertNotIn("next-", self.cache_names()[0])
                self.open_page()
                self.type_keys("namaste ")
                self.assertEqual(self.text(), "नमस्ते ")
                self.type_keys(Keys.CONTROL + "a", Keys.DELETE)

        # The whole deploy: the new version takes over.
        self.server.replaced["/app.js"] = new_script
        self.open_page()
        self.wait_for(lambda: any("next-" in name for name in self.cache_names()) and len(self.cache_names()) == 1)

    def test_a_page_that_cannot_start_drops_the_offline_cache(self):
        self.open_page()
        # The kept engine goes bad (a disk fault, say): the page fails to start
        # from it, and the next visit loads from the network again.
        self.driver.execute_async_script("""
            const done = arguments[0];
            caches.keys().then(names => caches.open(names[0]))
              .then(cache => cache.put('vantoli.wasm', new Response('junk', {headers: {'Content-Type': 'application/wasm'}})))
              .then(done);""")
        self.driver.get(self.server.url)
        status = self.driver.find_element(By.ID, "vantoli-status")
        self.wait_for(lambda: status.text.startswith("The page could not start"))
        self.wait_for(lambda: self.cache_names() == [] and self.worker_states() is None)
        self.open_page()
        self.type_keys("namaste ")
        self.assertEqual(self.text(), "नमस्ते ")

    def test_the_compressed_copies_hold_the_files(self):
        copies = sorted(SITE.glob("*.gz")) + sorted(SITE.glob("*.br"))
        self.assertIn(SITE / "vantoli.wasm.br", copies)
        for copy in copies:
            with self.subTest(copy=copy.name):
                data = (gzip.decompress(copy.read_bytes()) if copy.suffix == ".gz" else
                        subprocess.run(["brotli", "-d", "-c", str(copy)], capture_output=True, check=True).stdout)
                self.assertEqual(data, copy.with_suffix("").read_bytes())
        # A host that sends them: the page loads and types.
        server = SiteServer(SITE, precompressed=True)
        self.addCleanup(server.close)
        self.driver.get(server.url)
        self.wait_for(lambda: self.driver.execute_script("return document.documentElement.dataset.typing") == "yes")
        self.text_area = self.driver.find_element(By.ID, "vantoli-text")
        self.type_keys("namaste ")
        self.assertEqual(self.text(), "नमस्ते ")

    def worker_states(self):
        return self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.getRegistration().then(r =>
              done(r ? [r.active, r.waiting, r.installing].filter(Boolean).map(w => w.state) : null));""")

    def cache_names(self):
        return self.driver.execute_async_script("caches.keys().then(arguments[0])")

    @staticmethod
    def hash_of(data):
        return "sha384-" + base64.b64encode(hashlib.sha384(data).digest()).decode()

    @staticmethod
    def integrity_of(worker, name):
        files = json.loads(re.search(r"const FILES = (\{.*?\});", worker, re.S).group(1))
        return files[name]


if __name__ == "__main__":
    unittest.main()
