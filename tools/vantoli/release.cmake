# The release subcommand: the key pair and the signed files of the web site. It
# reads what it signs back with the settings program's own signed-file rules,
# which build natively too (the Windows build adds them with the program).
if(NOT WIN32)
    add_subdirectory("${PROJECT_SOURCE_DIR}/settings/src/update"
        "${CMAKE_BINARY_DIR}/settings/src/update")
endif()
target_sources(vantoli PRIVATE release_command.cpp release_files.cpp)
if(WIN32)
    target_sources(vantoli PRIVATE release_secret_file_windows.cpp)
else()
    target_sources(vantoli PRIVATE release_secret_file_posix.cpp)
endif()
target_link_libraries(vantoli PRIVATE vantoli_signed)

if(VANTOLI_TESTS)
    add_test(NAME release_tool
        COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_test.sh" $<TARGET_FILE:vantoli>
            ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
