#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A 64 KiB file system for the tests of saving on a full disk:
# small-disk.sh start|stop FOLDER. Where mounting is not allowed the folder
# is left an ordinary one with a mark in it, and the tests that need a full
# disk skip themselves.
set -u
folder="$2"
case "$1" in
  start)
    mkdir -p "$folder"
    umount "$folder" 2>/dev/null
    rm -rf "${folder:?}"/* 2>/dev/null
    if ! mount -t tmpfs -o size=64k,mode=0777 vantoli-small-disk "$folder" 2>/dev/null; then
      touch "$folder/not-a-small-disk"
    fi
    ;;
  stop)
    umount "$folder" 2>/dev/null
    rm -rf "$folder"
    ;;
esac
exit 0
