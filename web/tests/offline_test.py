# SPDX-License-Identifier: GPL-3.0-or-later
"""The page works without a network once loaded, and sends nothing anywhere."""
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import PageTest


class OfflineTest(PageTest):
    def test_loads_and_types_with_the_network_cut(self):
        self.open_page()
        self.server.online = False
        try:
            before = len(self.server.requests)
            self.open_page()
            self.type_keys("namaste ")
            self.assertEqual(self.text(), "नमस्ते ")
            self.assertEqual(len(self.server.requests), before)
        finally:
            self.server.online = True

    def test_no_request_leaves_after_loading(self):
        self.open_page()
        # Loading ends with the browser's own check for a newer version of the
        # page (one GET of sw.js per visit, with nothing of the user's in it),
        # which it makes a moment after the page is ready.
        served = self.settled_request_count()
        self.sent_urls()  # drops what loading did

        # Everything a visit does: typing with suggestions and learning,
        # settings, my words, the converter, copying.
        self.type_keys("namaste", Keys.DOWN, " ", "ghar ")
        self.set_setting("Mode", 2)
        self.type_keys("wd{ ")
        self.set_setting("Mode", 0)
        self.driver.find_element(By.ID, "vantoli-my-words").send_keys("ऋचिका richika")
        self.driver.find_element(By.ID, "vantoli-my-words-save").click()
        self.driver.find_element(By.ID, "vantoli-convert-input").send_keys("g]kfn")
        output = self.driver.find_element(By.ID, "vantoli-convert-output")
        self.wait_for(lambda: output.get_property("value") != "")
        self.driver.find_element(By.ID, "vantoli-copy").click()

        # The server sees every request for the page's own files (the
        # converter's worker, started by the conversion, came from the offline
        # cache); the browser's log shows any to elsewhere.
        self.assertEqual(self.server.requests[served:], [])
        self.assertEqual([url for url in self.sent_urls() if not url.startswith(self.server.url)], [])

    def settled_request_count(self):
        count, quiet_since = len(self.server.requests), time.monotonic()
        while time.monotonic() - quiet_since < 1.5:
            time.sleep(0.1)
            if len(self.server.requests) != count:
                count, quiet_since = len(self.server.requests), time.monotonic()
        return count

    def test_nothing_is_fetched_from_elsewhere_while_loading(self):
        self.sent_urls()
        self.driver.execute_script("navigator.serviceWorker.getRegistrations().then(rs => rs.forEach(r => r.unregister()))")
        self.open_page()
        origins = {url.split("/")[2] for url in self.sent_urls()}
        self.assertEqual(origins, {f"127.0.0.1:{self.server.port}"})


if __name__ == "__main__":
    unittest.main()
