#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Vantoli's built-in word list (desktop/data/word-list.tsv) and the
word-data part of the third-party notices (desktop/data/notices-word-data.txt)
from Debian packages, the hand-curated core vocabulary and the starter list.

    scripts/wordlist-sources                 # once: tools and package files
    python3 tools/wordlist/build_wordlist.py # rebuild both files
    python3 tools/wordlist/build_wordlist.py --report   # also print review lists

The output depends only on the versions of the packages in packages.tsv, the
files in this folder and desktop/data/starter-words.csv: every set is sorted
before it is used and every tie is broken by the word's code points.
Standard library only.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import collections
import math
import os
import re
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import evidence  # noqa: E402
import nepali  # noqa: E402
import sources  # noqa: E402

DATA_VERSION = "2026113008"
TIER_SIZES = [(2, 3000), (3, 12000), (4, 35000)]
LIST_SIZE = sum(n for _, n in TIER_SIZES)
LAST_HEADER_LINE = "# word\ttier, most frequent first. Tiers 2 to 4 (tier 1 is the starter list)."

# Scoring constants (see docs/word-data.md, "How the order is decided").
RUN_WEIGHT = 1.0      # per ln(1 + uses per million) in running text (corpus/)
COUNTED_WEIGHT = 0.5  # per ln(1 + uses per million) in the counted package text
UI_CAP = 3.0          # interface use counts at most this many times the general use ...
UI_FLOOR = 0.01       # ... plus this share of the interface use
# Points for the word lists that know a word, fitted to how often the words
# one part of the running text never shows are used in another part (see
# docs/word-data.md): the OCR list was made from web text and tells most.
HUNSPELL_POINT = 0.6  # a hunspell stem or a word hunspell accepts
OCR_POINT = 1.5       # in the OCR model's word list
THESAURUS_POINT = 0.0  # a thesaurus headword: literary words, used no more than others
LEXICON_POINT = 0.8   # in the pronunciation lexicon
HAND_POINT = 1.5      # a word of the core vocabulary or the starter list
LETTER_WEIGHT = 0.03  # per nat of the letter model's log probability (evidence.LetterModel)
MIN_RUNNING = 2       # running-text uses that admit a word no dictionary knows
VARIANT_FLOOR = 3     # uses of a spelling that push its near-copies after it ...
RARE_SHARE = 0.25     # ... a near-copy being one used less than this share of it
RARE_USES = 10        # ... and fewer than this many times (or never)
FORM_FAMILY = 20      # stem families this large have their unseen forms checked by hunspell
MAX_LENGTH = 24       # longer tokens are compounds or run-together text


def read_core(path):
    """The hand words of core-vocabulary.txt. Its section lines ("= top",
    "= band N") must come before the words; they no longer decide the order."""
    core = set()
    section = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            if line == "= top" or re.fullmatch(r"= band [123]", line):
                section = True
                continue
            if not section:
                raise SystemExit("%s:%d: words before the first section line" % (path, number))
            for word in line.split():
                if not nepali.is_nepali_word(word):
                    raise SystemExit("%s:%d: %r is not a well-formed Nepali word" % (path, number, word))
                core.add(word)
    return core


def read_starter(path, engine):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    accepted, rows, _ = engine.starter_list(text)
    if not accepted:
        raise SystemExit("starter list has problems; run check_starter_list.py")
    return rows


class Ranked:
    def __init__(self, word, score, run, estimate, g, u, d, hand):
        self.word = word
        self.score = score
        self.run = run            # uses in running text
        self.estimate = estimate  # estimated uses when the text shows none
        self.general = g
        self.ui = u
        self.dicts = d            # dictionaries and the lexicon that know the word
        self.hand = hand          # in the core vocabulary or the starter list

    def attested(self):
        """In running text or in a dictionary or the lexicon."""
        return self.run > 0 or self.dicts > 0


