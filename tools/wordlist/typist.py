# SPDX-License-Identifier: GPL-3.0-or-later
"""How people type a Nepali word by sound on an English keyboard: a model of
our own, written from the habits of everyday typists (chat, mail, comments),
not from the input method's rules.

Two typists:

- casual: long vowels written short (काम "kam", तपाईं "tapai"), श and ष as
  "s", nasal marks mostly dropped (जाँदा "jada", हुँदै "hudai"), ए after a
  vowel as "ye" (आएका "ayeka", भएको "bhayeko"), क्ष as "chh" at the start of
  a word and "chhy" inside it (क्षेत्र "chhetra", शिक्षा "sichhya"), व as "b"
  at the start (विकास "bikas"), visarga dropped;
- careful: long vowels doubled ("kaam", "tapaaii"), "sh" for श and ष, "n" for
  a nasal mark ("m" before p, b, bh and m), "ksh" for क्ष, "w" for व, "h" for
  the visarga.

Both write the inherent vowel the way it is spoken: dropped at the end of a
word after a single consonant (घर "ghar", नाम "nam"), kept after a cluster
(गर्न "garna"), after छ (गर्छ "garchha") and in one-letter words (र "ra"). Inside a word it is written,
unless a pronunciation lexicon (word<TAB>phonemes, the inherent vowel as "ax")
says it is silent (सरकार "sarkar").

Each difference is a habit (HABITS): the careful typist has the habits of
CAREFUL, the casual one none. Casual typists mix them, so casual_spellings
gives the casual spelling, the careful one and the casual spelling with each
single habit: one of the careful typist's, or one that neither typist above
has but many people type, ी and ू as "ee" and "oo" (पानी "panee"), व as "v"
(विकास "vikas") and छ as "ch" (छ "cha").

Standard library only.
"""

import re

CONSONANTS = {
    "क": "k", "ख": "kh", "ग": "g", "घ": "gh", "ङ": "ng", "च": "ch", "छ": "chh",
    "ज": "j", "झ": "jh", "ञ": "n", "ट": "t", "ठ": "th", "ड": "d", "ढ": "dh",
    "ण": "n", "त": "t", "थ": "th", "द": "d", "ध": "dh", "न": "n", "प": "p",
    "फ": "ph", "ब": "b", "भ": "bh", "म": "m", "य": "y", "र": "r", "ल": "l",
    "व": "w", "श": "sh", "ष": "sh", "स": "s", "ह": "h",
}
# value when written carefully, value when written casually
SIGNS = {
    "ा": ("aa", "a"), "ि": ("i", "i"), "ी": ("ii", "i"), "ु": ("u", "u"),
    "ू": ("uu", "u"), "ृ": ("ri", "ri"), "े": ("e", "e"), "ै": ("ai", "ai"),
    "ो": ("o", "o"), "ौ": ("au", "au"),
}
VOWELS = {
    "अ": ("a", "a"), "आ": ("aa", "a"), "इ": ("i", "i"), "ई": ("ii", "i"),
    "उ": ("u", "u"), "ऊ": ("uu", "u"), "ऋ": ("ri", "ri"), "ए": ("e", "e"),
    "ऐ": ("ai", "ai"), "ओ": ("o", "o"), "औ": ("au", "au"),
}
VIRAMA = "\u094d"
NUKTA = "\u093c"
NASALS = "ँं"
VISARGA = "ः"
LABIALS = ("p", "ph", "b", "bh", "m")

# The habits in which the careful typist differs from the casual one.
CAREFUL = frozenset({
    "long",   # long vowels doubled ("kaam")
    "sh",     # श and ष as "sh"
    "nasal",  # every nasal mark written, "m" before a labial
    "w",      # व as "w" at the start too
    "ksh",    # क्ष as "ksh"
    "e",      # ए after a vowel as "e"
    "h",      # the visarga as "h"
})
# Habits of neither typist that many casual typists have.
OTHER_HABITS = ("ee", "v", "ch")
HABITS = tuple(sorted(CAREFUL)) + OTHER_HABITS
LONG_AS_DOUBLE_LETTER = {"ी": "ee", "ई": "ee", "ू": "oo", "ऊ": "oo"}


class Unit:
    """One written syllable: a consonant cluster (maybe empty) and its vowel."""

    def __init__(self):
        self.cluster = []      # consonant letters
        self.vowel = None      # a sign or independent vowel, or None
        self.inherent = False  # the consonant carries the inherent vowel
        self.nasal = ""        # candrabindu or anusvara after the vowel
        self.visarga = False


