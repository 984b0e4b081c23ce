#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the uses of the endings that the engine joins to a known word.

    python3 tools/wordlist/ending_uses.py [--counts FREQ.tsv]

For each ending of the engine's table (core/src/suggest/word_endings.cpp) it
counts the running words (default: tools/wordlist/corpus/running-text.tsv)
that are a word of the built-in data (starter list or word list, or that word
with its final virama) followed by the ending, and prints the ending, TAB, the
count, TAB, the count in the table, most used first. The table's counts are
this script's output; a line whose two counts differ says the table needs
them again. Then the same for the verb endings
(core/src/suggest/verb_endings.cpp): the running words that are a verb whose
infinitive the data holds (गर्नु, बनाउनु) with that ending (गर्छ, बनाएको), each
line also naming the kind of root.

Standard library only.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import collections
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import evaluate  # noqa: E402

TABLE = os.path.join(ROOT, "core", "src", "suggest", "word_endings.cpp")
VERB_TABLE = os.path.join(ROOT, "core", "src", "suggest", "verb_endings.cpp")

# What each kind of root leaves of its infinitive before the ending, and what
# the infinitive adds to that: गर + ्नु, बना + उनु.
VERB_ROOTS = {"Consonant": ("", "\u094d\u0928\u0941"), "Aau": ("\u093e", "\u0909\u0928\u0941")}


def table_endings(path=TABLE):
    """(ending, uses) for each row of the engine's table, in table order."""
    with open(path, encoding="utf-8") as f:
        return [(m.group(1), int(m.group(2)))
                for m in re.finditer(r'\{"([^"]+)", k\w+, (\d+)\}', f.read())]


def verb_table_endings(path=VERB_TABLE):
    """(ending, root kind, uses) for each row of the engine's verb table."""
    with open(path, encoding="utf-8") as f:
        return [(m.group(1), m.group(3), int(m.group(2)))
                for m in re.finditer(r'\{\{"([^"]+)", k\w+, (\d+)\}, VerbRoot::(\w+)\}', f.read())]


def verb_ending_uses(counts, data_words, endings):
    """Uses of each (ending, root kind): words that are a data word's verb form."""
    uses = collections.Counter()
    for word, count in counts.items():
        for ending, root in endings:
            base = word[:-len(ending)]
            kept, infinitive = VERB_ROOTS[root]
            if (word.endswith(ending) and base and base.endswith(kept)
                    and base + infinitive in data_words):
                uses[(ending, root)] += count
    return uses


def ending_uses(counts, data_words, endings):
    uses = collections.Counter()
    for word, count in counts.items():
        for ending in endings:
            stem = word[:-len(ending)]
            if word.endswith(ending) and len(stem) >= 2 and (
                    stem in data_words or stem + "\u094d" in data_words):
                uses[ending] += count
    return uses


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--counts", default=os.path.join(HERE, "corpus", "running-text.tsv"))
    ap.add_argument("--starter", default=os.path.join(ROOT, "desktop", "data", "starter-words.csv"))
    ap.add_argument("--word-list", default=os.path.join(ROOT, "desktop", "data", "word-list.tsv"))
    args = ap.parse_args()
    table = table_endings()
    data_words, _ = evaluate.read_data_words(args.starter, args.word_list)
    uses = ending_uses(evaluate.read_counts(args.counts), data_words, [e for e, _ in table])
    for ending, listed in sorted(table, key=lambda t: (-uses[t[0]], t[0])):
        print("%s\t%d\t%d" % (ending, uses[ending], listed))
    verbs = verb_table_endings()
    uses = verb_ending_uses(evaluate.read_counts(args.counts), data_words,
                            [(e, r) for e, r, _ in verbs])
    for ending, root, listed in sorted(verbs, key=lambda t: (t[1], -uses[t[:2]], t[0])):
        print("%s (%s root)\t%d\t%d" % (ending, root.lower(), uses[(ending, root)], listed))


if __name__ == "__main__":
    main()
