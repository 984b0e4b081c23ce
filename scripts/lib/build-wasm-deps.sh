#!/usr/bin/env bash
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
utf8proc_dir="$(find "$work/src" -maxdepth 1 -type d -name 'utf8proc-*' | head -1)"
[[ -n "$utf8proc_dir" ]] || {
  echo "setup: apt-get source gave no utf8proc folder in $work/src" >&2
  exit 1
}

# Installed into a staging folder first: a failed build leaves the previous
# prefix as it was.
stage="$work/stage"
step "$work" utf8proc-wasm-configure emcmake cmake -S "$utf8proc_dir" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DUTF8PROC_ENABLE_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX="$stage"
step "$work" utf8proc-wasm-build cmake --build "$work/build"
step "$work" utf8proc-wasm-install cmake --install "$work/build"
touch "$stage/$(basename "$stamp")"
rm -rf "$wasm_prefix"
mkdir -p "$(dirname "$wasm_prefix")"
mv "$stage" "$wasm_prefix"
echo "setup: built WebAssembly utf8proc $utf8proc_version"
