#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the product icon: a white Devanagari letter on the accent blue, as a
rounded square, at each requested size, and packs the images into one .ico
file of 32-bit images.

    make-icon.py --sizes 16,20,24,32,40,48,64 --output vantoli.ico

The drawing is done by ImageMagick's `convert` with the Noto Sans Devanagari
font; nothing else is needed besides Python's standard library.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile

ACCENT = "rgb(0,56,147)"
LETTER = "\u0905"  # the Devanagari letter a
FONT_NAMES = ("NotoSansDevanagari-Bold.ttf", "NotoSansDevanagari-Regular.ttf")
FONT_FOLDERS = ("/usr/share/fonts", "/usr/local/share/fonts")


def find_font():
    for folder in FONT_FOLDERS:
        for name in FONT_NAMES:
            found = sorted(pathlib.Path(folder).rglob(name))
            if found:
                return found[0]
    sys.exit("make-icon: no Noto Sans Devanagari font found")


def draw(size, font, out):
    # Small images get relatively larger corners and letters so they stay legible.
    radius = max(2, round(size * 0.18))
    point_size = size * (0.86 if size <= 24 else 0.80)
    # The letter's headline sits high in its em box; shift it down a little.
    offset = round(size * 0.03)
    subprocess.run(
        [
            "convert", "-size", f"{size}x{size}", "xc:none",
            "-fill", ACCENT,
            "-draw", f"roundrectangle 0,0,{size - 1},{size - 1},{radius},{radius}",
            "-font", str(font), "-pointsize", f"{point_size:.2f}",
            "-fill", "white", "-gravity", "center",
            "-annotate", f"+0+{offset}", LETTER,
            f"PNG32:{out}",
        ],
        check=True,
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sizes", required=True, help="comma-separated pixel sizes")
    parser.add_argument("--output", required=True, type=pathlib.Path, help=".ico file to write")
    args = parser.parse_args()
    sizes = [int(s) for s in args.sizes.split(",") if s]
    if not sizes or any(s < 8 or s > 256 for s in sizes):
        sys.exit("make-icon: sizes must be between 8 and 256")
    if shutil.which("convert") is None:
        sys.exit("make-icon: ImageMagick's convert is needed")
    font = find_font()
    with tempfile.TemporaryDirectory() as folder:
        images = []
        for size in sizes:
            image = pathlib.Path(folder) / f"{size}.png"
            draw(size, font, image)
            images.append(str(image))
        args.output.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["convert", *images, f"ICO:{args.output}"], check=True)


if __name__ == "__main__":
    main()
