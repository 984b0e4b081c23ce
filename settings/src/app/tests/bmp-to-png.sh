#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Converts the captured settings-*.bmp screenshots to PNG files without time stamps,
# so unchanged pages give unchanged files.
set -eu
convert="$1" from="$2" to="$3"
mkdir -p "$to"
count=0
for bmp in "$from"/settings-*.bmp; do
    [ -f "$bmp" ] || continue
    name="$(basename "$bmp" .bmp)"
    "$convert" "$bmp" -strip -define png:exclude-chunks=date,time "$to/$name.png"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no screenshots in $from" >&2; exit 1; }
echo "wrote $count screenshots to $to"