def evidence_score(run, g, u, known, hand, letters):
    """run, g, u: shares of running text, general and interface text; known:
    whether hunspell, the OCR list, the thesaurus and the lexicon know the word."""
    ui = min(u, UI_CAP * g + UI_FLOOR * u)
    points = sum(p for p, k in zip((HUNSPELL_POINT, OCR_POINT, THESAURUS_POINT, LEXICON_POINT),
                                   known) if k)
    return (RUN_WEIGHT * math.log1p(run * 1e6) + COUNTED_WEIGHT * math.log1p((g + ui) * 1e6)
            + points + HAND_POINT * hand + LETTER_WEIGHT * letters)


FEATURE_COLUMNS = ("word", "running uses", "ln running", "ln estimate", "ln counted",
                   "hunspell stem", "hunspell", "ocr", "thesaurus", "lexicon", "hand", "letters")


def rank_words(corpus, core, running, lexicon, pool, accepted, engine, features):
    """The ranked candidates; every candidate's score inputs (FEATURE_COLUMNS)
    are written to the text file features, for fit_points.py."""
    n_g = max(corpus.general_total, 1)
    n_u = max(corpus.ui_total, 1)
    n_r = max(sum(running.values()), 1)
    estimator = evidence.Estimator(running)
    letter_model = evidence.LetterModel(running)
    ranked = []
    for w in sorted(pool):
        if not nepali.is_nepali_word(w) or len(w) > MAX_LENGTH:
            continue
        g = corpus.general.get(w, 0)
        u = corpus.ui.get(w, 0)
        run = running.get(w, 0)
        in_h = w in corpus.hunspell_stems or w in accepted
        known = (in_h, w in corpus.ocr_words, w in corpus.thesaurus_heads, w in lexicon)
        d = sum(known)
        hand = w in core
        if not hand:
            # Very short words are mostly letters and abbreviations; keep the
            # ones both the dictionary and the OCR list know, or that running
            # text uses and a dictionary knows.
            if len(w) == 1:
                continue
            if len(w) == 2 and not (in_h and w in corpus.ocr_words) \
                    and not (run >= MIN_RUNNING and d > 0):
                continue
            # A word outside the core vocabulary is known to a dictionary or
            # the lexicon, or used in running text more than once.
            if d == 0 and run < MIN_RUNNING:
                continue
        estimate = estimator.estimate(w) if run == 0 else 0.0
        letters = letter_model.log_probability(w)
        score = evidence_score((run or estimate) / n_r, g / n_g, u / n_u, known, hand, letters)
        counted = g / n_g + min(u / n_u, UI_CAP * g / n_g + UI_FLOOR * u / n_u)
        values = [math.log1p(run / n_r * 1e6), math.log1p(estimate / n_r * 1e6),
                  math.log1p(counted * 1e6), w in corpus.hunspell_stems] + list(known) \
            + [hand, letters]
        features.write("%s\t%d\t%s\n" % (w, run, "\t".join("%.6g" % float(v) for v in values)))
        ranked.append(Ranked(w, score, run, estimate, g, u, d, hand))
    ranked = place_variants(ranked, accepted, lexicon)
    ranked = drop_shadows(ranked, engine, lexicon, corpus.hunspell_stems)
    ranked.sort(key=lambda r: (not r.attested(), -round(r.score, 9), len(r.word), r.word))
    return ranked


def place_variants(ranked, accepted, lexicon):
    """Spellings of one word (evidence.variant_key): a near-copy (a spelling
    running text never uses, or uses rarely) of one it uses at least
    VARIANT_FLOOR times is dropped unless hunspell, the lexicon or the core
    vocabulary knows it, and otherwise ranks after it."""
    groups = collections.defaultdict(list)
    for r in ranked:
        groups[evidence.variant_key(r.word)].append(r)
    out = []
    for r in ranked:
        used = [o for o in groups[evidence.variant_key(r.word)]
                if o is not r and o.run >= VARIANT_FLOOR and r.run < RARE_SHARE * o.run]
        if r.run < RARE_USES and used:
            if r.word not in accepted and r.word not in lexicon and not r.hand:
                continue
            r.score = min(r.score, min(o.score for o in used) - 0.001)
        out.append(r)
    return out


