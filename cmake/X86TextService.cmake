# SPDX-License-Identifier: GPL-3.0-or-later
# The 32-bit text service that 32-bit programs load, built by the x64 build in
# a build folder of its own with the i686 toolchain, from the same sources and
# with the same version and settings, so that the installer ships both.
#   VANTOLI_TSF_X86_DLL   the 32-bit vanto_tsf.dll
#   VANTOLI_X86_TSF_DIR   its folder, where its 32-bit test programs are too
include(ExternalProject)
set(VANTOLI_X86_BUILD_DIR "${CMAKE_BINARY_DIR}/x86" CACHE PATH
    "Build folder of the 32-bit text service (the windows-x86 preset's folder for the presets)")
set(VANTOLI_X86_BUILD_JOBS 4 CACHE STRING "Parallel jobs of the 32-bit build")
set(VANTOLI_X86_TSF_DIR "${VANTOLI_X86_BUILD_DIR}/tsf")
set(VANTOLI_TSF_X86_DLL "${VANTOLI_X86_TSF_DIR}/vanto_tsf.dll")
set(_x86_byproducts "${VANTOLI_TSF_X86_DLL}")
if(VANTOLI_TESTS)
    list(APPEND _x86_byproducts "${VANTOLI_X86_TSF_DIR}/tsf_installed_service.exe")
endif()
ExternalProject_Add(vanto_tsf_x86
    SOURCE_DIR "${PROJECT_SOURCE_DIR}"
    BINARY_DIR "${VANTOLI_X86_BUILD_DIR}"
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS
        "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchain-mingw32.cmake"
        "-DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}"
        -DVANTOLI_TEXT_SERVICE_ONLY=ON
        "-DVANTOLI_VERSION=${VANTOLI_VERSION}"
        "-DVANTOLI_TESTS=${VANTOLI_TESTS}"
        "-DVANTOLI_WERROR=${VANTOLI_WERROR}"
    BUILD_COMMAND "${CMAKE_COMMAND}" --build <BINARY_DIR> --parallel ${VANTOLI_X86_BUILD_JOBS}
    BUILD_ALWAYS TRUE
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${_x86_byproducts})
install(FILES "${VANTOLI_TSF_X86_DLL}" DESTINATION x86)
