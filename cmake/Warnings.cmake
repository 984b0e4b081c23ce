# SPDX-License-Identifier: GPL-3.0-or-later
# One warning set for every target of the project, in both builds.
add_library(vantoli_warnings INTERFACE)
add_library(vantoli::warnings ALIAS vantoli_warnings)
target_compile_options(vantoli_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Wformat=2
    $<$<BOOL:${VANTOLI_WERROR}>:-Werror>)
