#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Assembles the typing page: the page's own files and the compiled engine in
one folder, and the service worker told which files to keep offline and under
which version (a hash of them all, so any change makes browsers fetch anew).

Usage: assemble_site.py SITE_SOURCES ENGINE_DIR OUTPUT_DIR [EXTRA_FILE...]
"""
import hashlib
import json
import pathlib
import shutil
import sys

ENGINE_FILES = ("vantoli.js", "vantoli.wasm")
WORKER = "sw.js"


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
    for name in files:
        digest.update(name.encode() + b"\0" + (staged / name).read_bytes())
    # The page is asked for as "./" too, which the cache must answer offline.
    cached = ["./"] + files
    worker = (src / WORKER).read_text(encoding="utf-8")
    worker = worker.replace('"@VERSION@"', json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace('["@FILES@"]', json.dumps(cached))
    (staged / WORKER).write_text(worker, encoding="utf-8")

    shutil.rmtree(out, ignore_errors=True)
    staged.rename(out)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
