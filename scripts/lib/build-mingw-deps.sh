#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds static MinGW-w64 libraries from Debian's source packages: libsodium
# and utf8proc for x86_64 into $VANTOLI_MINGW_PREFIX, and utf8proc for i686
# (all that the 32-bit text service links) into $VANTOLI_MINGW32_PREFIX.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

sodium_version="$(dpkg-query -W -f='${source:Version}' libsodium-dev)"
utf8proc_version="$(dpkg-query -W -f='${source:Version}' libutf8proc-dev)"
stamp64="$mingw_prefix/.built-$sodium_version-$utf8proc_version"
stamp32="$mingw32_prefix/.built-$utf8proc_version"
jobs="$(nproc)"

# utf8proc for one MinGW target, installed into STAGE under PREFIX.
# build_utf8proc WORK SOURCE HOST PREFIX STAGE
build_utf8proc() {
  local work="$1" source="$2" host="$3" prefix="$4" stage="$5"
  step "$work" "utf8proc-$host-configure" cmake -S "$source" -B "$work/utf8proc-$host" -G Ninja \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$host-gcc-posix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix"
  step "$work" "utf8proc-$host-build" cmake --build "$work/utf8proc-$host"
  step "$work" "utf8proc-$host-install" env DESTDIR="$stage" cmake --install "$work/utf8proc-$host"
}

# The libraries are installed into a staging folder under their final paths
# (DESTDIR) and replace the prefix only once all of its libraries are built: a
# failed build leaves the previous prefix as it was.
if [[ ! -f "$stamp64" ]]; then
  work="$vantoli_cache/mingw-src"
  rm -rf "$work"
  fetch_debian_sources "$work" "libsodium=$sodium_version" "utf8proc=$utf8proc_version"
  sodium_dir="$(unpacked_dir "$work" libsodium)"
  utf8proc_dir="$(unpacked_dir "$work" utf8proc)"
  stage="$work/stage"

  cd "$sodium_dir"
  step "$work" libsodium-autoreconf autoreconf -ivf
  step "$work" libsodium-configure ./configure --host=x86_64-w64-mingw32 --prefix="$mingw_prefix" \
    --disable-shared --enable-static --disable-dependency-tracking CC=x86_64-w64-mingw32-gcc-posix
  step "$work" libsodium-make make -j"$jobs"
  step "$work" libsodium-install make install DESTDIR="$stage"
  cd "$work"
  build_utf8proc "$work" "$utf8proc_dir" x86_64-w64-mingw32 "$mingw_prefix" "$stage"

  touch "$stage$mingw_prefix/$(basename "$stamp64")"
  replace_prefix "$stage$mingw_prefix" "$mingw_prefix"
  rm -rf "$stage"
  echo "setup: built MinGW libsodium $sodium_version and utf8proc $utf8proc_version"
fi

if [[ ! -f "$stamp32" ]]; then
  work="$vantoli_cache/mingw32-src"
  rm -rf "$work"
  fetch_debian_sources "$work" "utf8proc=$utf8proc_version"
  stage="$work/stage"
  build_utf8proc "$work" "$(unpacked_dir "$work" utf8proc)" i686-w64-mingw32 "$mingw32_prefix" "$stage"
  touch "$stage$mingw32_prefix/$(basename "$stamp32")"
  replace_prefix "$stage$mingw32_prefix" "$mingw32_prefix"
  rm -rf "$stage"
  echo "setup: built 32-bit MinGW utf8proc $utf8proc_version"
fi
