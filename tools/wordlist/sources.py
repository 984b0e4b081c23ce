# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the Nepali words and running text out of the Debian packages listed in
packages.tsv. Every package is read from its .deb file in the cache folder
that scripts/wordlist-sources fills, never from the installed system, so the
result depends only on the package versions.
"""

import collections
import io
import os
import re
import struct
import subprocess
import tarfile
import tempfile
import unicodedata
import zipfile


DEFAULT_CACHE = "/var/cache/vantoli-wordlist"


class Package:
    def __init__(self, name, role, licence, deb, version):
        self.name = name
        self.role = role
        self.licence = licence
        self.deb = deb
        self.version = version


def read_package_list(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, role, licence = line.split("\t")
            rows.append((name, role, licence))
    return rows


def deb_field(deb, field):
    out = subprocess.run(["dpkg-deb", "-f", deb, field], check=True,
                         capture_output=True, text=True)
    return out.stdout.strip()


def locate_packages(list_path, cache):
    packages = []
    for name, role, licence in read_package_list(list_path):
        debs = sorted(f for f in os.listdir(cache)
                      if f.startswith(name + "_") and f.endswith(".deb"))
        if len(debs) != 1:
            raise SystemExit("expected one .deb of %s in %s, found %d; run "
                             "scripts/wordlist-sources" % (name, cache, len(debs)))
        deb = os.path.join(cache, debs[0])
        packages.append(Package(name, role, licence, deb, deb_field(deb, "Version")))
    return packages


def deb_files(deb, wanted):
    """The regular files of a .deb whose path passes wanted(path), as
    {path: bytes}, path without the leading "./"."""
    proc = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], check=True,
                          capture_output=True)
    files = {}
    with tarfile.open(fileobj=io.BytesIO(proc.stdout), mode="r:") as tar:
        for member in tar:
            path = member.name[2:] if member.name.startswith("./") else member.name
            if member.isfile() and wanted(path):
                files[path] = tar.extractfile(member).read()
    return files


# --- text to words -------------------------------------------------------

JOINERS = "\u200c\u200d"
# Access-key markers inside translated words (LibreOffice "~", GTK "_", Qt "&").
_ACCESS_KEY = re.compile("(?<=[\u0900-\u097f])[~_&](?=[\u0900-\u097f])")
_TOKEN = re.compile("[\u0900-\u0963\u0971-\u097f\u200c\u200d]+")
_DIGIT = re.compile("[\u0966-\u096f]")


def tokens(text):
    """Devanagari tokens of a text: runs of U+0900..U+097F letters and signs
    (dandas, digits and the abbreviation sign split them), joiners removed,
    in NFC. Tokens next to a Devanagari digit are dropped."""
    text = _ACCESS_KEY.sub("", text)
    for m in _TOKEN.finditer(text):
        start, end = m.span()
        if (start > 0 and _DIGIT.match(text[start - 1])) or _DIGIT.match(text[end:end + 1]):
            continue
        t = m.group().replace("\u200c", "").replace("\u200d", "")
        if t:
            yield unicodedata.normalize("NFC", t)


def mo_translations(data):
    """The translated strings of a gettext .mo file (plural forms split); the
    catalogue header (the translation of the empty message) is left out."""
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, orig_offset, trans_offset = struct.unpack(order + "4I", data[4:20])
    out = []
    for i in range(count):
        orig_length, _ = struct.unpack(order + "2I", data[orig_offset + 8 * i:orig_offset + 8 * i + 8])
        length, offset = struct.unpack(order + "2I",
                                       data[trans_offset + 8 * i:trans_offset + 8 * i + 8])
        if orig_length == 0:
            continue
        out.extend(data[offset:offset + length].decode("utf-8", "replace").split("\0"))
    return out


_NE_LOCALE = re.compile(r"(^|/)(locale|resource)/ne(_NP)?(@[a-z]+)?/LC_MESSAGES/[^/]+\.mo$")
_DESKTOP_NE = re.compile(r"^[A-Za-z]+\[ne(_NP)?\]=(.*)$", re.M)
_XML_LANG_NE = re.compile(r'xml:lang="ne(-NP|_NP)?"[^>]*>([^<]*)<')


def ui_texts(pkg):
    """Running text of one software translation package, as a list of strings."""
    def wanted(path):
        return (_NE_LOCALE.search(path) is not None
                or path.endswith((".desktop", ".xpi", ".xcd", ".metainfo.xml",
                                  ".appdata.xml")))

    texts = []
    for path, data in sorted(deb_files(pkg.deb, wanted).items()):
        if path.endswith(".mo"):
            texts.extend(mo_translations(data))
        elif path.endswith(".desktop"):
            texts.extend(m.group(2) for m in _DESKTOP_NE.finditer(data.decode("utf-8", "replace")))
        elif path.endswith(".xpi"):
            with zipfile.ZipFile(io.BytesIO(data)) as z:
                for name in sorted(z.namelist()):
                    if name.endswith((".ftl", ".properties", ".dtd", ".json")):
                        texts.append(z.read(name).decode("utf-8", "replace"))
        elif path.endswith(".xcd"):
            if "_ne" in os.path.basename(path):
                texts.append(data.decode("utf-8", "replace"))
        else:
            texts.extend(m.group(2) for m in _XML_LANG_NE.finditer(data.decode("utf-8", "replace")))
    return texts


def count_texts(texts, counter):
    """Count the tokens of the distinct lines of texts (a line repeated in a
    catalogue, such as a menu entry or a label, is counted once)."""
    lines = set()
    for text in texts:
        lines.update(text.split("\n"))
    n = 0
    for line in sorted(lines):
        for t in tokens(line):
            counter[t] += 1
            n += 1
    return n


class Corpus:
    """Everything read from the packages."""

    def __init__(self):
        self.hunspell_stems = set()     # stems of the hunspell dictionary
        self.hunspell_dir = None        # folder with ne_NP.aff (WORDCHARS added) and ne_NP.dic
        self.thesaurus_heads = set()    # headwords of the thesaurus
        self.ocr_words = set()          # words of the OCR model's word list
        self.general = collections.Counter()   # thesaurus text, CLDR, names
        self.general_total = 0
        self.ui = collections.Counter()        # software translations
        self.ui_total = 0
        self.ui_packages = collections.Counter()  # in how many ui packages a word occurs
        self.ui_package_count = 0


WORDCHARS = "WORDCHARS " + "".join(chr(c) for c in range(0x0900, 0x0980)
                                   if unicodedata.category(chr(c)) != "Cn"
                                   and chr(c) not in "\u0964\u0965") + "\n"


def read_dictionary(pkg, corpus, workdir):
    files = deb_files(pkg.deb, lambda p: p.endswith(("ne_NP.aff", "ne_NP.dic")))
    aff = next(v for k, v in files.items() if k.endswith(".aff")).decode("utf-8")
    dic = next(v for k, v in files.items() if k.endswith(".dic")).decode("utf-8")
    lines = dic.splitlines()
    for line in lines[1:]:
        stem = line.split("/", 1)[0].strip()
        stem = unicodedata.normalize("NFC", stem.replace("\u200c", "").replace("\u200d", ""))
        if stem:
            corpus.hunspell_stems.add(stem)
    os.makedirs(os.path.join(workdir, "hunspell"), exist_ok=True)
    corpus.hunspell_dir = os.path.join(workdir, "hunspell")
    aff_lines = [l for l in aff.splitlines(keepends=True) if not l.startswith("WORDCHARS")]
    aff_lines.insert(1, WORDCHARS)
    with open(os.path.join(corpus.hunspell_dir, "ne_NP.aff"), "w", encoding="utf-8") as f:
        f.write("".join(aff_lines))
    with open(os.path.join(corpus.hunspell_dir, "ne_NP.dic"), "w", encoding="utf-8") as f:
        f.write(dic)


_GRAMMAR_TAG = re.compile(r"^\([^)|]*\)")


def read_thesaurus(pkg, corpus):
    files = deb_files(pkg.deb, lambda p: p.endswith(".dat") and "mythes" in p)
    text = next(iter(files.values())).decode("utf-8", "replace")
    lines = text.splitlines()[1:]
    i = 0
    body = []
    while i < len(lines):
        head, _, n = lines[i].partition("|")
        i += 1
        head = unicodedata.normalize("NFC", head.strip().replace("\u200c", "").replace("\u200d", ""))
        if head and " " not in head:
            corpus.thesaurus_heads.add(head)
        try:
            senses = int(n)
        except ValueError:
            senses = 0
        for _ in range(senses):
            if i < len(lines):
                body.append(_GRAMMAR_TAG.sub("", lines[i]).replace("|", " "))
                i += 1
    corpus.general_total += count_texts(body, corpus.general)


def read_ocr(pkg, corpus, workdir):
    files = deb_files(pkg.deb, lambda p: p.endswith("nep.traineddata"))
    ocr_dir = os.path.join(workdir, "ocr")
    os.makedirs(ocr_dir, exist_ok=True)
    traineddata = os.path.join(ocr_dir, "nep.traineddata")
    with open(traineddata, "wb") as f:
        f.write(next(iter(files.values())))
    subprocess.run(["combine_tessdata", "-u", traineddata, os.path.join(ocr_dir, "nep.")],
                   check=True, capture_output=True)
    out = os.path.join(ocr_dir, "words.txt")
    subprocess.run(["dawg2wordlist", os.path.join(ocr_dir, "nep.lstm-unicharset"),
                    os.path.join(ocr_dir, "nep.lstm-word-dawg"), out],
                   check=True, capture_output=True)
    with open(out, encoding="utf-8") as f:
        for line in f:
            w = unicodedata.normalize("NFC", line.strip().replace("\u200c", "").replace("\u200d", ""))
            if w:
                corpus.ocr_words.add(w)


_CLDR_FILES = re.compile(r"/cldr/common/(main|annotations|rbnf|subdivisions)/ne(_NP)?\.xml$")


def read_cldr(pkg, corpus):
    files = deb_files(pkg.deb, lambda p: _CLDR_FILES.search(p) is not None)
    texts = [files[k].decode("utf-8", "replace") for k in sorted(files)]
    corpus.general_total += count_texts(texts, corpus.general)


def read_names(pkg, corpus):
    files = deb_files(pkg.deb, lambda p: _NE_LOCALE.search(p) is not None)
    texts = []
    for k in sorted(files):
        texts.extend(mo_translations(files[k]))
    corpus.general_total += count_texts(texts, corpus.general)


def read_ui(pkg, corpus):
    c = collections.Counter()
    corpus.ui_total += count_texts(ui_texts(pkg), c)
    corpus.ui.update(c)
    for w in c:
        corpus.ui_packages[w] += 1
    corpus.ui_package_count += 1


def read_all(packages, workdir):
    corpus = Corpus()
    for pkg in packages:
        if pkg.role == "dictionary":
            read_dictionary(pkg, corpus, workdir)
        elif pkg.role == "thesaurus":
            read_thesaurus(pkg, corpus)
        elif pkg.role == "ocr":
            read_ocr(pkg, corpus, workdir)
        elif pkg.role == "cldr":
            read_cldr(pkg, corpus)
        elif pkg.role == "names":
            read_names(pkg, corpus)
        elif pkg.role == "ui":
            read_ui(pkg, corpus)
        else:
            raise SystemExit("unknown role %r of %s" % (pkg.role, pkg.name))
    return corpus


def hunspell_accepts(corpus, words):
    """The subset of words that hunspell accepts with the Nepali dictionary."""
    words = sorted(words)
    proc = subprocess.run(["hunspell", "-d", os.path.join(corpus.hunspell_dir, "ne_NP"),
                           "-i", "UTF-8", "-G"],
                          input="\n".join(words) + "\n", capture_output=True, text=True,
                          check=True)
    return set(proc.stdout.split("\n")) & set(words)
