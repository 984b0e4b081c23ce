#!/usr/bin/env bash
# Makes the 64-bit Wine prefix that the Windows tests run in, with the font names
# the product asks for mapped to installed fonts that cover Devanagari and Latin.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"

stamp="$VANTOLI_WINEPREFIX/.vantoli-prefix-1"
[[ -f "$stamp" ]] && exit 0

export WINEPREFIX="$VANTOLI_WINEPREFIX" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
mkdir -p "$(dirname "$WINEPREFIX")"
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w

reg_file="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg_file"' EXIT
cat >"$reg_file" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Nirmala UI"="Noto Sans Devanagari"
"Segoe UI"="Noto Sans"
REG
wine regedit /S "$(winepath -w "$reg_file")" </dev/null >/dev/null 2>&1
wineserver -k || true
touch "$stamp"
echo "setup: prepared the Wine prefix $WINEPREFIX"
