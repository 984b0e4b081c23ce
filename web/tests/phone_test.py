# SPDX-License-Identifier: GPL-3.0-or-later
"""On a phone-sized touch screen: a row of suggestions to tap above the
keyboard, and help written for touch."""
import unittest

from selenium.webdriver.common.by import By

from browser import PageTest

WIDTH, HEIGHT = 390, 844


class PhoneTest(PageTest):
    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 3, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.open_page()
        self.reset_storage()

    def row(self):
        return [b.text for b in self.driver.find_elements(By.CSS_SELECTOR, "#vantoli-phone-row button")
                if b.is_displayed()]

    def test_a_tap_on_the_row_takes_the_word(self):
        self.type_keys()
        # A phone's keyboard inserts text without key presses the page can read.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "namaste"})
        expected = [text for text, _ in self.native_list("namaste")]
        self.wait_for(lambda: self.row() == expected)
        row = self.driver.find_element(By.ID, "vantoli-phone-row").rect
        # On screen, give or take the rounding of a device pixel.
        self.assertLessEqual(row["y"] + row["height"], HEIGHT + 1)
        self.assertGreater(row["y"], HEIGHT / 2)
        self.driver.find_elements(By.CSS_SELECTOR, "#vantoli-phone-row button")[1].click()
        self.assertEqual(self.text(), expected[1] + " ")
        self.assertEqual(self.row(), [])
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "vantoli-text")

    def test_the_help_is_for_touch(self):
        self.assertTrue(self.driver.find_element(By.ID, "typing-touch-help").is_displayed())
        self.assertFalse(self.driver.find_element(By.ID, "typing-help").is_displayed())
        self.assertEqual(self.text_area.get_attribute("aria-describedby"), "typing-touch-help")


if __name__ == "__main__":
    unittest.main()
