#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into a real GTK text field through the Fcitx 5 addon: X key events
# from xdotool reach the field on a private Xvfb display, GTK's Fcitx module
# hands them to the fcitx5 of the test session (with-fcitx5.sh), and the
# field's text is read back.
#   fcitx5_gtk_field_test.sh GTK_FIELD_PROGRAM [SCREENSHOT_DIR]
# With a folder for screenshots (take-screenshots.sh) Fcitx draws its own
# panel, which is photographed with the list of "nepal" and with the hint
# after Ctrl+G.
set -euo pipefail
field_program="$1" shots="${2:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/lib/display.sh"
start_display
work="$(mktemp -d)"
cleanup() {
    for pid in ${field:-} ${fcitx:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

addons=dbus,dbusfrontend,keyboard,vantoli
[[ -z "$shots" ]] || addons+=,xcb,classicui
fcitx5 --disable=all --enable="$addons" >"$work/fcitx5.log" 2>&1 &
fcitx=$!
on_bus() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner org.fcitx.Fcitx5 2>/dev/null | grep -q true
}
for _ in $(seq 100); do
    on_bus && break
    sleep 0.1
done

export GTK_IM_MODULE=fcitx NO_AT_BRIDGE=1
"$field_program" "$work/text" >"$work/field.log" 2>&1 &
field=$!
window="$(xdotool search --sync --name 'Vantoli field test' | head -1)"
xdotool windowfocus --sync "$window"

# shellcheck source=field_text.sh
source "$here/field_text.sh"
field_text() { wait_for_text "$work/text" "$1" "$work/field.log" "$work/fcitx5.log"; }

# Typed key by key, as a person types; Space commits the word.
sleep 0.5
xdotool type --delay 60 namaste
xdotool key space
field_text "नमस्ते "
echo "gtk field through fcitx5: नमस्ते "

if [[ -n "$shots" ]]; then
    xdotool type --delay 60 nepal
    sleep 1
    import -window root -crop 640x420+0+0 "$shots/linux-fcitx5-candidates.png"
    xdotool key space
    field_text "नमस्ते नेपाल "
    xdotool key ctrl+g
    sleep 0.4
    import -window root -crop 640x420+0+0 "$shots/linux-fcitx5-hint.png"
fi
