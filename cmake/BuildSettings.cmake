# SPDX-License-Identifier: GPL-3.0-or-later
# Build settings shared by several parts of the programs.
set(VANTOLI_VERSION "${PROJECT_VERSION}" CACHE STRING "Program version text")
add_library(vantoli_version INTERFACE)
add_library(vantoli::version ALIAS vantoli_version)
target_compile_definitions(vantoli_version INTERFACE VANTOLI_VERSION="${VANTOLI_VERSION}")