def ends_in_consonant(word):
    """The word's last letter carries the inherent vowel, which the scheme
    writes ("thapa" for थप) and the derived spelling leaves out ("thap")."""
    last = word.rstrip("\u093c")[-1:]
    return "\u0915" <= last <= "\u0939"


def drop_shadows(ranked, engine, lexicon, stems):
    """A word ending in a consonant is typed in the scheme with its inherent
    vowel written, and that spelling's key (the word's key plus "a") is
    exactly the key of another word (थप "thapa", थापा "thaapaa"), which then
    matches closer than the word itself. Such a shadow is dropped when running
    text uses it rarely next to the word it hides (as for near-copies:
    fewer than RARE_USES uses and less than RARE_SHARE of the other's, which
    has at least VARIANT_FLOOR). Hand words stay, and so do words that both
    the lexicon and hunspell's stems know and running text uses (हल्ला beside
    हाल, गीता beside गीत): a shadow of that standing is a word in its own
    right, not a form or a misreading. One that no text uses (नगरा beside
    नगर) goes; its scheme spelling still gives it as the typed entry."""
    keys = engine.keys([r.word for r in ranked])
    hidden = collections.defaultdict(int)  # scheme key -> the most uses of a word it belongs to
    for r in ranked:
        if r.run >= VARIANT_FLOOR and ends_in_consonant(r.word) and keys[r.word][1]:
            key = keys[r.word][1][0] + "a"
            hidden[key] = max(hidden[key], r.run)
    out = []
    for r in ranked:
        standing = r.run and r.word in lexicon and r.word in stems
        if not r.hand and r.run < RARE_USES and not standing:
            most = max((hidden.get(k, 0) for k in set(keys[r.word][1])), default=0)
            if most and r.run < RARE_SHARE * most:
                continue
        out.append(r)
    return out


def plain_spelling(derived):
    """A derived spelling as most people type it: long vowels written short."""
    return re.sub(r"(aa|ii|uu)", lambda m: m.group(0)[0], derived)


def casual_losses(engine, words, workdir):
    """Pairs (more used, less used) of spellings of one word among words
    (evidence.variant_key; words in list order) where, in one tier, the plain
    spelling of the more used one (its derived spelling with long vowels
    short, and that again without its nasal marks) brings the less used one
    first: the strict distance prefers short vowels and an exact match
    prefers the spelling without the nasal mark."""
    groups = collections.defaultdict(list)
    for w in words:
        groups[evidence.variant_key(w)].append(w)
    groups = [g for g in groups.values() if len(g) > 1]
    members = [w for g in groups for w in g]
    bare = {w: w.replace("\u0901", "").replace("\u0902", "") for w in members}
    keys = engine.keys(sorted(set(members) | set(bare.values())))
    plain = {w: {plain_spelling(keys[w][0]), plain_spelling(keys[bare[w]][0])} for w in members}
    starter = os.path.join(workdir, "plain-starter.csv")
    word_list = os.path.join(workdir, "plain-list.tsv")
    write_crlf(starter, ["nepali,common,spelling,also_typed_as,notes"])
    write_crlf(word_list, ["%s\t3" % w for w in members])
    lists = engine.suggest([s for w in members for s in plain[w]], starter, word_list)
    losses = set()
    for g in groups:
        for i, better in enumerate(g):
            for other in g[i + 1:]:
                for spelling in plain[better]:
                    entries = lists.get(spelling, [])
                    if other in entries and (better not in entries
                                             or entries.index(other) < entries.index(better)):
                        losses.add((better, other))
    return losses


