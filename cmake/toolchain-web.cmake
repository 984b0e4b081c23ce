# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the engine to WebAssembly with Debian's emscripten. The libraries
# it links (utf8proc) are built for it by scripts/setup into the wasm prefix.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

include("${CMAKE_CURRENT_LIST_DIR}/cache-folder.cmake")
vantoli_cache_folder(_prefix VANTOLI_WASM_PREFIX wasm)
set(VANTOLI_WASM_PREFIX "${_prefix}" CACHE PATH "WebAssembly builds of the third-party libraries")
list(APPEND CMAKE_FIND_ROOT_PATH "${VANTOLI_WASM_PREFIX}")
