"""Shared helpers for the word-data tools: the file formats of the built-in
starter list and word list, the Devanagari word check, and the Roman spelling
keys the engine matches typed text against (so the tools can predict what a
typist will find).

Standard library only.
"""

import unicodedata

HEADER = "nepali,common,spelling,also_typed_as,notes"

# Unicode White_Space code points.
WHITE_SPACE = frozenset(
    [chr(c) for c in range(0x09, 0x0E)]
    + [" ", "\u0085", "\u00a0", "\u1680"]
    + [chr(c) for c in range(0x2000, 0x200B)]
    + ["\u2028", "\u2029", "\u202f", "\u205f", "\u3000"]
)


def trim(s):
    start, end = 0, len(s)
    while start < end and s[start] in WHITE_SPACE:
        start += 1
    while end > start and s[end - 1] in WHITE_SPACE:
        end -= 1
    return s[start:end]


def split_ws(s):
    pieces, cur = [], []
    for ch in s:
        if ch in WHITE_SPACE:
            if cur:
                pieces.append("".join(cur))
                cur = []
        else:
            cur.append(ch)
    if cur:
        pieces.append("".join(cur))
    return pieces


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


def is_az(s):
    return len(s) > 0 and all("a" <= ch <= "z" for ch in s)


def split_fields(line):
    fields = [""]
    quoted = False
    i = 0
    while i < len(line):
        ch = line[i]
        if not quoted and ch == ",":
            fields.append("")
        elif not quoted and ch == '"':
            quoted = True
        elif quoted and ch == '"':
            if i + 1 < len(line) and line[i + 1] == '"':
                fields[-1] += '"'
                i += 1
            else:
                quoted = False
        else:
            fields[-1] += ch
        i += 1
    return fields


def parse_starter_row(line):
    """Return (row dict, None) or (None, reason)."""
    fields = split_fields(line)
    if len(fields) != 5:
        return None, "has %d fields, not 5" % len(fields)
    nepali = trim(fields[0])
    if not nepali or not in_devanagari_block(nepali):
        return None, "nepali field is empty or not all U+0900..U+097F"
    common = trim(fields[1])
    if common not in ("1", "2", "3"):
        return None, "common is not 1, 2 or 3"
    spelling = trim(fields[2])
    if not is_az(spelling):
        return None, "spelling is not a to z only"
    also = split_ws(fields[3])
    for piece in also:
        if not is_az(piece):
            return None, "also_typed_as piece %r is not a to z only" % piece
    notes = trim(fields[4])
    return {
        "nepali": nepali,
        "common": int(common),
        "spelling": spelling,
        "also_typed_as": also,
        "notes": notes,
    }, None


def check_starter_list(text):
    """Return (rows, problems): rows accepted in order, problems as (line number, text).

    The list as a whole is accepted exactly when problems is empty.
    """
    lines = split_lines(text)
    problems = []
    if not lines or trim(lines[0]) != HEADER:
        problems.append((1, "first line is not the header %r" % HEADER))
    rows, seen = [], {}
    for number, line in enumerate(lines[1:], start=2):
        if trim(line) == "":
            continue
        row, reason = parse_starter_row(line)
        if row is None:
            problems.append((number, reason))
            continue
        if row["nepali"] in seen:
            problems.append(
                (number, "%s repeats line %d" % (row["nepali"], seen[row["nepali"]]))
            )
            continue
        seen[row["nepali"]] = number
        row["line"] = number
        rows.append(row)
    return rows, problems


def parse_list_line(line):
    """Return (word, tier, spellings) or None for a comment or blank line."""
    t = trim(line)
    if t == "" or t.startswith("#"):
        return None
    if "\t" not in t:
        return t, 3, []
    word, rest = t.split("\t", 1)
    word = trim(word)
    if word == "":
        return None
    parts = rest.split("\t")
    field = trim(parts[0])
    digits = field[1:] if field.startswith("+") else field
    tier = 3
    if digits and all("0" <= c <= "9" for c in digits) and int(digits) < 2**32:
        tier = int(digits)
    spellings = []
    if len(parts) > 1:
        spellings = [trim(p) for p in parts[1].split(",") if trim(p)]
    return word, tier, spellings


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


# --- Roman spelling keys (what typed text is matched against) ---------------

CONSONANT_NAMES = {
    "क": "k", "ख": "kh", "ग": "g", "घ": "gh", "ङ": "ng", "च": "ch", "छ": "chh",
    "ज": "j", "झ": "jh", "ञ": "n", "ट": "t", "ठ": "th", "ड": "d", "ढ": "dh",
    "ण": "n", "त": "t", "थ": "th", "द": "d", "ध": "dh", "न": "n", "प": "p",
    "फ": "ph", "ब": "b", "भ": "bh", "म": "m", "य": "y", "र": "r", "ल": "l",
    "व": "w", "श": "sh", "ष": "sh", "स": "s", "ह": "h",
}
VOWEL_VALUES = {
    "अ": "a", "आ": "aa", "इ": "i", "ई": "ii", "उ": "u", "ऊ": "uu", "ऋ": "ri",
    "ए": "e", "ऐ": "ai", "ओ": "o", "औ": "au",
}
SIGN_VALUES = {
    "ा": "aa", "ि": "i", "ी": "ii", "ु": "u", "ू": "uu", "ृ": "ri", "े": "e",
    "ै": "ai", "ो": "o", "ौ": "au",
}


