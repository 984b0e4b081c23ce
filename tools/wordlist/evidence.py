# SPDX-License-Identifier: GPL-3.0-or-later
"""Evidence of real use for the word list: running-text counts (corpus/), the
use of forms the text never shows estimated from their stem and ending, the
lexicon's spellings, and the spelling variants of one word.

Standard library only.
"""

import collections
import math
import os
import unicodedata

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")

# Postpositions and the plural, attached to the word they follow (घरमा, घरको,
# उनीहरूले). Longest first, so that हरूको is split as हरू + को's family.
ENDINGS = sorted([
    "मा", "को", "का", "की", "ले", "लाई", "बाट", "देखि", "सम्म", "सँग", "संग", "तिर",
    "भन्दा", "मै", "कै", "बीच", "भित्र", "माथि", "द्वारा", "हरू", "हरु", "हरूको",
    "हरुको", "हरूका", "हरुका", "हरूले", "हरुले", "हरूलाई", "हरुलाई", "हरूमा", "हरुमा",
    "हरूबाट", "हरुबाट", "हरूसँग", "हरुसँग", "हरूको", "मध्ये", "जस्तो", "जस्तै",
], key=lambda e: (-len(e), e))
ENDINGS = list(dict.fromkeys(ENDINGS))

ESTIMATE_SHARE = 0.5   # an estimated form counts half of what stem and ending predict
MIN_FAMILY = 3         # a stem needs this many running words (its own and its forms')


def nfc(word):
    return unicodedata.normalize("NFC", word.replace("\u200c", "").replace("\u200d", ""))


def read_running_text(path=os.path.join(CORPUS, "running-text.tsv")):
    counts = collections.Counter()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, _, count = line.rstrip("\n").partition("\t")
            if word and count.isdigit():
                counts[nfc(word)] += int(count)
    return counts


def read_lexicon_words(path=os.path.join(CORPUS, "lexicon-words.txt")):
    with open(path, encoding="utf-8") as f:
        return {nfc(l.strip()) for l in f if l.strip() and not l.startswith("#")}


def split_ending(word):
    """(stem, ending) for the longest ending that leaves a stem of at least two
    code points, or (word, "")."""
    for e in ENDINGS:
        if word.endswith(e) and len(word) - len(e) >= 2:
            return word[:-len(e)], e
    return word, ""


class Estimator:
    """Running-text use of a form the text never shows: the use of its stem
    family (the stem and every form of it the text shows) times the share of
    its ending among the forms of all families."""

    def __init__(self, counts):
        self.family = collections.Counter()
        by_ending = collections.Counter()
        for w, c in counts.items():
            stem, e = split_ending(w)
            if e and stem in counts:
                self.family[stem] += c
                by_ending[e] += c
        for stem in list(self.family):
            self.family[stem] += counts[stem]
            by_ending[""] += counts[stem]
        total = sum(self.family.values())
        self.share = {e: by_ending[e] / total for e in [""] + ENDINGS} if total else {}

    def estimate(self, word):
        """The estimated use; for a word that is itself a stem, from its forms."""
        if self.family[word] >= MIN_FAMILY:
            return ESTIMATE_SHARE * self.family[word] * self.share[""]
        stem, e = split_ending(word)
        if not e or self.family[stem] < MIN_FAMILY:
            return 0.0
        return ESTIMATE_SHARE * self.family[stem] * self.share.get(e, 0.0)

    def forms(self, min_family):
        """Stem + ending for every stem family of at least min_family words."""
        for stem in sorted(self.family):
            if self.family[stem] >= min_family:
                for e in ENDINGS:
                    yield stem + e


# Spellings that real text uses for one word: nasal marks, the long and short
# vowels, the three sibilants, व and ब. Words with the same variant key are
# spellings of one word as far as a typist is concerned.
_FOLD = str.maketrans({"ँ": "", "ं": "", "ी": "ि", "ू": "ु", "ई": "इ", "ऊ": "उ",
                       "श": "स", "ष": "स", "व": "ब"})


def variant_key(word):
    return word.translate(_FOLD)


class LetterModel:
    """How much a word looks like the words running text uses: a letter
    trigram model over the distinct words of the text (interpolated with the
    bigram and single-letter models). Words no text shows differ in this even
    when every other source says the same about them, so they are ordered by
    how regular their stem and ending are rather than by the alphabet."""

    WEIGHTS = (0.6, 0.3, 0.1)

    def __init__(self, counts):
        self.tri = collections.Counter()
        self.bi = collections.Counter()
        self.uni = collections.Counter()
        for w in sorted(counts):
            letters = "^^" + w + "$"
            for i in range(2, len(letters)):
                self.tri[letters[i - 2:i + 1]] += 1
                self.bi[letters[i - 1:i + 1]] += 1
                self.uni[letters[i]] += 1
        self.ctx2 = collections.Counter()
        self.ctx1 = collections.Counter()
        for k, v in self.tri.items():
            self.ctx2[k[:2]] += v
        for k, v in self.bi.items():
            self.ctx1[k[:1]] += v
        self.total = sum(self.uni.values())
        self.alphabet = len(self.uni) + 1

    def log_probability(self, word):
        letters = "^^" + word + "$"
        total = 0.0
        for i in range(2, len(letters)):
            t, b, u = self.WEIGHTS
            p = u * (self.uni[letters[i]] + 1) / (self.total + self.alphabet)
            if self.ctx1[letters[i - 1]]:
                p += b * self.bi[letters[i - 1:i + 1]] / self.ctx1[letters[i - 1]]
            if self.ctx2[letters[i - 2:i]]:
                p += t * self.tri[letters[i - 2:i + 1]] / self.ctx2[letters[i - 2:i]]
            total += math.log(p)
        return total
