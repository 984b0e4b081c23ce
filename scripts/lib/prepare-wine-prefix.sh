#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the 64-bit Wine prefix that the Windows tests run in, with the font names
# the product asks for mapped to installed fonts that cover Devanagari and Latin.
# Wine does not fall back to another font per script, and standard controls
# draw only with their own font, so "Segoe UI" needs a face with both scripts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"

prefix_stamp="$VANTOLI_WINEPREFIX/.vantoli-prefix-1"
fonts_stamp="$VANTOLI_WINEPREFIX/.vantoli-fonts-3"
[[ -f "$prefix_stamp" && -f "$fonts_stamp" ]] && exit 0

export WINEPREFIX="$VANTOLI_WINEPREFIX" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f "$prefix_stamp" ]]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i </dev/null >/dev/null 2>&1
  wineserver -w
  touch "$prefix_stamp"
  echo "setup: prepared the Wine prefix $WINEPREFIX"
fi

reg_file="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg_file"' EXIT
cat >"$reg_file" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Nirmala UI"="Lohit Devanagari"
"Segoe UI"="FreeSans"
REG
wine regedit /S "$(winepath -w "$reg_file")" </dev/null >/dev/null 2>&1
# A headless registry edit leaves a server that later windowed runs can hang on.
wineserver -k || true
touch "$fonts_stamp"
echo "setup: mapped the product's font names in $WINEPREFIX"
