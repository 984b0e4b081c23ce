# Compiles the engine to WebAssembly with Debian's emscripten. The libraries
# it links (utf8proc) are built for it by scripts/setup into the wasm prefix.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{VANTOLI_WASM_PREFIX})
    set(VANTOLI_WASM_PREFIX "$ENV{VANTOLI_WASM_PREFIX}" CACHE PATH "WebAssembly builds of the third-party libraries")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(VANTOLI_WASM_PREFIX "$ENV{XDG_CACHE_HOME}/vantoli/wasm" CACHE PATH "WebAssembly builds of the third-party libraries")
else()
    set(VANTOLI_WASM_PREFIX "$ENV{HOME}/.cache/vantoli/wasm" CACHE PATH "WebAssembly builds of the third-party libraries")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${VANTOLI_WASM_PREFIX}")
