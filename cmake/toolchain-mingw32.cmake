# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles the 32-bit x86 text service with MinGW-w64 (posix threads),
# for the 32-bit programs on 64-bit Windows; it runs under Wine's WoW64.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VANTOLI_MINGW_TRIPLE i686-w64-mingw32)
set(VANTOLI_MINGW_FOLDER_ENV VANTOLI_MINGW32_PREFIX)
set(VANTOLI_MINGW_FOLDER mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake")
# Floating point in SSE registers, as in the x64 build: the x87 unit keeps
# extra precision in its registers, so the same score computed twice could
# compare unequal and suggestions could rank differently in 32-bit programs.
# Every processor that runs Windows 10 has SSE2.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
