# SPDX-License-Identifier: GPL-3.0-or-later
"""Two tabs of the page learning at the same time keep every pick."""
import unittest

from browser import PageTest

# Picks the second suggestion for "namaste" `count` times with key events to
# the typing area, letting the other tab in between picks.
PICKS = """
const [count, done] = arguments;
const area = document.getElementById('vantoli-text');
const press = (key, code) =>
  area.dispatchEvent(new KeyboardEvent('keydown', {key, code, bubbles: true, cancelable: true}));
const pause = () => new Promise(resolve => {
  const channel = new MessageChannel();
  channel.port1.onmessage = resolve;
  channel.port2.postMessage(0);
});
(async () => {
  area.focus();
  for (let i = 0; i < count; i += 1) {
    for (const letter of 'namaste') press(letter, 'Key' + letter.toUpperCase());
    press('ArrowDown', 'ArrowDown');
    press(' ', 'Space');
    area.value = '';
    await pause();
  }
})().then(() => (window.picked = true));
done();
"""


class TabsTest(PageTest):
    def test_two_tabs_learning_at_once_keep_all_400_picks(self):
        self.open_page()
        self.reset_storage()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.open_page()
        second = self.driver.current_window_handle
        try:
            for tab in (first, second):
                self.driver.switch_to.window(tab)
                self.driver.execute_async_script(PICKS, 200)
            for tab in (first, second):
                self.driver.switch_to.window(tab)
                self.wait_for(lambda: self.driver.execute_script("return window.picked === true"), timeout=120)
            lines = self.stored_learned().splitlines()
            # No pick is lost; a tab whose view of the storage lags behind the
            # other's may keep a line twice when both fold their records.
            self.assertGreaterEqual(len(lines), 400)
            self.assertTrue(all("\t" in line for line in lines))
            # The picks were folded into one text on the next load, and kept.
            self.open_page()
            self.wait_for(lambda: self.driver.execute_script(
                "return Object.keys(localStorage).filter(k => k.startsWith('vantoli.learned.tsv')).length") == 1)
            self.assertEqual(self.stored_learned().splitlines(), lines)
        finally:
            self.driver.switch_to.window(second)
            self.driver.close()
            self.driver.switch_to.window(first)


if __name__ == "__main__":
    unittest.main()
