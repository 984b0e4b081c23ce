# vantoli_embed_text(<target> <symbol> <file>)
# Compiles <file> byte for byte into <target> as
#   extern const std::string_view vantoli::data::<symbol>;
# The file is re-embedded whenever it changes; nothing is read at run time.
set(_vantoli_embed_script "${CMAKE_CURRENT_LIST_DIR}/embed-text.cmake")

function(vantoli_embed_text target symbol file)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
    add_custom_command(
        OUTPUT "${out}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
                -P "${_vantoli_embed_script}"
        DEPENDS "${file}" "${_vantoli_embed_script}"
        COMMENT "Embedding ${file}"
        VERBATIM)
    target_sources(${target} PRIVATE "${out}")
endfunction()
