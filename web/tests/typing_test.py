# SPDX-License-Identifier: GPL-3.0-or-later
"""Typing in the page with real key events, as a user at the keyboard does."""
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import PageTest


class TypingTest(PageTest):
    def setUp(self):
        self.open_page()
        self.reset_storage()
        self.open_page()

    def test_romanized_word_commits_on_space(self):
        self.type_keys("namaste")
        self.assertEqual(self.text(), "नमस्ते")
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "#vantoli-mirror mark").text)
        self.type_keys(" ")
        self.assertEqual(self.text(), "नमस्ते ")
        self.assertIsNone(self.options())

    def test_candidate_list_is_a_listbox_in_engine_order(self):
        self.type_keys("namaste")
        options = self.options()
        self.assertGreater(len(options), 1)
        self.assertEqual(options[0], ["नमस्ते", True])
        self.assertEqual(sum(selected for _, selected in options), 1)
        listbox = self.driver.find_element(By.CSS_SELECTOR, "[role='listbox']")
        self.assertEqual(listbox.get_attribute("aria-label"), "Suggestions")
        self.assertEqual(self.text_area.get_attribute("aria-activedescendant"), "vantoli-option-0")

    def test_down_and_space_commit_the_second_entry_which_is_learned(self):
        self.type_keys("namaste")
        second = self.options()[1][0]
        self.type_keys(Keys.DOWN)
        self.assertEqual(self.options()[1], [second, True])
        self.assertEqual(self.text(), second)
        self.type_keys(" ")
        self.assertEqual(self.text(), second + " ")
        self.assertIn(f"\t{second}\n", self.stored_learned())

        # After a reload the pick comes first.
        self.open_page()
        self.type_keys("namaste")
        self.assertEqual(self.options()[0][0], second)
        self.type_keys(" ")
        self.assertEqual(self.text(), second + " ")

    def test_nothing_is_learned_with_learning_off(self):
        self.driver.execute_script("document.querySelector(\".settings [name='Learn']\").click()")
        self.type_keys("namaste", Keys.DOWN, " ")
        self.assertEqual(self.stored_learned(), "")
        self.type_keys("namaste")
        self.assertEqual(self.options()[0][0], "नमस्ते")

    def test_keys_in_the_list(self):
        cases = [
            # keys after "namaste", the text they leave
            ((Keys.ESCAPE,), "नमस्ते"),
            ((Keys.ENTER,), "नमस्ते\n"),
            (("2",), None),  # the second entry
            ((Keys.UP, " "), None),  # the last entry
            ((Keys.BACKSPACE, Keys.BACKSPACE, " "), "नमस् "),
        ]
        for keys, expected in cases:
            with self.subTest(keys=keys):
                self.driver.execute_script("document.getElementById('vantoli-text').value = ''")
                self.type_keys("namaste")
                options = [text for text, _ in self.options()]
                self.type_keys(*keys)
                if keys == ("2",):
                    expected = options[1]
                elif keys[0] == Keys.UP:
                    expected = options[-1] + " "
                self.assertEqual(self.text(), expected)

    def test_undo_takes_back_the_last_word_and_clear(self):
        self.type_keys("namaste ", "ghar ")
        self.assertEqual(self.text(), "नमस्ते घर ")
        self.ctrl("z")
        self.assertEqual(self.text(), "नमस्ते ")
        # Clear empties the area, and Undo brings the text back.
        self.driver.find_element(By.ID, "vantoli-clear").click()
        self.assertEqual(self.text(), "")
        self.ctrl("z")
        self.assertEqual(self.text(), "नमस्ते ")

    def test_click_on_an_option_picks_it(self):
        self.type_keys("namaste")
        option = self.driver.find_elements(By.CSS_SELECTOR, "[role='option']")[2]
        word = option.find_element(By.CSS_SELECTOR, ".word").text
        option.click()
        self.assertEqual(self.text(), word)
        self.assertEqual(self.driver.switch_to.active_element, self.text_area)

    def test_ctrl_g_switches_to_english_and_back(self):
        self.type_keys("ma")
        self.ctrl("g")
        self.assertEqual(self.text(), "म")
        self.assertFalse(self.driver.find_element(By.ID, "vantoli-hint").get_attribute("hidden"))
        self.type_keys(" namaste")
        self.assertEqual(self.text(), "म namaste")
        self.ctrl("g")
        self.type_keys(" ho ")
        self.assertEqual(self.text(), "म namaste हो ")

    def test_traditional_and_preeti_modes(self):
        self.set_setting("Mode", 1)
        self.type_keys("k")
        self.assertEqual(self.text(), "प")
        self.driver.execute_script("document.getElementById('vantoli-text').value = ''")
        self.set_setting("Mode", 2)
        self.type_keys("wd{ ")
        self.assertEqual(self.text(), "धर्म ")

    def test_text_elsewhere_is_left_alone(self):
        self.ctrl("g")
        self.type_keys("hello world")
        self.ctrl("g")
        # The caret goes between the two words; only the new word is touched.
        self.type_keys(*([Keys.LEFT] * 6), " namaste", Keys.DOWN, Keys.UP, " ")
        self.assertEqual(self.text(), "hello नमस्ते  world")

    def test_lists_are_the_native_engines(self):
        cases = [
            ({}, "ghar", []),
            ({"SuggestionCount": 9}, "ghar", ["--count", "9"]),
            ({"SuggestionCount": 3, "SpaceAsTyped": 1}, "ghar", ["--count", "3", "--space-as-typed"]),
            ({"Scheme": 1}, "kathmandu", ["--scheme", "classic"]),
        ]
        for settings, spelling, args in cases:
            with self.subTest(settings=settings, spelling=spelling):
                self.set_setting("SuggestionCount", 5)
                self.set_setting("SpaceAsTyped", 0)
                self.set_setting("Scheme", 0)
                for name, value in settings.items():
                    self.set_setting(name, value)
                self.type_keys(spelling)
                self.assertEqual(self.options(), self.native_list(*args, spelling))
                self.type_keys(Keys.ESCAPE, " ")

    def write_text(self, text):
        """Puts text in the area as a program or a paste would, the caret at its end."""
        self.driver.execute_script(
            "const a = document.getElementById('vantoli-text');"
            "a.value = arguments[0]; a.setSelectionRange(a.value.length, a.value.length);", text)

    def test_the_text_before_the_caret_orders_the_list(self):
        # "jana" is जान (to go) alone and जना (persons) after a number.
        for before, first in (("", "जान"), ("उनका ४ ", "जना"), ("घरमा 4 ", "जना")):
            with self.subTest(before=before):
                self.write_text(before)
                self.type_keys("jana")
                options = self.options()
                self.assertEqual(options[0][0], first)
                self.assertEqual(options, self.native_list("--before", before, "jana"))
                self.type_keys(" ")
                self.assertEqual(self.text(), before + first + " ")
        # What the page committed itself counts for less than the area's text.
        self.write_text("")
        self.type_keys("4 ")
        self.write_text("राम ")
        self.type_keys("jana ")
        self.assertEqual(self.text(), "राम जान ")

    def test_settings_are_kept(self):
        self.set_setting("SuggestionCount", 3)
        self.set_setting("SpaceAsTyped", 1)
        self.open_page()
        self.type_keys("ghar")
        self.assertEqual(len(self.options()), 3)
        self.type_keys(" ")
        self.assertEqual(self.text(), "घर् ")
        self.assertEqual(
            self.driver.execute_script("return JSON.parse(localStorage.getItem('vantoli.settings'))"),
            {"Mode": 0, "Scheme": 0, "Suggestions": 1, "SpaceAsTyped": 1, "SuggestionCount": 3, "Learn": 1})

    def test_phone_keyboard_words_convert_on_space(self):
        self.driver.find_element(By.ID, "vantoli-word-mode").click()
        self.type_keys()
        # A phone's keyboard inserts text without key presses the page can read.
        for text in ("namaste", " ", "mero", " "):
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.assertEqual(self.text(), "नमस्ते मेरो ")

    def test_my_words_are_suggested(self):
        my_words = self.driver.find_element(By.ID, "vantoli-my-words")
        my_words.send_keys("ऋचिका richika\n# a comment\n")
        self.driver.find_element(By.ID, "vantoli-my-words-save").click()
        self.assertEqual(self.driver.find_element(By.ID, "vantoli-my-words-result").text, "Saved: 1 word.")
        self.type_keys("richika")
        self.assertIn("ऋचिका", [text for text, _ in self.options()])


if __name__ == "__main__":
    unittest.main()
