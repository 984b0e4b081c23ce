# SPDX-License-Identifier: GPL-3.0-or-later
# Shared locations for the setup and test scripts. Everything built or prepared
# outside the repository lives under one cache folder.
repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
vantoli_cache="${VANTOLI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vantoli}"
mingw_prefix="$vantoli_cache/mingw64"
# The i686 libraries of the 32-bit text service.
mingw32_prefix="$vantoli_cache/mingw32"
export VANTOLI_WINEPREFIX="${VANTOLI_WINEPREFIX:-$vantoli_cache/wine}"
export VANTOLI_MINGW_PREFIX="$mingw_prefix"
export VANTOLI_MINGW32_PREFIX="$mingw32_prefix"
wasm_prefix="$vantoli_cache/wasm"
export VANTOLI_WASM_PREFIX="$wasm_prefix"
# Debian's emscripten runs its tools with Debian's Node modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs:/usr/lib/nodejs"