def tiers_of(words, losses, sizes=TIER_SIZES):
    """(word, tier) for as many words as the (tier, count) sizes hold, in
    order, except that a
    spelling that would win the plain spelling of a more used spelling of the
    same word in their tier (casual_losses) moves to the start of the next
    tier: a tier apart, the more used spelling comes first and the other
    second. In the last tier they stay in order."""
    out = []
    rest = list(words)
    for number, (tier, n) in enumerate(sizes):
        last = number == len(sizes) - 1
        taken, deferred = [], []
        in_tier = collections.defaultdict(list)  # variant key -> words of this tier
        i = 0
        while len(taken) < n and i < len(rest):
            w = rest[i]
            key = evidence.variant_key(w)
            if not last and any((b, w) in losses for b in in_tier[key]):
                deferred.append(w)
            else:
                in_tier[key].append(w)
                taken.append(w)
            i += 1
        out.extend((w, tier) for w in taken)
        rest = deferred + rest[i:]
    return out


def package_summary(packages):
    by_role = collections.defaultdict(list)
    for p in packages:
        by_role[p.role].append(p)
    return by_role


def header_lines(packages):
    by_role = package_summary(packages)
    named = ", ".join("%s %s (%s)" % (p.name, p.version, p.licence)
                      for role in ("dictionary", "thesaurus", "ocr")
                      for p in by_role[role])
    counted = ", ".join("%s %s" % (p.name, p.version) for role in ("cldr", "names")
                        for p in by_role[role])
    ui_licences = sorted({p.licence for p in by_role["ui"]})
    lines = [
        "# Vantoli built-in word list, data version %s." % DATA_VERSION,
        "# Words from %s, %s and the Google Nepali pronunciation lexicon (CC BY 4.0)." % (named, RUNNING_TEXT),
        "# Counted in %s and the Nepali translations of %d Debian packages (%s); list in docs/word-data.md."
        % (counted, len(by_role["ui"]), ", ".join(ui_licences)),
        "# Order: by evidence of use: running-text counts (unseen forms estimated from stem and ending), then counted package text, dictionaries, lexicon and Vantoli's core vocabulary.",
        "# Licence: LGPL-2.1 (words of hunspell-ne and mythes-ne) and CC BY-SA 4.0 (words and counts of the FLORES texts); notices in desktop/data/notices-word-data.txt.",
        "# Generated by tools/wordlist/build_wordlist.py; do not edit by hand.",
        LAST_HEADER_LINE,
    ]
    return lines


def write_crlf(path, lines):
    data = "".join(l + "\r\n" for l in lines).encode("utf-8")
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


# --- notices -------------------------------------------------------------------

RUNNING_TEXT = ("the running text of FLORES v1 and FLORES-200 (CC BY-SA 4.0), the OpenSLR-43 prompts "
                "(Apache-2.0), the Common Voice sentences (CC0 1.0)")

# The running text and the lexicon in tools/wordlist/corpus (its SOURCES.md has the details).
CORPUS_NOTES = [
    ("FLORES v1 Nepali-English evaluation sets (Nepali side)",
     ["Sentences of Nepali and English Wikipedia, translated by professional translators.",
      "Guzman, Chen, Ott, Pino, Lample, Koehn, Chaudhary, Ranzato (2019), \"The FLoRes",
      "Evaluation Datasets for Low-Resource Machine Translation: Nepali-English and",
      "Sinhala-English\", Facebook AI Research; text by the contributors of Nepali and",
      "English Wikipedia.",
      "Licence: CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/"]),
    ("FLORES-200 Nepali sentences, as published with SIB-200",
     ["Wikinews, Wikijunior and Wikivoyage sentences translated into Nepali.",
      "NLLB Team et al. (2022), \"No Language Left Behind\"; Adelani et al. (2023),",
      "\"SIB-200: A Simple, Inclusive, and Big Evaluation Dataset for Topic",
      "Classification in 200+ Languages and Dialects\".",
      "Licence: CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/"]),
    ("OpenSLR-43 Nepali text-to-speech prompts (google/language-resources)",
     ["Copyright Google LLC; Sodimana et al. (2018), \"A Step-by-Step Process for",
      "Building TTS Voices Using Open Source Data and Framework for Bangla, Javanese,",
      "Khmer, Nepali, Sinhala, and Sundanese\", SLTU 2018.",
      "Licence: Apache-2.0."]),
    ("Mozilla Common Voice, Nepali sentences",
     ["Sentences written by Common Voice volunteers.",
      "Licence: CC0 1.0, https://creativecommons.org/publicdomain/zero/1.0/"]),
    ("Google Nepali pronunciation lexicon (google/language-resources, ne/data/lexicon.tsv)",
     ["Copyright 2018 Google Inc. Its Devanagari spellings vouch for words of the list.",
      "Licence: CC BY 4.0, https://creativecommons.org/licenses/by/4.0/"]),
]

