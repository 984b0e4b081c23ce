#include "update/build_settings.h"

#include <cstdlib>

// Test programs only: the host and key of the test run, from the environment
// the test sets (VANTOLI_TEST_SITE_HOST, VANTOLI_TEST_RELEASE_KEY).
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

}  // namespace vantoli::update
