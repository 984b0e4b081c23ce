# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard chart in the page: it opens on the layout in use, and each key
shows what typing that key in the page gives."""
import pathlib
import unittest

from selenium.webdriver.common.by import By

from browser import PageTest

SCREENSHOTS = pathlib.Path(__file__).parents[2] / "build/web/screenshots"


class ChartTest(PageTest):
    def setUp(self):
        self.open_page()
        self.reset_storage()
        self.open_page()

    def open_chart(self):
        self.driver.find_element(By.ID, "vantoli-chart-open").click()
        self.wait_for(lambda: self.driver.execute_script("return document.getElementById('vantoli-chart').open"))

    def chart_keys(self):
        """Each key of the chart that is shown: its character and the two outputs it shows."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#vantoli-chart .chart-key')].map(k => [
                k.dataset.plain, k.querySelector('.out.plain').textContent,
                k.querySelector('.latin.shifted').textContent, k.querySelector('.out.shifted').textContent]);""")

    def chosen_layout(self):
        return self.driver.execute_script(
            "return document.querySelector(\"#vantoli-chart [name='chart-layout']:checked\").value")

    def typed(self, mode, keys):
        """What typing `keys` in the page gives in `mode`, each key on its own."""
        self.set_setting("Mode", mode)
        out = []
        for key in keys:
            self.driver.execute_script("document.getElementById('vantoli-text').value = ''")
            self.type_keys(key, " ")
            out.append(self.text()[:-1])
        return out

    def test_keys_show_what_the_page_types(self):
        # Letters, digits and punctuation of every row, with and without Shift.
        sample = "`1=qk[\\;'l/m"
        for mode, name in ((1, "traditional"), (2, "preeti")):
            with self.subTest(name):
                self.set_setting("Mode", mode)
                self.open_chart()
                self.assertEqual(self.chosen_layout(), str(mode))
                keys = {plain: (text, shifted, shifted_text) for plain, text, shifted, shifted_text in self.chart_keys()}
                self.assertEqual(len(keys), 47)
                SCREENSHOTS.mkdir(parents=True, exist_ok=True)
                self.driver.save_screenshot(str(SCREENSHOTS / f"web-chart-{name}.png"))
                self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-close").click()
                plain_typed = self.typed(mode, sample)
                shifted_typed = self.typed(mode, [keys[c][1] for c in sample])
                for c, plain, shifted in zip(sample, plain_typed, shifted_typed):
                    shown, _, shown_shifted = keys[c]
                    self.assertEqual(shown.removeprefix("\u25cc"), plain.replace("\u200d", "ZWJ").replace("\u200c", "ZWNJ"), c)
                    self.assertEqual(shown_shifted.removeprefix("\u25cc"), shifted.replace("\u200d", "ZWJ").replace("\u200c", "ZWNJ"), c)

    def test_opens_on_traditional_outside_preeti_and_switches(self):
        self.set_setting("Mode", 0)
        self.open_chart()
        self.assertEqual(self.chosen_layout(), "1")
        self.assertIn("पि", self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-note").text)
        self.assertFalse(self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-pairs").is_displayed())
        self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart [name='chart-layout'][value='2']").click()
        pairs = self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-pairs").text
        self.assertIn("k m = फ", pairs)
        self.assertIn(". . = ॥", pairs)
        self.assertEqual(dict((k[0], k[1]) for k in self.chart_keys())["k"], "प")
        self.driver.find_element(By.CSS_SELECTOR, "#vantoli-chart .chart-close").click()
        self.assertFalse(self.driver.execute_script("return document.getElementById('vantoli-chart').open"))


if __name__ == "__main__":
    unittest.main()