LICENCE_FILES = {
    "Apache-2.0": "Apache-2.0",
    "GPL-2": "GPL-2",
    "GPL-3": "GPL-3",
    "LGPL-2": "LGPL-2",
    "LGPL-2.1": "LGPL-2.1",
    "MPL-2.0": "MPL-2.0",
}

SOURCE_NOTES = {
    "hunspell-ne": ("Nepali hunspell dictionary (ne_NP), Copyright Madan Puraskar Pustakalaya.",
                    "Its word stems are words of the list; hunspell with it checks spellings."),
    "mythes-ne": ("Nepali thesaurus (th_ne_NP_v2), Copyright Madan Puraskar Pustakalaya.",
                  "Its headwords are words of the list; the text of its entries is counted."),
    "tesseract-ocr-nep": ("Nepali model of the tesseract OCR engine (tessdata_fast), Copyright Google Inc.",
                          "The words of its word list are words of the list."),
    "unicode-cldr-core": ("Unicode Common Locale Data Repository, Copyright 1991-2022 Unicode, Inc.",
                          "Its Nepali locale data and emoji names are counted."),
    "iso-codes": ("ISO country and language names with their translations, Copyright the iso-codes translators.",
                  "Its Nepali country names are counted."),
}


def unicode_licence_text(pkg):
    files = sources.deb_files(pkg.deb, lambda p: p.endswith("/copyright"))
    text = next(iter(files.values())).decode("utf-8")
    m = re.search(r"^License:\s*Unicode-DFS-2016\n((?: .*\n?)+)", text, re.M)
    if not m:
        raise SystemExit("no Unicode-DFS-2016 text in the copyright file of %s" % pkg.name)
    body = []
    for line in m.group(1).splitlines():
        line = line[1:] if line.startswith(" ") else line
        body.append("" if line == "." else line)
    return "\n".join(body).strip("\n")


def underline(title, ch):
    return [title, ch * len(title)]


