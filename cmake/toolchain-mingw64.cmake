# Cross-compiles the Windows x64 binaries with MinGW-w64 (posix threads).
# Test executables run under Wine through the emulator wrapper.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(DEFINED ENV{VANTOLI_MINGW_PREFIX})
    set(VANTOLI_MINGW_PREFIX "$ENV{VANTOLI_MINGW_PREFIX}" CACHE PATH "MinGW builds of the third-party libraries")
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(VANTOLI_MINGW_PREFIX "$ENV{XDG_CACHE_HOME}/vantoli/mingw64" CACHE PATH "MinGW builds of the third-party libraries")
else()
    set(VANTOLI_MINGW_PREFIX "$ENV{HOME}/.cache/vantoli/mingw64" CACHE PATH "MinGW builds of the third-party libraries")
endif()

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${VANTOLI_MINGW_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-run.sh")
