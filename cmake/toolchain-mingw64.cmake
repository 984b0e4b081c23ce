# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles the Windows x64 binaries with MinGW-w64 (posix threads).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTOLI_MINGW_TRIPLE x86_64-w64-mingw32)
set(VANTOLI_MINGW_FOLDER_ENV VANTOLI_MINGW_PREFIX)
set(VANTOLI_MINGW_FOLDER mingw64)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake")
