#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the 64-bit Wine prefix (with the 32-bit side, WoW64, when wine32 is
# installed) that the Windows tests run in, with the font names
# the product asks for mapped to installed fonts that cover Devanagari and Latin.
# Wine does not fall back to another font per script, and standard controls
# draw only with their own font, so "Segoe UI" needs a face with both scripts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"

# A prefix belongs to the Wine that made it: one made before the 32-bit Wine
# (WoW64) was installed no longer starts, so the prefix is made again whenever
# the Wine version or the presence of the 32-bit Wine differs from its stamp.
prefix_stamp="$VANTOLI_WINEPREFIX/.vantoli-prefix-2"
fonts_stamp="$VANTOLI_WINEPREFIX/.vantoli-fonts-3"
wine32="$(dpkg-query -W -f='${Status} ${Version}' wine32:i386 2>/dev/null | sed -n 's/^install ok installed //p')"
made_by="$(wine --version) wine32=${wine32:-none}"
if [[ -f "$prefix_stamp" && "$(cat "$prefix_stamp")" == "$made_by" && -f "$fonts_stamp" ]]; then
  exit 0
fi

export WINEPREFIX="$VANTOLI_WINEPREFIX" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f "$prefix_stamp" || "$(cat "$prefix_stamp")" != "$made_by" ]]; then
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i </dev/null >/dev/null 2>&1
  wineserver -w
  printf '%s' "$made_by" >"$prefix_stamp"
  echo "setup: prepared the Wine prefix $WINEPREFIX ($made_by)"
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
