#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a private D-Bus session set up for a private fcitx5:
#   with-fcitx5.sh ADDON_LIBDIR ADDON_DATADIR SCHEMA_DIR COMMAND...
# ADDON_LIBDIR holds libvantoli.so, ADDON_DATADIR the fcitx5/addon and
# fcitx5/inputmethod files (a build's folders or a package's). Fcitx finds
# the addon there beside its own; its profile lists English and Vantoli, and
# a new field starts in Vantoli (or in VANTOLI_FCITX5_IM). The bus starts no services of its own, so the
# machine's Fcitx is never started in its place; the user's folders and the
# settings keyfile are scratch ones. The command (or the test it runs) starts
# fcitx5 itself.
set -euo pipefail
libdir="$(realpath "$1")" datadir="$(realpath "$2")" schemas="$(realpath "$3")"
shift 3
scratch="$(mktemp -d "${TMPDIR:-/tmp}/vantoli-fcitx5.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{config/fcitx5,data,cache,runtime,home}
chmod 700 "$scratch/runtime"
cat >"$scratch/bus.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
im="${VANTOLI_FCITX5_IM:-vantoli}"
cat >"$scratch/config/fcitx5/profile" <<PROFILE
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=$im

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=$im
Layout=

[GroupOrder]
0=Default
PROFILE
printf '[Behavior]\nActiveByDefault=True\nShowInputMethodInformation=False\n' \
    >"$scratch/config/fcitx5/config"
status=0
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY -u GTK_IM_MODULE \
    HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_DATA_DIRS="$datadir:/usr/share" \
    FCITX_ADDON_DIRS="$libdir:$(pkg-config --variable=libdir Fcitx5Core)/fcitx5" \
    GSETTINGS_SCHEMA_DIR="$schemas" GSETTINGS_BACKEND="${VANTOLI_GSETTINGS_BACKEND:-keyfile}" \
    dbus-run-session --config-file="$scratch/bus.conf" -- "$@" || status=$?
exit "$status"
