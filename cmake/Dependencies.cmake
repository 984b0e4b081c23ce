# SPDX-License-Identifier: GPL-3.0-or-later
# Third-party libraries, as imported targets that look the same in both builds:
#   vantoli::json      nlohmann-json (header only)
#   vantoli::utf8proc  Unicode normalization
#   vantoli::sodium    SHA-256, Ed25519, Base64 (not in the browser build)
#   GTest::gtest_main  GoogleTest, built from Debian's source package

# The host's nlohmann_json package config would add the host's include folder to
# the MinGW build, so both builds use a private folder holding only nlohmann/.
find_path(VANTOLI_NLOHMANN_INCLUDE nlohmann/json.hpp
    PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_private_include "${CMAKE_BINARY_DIR}/private-include")
if(NOT EXISTS "${_private_include}/nlohmann")
    file(MAKE_DIRECTORY "${_private_include}")
    file(CREATE_LINK "${VANTOLI_NLOHMANN_INCLUDE}/nlohmann" "${_private_include}/nlohmann" SYMBOLIC)
endif()
add_library(vantoli_json INTERFACE)
target_include_directories(vantoli_json SYSTEM INTERFACE "${_private_include}")
add_library(vantoli::json ALIAS vantoli_json)

# An imported target for a library found by its header and its name.
function(vantoli_import_library target header name)
    string(TOUPPER "${name}" _var)
    find_path(VANTOLI_${_var}_INCLUDE "${header}" REQUIRED)
    find_library(VANTOLI_${_var}_LIBRARY NAMES "${name}" REQUIRED)
    add_library(${target} UNKNOWN IMPORTED)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${VANTOLI_${_var}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${VANTOLI_${_var}_INCLUDE}")
endfunction()

vantoli_import_library(vantoli::utf8proc utf8proc.h utf8proc)
# The browser build and the text service alone have no signed files to check.
if(NOT EMSCRIPTEN AND NOT VANTOLI_TEXT_SERVICE_ONLY)
    vantoli_import_library(vantoli::sodium sodium.h sodium)
endif()

if(WIN32)
    set_property(TARGET vantoli::utf8proc APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS UTF8PROC_STATIC)
    if(TARGET vantoli::sodium)
        set_property(TARGET vantoli::sodium APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS SODIUM_STATIC)
    endif()
    # Everything static, so the DLL and the programs need no compiler runtime DLL.
    add_link_options(-static -static-libgcc -static-libstdc++)
    # Shipped binaries carry no symbol tables; the text service is loaded into
    # every program that uses the keyboard.
    add_link_options($<$<CONFIG:Release>:-s>)
endif()

if(VANTOLI_TESTS)
    set(VANTOLI_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    add_subdirectory("${VANTOLI_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
endif()

if(VANTOLI_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
