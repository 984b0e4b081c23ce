# SPDX-License-Identifier: GPL-3.0-or-later
# What the two MinGW-w64 toolchain files share; they set VANTOLI_MINGW_TRIPLE,
# VANTOLI_MINGW_FOLDER_ENV and VANTOLI_MINGW_FOLDER first. Test executables
# run under Wine through the emulator wrapper.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${VANTOLI_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTOLI_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTOLI_MINGW_TRIPLE}-windres)

include("${CMAKE_CURRENT_LIST_DIR}/cache-folder.cmake")
vantoli_cache_folder(_prefix ${VANTOLI_MINGW_FOLDER_ENV} ${VANTOLI_MINGW_FOLDER})
set(VANTOLI_MINGW_PREFIX "${_prefix}" CACHE PATH "MinGW builds of the third-party libraries")

set(CMAKE_FIND_ROOT_PATH /usr/${VANTOLI_MINGW_TRIPLE} "${VANTOLI_MINGW_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Scripts that drive a Windows program's streams themselves use wine-run.sh;
# ctest runs test programs through wine-test.sh, which starts again a program
# that Wine failed to start.
set(VANTOLI_WINE_RUN "${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-run.sh")
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/lib/wine-test.sh")
