#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into a real GTK text field through the engine: X key events from
# xdotool reach the field on a private Xvfb display, GTK's IBus module hands
# them to the daemon of the test session (with-ibus.sh), and the field's text
# is read back.
#   gtk_field_test.sh GTK_FIELD_PROGRAM [SCREENSHOT.png]
# With a screenshot path (take-screenshots.sh) the display and the daemon's
# panel are already there, and the candidate list is photographed while
# "nepal" is being typed, and the hint after Ctrl+G (linux-hint.png beside it).
set -euo pipefail
field_program="$1" screenshot="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/lib/display.sh"
[[ -n "$screenshot" ]] || start_display
work="$(mktemp -d)"
cleanup() {
    for pid in ${field:-} ${panel:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [[ -n "$screenshot" ]] || stop_display
    rm -rf "$work"
}
trap cleanup EXIT

export GTK_IM_MODULE=ibus NO_AT_BRIDGE=1
if [[ -n "$screenshot" ]]; then
    # The panel switches only to engines in its list.
    gsettings set org.freedesktop.ibus.general preload-engines "['vantoli']"
    /usr/libexec/ibus-ui-gtk3 >"$work/panel.log" 2>&1 &
    panel=$!
    sleep 2
fi
"$field_program" "$work/text" >"$work/field.log" 2>&1 &
field=$!
window="$(xdotool search --sync --name 'Vantoli field test' | head -1)"
xdotool windowfocus --sync "$window"
ibus engine vantoli

# shellcheck source=field_text.sh
source "$here/field_text.sh"
field_text() { wait_for_text "$work/text" "$1" "$work/field.log"; }

# Typed key by key, as a person types; Space commits the word.
sleep 0.5
xdotool type --delay 60 namaste
xdotool key space
field_text "नमस्ते "
echo "gtk field: नमस्ते "

if [[ -n "$screenshot" ]]; then
    xdotool type --delay 60 nepal
    sleep 3
    import -window root -crop 640x420+0+0 "$screenshot"
    xdotool key space
    field_text "नमस्ते नेपाल "
    # The hint by the caret after Ctrl+G, and back.
    xdotool key ctrl+g
    sleep 0.4
    import -window root -crop 640x420+0+0 "$(dirname "$screenshot")/linux-hint.png"
    xdotool key ctrl+g
fi