def derive_spelling(word):
    cps = list(word)
    out = []
    p = 0

    def vowel_part(p):
        if p >= len(cps):
            return p
        c = cps[p]
        if c in SIGN_VALUES:
            out.append(SIGN_VALUES[c])
            return p + 1
        if c == VIRAMA:
            return p + 1
        if c in ("\u0901", "\u0902", "\u0903") or c in CONSONANT_NAMES or c in VOWEL_VALUES:
            out.append("a")
        return p

    while p < len(cps):
        c = cps[p]
        if c == "ज" and cps[p + 1:p + 3] == [VIRAMA, "ञ"]:
            out.append("gy")
            p = vowel_part(p + 3)
        elif c in CONSONANT_NAMES:
            out.append(CONSONANT_NAMES[c])
            p += 1
            if p < len(cps) and cps[p] == "\u093c":
                p += 1
            p = vowel_part(p)
        elif c in VOWEL_VALUES:
            out.append(VOWEL_VALUES[c])
            p += 1
        else:
            if c in ("\u0901", "\u0902"):
                out.append("n")
            elif c == "\u0903":
                out.append("h")
            elif "\u0966" <= c <= "\u096f":
                out.append(str(ord(c) - 0x966))
            p += 1
    return "".join(out)


_PAIRS = [
    ("ch", "c", "c"), ("kh", "K", "K"), ("gh", "G", "G"), ("th", "T", "T"),
    ("dh", "D", "D"), ("ph", "f", "f"), ("bh", "B", "B"), ("jh", "J", "J"),
    ("sh", "s", "s"), ("aa", "a", "A"), ("ee", "i", "I"), ("ii", "i", "I"),
    ("oo", "u", "U"), ("uu", "u", "U"), ("ai", "E", "E"), ("ei", "E", "E"),
    ("au", "O", "O"), ("ou", "O", "O"),
]
_SINGLE = {"c": "k", "q": "k", "v": "b", "w": "b", "x": "ks", "z": "j"}
_VOWELS = frozenset("AEIOUaeiou")


def spelling_key(text, strict=False):
    s = "".join(
        ch.lower() if "A" <= ch <= "Z" else ch
        for ch in text
        if ("a" <= ch <= "z") or ("A" <= ch <= "Z") or ("0" <= ch <= "9")
    )
    out = []

    def put(code):
        for letter in code:
            if out and out[-1] == letter and letter not in _VOWELS:
                continue
            out.append(letter)

    i = 0
    while i < len(s):
        if s.startswith("chh", i):
            put("c")
            i += 3
            continue
        if len(s) - i >= 2:
            two = s[i:i + 2]
            hit = None
            for pair, loose, strict_code in _PAIRS:
                if two == pair:
                    hit = strict_code if strict else loose
                    break
            if hit is not None:
                put(hit)
                i += 2
                continue
        put(_SINGLE.get(s[i], s[i]))
        i += 1
    return "".join(out)


def pair_variant(key):
    out = []
    i = 0
    while i < len(key):
        c = key[i]
        if c in "aA" and i + 1 < len(key) and key[i + 1] in "iI":
            out.append("E")
            i += 2
        elif c in "aA" and i + 1 < len(key) and key[i + 1] in "uU":
            out.append("O")
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def loose_keys(word, spellings=()):
    """The loose keys the engine files a word under: its derived spelling
    first, then the given spellings, each with its vowel-pair variant."""
    keys = []
    for s in [derive_spelling(word)] + list(spellings):
        k = spelling_key(s)
        keys.append(k)
        v = pair_variant(k)
        if v != k:
            keys.append(v)
    return keys


def strict_keys(word, spellings=()):
    keys = []
    for s in [derive_spelling(word)] + list(spellings):
        k = spelling_key(s, strict=True)
        keys.append(k)
        v = pair_variant(k)
        if v != k:
            keys.append(v)
    return keys


def letter_weight(x):
    if x in _VOWELS:
        return 0.35
    if x in "mn":
        return 0.5
    if x in "hy":
        return 0.6
    return 1.0


_HALF = {frozenset(p) for p in ("kK", "gG", "jJ", "tT", "dD", "bB", "pf")}


def substitution_cost(a, b):
    if a == b:
        return 0.0
    if a in _VOWELS and b in _VOWELS:
        return 0.4
    if {a, b} == {"m", "n"}:
        return 0.3
    if frozenset((a, b)) in _HALF:
        return 0.5
    return 1.0


def strict_distance(s, k):
    """Weighted edit distance of a typed strict key s against a word's strict key k."""
    if len(s) > 47 or len(k) > 47:
        return float("inf")

    def cost(c, x):
        if (c, x) in (("A", "a"), ("I", "i"), ("U", "u")):
            return 1.0
        if (c, x) in (("a", "A"), ("i", "I"), ("u", "U")):
            return 0.1
        low = {"A": "a", "I": "i", "U": "u"}
        return substitution_cost(low.get(c, c), low.get(x, x))

    prev = [0.0]
    for x in k:
        prev.append(prev[-1] + letter_weight(x))
    for c in s:
        cur = [prev[0] + letter_weight(c)]
        for j, x in enumerate(k, start=1):
            cur.append(min(prev[j - 1] + cost(c, x), cur[j - 1] + letter_weight(x),
                           prev[j] + letter_weight(c)))
        prev = cur
    return prev[-1]
