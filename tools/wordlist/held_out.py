#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the word data on held-out text: for each split of the running
text, rebuilds the word list from the other parts only (build_wordlist.py
--running-text) and measures it with evaluate.py on the held-out part, its
counts and its lines.

    python3 tools/wordlist/held_out.py --corpus ../shared/corpus
        [--repo DIR] [--vantoli FILE] [--work DIR] [--suggest-option=OPTION]...
        [--english /usr/share/dict/american-english] [--json]

--corpus is the folder of the collected running text (SOURCES.md there): one
NAME.freq.tsv and NAME.txt for each part, and the pronunciation lexicon. It is
read here only, as a developer's measurement; nothing in the build or the
tests reads it. --repo is the checkout whose generator, starter list and
built tool are measured (this one by default), so that another branch can be
measured with these tools. The word-list generator needs its package cache
(scripts/wordlist-sources).

The splits are whole parts, so that no document is on both sides:

- news: the FLORES-200 sentences (Wikinews, Wikivoyage), the list built from
  the other four parts;
- prompts and chat: the OpenSLR-43 prompts and the Common Voice sentences,
  the list built from the FLORES parts;
- chat: the Common Voice sentences alone, with that same list;
- whole text: every part, with the repository's own word list, which was
  built from all of them (so it flatters the data).

Where the tool reorders by the word before from a table of running text and
can count a given text instead of its built-in one (word-data suggest
--running-text), each split gives it the lines of the list's parts, so that
the table too is made without the measured part.

Standard library only.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import collections
import json
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

PARTS = ("floresv1-newiki", "floresv1-enwiki-ne", "flores200-npi", "slr43-prompts",
         "commonvoice-ne")
FLORES = ("floresv1-newiki", "floresv1-enwiki-ne", "flores200-npi")
# name, the parts measured, the parts the word list is built from (None: the
# repository's own list)
SPLITS = (
    ("news", ("flores200-npi",), tuple(p for p in PARTS if p != "flores200-npi")),
    ("prompts and chat", ("slr43-prompts", "commonvoice-ne"), FLORES),
    ("chat", ("commonvoice-ne",), FLORES),
    ("whole text", PARTS, None),
)
LEXICON = "google-ne-lexicon.tsv"

# The figures of the goals, as (row, evaluate.py's keys joined by " / ").
GOALS = (
    ("reach: some casual spelling gives the word in the first 9",
     ("reach: some casual spelling gives the word in the first 9 %",)),
    ("usual casual spelling: default / first 9", ("casual: default %", "casual: first 9 %")),
    ("people's romanizations (not English words): default / first 9",
     ("human, not English words: default %", "human, not English words: first 9 %")),
    ("exact scheme spelling of a top-1,500 word, another word is the default",
     ("... whose default is another word",)),
    ("running text, default: without / with the text before",
     ("running text, without the text before: default %",
      "running text, with the text before: default %")),
    ("in the data", ("coverage %",)),
)


def read_counts(path):
    counts = collections.Counter()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, _, count = line.rstrip("\n").partition("\t")
            if word and count.isdigit():
                counts[word] += int(count)
    return counts


def write_counts(path, counts):
    """word<TAB>count, most used first, ties in code point order (as the corpus)."""
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for w, n in sorted(counts.items(), key=lambda kv: (-kv[1], kv[0])):
            f.write("%s\t%d\n" % (w, n))


def summed(corpus, parts, path):
    counts = collections.Counter()
    for p in parts:
        counts.update(read_counts(os.path.join(corpus, p + ".freq.tsv")))
    write_counts(path, counts)


def joined_text(corpus, parts, path):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for p in parts:
            with open(os.path.join(corpus, p + ".txt"), encoding="utf-8") as f:
                out.write(f.read())