def units(word):
    out = []
    i = 0
    cps = [c for c in word if c != NUKTA]
    while i < len(cps):
        c = cps[i]
        u = Unit()
        if c in CONSONANTS:
            u.cluster.append(c)
            i += 1
            while i + 1 < len(cps) and cps[i] == VIRAMA and cps[i + 1] in CONSONANTS:
                u.cluster.append(cps[i + 1])
                i += 2
            if i < len(cps) and cps[i] == VIRAMA:
                i += 1
            elif i < len(cps) and cps[i] in SIGNS:
                u.vowel = cps[i]
                i += 1
            else:
                u.inherent = True
        elif c in VOWELS:
            u.vowel = c
            i += 1
        else:
            i += 1
            continue
        while i < len(cps) and cps[i] in NASALS + VISARGA:
            if cps[i] == VISARGA:
                u.visarga = True
            else:
                u.nasal = cps[i]
            i += 1
        out.append(u)
    return out


def spoken_schwas(us, phonemes):
    """For each unit with an inherent vowel, whether the lexicon's phonemes
    say it is spoken; None when the phonemes do not line up with the units."""
    vowels = [p for p in phonemes.split() if re.fullmatch(r"(ax|aa|i|u|e|o)[jwn]*", p)]
    said = []
    p = 0
    for u in us:
        if u.inherent:
            if p < len(vowels) and vowels[p].startswith("ax"):
                said.append(True)
                p += 1
            else:
                said.append(False)
        elif u.vowel is not None:
            if p >= len(vowels):
                return None
            p += 1
        else:
            said.append(None)
    if p != len(vowels):
        return None
    return said


def cluster_text(cluster, habits, first, next_is_vowel):
    text = ""
    j = 0
    while j < len(cluster):
        pair = "".join(cluster[j:j + 2])
        if pair == "कष":
            if "ksh" in habits:
                text += "ksh"
            else:
                text += "chh" if first and j == 0 else "chhy" if next_is_vowel else "chh"
            j += 2
            continue
        if pair == "जञ":
            text += "gy"
            j += 2
            continue
        c = cluster[j]
        name = CONSONANTS[c]
        if c in "शष" and "sh" not in habits:
            name = "s"
        if c == "व":
            if "v" in habits:
                name = "v"
            elif first and j == 0 and "w" not in habits:
                name = "b"
        if c == "छ" and "ch" in habits:
            name = "ch"
        if c == "य" and "ksh" not in habits and text.endswith("chhy"):
            name = ""
        text += name
        j += 1
    return text


def spell(word, casual, lexicon=None):
    """The Roman spelling the casual or careful typist writes for word, or
    None when the word has letters the model does not know."""
    return spell_with(word, frozenset() if casual else CAREFUL, lexicon)


def casual_spellings(word, lexicon=None):
    """The spellings casual typists write for word, the usual casual spelling
    first: then the careful one, then the casual one with each single habit
    (HABITS); each once, and none for letters the model does not know."""
    out = []
    for habits in [frozenset(), CAREFUL] + [frozenset({h}) for h in HABITS]:
        text = spell_with(word, habits, lexicon)
        if text and text not in out:
            out.append(text)
    return out


def spell_with(word, habits, lexicon=None):
    """The Roman spelling written with the given habits (a set of HABITS)."""
    us = units(word)
    if not us:
        return None
    said = None
    if lexicon is not None and word in lexicon:
        said = spoken_schwas(us, lexicon[word])
    out = []
    k = 0  # index into said
    for n, u in enumerate(us):
        last = n == len(us) - 1
        if u.cluster:
            out.append(cluster_text(u.cluster, habits, n == 0, u.vowel is not None or u.inherent))
        if u.vowel is not None:
            careful_value, casual_value = SIGNS.get(u.vowel) or VOWELS[u.vowel]
            value = careful_value if "long" in habits else casual_value
            if "ee" in habits:
                value = LONG_AS_DOUBLE_LETTER.get(u.vowel, value)
            before = us[n - 1] if n > 0 else None
            if "e" not in habits and not u.cluster and u.vowel == "ए" and before is not None \
                    and (before.vowel is not None or before.inherent):
                value = "ye"
            out.append(value)
        elif u.inherent:
            if said is not None:
                spoken = said[k]
            elif last:
                # verb endings in छ are spoken with the vowel (गर्छ "garchha")
                spoken = len(us) == 1 or len(u.cluster) > 1 or u.cluster == ["छ"]
            else:
                spoken = True
            if spoken or u.nasal:
                out.append("a")
        if u.inherent or u.vowel is None and u.cluster:
            k += 1
        if u.nasal:
            nxt = us[n + 1].cluster if not last else []
            follow = CONSONANTS.get(nxt[0], "") if nxt else ""
            if "nasal" in habits:
                out.append("m" if follow in LABIALS else "n")
            elif u.nasal == "ं" and follow:
                out.append("n")
        if u.visarga and "h" in habits:
            out.append("h")
    text = "".join(out)
    return text if re.fullmatch("[a-z]+", text) else None


def read_lexicon(path):
    """{word: phonemes} of a pronunciation lexicon (comment lines start with #)."""
    lexicon = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\t" not in line:
                continue
            parts = line.rstrip("\n").split("\t")
            lexicon.setdefault(parts[0], parts[1])
    return lexicon
