# start_display / stop_display: a private Xvfb server for windowed tests under Wine.
start_display() {
    local n
    for n in $(seq 91 120); do
        [[ -e "/tmp/.X11-unix/X$n" || -e "/tmp/.X$n-lock" ]] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        vantoli_xvfb_pid=$!
        for _ in $(seq 50); do
            [[ -e "/tmp/.X11-unix/X$n" ]] && break
            sleep 0.1
        done
        export DISPLAY=":$n"
        return 0
    done
    echo "display: no free X display number" >&2
    return 1
}

stop_display() {
    if [[ -n "${vantoli_xvfb_pid:-}" ]]; then
        kill "$vantoli_xvfb_pid" 2>/dev/null || true
        wait "$vantoli_xvfb_pid" 2>/dev/null || true
        vantoli_xvfb_pid=
    fi
}
