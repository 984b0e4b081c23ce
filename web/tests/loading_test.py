# SPDX-License-Identifier: GPL-3.0-or-later
"""A first visit while the files are still coming: keys typed before the
engine has arrived are held and typed in Nepali once it has, and the page
says it is ready as soon as it types."""
import threading
import unittest

from selenium.webdriver.common.by import By

from browser import PageTest


class LoadingTest(PageTest):
    def first_visit_with(self, held_path):
        self.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": self.server.url.rstrip("/"), "storageTypes": "all"})
        self.driver.execute_cdp_cmd("Network.clearBrowserCache", {})
        gate = self.server.held[held_path] = threading.Event()
        self.addCleanup(gate.set)
        self.driver.get(self.server.url)
        self.text_area = self.driver.find_element(By.ID, "vantoli-text")
        return gate

    def test_keys_typed_before_the_engine_are_typed_in_nepali_when_it_comes(self):
        gate = self.first_visit_with("/vantoli.wasm")
        self.type_keys("namastx", "\b", "e ghar")
        note = self.driver.find_element(By.ID, "vantoli-wait")
        self.assertTrue(note.is_displayed())
        self.assertIn("Nepali typing starts in a moment", note.text)
        self.assertIn("namaste ghar", note.text)
        self.assertEqual(self.text(), "")
        gate.set()
        self.wait_for(lambda: self.driver.execute_script("return document.documentElement.dataset.typing") == "yes")
        self.assertEqual(self.text(), "नमस्ते घर")
        self.assertFalse(note.is_displayed())
        self.type_keys(" ")
        self.assertEqual(self.text(), "नमस्ते घर ")

    def test_keys_held_for_an_engine_that_fails_are_kept_as_typed(self):
        gate = self.first_visit_with("/vantoli.wasm")
        self.server.replaced["/vantoli.wasm"] = b"not a module"
        self.addCleanup(self.server.replaced.clear)
        self.type_keys("namaste")
        gate.set()
        status = self.driver.find_element(By.ID, "vantoli-status")
        self.wait_for(lambda: status.text.startswith("The page could not start"))
        self.assertEqual(self.text(), "namaste")
        self.assertFalse(self.driver.find_element(By.ID, "vantoli-wait").is_displayed())

    def test_ready_as_soon_as_typing_works(self):
        # The word data's notices are fetched only for the offline cache.
        gate = self.first_visit_with("/notices-word-data.txt")
        status = self.driver.find_element(By.ID, "vantoli-status")
        self.wait_for(lambda: status.text == "Ready.")
        self.type_keys("namaste ")
        self.assertEqual(self.text(), "नमस्ते ")
        gate.set()
        self.wait_for(lambda: status.text == "Ready. Works offline from now on.")


if __name__ == "__main__":
    unittest.main()
