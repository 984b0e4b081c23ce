#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the typing page: the page's own files and the compiled engine in
one folder, and the service worker told which files to keep offline, the
hash of each (which it checks every copy against) and the version (a hash of
them all, so any change makes browsers fetch anew). Beside each file that
compresses, its gzip (zopfli when installed) and Brotli copies, for hosts that
serve those as they are.

Usage: assemble_site.py SITE_SOURCES ENGINE_DIR OUTPUT_DIR [EXTRA_FILE...]
"""
import base64
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

ENGINE_FILES = ("vantoli.js", "vantoli.wasm")
WORKER = "sw.js"
# Files smaller than this are not worth a compressed copy.
COMPRESS_FROM = 1024
COMPRESSED_SUFFIXES = (".gz", ".br")


def integrity(data: bytes) -> str:
    return "sha384-" + base64.b64encode(hashlib.sha384(data).digest()).decode()


def write_compressed(path: pathlib.Path) -> None:
    """path.gz and path.br, each only when smaller than path itself."""
    data = path.read_bytes()
    if len(data) < COMPRESS_FROM:
        return
    zopfli, brotli = shutil.which("zopfli"), shutil.which("brotli")
    if zopfli:
        subprocess.run([zopfli, "--i15", str(path)], check=True)
    else:
        (path.with_name(path.name + ".gz")).write_bytes(gzip.compress(data, 9, mtime=0))
    if brotli:
        subprocess.run([brotli, "-q", "11", "-f", "-o", str(path) + ".br", str(path)], check=True)
    for suffix in COMPRESSED_SUFFIXES:
        copy = path.with_name(path.name + suffix)
        if copy.exists() and copy.stat().st_size >= len(data):
            copy.unlink()


def main(sources: str, engine_dir: str, output: str, *extra: str) -> None:
    src, engine, out = pathlib.Path(sources), pathlib.Path(engine_dir), pathlib.Path(output)
    staged = out.with_name(out.name + ".new")
    shutil.rmtree(staged, ignore_errors=True)
    staged.mkdir(parents=True)
    for f in sorted(src.iterdir()):
        if f.is_file() and f.name != WORKER:
            shutil.copyfile(f, staged / f.name)
    for name in ENGINE_FILES:
        shutil.copyfile(engine / name, staged / name)
    for f in map(pathlib.Path, extra):
        shutil.copyfile(f, staged / f.name)

    files = sorted(p.name for p in staged.iterdir())
    digest = hashlib.sha256()
    hashes = {}
    for name in files:
        data = (staged / name).read_bytes()
        digest.update(name.encode() + b"\0" + data)
        hashes[name] = integrity(data)
    # The page is asked for as "./", which is what the browser has downloaded;
    # the worker keeps it under both names.
    cached = {("./" if name == "index.html" else name): hashed for name, hashed in hashes.items()}
    worker = (src / WORKER).read_text(encoding="utf-8")
    worker = worker.replace('"@VERSION@"', json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace('{ "@FILES@": "" }', json.dumps(cached, indent=0))
    (staged / WORKER).write_text(worker, encoding="utf-8")
    for name in files + [WORKER]:
        write_compressed(staged / name)

    shutil.rmtree(out, ignore_errors=True)
    staged.rename(out)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