def build_list(args, parts, folder):
    """The repository's generator run on the counts of the given parts only."""
    running = os.path.join(folder, "running-text.tsv")
    summed(args.corpus, parts, running)
    data = os.path.join(folder, "data")
    os.makedirs(data, exist_ok=True)
    subprocess.run([sys.executable, os.path.join(args.repo, "tools", "wordlist", "build_wordlist.py"),
                    "--vantoli", args.vantoli, "--running-text", running, "--out", data],
                   check=True, stdout=subprocess.DEVNULL)
    return os.path.join(data, "word-list.tsv")


def counts_text_itself(vantoli):
    """Whether the tool's word-data suggest counts the words that follow
    others in a given running text (--running-text) instead of its built-in
    table: a held-out figure then gives it the text of the list's parts."""
    proc = subprocess.run([vantoli, "word-data", "suggest", "--running-text", os.devnull],
                          input=b"", capture_output=True)
    return proc.returncode == 0


def measure(args, measured, word_list, folder, built_from):
    counts = os.path.join(folder, "counts.tsv")
    text = os.path.join(folder, "text.txt")
    summed(args.corpus, measured, counts)
    joined_text(args.corpus, measured, text)
    command = [sys.executable, os.path.join(HERE, "evaluate.py"), "--json",
               "--vantoli", args.vantoli, "--counts", counts, "--text", text,
               "--lexicon", os.path.join(args.corpus, LEXICON),
               "--starter", os.path.join(args.repo, "desktop", "data", "starter-words.csv"),
               "--word-list", word_list]
    if args.english:
        command += ["--english", args.english]
    options = list(args.suggest_option or [])
    if built_from is not None and counts_text_itself(args.vantoli):
        running = os.path.join(folder, "running-text.txt")
        joined_text(args.corpus, built_from, running)
        options += ["--running-text", running]
    command += ["--suggest-option=" + o for o in options]
    proc = subprocess.run(command, check=True, capture_output=True, text=True)
    return json.loads(proc.stdout)


def figure(result, keys):
    values = [result.get(k) for k in keys]
    return " / ".join("–" if v is None else str(v) for v in values)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--corpus", required=True, help="the collected running text (SOURCES.md there)")
    ap.add_argument("--repo", default=ROOT, help="the checkout to measure")
    ap.add_argument("--vantoli", help="its built vantoli tool (REPO/build/native/... by default)")
    ap.add_argument("--work", help="folder for the rebuilt lists (a temporary one by default)")
    ap.add_argument("--english", default="/usr/share/dict/american-english"
                    if os.path.exists("/usr/share/dict/american-english") else None,
                    help="English words, one a line (evaluate.py --english)")
    ap.add_argument("--suggest-option", action="append",
                    help="an option for the tool's word-data suggest, such as --no-word-forms")
    ap.add_argument("--json", action="store_true", help="print every figure as JSON")
    args = ap.parse_args()
    args.repo = os.path.abspath(args.repo)
    args.vantoli = os.path.abspath(args.vantoli or os.path.join(
        args.repo, "build", "native", "tools", "cli", "vantoli"))

    with tempfile.TemporaryDirectory(prefix="vantoli-held-out-") as tmp:
        work = args.work or tmp
        lists = {}
        results = {}
        for name, measured, built_from in SPLITS:
            folder = os.path.join(work, name.replace(" ", "-"))
            os.makedirs(folder, exist_ok=True)
            if built_from is None:
                word_list = os.path.join(args.repo, "desktop", "data", "word-list.tsv")
            else:
                if built_from not in lists:
                    lists[built_from] = build_list(args, built_from, folder)
                word_list = lists[built_from]
            results[name] = measure(args, measured, word_list, folder, built_from)

    if args.json:
        print(json.dumps(results, ensure_ascii=False, indent=1))
        return
    names = [name for name, _, _ in SPLITS]
    print("| What | " + " | ".join(names) + " |")
    print("|---" * (len(names) + 1) + "|")
    for row, keys in GOALS:
        print("| %s | %s |" % (row, " | ".join(figure(results[n], keys) for n in names)))
    print("| running words | %s |" % " | ".join(str(results[n]["running words"]) for n in names))


if __name__ == "__main__":
    main()
