# SPDX-License-Identifier: GPL-3.0-or-later
"""The document converter gives the bytes the command-line tool gives."""
import pathlib
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from browser import PageTest

# Lines that exercise the converters, with every kind of line end and a last
# line without one; the same inputs go through every mode.
INPUTS = [
    b"g]kfn ;'Gb/ 5 .\r\n",
    b"d]/f] cfdf 3/ hfg'x'G5 .\n",
    b"wd{ s\\ofn\xc2\xa0n]v\r\n",
    b"namaste! mero naama raama ho.\n",
    b"ma kaaThamaaDauM maa baschhu. www.example.com\n",
    b"ha* ha** ka/ha\n",
    b"\n",
    b"\r\n",
    b"mixed \xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 text\rinner CR\n",
    b"no line end at the end",
]


class ConverterTest(PageTest):
    def setUp(self):
        self.open_page()
        self.clear_downloads()

    def convert_file(self, kind, path):
        Select(self.driver.find_element(By.ID, "vantoli-convert-from")).select_by_value(kind)
        self.driver.find_element(By.ID, "vantoli-convert-file").send_keys(str(path))
        download = self.driver.find_element(By.ID, "vantoli-convert-download")
        self.wait_for(lambda: download.is_enabled())
        download.click()
        return self.downloaded(path.stem + "-unicode.txt")

    def test_files_download_with_the_tools_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            for kind in ("preeti", "roman", "roman-classic"):
                with self.subTest(kind=kind):
                    path = pathlib.Path(folder) / f"{kind}-document.txt"
                    path.write_bytes(b"".join(INPUTS))
                    self.assertEqual(self.convert_file(kind, path), self.native("convert", "--from", kind, str(path)))
                    # Ten lines: the inner CR is no line end, the last line has none.
                    self.assertEqual(self.driver.find_element(By.ID, "vantoli-convert-status").text,
                                     f"Converted {kind}-document.txt: 10 lines.")

    def test_long_lines_are_cut_where_the_tool_cuts_them(self):
        # Lines over 1 MiB are converted in pieces that end after a space; one
        # with no space in its first MiB is refused.
        long_line = b"g]kfn ;'Gb/ 5 . " * 170_000 + b"\r\n"
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "long.txt"
            path.write_bytes(b"first\n" + long_line + b"last")
            self.assertEqual(self.convert_file("preeti", path), self.native("convert", "--from", "preeti", str(path)))

            path = pathlib.Path(folder) / "unbroken.txt"
            path.write_bytes(b"first\n" + b"k" * (2 << 20) + b" tail\n")
            self.driver.find_element(By.ID, "vantoli-convert-file").send_keys(str(path))
            status = self.driver.find_element(By.ID, "vantoli-convert-status")
            self.wait_for(lambda: "line 2 has more than 1048576 bytes without a space or tab" in status.text)

    def test_a_large_preeti_file_converts_with_progress(self):
        line = "g]kfn ;'Gb/ 5 . d]/f] cfdf 3/ hfg'x'G5 . wd{ s\\ofn\r\n".encode()
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "large.txt"
            path.write_bytes(line * (8_000_000 // len(line)))
            Select(self.driver.find_element(By.ID, "vantoli-convert-from")).select_by_value("preeti")
            self.driver.find_element(By.ID, "vantoli-convert-file").send_keys(str(path))
            # The page stays responsive while the worker converts.
            self.type_keys("ma ")
            self.assertTrue(self.text().endswith("म "))
            download = self.driver.find_element(By.ID, "vantoli-convert-download")
            self.wait_for(lambda: download.is_enabled(), timeout=120)
            download.click()
            self.assertEqual(self.downloaded("large-unicode.txt"), self.native("convert", "--from", "preeti", str(path)))
            self.assertIn("download has all", self.driver.find_element(By.ID, "vantoli-convert-status").text)

    def test_pasted_text_is_converted(self):
        source = self.driver.find_element(By.ID, "vantoli-convert-input")
        Select(self.driver.find_element(By.ID, "vantoli-convert-from")).select_by_value("preeti")
        source.send_keys("g]kfn ;'Gb/ 5 .")
        output = self.driver.find_element(By.ID, "vantoli-convert-output")
        expected = self.native("convert", "--from", "preeti", stdin=b"g]kfn ;'Gb/ 5 .").decode()
        self.wait_for(lambda: output.get_property("value") == expected)
        self.assertEqual(self.driver.find_element(By.ID, "vantoli-convert-status").text, "Converted 1 line.")

    def convert_in_module(self, kind, data):
        """The module's own conversion of `data`, in one stretch: its status, error and bytes."""
        status, error, output = self.driver.execute_async_script("""
            const [kind, data, done] = arguments;
            createVantoli().then((engine) => {
              engine.FS.writeFile('/document', new Uint8Array(data));
              const conversion = new engine.Conversion(kind, '/document');
              const step = conversion.step(1 << 20);
              conversion.delete();
              done([step.status, step.error, Array.from(step.output)]);
            });""", kind, list(data))
        return status, error, bytes(output)

    def test_the_module_converts_traditional_keys_as_the_tool_does(self):
        # The page offers three kinds, but the module knows every mode of the tool.
        data = b"".join(INPUTS)
        status, _, output = self.convert_in_module("traditional", data)
        self.assertEqual((status, output), ("done", self.native("convert", "--from", "traditional", stdin=data)))

    def test_an_unknown_kind_fails_instead_of_converting_as_preeti(self):
        status, error, output = self.convert_in_module("preety", b"g]kfn\n")
        self.assertEqual((status, output), ("failed", b""))
        self.assertIn("unknown kind 'preety'", error)

    def test_a_file_that_is_not_utf8_is_refused_with_its_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "latin1.txt"
            path.write_bytes(b"ok\n\xe9t\xe9\n")
            self.driver.find_element(By.ID, "vantoli-convert-file").send_keys(str(path))
            status = self.driver.find_element(By.ID, "vantoli-convert-status")
            self.wait_for(lambda: "line 2 is not valid UTF-8" in status.text)
            self.assertFalse(self.driver.find_element(By.ID, "vantoli-convert-download").is_enabled())


    def test_a_file_that_cannot_be_read_says_so(self):
        # A folder stands for a file moved after it was chosen; what an
        # earlier conversion left goes.
        self.driver.find_element(By.ID, "vantoli-convert-input").send_keys("wd{")
        output = self.driver.find_element(By.ID, "vantoli-convert-output")
        self.wait_for(lambda: output.get_property("value") != "")
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "document.txt"
            path.mkdir()
            self.driver.find_element(By.ID, "vantoli-convert-file").send_keys(str(path))
            status = self.driver.find_element(By.ID, "vantoli-convert-status")
            self.wait_for(lambda: status.text == "document.txt could not be read.")
        self.assertEqual(output.get_property("value"), "")
        self.assertFalse(self.driver.find_element(By.ID, "vantoli-convert-download").is_enabled())

if __name__ == "__main__":
    unittest.main()