def notices_lines(packages):
    by_role = package_summary(packages)
    out = underline("Word list and starter list", "-")
    out += [
        "",
        "The built-in starter list and the core vocabulary were written for Vantoli",
        "by its developers. The built-in word list was made by Vantoli's generator",
        "from the following data. Running text, counted to order the words and to",
        "vouch for the spellings real text uses:",
        "",
    ]
    for title, body in CORPUS_NOTES:
        out += [title] + ["  " + l for l in body] + [""]
    out += ["From Debian's packages:", ""]
    for role in ("dictionary", "thesaurus", "ocr", "cldr", "names"):
        for p in by_role[role]:
            what, use = SOURCE_NOTES[p.name]
            out += ["%s %s" % (p.name, p.version), "  " + what, "  " + use,
                    "  Licence: %s." % p.licence, ""]
    out += [
        "Nepali software translations, counted only to find how often words are used:",
    ]
    for p in by_role["ui"]:
        out.append("  %s %s (%s)" % (p.name, p.version, p.licence))
    out += [
        "  Copyright the translators and authors of each package.",
        "",
        "The word list is distributed under the GNU Lesser General Public License",
        "version 2.1, the licence of hunspell-ne and mythes-ne, and, for what it",
        "takes from the FLORES texts (words and the counts that order them), under",
        "CC BY-SA 4.0. The licence texts follow; \"GPL-2+\" and \"LGPL-2+\" mean the",
        "version named or any later one.",
        "",
        "The table of how often words follow words is counted, when the programs",
        "are built, from the four running texts above (FLORES v1, FLORES-200,",
        "OpenSLR-43 prompts, Common Voice sentences), whose lines are copied",
        "unchanged into the source as desktop/data/running-text; it is an",
        "adaptation of the FLORES texts and is distributed under CC BY-SA 4.0,",
        "with the attributions above.",
        "",
    ]
    texts = [("Unicode-DFS-2016", unicode_licence_text(by_role["cldr"][0]))]
    for name in sorted(LICENCE_FILES):
        with open(os.path.join("/usr/share/common-licenses", LICENCE_FILES[name]),
                  encoding="utf-8") as f:
            texts.append((name, f.read().replace("\f", "").strip("\n")))
    for name, text in sorted(texts):
        out += underline("Licence text: " + name, "~") + [""]
        out += [l.rstrip() for l in text.split("\n")] + [""]
    return out


# --- report ----------------------------------------------------------------------

