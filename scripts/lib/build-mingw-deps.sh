#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds static x86_64-w64-mingw32 libsodium and utf8proc into $VANTOLI_MINGW_PREFIX
# from Debian's source packages.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"

sodium_version="$(dpkg-query -W -f='${source:Version}' libsodium-dev)"
utf8proc_version="$(dpkg-query -W -f='${source:Version}' libutf8proc-dev)"
stamp="$mingw_prefix/.built-$sodium_version-$utf8proc_version"
[[ -f "$stamp" ]] && exit 0

work="$vantoli_cache/mingw-src"
rm -rf "$work"
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"
fetch_debian_sources "$work" "libsodium=$sodium_version" "utf8proc=$utf8proc_version"

jobs="$(nproc)"
sodium_dir="$(unpacked_dir "$work" libsodium)"
utf8proc_dir="$(unpacked_dir "$work" utf8proc)"

# The libraries are installed into a staging folder under their final paths
# (DESTDIR) and replace the prefix only once both are built: a failed build
# leaves the previous prefix as it was.
stage="$work/stage"

cd "$sodium_dir"
step "$work" libsodium-autoreconf autoreconf -ivf
step "$work" libsodium-configure ./configure --host=x86_64-w64-mingw32 --prefix="$mingw_prefix" \
  --disable-shared --enable-static --disable-dependency-tracking CC=x86_64-w64-mingw32-gcc-posix
step "$work" libsodium-make make -j"$jobs"
step "$work" libsodium-install make install DESTDIR="$stage"
cd "$work"

step "$work" utf8proc-configure cmake -S "$utf8proc_dir" -B "$work/utf8proc-build" -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$mingw_prefix"
step "$work" utf8proc-build cmake --build "$work/utf8proc-build"
step "$work" utf8proc-install env DESTDIR="$stage" cmake --install "$work/utf8proc-build"

touch "$stage$mingw_prefix/$(basename "$stamp")"
replace_prefix "$stage$mingw_prefix" "$mingw_prefix"
rm -rf "$stage"
echo "setup: built MinGW libsodium $sodium_version and utf8proc $utf8proc_version"
