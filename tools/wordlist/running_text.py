# SPDX-License-Identifier: GPL-3.0-or-later
"""Running text as a typist meets it: the words of a line of text, each with
the text before it on that line, split and cleaned by the rules the running
text of the word data was counted with (corpus/SOURCES.md), so that the
words of a text are the words its counts hold.

Standard library only.
"""

import re
import unicodedata

LETTER_START = re.compile("^[\u0904-\u0939\u0958-\u0961\u0972-\u097F]")
DEVA_WORD = re.compile("^[\u0900-\u0963\u0971-\u097F]+$")
# A colon typed for the visarga inside a word: नि:शुल्क is निःशुल्क.
COLON_VISARGA = re.compile("(?<=[\u0900-\u097F]):(?=[\u0900-\u097F])")
# Words are split at white space, hyphens, dashes, slashes and at the sentence
# punctuation that is often typed without a space after it.
PIECE = re.compile('[^\\s\u00a0\\-\u2010-\u2015/,;!?()\\[\\]{}"\u201c\u201d\u0964\u0965\u2026\u00f7]+')
STRIP = (" \t\r\n\u00a0\ufeff'\"\u2018\u2019\u201c\u201d`.,;:!?()[]{}<>\u00ab\u00bb/\\|"
         "\u0964\u0965\u2026*\u2022\u00b7\u2013\u2014-_=+%&#@~^\u0970"
         "0123456789\u0966\u0967\u0968\u0969\u096a\u096b\u096c\u096d\u096e\u096f")
# A Latin "l" typed for the danda right after a word: छl is छ.
LATIN_DANDA = re.compile("(?<=[\u0900-\u097F])l$")
# Sequences the Unicode Standard says to write as one sign: ा+े is ो, ा+ै is ौ.
AVOID = (("\u093e\u0947", "\u094b"), ("\u093e\u0948", "\u094c"))


def clean(line):
    line = unicodedata.normalize("NFC", line)
    for bad, good in AVOID:
        line = line.replace(bad, good)
    return line


def words_with_before(line):
    """[(word, the text of the line before it)] for the Nepali words of a line."""
    line = clean(line).strip()
    out = []
    for m in PIECE.finditer(line):
        raw = m.group()
        if raw.count(":") == 1 and not raw.endswith(":"):  # not the abbreviation म:म:
            raw = COLON_VISARGA.sub("\u0903", raw)
        w = LATIN_DANDA.sub("", raw.replace("\u200d", "").replace("\u200c", "").strip(STRIP))
        if w and DEVA_WORD.match(w) and LETTER_START.match(w):
            out.append((w, line[:m.start()].replace("\t", " ")))
    return out


def read_text(path):
    """[(word, text before it)] of every line of a text file, in order."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            out.extend(words_with_before(line))
    return out
