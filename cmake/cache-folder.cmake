# SPDX-License-Identifier: GPL-3.0-or-later
# The folder under the user's cache that scripts/setup builds the third-party
# libraries of a cross build into (scripts/lib/paths.sh names the same ones):
# the environment variable `env` when set, otherwise `name` under
# $VANTOLI_CACHE, $XDG_CACHE_HOME/vantoli or ~/.cache/vantoli, the first set.
function(vantoli_cache_folder out env name)
    if(DEFINED ENV{${env}})
        set(${out} "$ENV{${env}}" PARENT_SCOPE)
    elseif(DEFINED ENV{VANTOLI_CACHE})
        set(${out} "$ENV{VANTOLI_CACHE}/${name}" PARENT_SCOPE)
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(${out} "$ENV{XDG_CACHE_HOME}/vantoli/${name}" PARENT_SCOPE)
    else()
        set(${out} "$ENV{HOME}/.cache/vantoli/${name}" PARENT_SCOPE)
    endif()
endfunction()
