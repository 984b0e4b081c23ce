#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private ibus-daemon in a private D-Bus session:
#   with-ibus.sh ENGINE SCHEMA_DIR COMPONENT_XML COMMAND...
#   with-ibus.sh ENGINE SCHEMA_DIR COMPONENT_XML --each-test GTEST_PROGRAM
# With --each-test every test of the program meets a daemon of its own, so a
# daemon that falls over as one test's connection closes (it can abort when a
# message it is sending meets the close) does not fail the tests after it.
# The component file's engine path is pointed at ENGINE (COMPONENT_XML "-":
# the daemon knows no component, for an engine started by hand), the settings live in
# a scratch keyfile, and the user's folders are scratch folders, so nothing of
# the machine's own IBus, settings or word files is touched.
set -euo pipefail
if [[ "${1:-}" != --inside ]]; then
    engine="$(realpath "$1")" schemas="$(realpath "$2")" component="$3"
    shift 3
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/vantoli-ibus.XXXXXX")"
    trap 'rm -rf "$scratch"' EXIT
    mkdir -p "$scratch"/{component,config,data,cache,runtime,home}
    chmod 700 "$scratch/runtime"
    if [[ "$component" != - ]]; then
        sed "s|/usr/libexec/ibus-engine-vantoli|$engine|" "$component" >"$scratch/component/vantoli.xml"
    fi
    status=0
    env -u DBUS_SESSION_BUS_ADDRESS -u IBUS_ADDRESS \
        HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
        IBUS_COMPONENT_PATH="$scratch/component" GSETTINGS_SCHEMA_DIR="$schemas" \
        GSETTINGS_BACKEND="${VANTOLI_GSETTINGS_BACKEND:-keyfile}" VANTOLI_TEST_ENGINE="$engine" \
        dbus-run-session -- "$0" --inside "$@" || status=$?
    exit "$status"
fi
shift

# A configuration service is only wanted where IBus's own panel runs (screenshots).
# No XIM server: --xim takes no value and turns it on, and the test programs
# speak to the daemon directly or through GTK's IBus module.
daemon=
start_daemon() {
    rm -f "$XDG_CONFIG_HOME"/ibus/bus/*
    # The engines it starts must not inherit the address of the daemon before it.
    env -u IBUS_ADDRESS ibus-daemon --panel=disable --config="${VANTOLI_IBUS_CONFIG:-disable}" \
        --cache=none --replace \
        >>"$XDG_RUNTIME_DIR/ibus-daemon.log" 2>&1 &
    daemon=$!
    # The daemon is ready when it has written its address for clients.
    for _ in $(seq 100); do
        if compgen -G "$XDG_CONFIG_HOME/ibus/bus/*" >/dev/null; then
            break
        fi
        sleep 0.1
    done
    # Clients find the daemon by that file's name, which depends on the display;
    # the address itself serves clients on any display.
    local address_file
    address_file="$(compgen -G "$XDG_CONFIG_HOME/ibus/bus/*" | head -1)" || true
    IBUS_ADDRESS="$(sed -n 's/^IBUS_ADDRESS=//p' "$address_file" 2>/dev/null)" || true
    export IBUS_ADDRESS VANTOLI_ENGINE_PARENT_PID="$daemon"
}
stop_daemon() {
    if [[ -n "$daemon" ]]; then
        kill "$daemon" 2>/dev/null || true
        wait "$daemon" 2>/dev/null || true
        daemon=
    fi
}
trap stop_daemon EXIT

status=0
if [[ "$1" == --each-test ]]; then
    program="$2"
    # "Suite." lines, then an indented line for each of its tests.
    tests="$("$program" --gtest_list_tests | awk '
        /^[^ ]/ { suite = $1 }
        /^  /   { print suite $1 }')"
    failed=()
    for test in $tests; do
        start_daemon
        "$program" --gtest_filter="$test" || failed+=("$test")
        stop_daemon
    done
    if ((${#failed[@]} > 0)); then
        printf 'failed: %s\n' "${failed[@]}" >&2
        status=1
    fi
else
    start_daemon
    "$@" || status=$?
fi
if ((status != 0)); then
    echo "--- ibus-daemon log" >&2
    cat "$XDG_RUNTIME_DIR/ibus-daemon.log" >&2 || true
fi
exit "$status"
