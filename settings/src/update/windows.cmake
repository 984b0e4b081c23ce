# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows side of updates: the update check, the installer, the word list
# feed, and the worker threads and their result slots.

set(VANTOLI_SITE_HOST "vantoli.example.org" CACHE STRING
    "Host name of the project web site, optionally with a port (a release build sets it)")
set(VANTOLI_RELEASE_KEY "" CACHE STRING
    "Ed25519 release public key as standard Base64 (a release build sets it); empty builds a program that cannot check for updates")

add_library(vantoli_update STATIC
    release_key.cpp
    file_write.cpp
    update_check.cpp
    word_feed.cpp
    installer.cpp
    result_slots.cpp
    manual_check.cpp
)
add_library(vantoli::update ALIAS vantoli_update)
target_link_libraries(vantoli_update PUBLIC vantoli::update_rules vantoli::net vantoli::winbase_write
    PRIVATE vantoli::winbase shell32 vantoli::warnings)

# The build's host and key. Programs link exactly one of the two settings
# objects: the product this one, test programs the one that reads the test's
# own values from its environment.
add_library(vantoli_update_settings OBJECT build_settings.cpp)
add_library(vantoli::update_settings ALIAS vantoli_update_settings)
target_compile_definitions(vantoli_update_settings PRIVATE
    VANTOLI_SITE_HOST="${VANTOLI_SITE_HOST}" VANTOLI_RELEASE_KEY="${VANTOLI_RELEASE_KEY}")
target_link_libraries(vantoli_update_settings PRIVATE vantoli::update_rules vantoli::warnings)

if(VANTOLI_TESTS)
    # Test programs link this instead of vantoli_update_settings.
    add_library(vantoli_update_test_settings OBJECT tests/test_build_settings.cpp)
    add_library(vantoli::update_test_settings ALIAS vantoli_update_test_settings)
    target_link_libraries(vantoli_update_test_settings PRIVATE vantoli::update_rules vantoli::warnings)
endif()
