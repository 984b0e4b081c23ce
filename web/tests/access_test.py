# SPDX-License-Identifier: GPL-3.0-or-later
"""Keyboard-only use, and layouts that stay usable when zoomed or narrow."""
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import PageTest


class AccessTest(PageTest):
    def test_tab_leaves_the_text_area_and_reaches_the_controls(self):
        self.open_page()
        self.type_keys("namaste", Keys.TAB)
        self.assertEqual(self.text(), "नमस्ते")
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "vantoli-copy")

    def test_the_list_opens_above_a_word_near_the_bottom_of_the_area(self):
        self.open_page()
        copy = self.driver.find_element(By.ID, "vantoli-copy").rect
        box = self.driver.find_element(By.ID, "vantoli-candidates-box")
        for lines in (0, 5):
            with self.subTest(lines=lines):
                self.type_keys(*[Keys.ENTER] * lines, "namaste")
                word = self.driver.execute_script(
                    "return document.querySelector('#vantoli-mirror mark').getBoundingClientRect().toJSON()")
                list_box = box.rect
                self.assertLessEqual(list_box["y"] + list_box["height"], copy["y"])
                if lines:
                    self.assertLessEqual(list_box["y"] + list_box["height"], word["top"])
                else:
                    self.assertGreaterEqual(list_box["y"], word["bottom"])
                self.type_keys(Keys.ESCAPE)
        self.driver.find_element(By.ID, "vantoli-clear").click()

    def test_no_sideways_scrolling_at_200_percent_and_on_a_phone(self):
        # 200 % zoom of a 1280 pixel window lays the page out 640 pixels wide.
        for width in (640, 360):
            with self.subTest(width=width):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                            {"width": width, "height": 800, "deviceScaleFactor": 1, "mobile": width < 400})
                try:
                    self.open_page()
                    self.type_keys("namaste")
                    overflow = self.driver.execute_script(
                        "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                    self.assertLessEqual(overflow, 0)
                    box = self.driver.find_element(By.ID, "vantoli-candidates-box").rect
                    self.assertLessEqual(box["x"] + box["width"], width)
                    self.type_keys(Keys.ESCAPE)
                finally:
                    self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main()
