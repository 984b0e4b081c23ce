#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the built-in word data the way the input method reads it.

    python3 tools/wordlist/check_starter_list.py [starter-words.csv] [word-list.tsv]

Starter list: every row must pass the row check and the whole-list check the
engine applies to a starter list (header line, five fields, the Nepali word
only U+0900..U+097F, common 1 to 3, spelling and other spellings a to z only,
no word twice), and the file must be UTF-8 without a byte-order mark, in NFC,
with CRLF after every line and no double-quote characters.

Word list: seven comment lines ending with the fixed column line, then 50,000
distinct well-formed words of U+0900..U+097F with tiers 2, 3 and 4 in blocks of
3,000, 12,000 and 35,000, CRLF after every line, NFC.

An `also_typed_as` spelling must not repeat the row's `spelling` or the
word's derived spelling (the engine files the word under both anyway).

Typing: every starter word, typed by its `spelling` and by each of its
`also_typed_as` spellings, must be among the first three entries of the
candidate list. The rows and the lists come from the built vantoli tool
(`vantoli word-data`), so the check reads the data exactly as the engine does.

    --vantoli PATH   the built tool (default build/native/tools/cli/vantoli)

Exit status 0 when there are no problems, 1 otherwise.
"""

import sys

sys.dont_write_bytecode = True

import collections
import os
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import nepali  # noqa: E402

WORD_LIST_HEADER_LINES = 7
LAST_HEADER_LINE = "# word\ttier, most frequent first. Tiers 2 to 4 (tier 1 is the starter list)."
TIERS = [(2, 3000), (3, 12000), (4, 35000)]
REACH = 3  # a spelling must bring its word among this many first entries
HEADER = "nepali,common,spelling,also_typed_as,notes"


def file_problems(name, data):
    problems = []
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("%s starts with a byte-order mark" % name)
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        return ["%s is not UTF-8: %s" % (name, e)], None
    if unicodedata.normalize("NFC", text) != text:
        problems.append("%s is not in NFC" % name)
    if text and not text.endswith("\r\n"):
        problems.append("%s does not end with CRLF" % name)
    bare_lf = text.count("\n") - text.count("\r\n")
    if bare_lf:
        problems.append("%s has %d line ends without CR" % (name, bare_lf))
    if text.replace("\r\n", "").count("\r"):
        problems.append("%s has a CR that is not before LF" % name)
    return problems, text


def check_starter(data, engine):
    problems, text = file_problems("starter list", data)
    if text is None:
        return problems, []
    if '"' in text:
        problems.append("starter list has a double-quote character")
    lines = nepali.split_lines(text)
    if not lines or lines[0].strip() != HEADER:
        problems.append("starter list line 1 is not the header %r" % HEADER)
    accepted, rows, rejected = engine.starter_list(text)
    problems += ["starter list line %d is rejected by the row check" % n for n in rejected]
    seen = {}
    for r in rows:
        if r["nepali"] in seen:
            problems.append("starter list line %d: %s repeats line %d"
                            % (r["line"], r["nepali"], seen[r["nepali"]]))
        seen.setdefault(r["nepali"], r["line"])
        if not nepali.is_nepali_word(r["nepali"]):
            problems.append("starter list line %d: %s is not a well-formed Nepali word"
                            % (r["line"], r["nepali"]))
    derived = engine.keys([r["nepali"] for r in rows])
    for r in rows:
        for s in r["also_typed_as"]:
            if s in (r["spelling"], derived[r["nepali"]][0]):
                problems.append("starter list line %d: %r in also_typed_as is already %s's "
                                "spelling or derived spelling" % (r["line"], s, r["nepali"]))
    if not accepted and not problems:
        problems.append("the engine rejects the starter list")
    return problems, rows


def check_word_list(data):
    problems, text = file_problems("word list", data)
    if text is None:
        return problems, []
    lines = nepali.split_lines(text)
    head = lines[:WORD_LIST_HEADER_LINES]
    if len(head) != WORD_LIST_HEADER_LINES or not all(l.startswith("#") for l in head):
        problems.append("word list does not begin with %d comment lines" % WORD_LIST_HEADER_LINES)
    elif head[-1] != LAST_HEADER_LINE:
        problems.append("word list comment line %d is not %r" % (WORD_LIST_HEADER_LINES, LAST_HEADER_LINE))
    body = lines[WORD_LIST_HEADER_LINES:]
    expected = [t for t, n in TIERS for _ in range(n)]
    if len(body) != len(expected):
        problems.append("word list has %d words, not %d" % (len(body), len(expected)))
    words, seen = [], set()
    for i, line in enumerate(body):
        number = WORD_LIST_HEADER_LINES + i + 1
        parts = line.split("\t")
        if len(parts) != 2:
            problems.append("word list line %d is not word<TAB>tier" % number)
            continue
        word, tier = parts
        if not nepali.in_devanagari_block(word) or not nepali.is_nepali_word(word):
            problems.append("word list line %d: %r is not a well-formed Nepali word" % (number, word))
        if word in seen:
            problems.append("word list line %d: %s appears twice" % (number, word))
        seen.add(word)
        if i < len(expected) and tier != str(expected[i]):
            problems.append("word list line %d: tier %s, expected %d" % (number, tier, expected[i]))
        words.append((word, int(tier) if tier.isdigit() else 3))
    return problems, words


def reach_problems(rows, engine, starter_path, list_path):
    """Spellings that do not bring their starter word among the first REACH entries."""
    typed = [(r, s) for r in rows for s in [r["spelling"]] + r["also_typed_as"]]
    lists = engine.suggest([s for _, s in typed], starter_path, list_path)
    problems = []
    for r, s in typed:
        entries = lists[s]
        if r["nepali"] not in entries[:REACH]:
            problems.append("typing %r lists %s before %s" % (s, " ".join(entries[:REACH]),
                                                              r["nepali"]))
    return problems


def main(argv):
    engine = None
    if len(argv) > 2 and argv[1] == "--vantoli":
        engine = nepali.Engine(argv[2])
        argv = argv[:1] + argv[3:]
    engine = engine or nepali.Engine()
    starter_path = argv[1] if len(argv) > 1 else os.path.join(ROOT, "desktop", "data", "starter-words.csv")
    list_path = argv[2] if len(argv) > 2 else os.path.join(ROOT, "desktop", "data", "word-list.tsv")
    with open(starter_path, "rb") as f:
        problems, rows = check_starter(f.read(), engine)
    with open(list_path, "rb") as f:
        list_problems, words = check_word_list(f.read())
    problems += list_problems

    listed = {w for w, _ in words}
    commons = collections.Counter(r["common"] for r in rows)
    print("starter list: %d rows (common 1: %d, 2: %d, 3: %d), %d with other spellings"
          % (len(rows), commons[1], commons[2], commons[3],
             sum(1 for r in rows if r["also_typed_as"])))
    print("word list: %d words; %d starter words are list words; built-in index %d words"
          % (len(words), sum(1 for r in rows if r["nepali"] in listed),
             len(listed | {r["nepali"] for r in rows})))
    problems += reach_problems(rows, engine, starter_path, list_path)
    for p in problems:
        print("problem: " + p)
    print("%d problems" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