def report(ranked, listed, core, starter_rows, corpus, accepted, lexicon):
    starter = {r["nepali"]: r for r in starter_rows}
    listed_words = [w for w, _ in listed]
    pos = {w: i for i, w in enumerate(listed_words)}
    print("counted: general %d words (%d distinct), interface %d words (%d distinct) in %d packages"
          % (corpus.general_total, len(corpus.general), corpus.ui_total, len(corpus.ui),
             corpus.ui_package_count))
    print("dictionaries: hunspell stems %d, thesaurus headwords %d, OCR words %d"
          % (len(corpus.hunspell_stems), len(corpus.thesaurus_heads), len(corpus.ocr_words)))
    print("candidates %d; core words %d; starter rows %d" % (len(ranked), len(core), len(starter)))
    print("starter words in the list: %d; index entries %d"
          % (sum(1 for w in starter if w in pos), len(set(listed_words) | set(starter))))
    by_source = collections.Counter()
    by_tier = collections.defaultdict(collections.Counter)
    tier_of = dict(listed)
    ranked_by_word = {r.word: r for r in ranked}
    for w in listed_words:
        r = ranked_by_word[w]
        flags = {
            "core vocabulary or starter list": r.hand,
            "used in running text": r.run > 0,
            "estimated from stem and ending": r.run == 0 and r.estimate > 0,
            "pronunciation lexicon": w in lexicon,
            "hunspell stem": w in corpus.hunspell_stems,
            "hunspell accepts": w in corpus.hunspell_stems or w in accepted,
            "OCR word list": w in corpus.ocr_words,
            "thesaurus headword": w in corpus.thesaurus_heads,
            "counted in general text": r.general > 0,
            "counted in translations": r.ui > 0,
        }
        flags["known to no dictionary or lexicon"] = r.dicts == 0
        for k, v in flags.items():
            if v:
                by_source[k] += 1
                by_tier[k][tier_of[w]] += 1
    print("\nlist words by source (all, tier 2, tier 3, tier 4):")
    for k in sorted(by_source):
        print("  %s: %d, %d, %d, %d" % (k, by_source[k], by_tier[k][2], by_tier[k][3], by_tier[k][4]))
    top = [ranked_by_word[w] for w in listed_words]
    tied = sum(1 for a, b in zip(top, top[1:])
               if round(a.score, 9) == round(b.score, 9) and len(a.word) == len(b.word))
    print("\nneighbours in the list that only code point order separates: %d" % tied)
    unknown = [w for w in sorted(core)
               if w not in corpus.hunspell_stems and w not in accepted
               and w not in corpus.ocr_words and w not in corpus.thesaurus_heads]
    print("\ncore words no dictionary knows (%d):" % len(unknown))
    print(" ".join(unknown))
    print("\ntop 100 of the order (starter words included):")
    print(" ".join(r.word for r in ranked[:100]))
    print("\nfirst 100 list words:")
    print(" ".join(listed_words[:100]))
    first_noncore = [r.word for r in ranked if not r.hand][:300]
    print("\nfirst 300 words outside the core vocabulary:")
    print(" ".join(first_noncore))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cache", default=os.environ.get("VANTOLI_WORDLIST_CACHE", sources.DEFAULT_CACHE))
    ap.add_argument("--starter", default=os.path.join(ROOT, "desktop", "data", "starter-words.csv"),
                    help="the starter list to read")
    ap.add_argument("--out", default=os.path.join(ROOT, "desktop", "data"),
                    help="folder to write word-list.tsv and notices-word-data.txt to")
    ap.add_argument("--vantoli", default=nepali.DEFAULT_VANTOLI, help="the built vantoli tool")
    ap.add_argument("--running-text", default=os.path.join(evidence.CORPUS, "running-text.tsv"),
                    help="running-text counts to order by (another file to measure on held-out text)")
    ap.add_argument("--report", action="store_true", help="print review lists")
    ap.add_argument("--features", help="write every candidate's score inputs to this file "
                    "(for fit_points.py)")
    args = ap.parse_args()

    packages = sources.locate_packages(os.path.join(HERE, "packages.tsv"), args.cache)
    core = read_core(os.path.join(HERE, "core-vocabulary.txt"))
    engine = nepali.Engine(args.vantoli)
    starter_rows = read_starter(args.starter, engine)
    core |= {r["nepali"] for r in starter_rows if nepali.is_nepali_word(r["nepali"])}

    running = evidence.read_running_text(args.running_text)
    lexicon = evidence.read_lexicon_words()
    with tempfile.TemporaryDirectory(prefix="vantoli-wordlist-") as workdir:
        corpus = sources.read_all(packages, workdir)
        forms = set(evidence.Estimator(running).forms(FORM_FAMILY))
        pool = set(corpus.general) | set(corpus.ui) | corpus.hunspell_stems \
            | corpus.thesaurus_heads | corpus.ocr_words | set(core) | set(running) | lexicon
        pool = {w for w in pool | forms if nepali.is_nepali_word(w)}
        accepted = sources.hunspell_accepts(corpus, pool)
        # A stem + ending form no source shows enters only when hunspell accepts it.
        pool -= forms - accepted - set(running) - lexicon - set(core) - corpus.ocr_words \
            - corpus.hunspell_stems - corpus.thesaurus_heads - set(corpus.general) - set(corpus.ui)
        with open(args.features or os.devnull, "w", encoding="utf-8") as features:
            features.write("\t".join(FEATURE_COLUMNS) + "\n")
            ranked = rank_words(corpus, core, running, lexicon, pool, accepted, engine, features)
        # The starter words are in the built-in index through the starter list,
        # at a better rank than any list place; the list's places go to others.
        starter_words = {r["nepali"] for r in starter_rows}
        words = [r.word for r in ranked if r.word not in starter_words]
        if len(words) < LIST_SIZE:
            raise SystemExit("only %d candidate words, need %d" % (len(words), LIST_SIZE))
        listed = tiers_of(words, casual_losses(engine, words[:LIST_SIZE], workdir))

        size = write_crlf(os.path.join(args.out, "word-list.tsv"),
                          header_lines(packages) + ["%s\t%d" % (w, t) for w, t in listed])
        notices = write_crlf(os.path.join(args.out, "notices-word-data.txt"), notices_lines(packages))
        print("word-list.tsv: %d words, %d bytes; notices-word-data.txt: %d bytes"
              % (len(listed), size, notices))
        if args.report:
            report(ranked, listed, core, starter_rows, corpus, accepted, lexicon)


if __name__ == "__main__":
    main()
