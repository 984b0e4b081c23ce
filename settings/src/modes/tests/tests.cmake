# SPDX-License-Identifier: GPL-3.0-or-later
# Windows tests of the update path: a stand-in for the program's entry with the
# test build settings, a stand-in installer, and the helper that makes Wine
# trust the test's own certificate authority. The driver script makes the key
# and the signed files with the release tool, runs an HTTPS server on
# 127.0.0.1 and checks every mode's exit code and side effects. The programs
# link the test build settings (settings/src/update/tests).

add_executable(update_probe tests/update_probe.cpp)
target_link_libraries(update_probe PRIVATE vantoli::update_modes vantoli::update_test_settings
    vantoli::winbase vantoli::winbase_testing vantoli::warnings)

add_executable(fake_installer WIN32 tests/fake_installer.cpp)
target_link_options(fake_installer PRIVATE -municode)
target_link_libraries(fake_installer PRIVATE vantoli::warnings)

add_executable(trust_ca tests/trust_ca.cpp)
target_link_options(trust_ca PRIVATE -municode)
target_link_libraries(trust_ca PRIVATE crypt32 vantoli::warnings)

# The settings program itself with the test build settings, for driving its
# Updates page (its library is defined by settings/src/app).
add_executable(vantoli_settings_test_build WIN32 "${PROJECT_SOURCE_DIR}/settings/src/app/main.cpp")
target_link_options(vantoli_settings_test_build PRIVATE -municode)
target_link_libraries(vantoli_settings_test_build PRIVATE vantoli::settings_app
    vantoli::update_test_settings vantoli::warnings)

find_program(VANTOLI_PYTHON3 python3 REQUIRED)
find_program(VANTOLI_OPENSSL openssl REQUIRED)
foreach(group fetch check words download background notice manual window)
    add_test(NAME update_${group}
        COMMAND "${VANTOLI_PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/update_test.py" ${group}
            --probe $<TARGET_FILE:update_probe>
            --installer $<TARGET_FILE:fake_installer>
            --trust $<TARGET_FILE:trust_ca>
            --tool $<TARGET_FILE:vantoli_release>
            --wine "${VANTOLI_WINE_RUN}"
            --openssl "${VANTOLI_OPENSSL}"
            --screenshots "${CMAKE_CURRENT_BINARY_DIR}/screenshots"
            --program $<TARGET_FILE:vantoli_settings_test_build>)
    set_tests_properties(update_${group} PROPERTIES RESOURCE_LOCK vantoli_registry TIMEOUT 600)
endforeach()

# The shipped program's switches, only in a build without a release key: with
# one, it would contact the real web site.
if(VANTOLI_RELEASE_KEY STREQUAL "")
    add_test(NAME update_product
        COMMAND "${VANTOLI_PYTHON3}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/update_test.py" product
            --probe $<TARGET_FILE:update_probe>
            --installer $<TARGET_FILE:fake_installer>
            --trust $<TARGET_FILE:trust_ca>
            --tool $<TARGET_FILE:vantoli_release>
            --wine "${VANTOLI_WINE_RUN}"
            --openssl "${VANTOLI_OPENSSL}"
            --product $<TARGET_FILE:vantoli_settings>)
    set_tests_properties(update_product PROPERTIES RESOURCE_LOCK vantoli_registry TIMEOUT 300)
endif()
