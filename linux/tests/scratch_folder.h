// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace vantoli::test {

// An empty folder of the running test's own (not created yet), under the
// temporary folder: "vantoli-<kind>-<pid>-<test name>".
inline std::filesystem::path scratch_folder(const std::string& kind) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("vantoli-" + kind + "-" + std::to_string(getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace vantoli::test
