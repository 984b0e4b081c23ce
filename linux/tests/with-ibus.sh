#!/usr/bin/env bash
# Runs a command against a private ibus-daemon in a private D-Bus session:
#   with-ibus.sh ENGINE SCHEMA_DIR COMPONENT_XML COMMAND...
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
ibus-daemon --panel=disable --config="${VANTOLI_IBUS_CONFIG:-disable}" \
    --xim=false --cache=none --replace \
    >"$XDG_RUNTIME_DIR/ibus-daemon.log" 2>&1 &
daemon=$!
stop_daemon() {
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
}
trap stop_daemon EXIT
# The daemon is ready when it has written its address for clients.
for _ in $(seq 100); do
    if compgen -G "$XDG_CONFIG_HOME/ibus/bus/*" >/dev/null; then
        break
    fi
    sleep 0.1
done
# Clients find the daemon by that file's name, which depends on the display;
# the address itself serves clients on any display.
address_file="$(compgen -G "$XDG_CONFIG_HOME/ibus/bus/*" | head -1)"
IBUS_ADDRESS="$(sed -n 's/^IBUS_ADDRESS=//p' "$address_file")"
export IBUS_ADDRESS VANTOLI_ENGINE_PARENT_PID="$daemon"
status=0
"$@" || status=$?
if ((status != 0)); then
    echo "--- ibus-daemon log" >&2
    cat "$XDG_RUNTIME_DIR/ibus-daemon.log" >&2 || true
fi
exit "$status"
