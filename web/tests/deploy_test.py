# SPDX-License-Identifier: GPL-3.0-or-later
"""The offline cache on a first visit and across deploys: each file is
downloaded once, and a version whose files do not all arrive whole never
replaces the one that works."""
import base64
import hashlib
import json
import re
import unittest

from selenium.webdriver.common.keys import Keys

from browser import SITE, PageTest


class DeployTest(PageTest):
    def test_a_first_visit_downloads_each_file_once(self):
        self.open_page()
        paths = list(self.server.requests)
        self.assertEqual(sorted(set(paths)), sorted(paths))
        self.assertIn("/vantoli.wasm", paths)

    def test_a_half_finished_deploy_leaves_the_old_version_working(self):
        self.open_page()
        # The new version's service worker (a new list of hashes) is there, but
        # the engine is still the old one, then a truncated copy of it.
        worker = (SITE / "sw.js").read_text(encoding="utf-8")
        new_worker = worker.replace('const VERSION = "', 'const VERSION = "next-')
        wasm = (SITE / "vantoli.wasm").read_bytes()
        new_wasm = wasm + b"\0"
        self.server.replaced["/sw.js"] = new_worker.replace(
            self.integrity_of(worker, "vantoli.wasm"), self.hash_of(new_wasm)).encode()
        for served in (wasm, wasm[: len(wasm) // 2]):
            with self.subTest(wasm=len(served)):
                self.server.replaced["/vantoli.wasm"] = served
                self.open_page()
                self.wait_for(lambda: self.worker_states() == ["activated"] and len(self.cache_names()) == 1)
                self.assertNotIn("next-", self.cache_names()[0])
                self.open_page()
                self.type_keys("namaste ")
                self.assertEqual(self.text(), "नमस्ते ")
                self.type_keys(Keys.CONTROL + "a", Keys.DELETE)

        # The whole deploy: the new version takes over.
        self.server.replaced["/vantoli.wasm"] = new_wasm
        self.open_page()
        self.wait_for(lambda: any("next-" in name for name in self.cache_names()) and len(self.cache_names()) == 1)

    def worker_states(self):
        return self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.getRegistration().then(r =>
              done([r.active, r.waiting, r.installing].filter(Boolean).map(w => w.state)));""")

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
