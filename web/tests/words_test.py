# SPDX-License-Identifier: GPL-3.0-or-later
"""Learned picks and my words travel as learned.tsv and my-words.txt files."""
import pathlib
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import PageTest


class WordFilesTest(PageTest):
    def setUp(self):
        self.open_page()
        self.reset_storage()
        self.open_page()
        self.clear_downloads()

    def test_learned_picks_export_import_and_forget(self):
        self.type_keys("namaste")
        second = self.options()[1][0]
        self.type_keys(Keys.DOWN, " ")
        count = self.driver.find_element(By.ID, "vantoli-learned-count")
        self.assertEqual(count.text, "1 word learned.")
        self.driver.find_element(By.ID, "vantoli-learned-export").click()
        exported = self.downloaded("learned.tsv")
        self.assertTrue(exported.endswith(f"\t{second}\n".encode()))
        self.assertEqual(exported.count(b"\n"), 1)

        # Forgetting asks first; then the usual order is back.
        self.driver.find_element(By.ID, "vantoli-forget").click()
        self.driver.switch_to.alert.accept()
        self.assertEqual(count.text, "Nothing learned yet.")
        self.assertFalse(self.driver.find_element(By.ID, "vantoli-forget").is_enabled())
        self.type_keys("namaste")
        self.assertEqual(self.options()[0][0], "नमस्ते")
        self.type_keys(Keys.ESCAPE, " ")

        # The file brought back (as from Windows) puts the pick first again.
        # The page reads a chosen file after the choice, so it must stay until then.
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "learned.tsv"
            path.write_bytes(exported)
            self.driver.find_element(By.ID, "vantoli-learned-import").send_keys(str(path))
            self.wait_for(lambda: count.text == "1 word learned.")
        self.type_keys("namaste")
        self.assertEqual(self.options()[0][0], second)

    def test_an_import_keeps_only_the_picks_that_loading_takes(self):
        # The keys are counted as the settings programs count them, of the
        # lines an import keeps: a key of letters and digits and a word, each
        # of a sensible length.
        junk = "k\t" + "न" * 400 + "\n\x01\x02 junk\nमेरो\tx\nmero\tमेरी\n"
        cases = [
            ("abc\t\n", None, "Nothing learned yet."),
            ("\tनमस्ते\nno tab here\n", None, "Nothing learned yet."),
            ("nmste\tनमस्ते\nnmste\tनमस्कार\nmero\tमेरी\n", "Imported", "2 words learned."),
            ("a\tx\r\nb\ty\r\na\tz", "Imported", "2 words learned."),
            ("a\tx\na\r\tx\n", "Imported", "1 word learned."),
            (junk, "Imported", "1 word learned."),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for number, (text, said, shown) in enumerate(cases):
                with self.subTest(text=text[:40]):
                    self.reset_storage()
                    self.open_page()
                    count = self.driver.find_element(By.ID, "vantoli-learned-count")
                    status = self.driver.find_element(By.ID, "vantoli-status")
                    path = pathlib.Path(folder) / f"learned-{number}.tsv"
                    path.write_bytes(text.encode())
                    self.driver.find_element(By.ID, "vantoli-learned-import").send_keys(str(path))
                    expected = (f"Imported {path.name}." if said else
                                f"{path.name} holds no learned words; nothing was imported.")
                    self.wait_for(lambda: status.text == expected)
                    self.assertEqual(count.text, shown)
        self.driver.find_element(By.ID, "vantoli-learned-export").click()
        self.assertEqual(self.downloaded("learned.tsv"), "mero\tमेरी\n".encode())

        # A pick adds to the count only when its spelling is new; what the page
        # counts as it learns is what it counts in the stored file.
        self.type_keys("namaste", Keys.DOWN, " ", "namaste", Keys.DOWN, Keys.DOWN, " ")
        self.assertEqual(count.text, "2 words learned.")
        self.open_page()
        self.assertEqual(self.driver.find_element(By.ID, "vantoli-learned-count").text, "2 words learned.")

    def test_what_another_tab_stores_reaches_this_one(self):
        my_words = self.profile / "my-words.txt"
        my_words.write_text("ऋचिका richika")
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        try:
            self.open_page()
            self.type_keys("namaste")
            second = self.options()[1][0]
            self.type_keys(Keys.DOWN, " ")
            self.driver.find_element(By.ID, "vantoli-my-words").send_keys(my_words.read_text())
            self.driver.find_element(By.ID, "vantoli-my-words-save").click()
        finally:
            self.driver.close()
            self.driver.switch_to.window(first)
        self.text_area = self.driver.find_element(By.ID, "vantoli-text")
        count = self.driver.find_element(By.ID, "vantoli-learned-count")
        self.wait_for(lambda: count.text == "1 word learned.")
        self.type_keys("namaste")
        self.assertEqual(self.options()[0][0], second)
        self.type_keys(Keys.ESCAPE, "richika")
        self.assertEqual(self.options(), self.native_list("--my-words", str(my_words), "richika"))

    def test_my_words_import_and_export(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "my-words.txt"
            # As the settings program writes it, and with CR LF as a hand-edited file may have.
            path.write_bytes("ऋचिका richika\r\nसुनकोशी sunkoshi sunkosi\n# नोट\n".encode())
            self.driver.find_element(By.ID, "vantoli-my-words-import").send_keys(str(path))
            result = self.driver.find_element(By.ID, "vantoli-my-words-result")
            self.wait_for(lambda: result.text == "Saved: 2 words.")
        self.type_keys("sunkosi")
        self.assertIn("सुनकोशी", [text for text, _ in self.options()])
        self.driver.find_element(By.ID, "vantoli-my-words-export").click()
        self.assertEqual(self.downloaded("my-words.txt"), "ऋचिका richika\nसुनकोशी sunkoshi sunkosi\n# नोट\n".encode())

    def test_a_save_says_which_lines_gave_no_word_and_why(self):
        # A lone surrogate (put in by the page's script: the driver carries
        # only whole characters) stands alone: it does not take the line break
        # after it, and the line behind it keeps its word.
        cases = [
            ("श्रेया श्रेय\nराम ram",
             "Saved: 1 word, from 1 of 2 lines.\nLine 1 was not used: the spelling \"श्रेय\" is not in "
             "Latin letters. Press Ctrl+G before typing spellings."),
            ("<lone>\nऋचिका richika",
             "Saved: 1 word, from 1 of 2 lines.\nLine 1 was not used: \"\ufffd\" is not a word in Nepali "
             "letters. Start the line with the Nepali word."),
        ]
        editor = self.driver.find_element(By.ID, "vantoli-my-words")
        result = self.driver.find_element(By.ID, "vantoli-my-words-result")
        for text, shown in cases:
            with self.subTest(text=text):
                self.driver.execute_script(
                    "arguments[0].value = arguments[1].replace('<lone>', String.fromCharCode(0xd800));",
                    editor, text)
                self.driver.find_element(By.ID, "vantoli-my-words-save").click()
                self.assertEqual(result.text, shown)
        self.type_keys("richika")
        self.assertEqual(self.options()[0][0], "ऋचिका")

    def test_a_file_that_cannot_be_taken_says_why(self):
        # A folder stands for a file that cannot be read (one moved after it
        # was chosen, say); the stored words stay as they were.
        cases = [
            ("vantoli-learned-import", "vantoli-status", "learned.tsv", None,
             "learned.tsv could not be read; nothing was imported."),
            ("vantoli-learned-import", "vantoli-status", "learned.tsv", b"mero\t\xff\n",
             "learned.tsv is not a UTF-8 text file; nothing was imported."),
            ("vantoli-my-words-import", "vantoli-my-words-result", "my-words.txt", None,
             "my-words.txt could not be read; nothing was imported."),
            ("vantoli-my-words-import", "vantoli-my-words-result", "my-words.txt", b"\xc3 x\n",
             "my-words.txt is not a UTF-8 text file; nothing was imported."),
        ]
        for number, (field, shown_in, name, data, message) in enumerate(cases):
            with self.subTest(name=name, data=data), tempfile.TemporaryDirectory() as folder:
                path = pathlib.Path(folder) / str(number) / name
                path.parent.mkdir()
                if data is None:
                    path.mkdir()
                else:
                    path.write_bytes(data)
                self.driver.find_element(By.ID, field).send_keys(str(path))
                where = self.driver.find_element(By.ID, shown_in)
                self.wait_for(lambda: where.text == message)
        self.assertEqual(self.driver.find_element(By.ID, "vantoli-learned-count").text, "Nothing learned yet.")
        self.assertEqual(self.driver.find_element(By.ID, "vantoli-my-words").get_property("value"), "")


if __name__ == "__main__":
    unittest.main()
