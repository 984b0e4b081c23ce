# SPDX-License-Identifier: GPL-3.0-or-later
# start_display / stop_display: a private Xvfb server for windowed tests under Wine.
# Xvfb chooses a free display number itself (-displayfd) and writes it once it
# accepts clients, so two runs never pick the same number. start_display
# exports DISPLAY only then; if the server never comes up it says why and
# returns 1.
start_display() {
    local dir number="" _
    dir="$(mktemp -d)"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" >"$dir/log" 2>&1 &
    vantoli_xvfb_pid=$!
    for _ in $(seq 300); do
        # The number and its newline come in one write.
        if [[ -s "$dir/number" ]]; then
            number="$(<"$dir/number")"
            break
        fi
        kill -0 "$vantoli_xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! "$number" =~ ^[0-9]+$ ]]; then
        if kill -0 "$vantoli_xvfb_pid" 2>/dev/null; then
            echo "display: Xvfb did not report a display within 30 seconds" >&2
        else
            echo "display: Xvfb exited before it reported a display" >&2
        fi
        sed 's/^/display:   /' "$dir/log" >&2
        stop_display
        rm -rf "$dir"
        return 1
    fi
    rm -rf "$dir"
    export DISPLAY=":$number"
}

stop_display() {
    if [[ -n "${vantoli_xvfb_pid:-}" ]]; then
        kill "$vantoli_xvfb_pid" 2>/dev/null || true
        wait "$vantoli_xvfb_pid" 2>/dev/null || true
        vantoli_xvfb_pid=
    fi
}
