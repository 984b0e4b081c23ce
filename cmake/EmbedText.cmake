# SPDX-License-Identifier: GPL-3.0-or-later
# vantoli_embed_text(<target> <symbol> <file> [NAMESPACE <namespace>])
# Compiles <file> byte for byte into <target> as
#   extern const std::string_view <namespace>::<symbol>;
# (vantoli::data, core's embedded files, unless the target names its own).
# The file is re-embedded whenever it changes; nothing is read at run time.
set(_vantoli_embed_script "${CMAKE_CURRENT_LIST_DIR}/embed-text.cmake")

function(vantoli_embed_text target symbol file)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "NAMESPACE" "")
    if(NOT arg_NAMESPACE)
        set(arg_NAMESPACE vantoli::data)
    endif()
    set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
    add_custom_command(
        OUTPUT "${out}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
                -DNAMESPACE=${arg_NAMESPACE}
                -P "${_vantoli_embed_script}"
        DEPENDS "${file}" "${_vantoli_embed_script}"
        COMMENT "Embedding ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE "${out}")
endfunction()
