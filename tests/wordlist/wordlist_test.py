#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The word-data tools against the real vantoli tool, on a small fixture.

    wordlist_test.py VANTOLI
"""

import sys

sys.dont_write_bytecode = True

import json
import math
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOLS = os.path.join(ROOT, "tools", "wordlist")
FIXTURE = os.path.join(HERE, "fixture")
sys.path.insert(0, TOOLS)

import build_wordlist  # noqa: E402
import nepali  # noqa: E402
import running_text  # noqa: E402
import typist  # noqa: E402

failures = []


def check(what, ok, detail=""):
    if not ok:
        failures.append("%s %s" % (what, detail))


def run(script, *args):
    return subprocess.run([sys.executable, os.path.join(TOOLS, script)] + list(args),
                          capture_output=True, text=True)


def evaluate(vantoli):
    proc = run("evaluate.py", "--vantoli", vantoli, "--json",
               "--counts", os.path.join(FIXTURE, "counts.tsv"),
               "--lexicon", os.path.join(FIXTURE, "lexicon.tsv"),
               "--english", os.path.join(FIXTURE, "english-words.txt"),
               "--starter", os.path.join(FIXTURE, "starter-words.csv"),
               "--word-list", os.path.join(FIXTURE, "word-list.tsv"),
               "--text", os.path.join(FIXTURE, "text.txt"))
    check("evaluate.py runs", proc.returncode == 0, proc.stderr)
    return json.loads(proc.stdout) if proc.returncode == 0 else None


def evaluation(vantoli):
    got = evaluate(vantoli)
    if got is None:
        return
    # 30 running words: घर 10 and नाम 5 are starter words typed as they are
    # spelt, घरमा 3 a list word, नम 5 comes second after the starter word
    # नाम (the same loose key; its exact spelling "nama" is how a casual
    # typist writes नाम, so the starter word stays first), किताब 2 is in no
    # list, and the list word
    # क्षेत्र 5 is out of the casual "chhetra"'s reach but the careful
    # "kshetra" gives it. The lexicon's Roman spellings: ghar and naam find
    # their words, kitab and the English word home (होम) find nothing.
    expected = {
        "running words": 30,
        "coverage %": 93.3,
        "reach: some casual spelling gives the word in the first 9 %": 93.3,
        "casual: default %": 60.0,
        "casual: first 3 %": 76.7,
        "casual: first 9 %": 76.7,
        "careful: default %": 76.7,
        "exact spellings of the 1500 most frequent words": 6,
        "... whose default is another word": 1,
        "human spellings": 4,
        "human: default %": 50.0,
        "human: first 9 %": 50.0,
        "human, not English words": 3,
        "human, not English words: default %": 66.7,
        "human, not English words: first 9 %": 66.7,
        "human, English words": 1,
        "human, English words: default %": 0.0,
        "human, English words: first 9 %": 0.0,
        "most frequent exact misses": ["नम nama gives नाम (5)"],
        "most frequent casual misses": ["क्षेत्र chhetra (5)", "किताब kitab (2)"],
        "most frequent words out of reach": ["किताब kitab kitaab (2)"],
        # The text's six words: घर, नाम, घरमा and घर are defaults, नम is
        # second and किताब is missed.
        "running text: words": 6,
        "running text, without the text before: default %": 66.7,
        "running text, without the text before: first 9 %": 83.3,
    }
    for key, value in expected.items():
        check("evaluate.py: %s" % key, got.get(key) == value, "is %r, not %r" % (got.get(key), value))
    given = nepali.Engine(vantoli).reads_word_before()
    check("evaluate.py: the text before is given when the tool reads it",
          got.get("running text: the text before the word given") == given, "it is %r" % given)
    if not given:
        for key in ("default %", "first 9 %"):
            key = "running text, with the text before: " + key
            check("evaluate.py: %s without the tool reading it" % key, got.get(key) is None,
                  "is %r" % got.get(key))


def evaluation_with_text_before(vantoli):
    # A tool that reads the text before the word and does not use it: the
    # figures with it are those without it, and nothing is gained or lost.
    with tempfile.TemporaryDirectory() as tmp:
        tool = os.path.join(tmp, "vantoli")
        with open(tool, "w", encoding="utf-8") as f:
            f.write("#!%s\nimport subprocess, sys\n"
                    "lines = sys.stdin.buffer.read().split(b'\\n')\n"
                    "text = b'\\n'.join(l.split(b'\\t')[0] for l in lines)\n"
                    "sys.exit(subprocess.run([%r] + sys.argv[1:], input=text).returncode)\n"
                    % (sys.executable, vantoli))
        os.chmod(tool, 0o755)
        got = evaluate(tool)
    if got is None:
        return
    expected = {
        "running text: the text before the word given": True,
        "running text, with the text before: default %": 66.7,
        "running text, with the text before: first 9 %": 83.3,
        "running text: defaults the text before makes right": 0,
        "running text: defaults the text before makes wrong": 0,
    }
    for key, value in expected.items():
        check("evaluate.py, text before read: %s" % key, got.get(key) == value,
              "is %r, not %r" % (got.get(key), value))


def starter_check(vantoli):
    with tempfile.TemporaryDirectory() as tmp:
        starter = os.path.join(tmp, "starter-words.csv")
        shutil.copy(os.path.join(FIXTURE, "starter-words.csv"), starter)
        with open(starter, "ab") as f:
            # Three better-ranked words are filed under "ghar" too.
            f.write("गर,1,gar,ghar,\r\nगार,1,gaar,ghar,\r\nघारा,3,ghar,,\r\n".encode("utf-8"))
        proc = run("check_starter_list.py", "--vantoli", vantoli, starter,
                   os.path.join(FIXTURE, "word-list.tsv"))
        check("check_starter_list.py fails", proc.returncode == 1, proc.stdout + proc.stderr)
        reach = [l for l in proc.stdout.splitlines() if l.startswith("problem: typing")]
        check("only the spelling that misses its word is a problem",
              reach == ["problem: typing 'ghar' lists घर गर गार before घारा"], proc.stdout)
        with open(starter, "ab") as f:
            f.write("घर,2,ghar,,\r\nकिताब,2,kitab,kitaab,\r\n".encode("utf-8"))
        proc = run("check_starter_list.py", "--vantoli", vantoli, starter,
                   os.path.join(FIXTURE, "word-list.tsv"))
        check("a repeated word is a problem", "repeats line 2" in proc.stdout, proc.stdout)
        check("a repeated derived spelling is a problem",
              "'kitaab' in also_typed_as is already किताब's" in proc.stdout, proc.stdout)


def fitted_points():
    # Words the ordering text never shows use 2 in the other text, and 6 when
    # the OCR list knows them: the fit gives the OCR list ln 3 and every
    # column that never varies 0. A word the ordering text uses is left out.
    columns = ["word", "running uses", "ln running", "ln estimate", "ln counted",
               "hunspell stem", "hunspell", "ocr", "thesaurus", "lexicon", "hand", "letters"]
    with tempfile.TemporaryDirectory() as tmp:
        features = os.path.join(tmp, "features.tsv")
        counts = os.path.join(tmp, "counts.tsv")
        with open(features, "w", encoding="utf-8") as f, open(counts, "w", encoding="utf-8") as c:
            f.write("\t".join(columns) + "\n")
            for i in range(20):
                ocr = i % 2
                f.write("w%d\t0\t0\t0\t0\t0\t0\t%d\t0\t0\t0\t0\n" % (i, ocr))
                c.write("w%d\t%d\n" % (i, 6 if ocr else 2))
            f.write("seen\t1\t2.5\t0\t0\t0\t0\t1\t0\t0\t0\t0\n")
            c.write("seen\t500\n")
        proc = run("fit_points.py", "--features", features, "--counts", counts)
        check("fit_points.py runs", proc.returncode == 0, proc.stderr)
        got = dict(l.split("\t") for l in proc.stdout.splitlines()[1:])
        want = {name: "0.00" for name in columns[2:]}
        want.update(intercept="%.2f" % math.log(2), ocr="%.2f" % math.log(3))
        check("fit_points.py fits", got == want, "gives %r" % got)
        check("fit_points.py counts the unseen words", proc.stdout.startswith("20 candidates, 80 uses"),
              proc.stdout)


def variant_tiers(vantoli):
    # Tiers of three. जनावरहरु's short u wins the plain "janawaraharu" of the
    # more used जनावरहरू in one tier, and हजारौ wins the plain "hajarau" of
    # हजारौं, so each moves to the start of the next tier; कानून loses "kanun"
    # to the more used कानुन anyway and stays. In the last tier nothing moves.
    words = ["जनावरहरू", "जनावरहरु", "कानुन", "कानून", "हजारौं", "हजारौ", "घर", "दुबै", "दुवै",
             "नाम"]
    with tempfile.TemporaryDirectory() as tmp:
        losses = build_wordlist.casual_losses(nepali.Engine(vantoli), words[:9], tmp)
    got = build_wordlist.tiers_of(words, losses, [(2, 3), (3, 3), (4, 3)])
    check("variant losses", losses == {("जनावरहरू", "जनावरहरु"), ("हजारौं", "हजारौ")}, "are %r" % losses)
    want = [("जनावरहरू", 2), ("कानुन", 2), ("कानून", 2), ("जनावरहरु", 3), ("हजारौं", 3), ("घर", 3),
            ("हजारौ", 4), ("दुबै", 4), ("दुवै", 4)]
    check("variant tiers", got == want, "are %r" % got)


def typist_habits():
    lexicon = {"सरकार": "s ax r . k aa r"}
    cases = [
        # word, casual, careful
        ("घर", "ghar", "ghar"),
        ("गर्न", "garna", "garna"),
        ("गर्छ", "garchha", "garchha"),
        ("तपाईं", "tapai", "tapaaiin"),
        ("जाँदा", "jada", "jaandaa"),
        ("आएका", "ayeka", "aaekaa"),
        ("क्षेत्र", "chhetra", "kshetra"),
        ("शिक्षा", "sichhya", "shikshaa"),
        ("विकास", "bikas", "wikaas"),
        ("दुःख", "dukh", "duhkh"),
        ("सरकार", "sarkar", "sarkaar"),
    ]
    for word, casual, careful in cases:
        for style, want in (("casual", casual), ("careful", careful)):
            got = typist.spell(word, style == "casual", lexicon)
            check("typist: %s %s" % (style, word), got == want, "is %r, not %r" % (got, want))
    ways = [
        # word, the spellings of casual typists: casual, careful, then one habit each
        ("घर", ["ghar"]),
        ("पानी", ["pani", "paanii", "panee"]),
        ("विकास", ["bikas", "wikaas", "bikaas", "wikas", "vikas"]),
        ("छ", ["chha", "cha"]),
        ("शिक्षा", ["sichhya", "shikshaa", "siksha", "sichhyaa", "shichhya"]),
        ("आएका", ["ayeka", "aaekaa", "aeka", "aayekaa"]),
        ("जाँदा", ["jada", "jaandaa", "jaadaa", "janda"]),
    ]
    for word, want in ways:
        got = typist.casual_spellings(word, lexicon)
        check("typist: casual spellings of %s" % word, got == want, "are %r, not %r" % (got, want))


def running_words():
    cases = [
        # line, its words with the text before each
        ("के छ खबर?", [("के", ""), ("छ", "के "), ("खबर", "के छ ")]),
        # quotes and digits stripped, split at the danda and a slash, Latin left out
        ('"घर" १२ नाम।भन्ने/ok', [("घर", "\""), ("नाम", '"घर" १२ '), ("भन्ने", '"घर" १२ नाम।')]),
        # a colon typed for the visarga, ा+े written as ो
        ("नि:शुल्क गाेठ", [("निःशुल्क", ""), ("गोठ", "नि:शुल्क ")]),
    ]
    for line, want in cases:
        got = running_text.words_with_before(line)
        check("running text: %s" % line, got == want, "is %r, not %r" % (got, want))


def main():
    vantoli = os.path.abspath(sys.argv[1])
    evaluation(vantoli)
    evaluation_with_text_before(vantoli)
    starter_check(vantoli)
    fitted_points()
    variant_tiers(vantoli)
    typist_habits()
    running_words()
    for f in failures:
        print("FAIL: " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
