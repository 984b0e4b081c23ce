#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wine prefix of the text service's window tests at a given screen scale:
#   display-prefix.sh start PREFIX DPI   make it (once) and start its server
#   display-prefix.sh stop PREFIX        stop its server
# It is the test prefix (scripts/lib/prepare-wine-prefix.sh) with LogPixels set
# to DPI and "Nirmala UI" mapped to a font that covers Latin as well as
# Devanagari, since the windows draw English labels and Latin spellings in it.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
action="$1"
prefix="$2"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

case "$action" in
start)
    dpi="$3"
    VANTOLI_WINEPREFIX="$prefix" "$repo/scripts/lib/prepare-wine-prefix.sh"
    stamp="$prefix/.vantoli-tsf-display-$dpi"
    if [[ ! -f "$stamp" ]]; then
        # `wine reg` is the 32-bit tool once Wine has its 32-bit side: the
        # view is the 64-bit one, which the 64-bit tests read.
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f /reg:64 \
            </dev/null >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Nirmala UI' /t REG_SZ \
            /d 'Lohit Devanagari' /f /reg:64 </dev/null >/dev/null 2>&1
        wineserver -w
        touch "$stamp"
    fi
    # Started apart from the test runner's streams, which it would keep open.
    wineserver -p </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: display-prefix.sh start PREFIX DPI | stop PREFIX" >&2
    exit 2
    ;;
esac
