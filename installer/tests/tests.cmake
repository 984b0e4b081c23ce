# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: one fresh base prefix per run (the fixture
# installer.prefix), copied for every case so that each installs into a
# machine of its own.
add_executable(install_probe tests/install_probe.cpp)
target_link_options(install_probe PRIVATE -municode)
target_link_libraries(install_probe PRIVATE vantoli::warnings vantoli::winbase vantoli::winbase_testing vantoli::json
    ole32 oleaut32 uuid user32 gdi32)

find_program(VANTOLI_PYTHON3 python3 REQUIRED)
find_program(VANTOLI_OPENSSL openssl REQUIRED)
set(installer_test_base "${CMAKE_CURRENT_BINARY_DIR}/test-prefix")
set(installer_test_scratch "${CMAKE_CURRENT_BINARY_DIR}/test-scratch")
# chain: two releases made by scripts/release for a site on 127.0.0.1 (its
# Windows build folder is kept, so later runs build only what changed).
# x86: 32-bit programs with the installed 32-bit service, through the 32-bit
# build of tsf_installed_service.
foreach(group prefix install upgrade restart downgrade uninstall folders chain wizard x86)
    add_test(NAME installer.${group}
        COMMAND "${VANTOLI_PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/installer_test.py" ${group}
            --base "${installer_test_base}" --scratch "${installer_test_scratch}"
            --makensis "${VANTOLI_MAKENSIS}" --nsi "${CMAKE_CURRENT_SOURCE_DIR}/vantoli.nsi"
            --dll $<TARGET_FILE:vanto_tsf> --dll-x86 "${VANTOLI_TSF_X86_DLL}"
            --settings $<TARGET_FILE:vantoli_settings>
            --licence "${licence}" --notices "${notices}" --icon "${icon}"
            --probe $<TARGET_FILE:install_probe> --service $<TARGET_FILE:tsf_installed_service>
            --service-x86 "${VANTOLI_X86_TSF_DIR}/tsf_installed_service.exe"
            --screenshots "${CMAKE_CURRENT_BINARY_DIR}/screenshots"
            --release "${PROJECT_SOURCE_DIR}/scripts/release"
            --release-build "${CMAKE_CURRENT_BINARY_DIR}/test-release-build"
            --trust $<TARGET_FILE:trust_ca> --openssl "${VANTOLI_OPENSSL}")
    if(group STREQUAL "prefix")
        set_tests_properties(installer.prefix PROPERTIES FIXTURES_SETUP installer_prefix TIMEOUT 300)
    else()
        set_tests_properties(installer.${group} PROPERTIES FIXTURES_REQUIRED installer_prefix
            TIMEOUT 900)
    endif()
endforeach()
