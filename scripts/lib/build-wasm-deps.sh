#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static WebAssembly utf8proc into $VANTOLI_WASM_PREFIX with
# Debian's emscripten, from the same Debian source package (and so the same
# version) as the native -dev package.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/paths.sh"
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

utf8proc_version="$(dpkg-query -W -f='${source:Version}' libutf8proc-dev)"
stamp="$wasm_prefix/.built-$utf8proc_version"
[[ -f "$stamp" ]] && exit 0

work="$vantoli_cache/wasm-src"
rm -rf "$work"
fetch_debian_sources "$work" "utf8proc=$utf8proc_version"
utf8proc_dir="$(unpacked_dir "$work" utf8proc)"

# Installed into a staging folder under its final paths (DESTDIR) first: a
# failed build leaves the previous prefix as it was.
stage="$work/stage"
step "$work" utf8proc-wasm-configure emcmake cmake -S "$utf8proc_dir" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$wasm_prefix"
step "$work" utf8proc-wasm-build cmake --build "$work/build"
step "$work" utf8proc-wasm-install env DESTDIR="$stage" cmake --install "$work/build"
touch "$stage$wasm_prefix/$(basename "$stamp")"
replace_prefix "$stage$wasm_prefix" "$wasm_prefix"
rm -rf "$stage"
echo "setup: built WebAssembly utf8proc $utf8proc_version"
