#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures how well the word data serves people who type Nepali by sound.

    python3 tools/wordlist/evaluate.py --counts FREQ.tsv [--lexicon LEXICON.tsv]
        [--starter starter-words.csv] [--word-list word-list.tsv]
        [--english WORDS.txt] [--text TEXT.txt] [--suggest-option OPTION]...
        [--vantoli build/native/tools/cli/vantoli] [--json]

FREQ.tsv holds running-text counts (word<TAB>count). For every distinct word
the typist model (typist.py) writes a casual and a careful spelling; the
built `vantoli` tool types each one against the given starter list and word
list with nine suggestions, and the figures say, weighted by the word's
count, how often the intended word is the default entry, among the first 3
and among the first 9. Also measured:

- reach: running words that some casual spelling (typist.casual_spellings:
  the casual one, the careful one, and the casual one with any single habit
  of the careful typist or "ee"/"oo", "v" or "ch") brings into the first 9;
- coverage: running words whose word is in the data (starter list or word
  list), and in the starter list plus the first 3,000 list words;
- exact: of the 1,500 most frequent words, how many are typed exactly in the
  standard scheme (a spelling that the tool converts to the word) and still
  get another word as the default;
- human: when the lexicon also holds Roman spellings with the same phonemes
  as a Devanagari word, how often such a spelling gives its word as the
  default and among the first 9. Most of those spellings are English words
  (the English spelling of a loanword, "classical" for क्लासिकल, and chance
  homophones such as "the" for द); with --english (an English word list, one
  word a line, such as /usr/share/dict/american-english) the figures are also
  given apart for the spellings that are not English words, the Nepali words
  and names as people romanize them ("kabita" कविता, "thaha" थाहा);
- the ten most frequent words that the casual spelling misses (not in the
  first 3), the ten most frequent words out of reach, and the ten most
  frequent exact spellings whose default is another word;
- with --text (running text, one line a document, split into words as the
  counts were): the casual spelling of every running word typed with the
  text of its line before it (`vantoli word-data suggest` input
  SPELLING<TAB>BEFORE) and without it, and how often the word is the
  default and among the first 9 each way. A tool that does not read the text
  before the word (it gives no list for such a line) is measured without it
  only, and the figures say so.

Standard library only.
"""

import sys

sys.dont_write_bytecode = True

import argparse
import collections
import json
import os
import re
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import nepali  # noqa: E402
import running_text  # noqa: E402
import typist  # noqa: E402

EXACT_WORDS = 1500
TOP_TIER = 3000
MISSES_SHOWN = 10


def read_counts(path):
    counts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, _, count = line.rstrip("\n").partition("\t")
            if word and count.isdigit():
                counts[word] = counts.get(word, 0) + int(count)
    return counts


def read_data_words(starter, word_list):
    """(every word of the data, the starter words plus the first 3,000 list words)."""
    with open(starter, encoding="utf-8") as f:
        starter_words = [l.split(",", 1)[0] for l in f.read().splitlines()[1:] if l.strip()]
    listed = []
    with open(word_list, encoding="utf-8") as f:
        for line in f:
            if not line.startswith("#") and "\t" in line:
                listed.append(line.split("\t", 1)[0])
    return set(starter_words) | set(listed), set(starter_words) | set(listed[:TOP_TIER])


def place(lists, spelling, word):
    entries = lists.get(spelling, [])
    return entries.index(word) if word in entries else None


def exact_spellings(words):
    """A spelling in the standard scheme for each word, written letter by
    letter from the scheme's rule file (checked by converting it back)."""
    with open(os.path.join(ROOT, "desktop", "data", "roman-rules.json"), encoding="utf-8") as f:
        rules = json.load(f)
    consonant = {}
    for c in rules["consonants"]:
        consonant.setdefault(c["unicode"], c["roman"])
    vowel, sign = {}, {}
    for v in rules["vowels"]:
        vowel[v["unicode"]] = v["roman"]
        if v["sign"]:
            sign[v["sign"]] = v["roman"]
    standard = next(s for s in rules["schemes"] if s["id"] == "standard")
    marks = {m["unicode"]: m["roman"] for m in standard["marks"]}
    marks["ः"] = standard["visarga"]
    out = {}
    for w in words:
        text = []
        cps = list(w)
        ok = True
        i = 0
        while i < len(cps):
            c = cps[i]
            if c in consonant:
                text.append(consonant[c])
                nxt = cps[i + 1] if i + 1 < len(cps) else ""
                if nxt in sign:
                    text.append(sign[nxt])
                    i += 1
                elif nxt == typist.VIRAMA:
                    i += 1
                else:
                    text.append("a")
            elif c in vowel:
                text.append(vowel[c])
            elif c in marks:
                text.append(marks[c])
            else:
                ok = False
                break
            i += 1
        if ok:
            out[w] = "".join(text)
    return out


