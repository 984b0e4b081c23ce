#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the candidate list and the hint after Ctrl+G in a GTK window
# (IBus's own panel draws them, then Fcitx 5's) and the preferences window,
# for docs/screenshots:
#   take-screenshots.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(realpath "$1")" out="$(realpath "$2")"
source "$here/../../scripts/lib/display.sh"
start_display
trap stop_display EXIT
export XDG_CURRENT_DESKTOP=X-Generic NO_AT_BRIDGE=1

# IBus's panel draws the candidate list; it keeps its settings in dconf.
VANTOLI_IBUS_CONFIG=/usr/libexec/ibus-memconf VANTOLI_GSETTINGS_BACKEND=dconf \
    "$here/with-ibus.sh" "$build/linux/ibus/ibus-engine-vantoli" "$build/linux/schemas" \
    "$build/linux/vantoli.xml" \
    "$here/gtk_field_test.sh" "$build/linux/tests/linux_gtk_field" "$out/linux-candidates.png"

# The same under Fcitx 5, which draws its own panel.
"$here/with-fcitx5.sh" "$build/linux/fcitx5" "$build/linux/fcitx5/share" "$build/linux/schemas" \
    "$here/fcitx5_gtk_field_test.sh" "$build/linux/tests/linux_gtk_field" "$out"

# The preferences window, page by page, with some words learned.
data="$(mktemp -d)"
mkdir -p "$data/vantoli"
printf 'nmste\tनमस्ते\nmero\tमेरी\nghr\tघर\n' >"$data/vantoli/learned.tsv"
printf 'ऋचिका richika\nनमस्ते namaste namaskar\nश्रेया श्रेय\n' >"$data/vantoli/my-words.txt"
XDG_DATA_HOME="$data" GSETTINGS_SCHEMA_DIR="$build/linux/schemas" GSETTINGS_BACKEND=memory \
    dbus-run-session -- bash -c '
    "$1/linux/preferences/vantoli-preferences" &
    prefs=$!
    window="$(xdotool search --sync --name "Vantoli Preferences" | head -1)"
    sleep 1
    import -window "$window" "$2/linux-preferences-typing.png"
    # The side bar rows, where a window without a window manager sits at the origin.
    xdotool mousemove 80 115 click 1
    sleep 0.5
    import -window "$window" "$2/linux-preferences-suggestions.png"
    xdotool mousemove 80 155 click 1
    sleep 0.5
    # Saved, so that the page says what it made of each line.
    xdotool mousemove 334 424 click 1
    sleep 0.5
    import -window "$window" "$2/linux-preferences-my-words.png"
    kill "$prefs"
    wait "$prefs" 2>/dev/null || true
' _ "$build" "$out"
rm -rf "$data"
