// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/build_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

// Test programs only: the host and key of the test run, from the environment
// the test sets (VANTOLI_TEST_SITE_HOST, VANTOLI_TEST_RELEASE_KEY), a shorter
// time for each fetch (VANTOLI_TEST_FETCH_MS), and an exception thrown in
// place of the Nth fetch (VANTOLI_TEST_THROW_AT_FETCH), which stands for
// anything that can go wrong inside an unattended mode.
namespace vantoli::update {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::string_view site_host() {
    return environment("VANTOLI_TEST_SITE_HOST");
}

std::string_view release_key_text() {
    return environment("VANTOLI_TEST_RELEASE_KEY");
}

std::chrono::milliseconds fetch_time_allowed(std::chrono::milliseconds wanted) {
    static std::atomic<int> fetches{0};
    const int number = ++fetches;
    const std::string_view throw_at = environment("VANTOLI_TEST_THROW_AT_FETCH");
    if (!throw_at.empty() && std::stoi(std::string(throw_at)) == number)
        throw std::bad_alloc();
    const std::string_view shorter = environment("VANTOLI_TEST_FETCH_MS");
    if (shorter.empty())
        return wanted;
    return std::min(wanted, std::chrono::milliseconds(std::stoll(std::string(shorter))));
}

}  // namespace vantoli::update