def converts_to(vantoli, spellings):
    words = sorted(spellings)
    proc = subprocess.run([vantoli, "convert", "--from", "roman"],
                          input="".join(spellings[w] + "\n" for w in words),
                          capture_output=True, text=True, check=True)
    back = proc.stdout.split("\n")
    return {w for w, b in zip(words, back) if b == w}


def human_pairs(lexicon_path):
    """(Roman spelling, word) pairs: a Roman entry of the lexicon whose
    phonemes belong to exactly one Devanagari entry."""
    by_sound = collections.defaultdict(set)
    roman = []
    with open(lexicon_path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or "\t" not in line:
                continue
            parts = line.rstrip("\n").split("\t")
            if re.fullmatch("[a-z]+", parts[0]):
                roman.append((parts[0], parts[1]))
            elif re.fullmatch("[\u0900-\u097f]+", parts[0]):
                by_sound[parts[1]].add(parts[0])
    pairs = set()
    for spelling, sound in roman:
        words = by_sound.get(sound, set())
        if len(words) == 1:
            pairs.add((spelling, next(iter(words))))
    return sorted(pairs)


def read_english(path):
    """The lower-cased words of an English word list ("'s" forms left out)."""
    with open(path, encoding="utf-8") as f:
        return {w.lower() for w in (l.strip() for l in f) if w and "'" not in w}


def human_figures(result, name, pairs, lists):
    result[name + ": default %"] = percent(
        sum(1 for s, w in pairs if place(lists, s, w) == 0), len(pairs))
    result[name + ": first 9 %"] = percent(
        sum(1 for s, w in pairs if place(lists, s, w) is not None), len(pairs))


def percent(part, whole):
    return round(100.0 * part / whole, 1) if whole else 0.0


def evaluate(args):
    counts = read_counts(args.counts)
    lexicon = typist.read_lexicon(args.lexicon) if args.lexicon else None
    data_words, top_words = read_data_words(args.starter, args.word_list)
    total = sum(counts.values())
    result = {
        "running words": total,
        "distinct words": len(counts),
        "coverage %": percent(sum(c for w, c in counts.items() if w in data_words), total),
        "coverage of the starter list and the first 3,000 %":
            percent(sum(c for w, c in counts.items() if w in top_words), total),
    }

    typed = {}
    for style in ("casual", "careful"):
        typed[style] = {w: typist.spell(w, style == "casual", lexicon) for w in counts}
    casual_ways = {w: typist.casual_spellings(w, lexicon) for w in counts}
    exact = exact_spellings(sorted(counts, key=lambda w: (-counts[w], w))[:EXACT_WORDS])
    exact = {w: s for w, s in exact.items() if w in converts_to(args.vantoli, exact)}
    pairs = human_pairs(args.lexicon) if args.lexicon else []
    engine = nepali.Engine(args.vantoli)
    options = args.suggest_option or []
    text = running_text.read_text(args.text) if args.text else []
    text_typed = [(w, before, typist.spell(w, True, lexicon)) for w, before in text]
    with_before = bool(text) and engine.reads_word_before(options)

    spellings = [s for t in typed.values() for s in t.values() if s] + list(exact.values()) \
        + [s for s, _ in pairs] + [s for ways in casual_ways.values() for s in ways] \
        + [s for _, _, s in text_typed if s]
    if with_before:
        spellings += [s + "\t" + before for _, before, s in text_typed if s]
    lists = engine.suggest(spellings, args.starter, args.word_list, options=options)

    out_of_reach = collections.Counter()
    reached = 0
    for w, ways in casual_ways.items():
        if any(place(lists, s, w) is not None for s in ways):
            reached += counts[w]
        else:
            out_of_reach[w] = counts[w]
    result["reach: some casual spelling gives the word in the first 9 %"] = percent(reached, total)

    misses = collections.Counter()
    for style, spelled in typed.items():
        hits = collections.Counter()
        for w, s in spelled.items():
            at = place(lists, s, w) if s else None
            for name, limit in (("default", 1), ("first 3", 3), ("first 9", 9)):
                if at is not None and at < limit:
                    hits[name] += counts[w]
            if style == "casual" and (at is None or at >= 3):
                misses[(w, s)] = counts[w]
        for name in ("default", "first 3", "first 9"):
            result["%s: %s %%" % (style, name)] = percent(hits[name], total)
    result["exact spellings of the %d most frequent words" % EXACT_WORDS] = len(exact)
    exact_misses = sorted((w for w, s in exact.items() if place(lists, s, w) != 0),
                          key=lambda w: (-counts[w], w))
    result["... whose default is another word"] = len(exact_misses)
    result["most frequent exact misses"] = [
        "%s %s gives %s (%d)" % (w, exact[w], (lists.get(exact[w]) or ["nothing"])[0], counts[w])
        for w in exact_misses[:MISSES_SHOWN]]
    if pairs:
        result["human spellings"] = len(pairs)
        human_figures(result, "human", pairs, lists)
        if args.english:
            english = read_english(args.english)
            for name, part in (("human, not English words", [p for p in pairs if p[0] not in english]),
                               ("human, English words", [p for p in pairs if p[0] in english])):
                result[name] = len(part)
                human_figures(result, name, part, lists)
    result["most frequent casual misses"] = [
        "%s %s (%d)" % (w, s, c) for (w, s), c in
        sorted(misses.items(), key=lambda kv: (-kv[1], kv[0]))[:MISSES_SHOWN]]
    result["most frequent words out of reach"] = [
        "%s %s (%d)" % (w, " ".join(casual_ways[w]), c) for w, c in
        sorted(out_of_reach.items(), key=lambda kv: (-kv[1], kv[0]))[:MISSES_SHOWN]]
    if text:
        text_figures(result, text_typed, lists, with_before)
    return result


def text_figures(result, text_typed, lists, with_before):
    """The running text's casual defaults and first 9, without the text
    before each word and, where the tool reads it, with it."""
    hits = collections.Counter()
    for w, before, s in text_typed:
        if not s:
            continue
        without = place(lists, s, w)
        hits["without", "default"] += without == 0
        hits["without", "first 9"] += without is not None
        if with_before:
            given = place(lists, s + "\t" + before, w)
            hits["with", "default"] += given == 0
            hits["with", "first 9"] += given is not None
            hits["gained"] += given == 0 and without != 0
            hits["lost"] += without == 0 and given != 0
    total = len(text_typed)
    result["running text: words"] = total
    result["running text: the text before the word given"] = with_before
    for name in ("default", "first 9"):
        result["running text, without the text before: %s %%" % name] = \
            percent(hits["without", name], total)
        result["running text, with the text before: %s %%" % name] = \
            percent(hits["with", name], total) if with_before else None
    result["running text: defaults the text before makes right"] = \
        hits["gained"] if with_before else None
    result["running text: defaults the text before makes wrong"] = \
        hits["lost"] if with_before else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--counts", required=True, help="running-text counts, word<TAB>count")
    ap.add_argument("--lexicon", help="pronunciation lexicon, word<TAB>phonemes")
    ap.add_argument("--starter", default=os.path.join(ROOT, "desktop", "data", "starter-words.csv"))
    ap.add_argument("--word-list", default=os.path.join(ROOT, "desktop", "data", "word-list.tsv"))
    ap.add_argument("--english", help="English words, one a line: the human figures apart for them")
    ap.add_argument("--text", help="running text, one line a document: its words typed with "
                    "the text before them and without it")
    ap.add_argument("--suggest-option", action="append",
                    help="an option for the tool's word-data suggest, such as --no-word-forms")
    ap.add_argument("--vantoli", default=nepali.DEFAULT_VANTOLI, help="the built vantoli tool")
    ap.add_argument("--json", action="store_true", help="print the figures as JSON")
    args = ap.parse_args()
    result = evaluate(args)
    if args.json:
        print(json.dumps(result, ensure_ascii=False, indent=1))
        return
    for k, v in result.items():
        if isinstance(v, list):
            print("%s:" % k)
            for item in v:
                print("  " + item)
        else:
            print("%s: %s" % (k, "not measured" if v is None else v))


if __name__ == "__main__":
    main()
