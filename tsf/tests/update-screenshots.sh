#!/usr/bin/env bash
# Copies the screenshots that the screenshot tests took (BMP files next to the
# test programs) into docs/screenshots as PNG files:
#   tsf/tests/update-screenshots.sh [BUILD_DIR]     (default build/windows)
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$repo/build/windows}"
shots="$build/tsf/screenshots"
[[ -d "$shots" ]] || { echo "no screenshots in $shots: run the tsf.*dpi.ScreenshotTest tests" >&2; exit 1; }
mkdir -p "$repo/docs/screenshots"
for bmp in "$shots"/*.bmp; do
    png="$repo/docs/screenshots/$(basename "${bmp%.bmp}").png"
    convert "$bmp" -strip "PNG24:$png"
    echo "updated ${png#"$repo"/}"
done
