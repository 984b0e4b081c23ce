# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers for the word-data tools: the Devanagari word check, the
line rule of the data files, and the engine's own word rules, asked of the
built `vantoli` tool (its word-data command) so that the tools never keep a
second copy of them.

Standard library only.
"""

import os
import subprocess
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_VANTOLI = os.path.join(ROOT, "build", "native", "tools", "cli", "vantoli")


def split_lines(text):
    """Split at LF, dropping one CR before each LF; no empty line after a final LF."""
    if text == "":
        return []
    lines = text.split("\n")
    if lines[-1] == "":
        lines.pop()
    return [l[:-1] if l.endswith("\r") else l for l in lines]


def in_devanagari_block(s):
    return all("\u0900" <= ch <= "\u097f" for ch in s)


# --- Devanagari words -----------------------------------------------------

INDEPENDENT_VOWELS = frozenset("अआइईउऊऋएऐओऔ")
CONSONANTS = frozenset(chr(c) for c in range(0x0915, 0x093A)) - frozenset("ऩऱळऴ")
VOWEL_SIGNS = frozenset("ािीुूृेैोौ")
VIRAMA = "\u094d"
MARKS = frozenset("ंँः")


def is_nepali_word(w):
    """A well-formed Nepali word in NFC: letters of the Nepali alphabet only,
    every sign after a letter it can follow, no digits or punctuation."""
    if not w or unicodedata.normalize("NFC", w) != w:
        return False
    prev = None  # kind of the previous code point
    for ch in w:
        if ch in CONSONANTS:
            kind = "C"
        elif ch in INDEPENDENT_VOWELS:
            kind = "V"
        elif ch in VOWEL_SIGNS:
            if prev != "C":
                return False
            kind = "S"
        elif ch == VIRAMA:
            if prev != "C":
                return False
            kind = "H"
        elif ch in MARKS:
            if prev not in ("C", "V", "S"):
                return False
            kind = "M"
        else:
            return False
        if prev is None and kind not in ("C", "V"):
            return False
        prev = kind
    return True


# --- the engine's word rules, from the vantoli tool ---------------------------

class Engine:
    """The built vantoli tool's word-data command."""

    def __init__(self, path=None):
        self.path = path or os.environ.get("VANTOLI_TOOL", DEFAULT_VANTOLI)
        if not os.access(self.path, os.X_OK):
            raise SystemExit("no vantoli tool at %s: build the native preset first "
                             "(cmake --preset native && cmake --build --preset native)" % self.path)

    def _ask(self, args, text):
        proc = subprocess.run([self.path, "word-data"] + args, input=text.encode("utf-8"),
                              capture_output=True, check=True)
        return split_lines(proc.stdout.decode("utf-8"))

    def starter_list(self, text):
        """(accepted, rows, rejected line numbers) as the engine reads a starter list.
        A row is a dict with nepali, common, spelling, also_typed_as, notes, line."""
        out = self._ask(["starter"], text)
        rows, rejected = [], []
        for line in out[1:]:
            fields = line.split("\t")
            number = int(fields[0])
            if fields[1] != "row":
                rejected.append(number)
                continue
            rows.append({"line": number, "nepali": fields[2], "common": int(fields[3]),
                         "spelling": fields[4], "also_typed_as": fields[5].split(),
                         "notes": fields[6]})
        return out[0] == "accepted", rows, rejected

    def keys(self, words):
        """{word: (derived spelling, loose keys, strict keys)}."""
        out = self._ask(["keys"], "".join(w + "\n" for w in words))
        result = {}
        for line in out:
            word, derived, loose, strict = line.split("\t")
            result[word] = (derived, loose.split(), strict.split())
        return result

    def suggest(self, spellings, starter=None, word_list=None, count=9, options=()):
        """{spelling: [entry texts]}, typed against the given files (or the
        data built into the tool). A spelling may be followed by TAB and the
        text before the word; options are more options of the tool's
        word-data suggest (such as --no-word-forms)."""
        spellings = sorted(set(spellings))
        args = ["suggest", "--count", str(count)] + list(options)
        if starter:
            args += ["--starter", starter]
        if word_list:
            args += ["--word-list", word_list]
        out = self._ask(args, "".join(s + "\n" for s in spellings))
        if len(out) != len(spellings):
            raise SystemExit("vantoli word-data suggest gave %d lists for %d spellings"
                             % (len(out), len(spellings)))
        return {s: [e.lstrip("=") for e in l.split("\t")] if l else []
                for s, l in zip(spellings, out)}

    def reads_word_before(self, options=()):
        """Whether word-data suggest takes the text before the word after a
        TAB: a tool that does not gives an empty line for such a line."""
        probe = "ghar\t\u0918\u0930 "
        return self.suggest([probe], options=options)[probe] != []
