# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The text of the GTK field the field tests type into, sourced by them: the
# field program writes its text to a file on every change.

# read_text FILE: the field's text, empty before the field first writes it.
read_text() { cat "$1" 2>/dev/null || true; }

# wait_for_text FILE TEXT LOG...: waits up to 10 s for the field to read
# TEXT; otherwise says what it reads, prints the LOGs and fails.
wait_for_text() {
    local file="$1" want="$2"
    shift 2
    for _ in $(seq 100); do
        [[ "$(read_text "$file")" == "$want" ]] && return 0
        sleep 0.1
    done
    echo "the field reads '$(read_text "$file")', expected '$want'" >&2
    cat "$@" >&2
    return 1
}
