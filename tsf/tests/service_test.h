// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/test_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vantoli::tsf::host {

// Empties the per-user data folder, read-only files included.
void remove_data_folder();

// A test of the real service in the test host, with the per-user settings key
// and data folder emptied around it and the debug log switched on.
class ServiceTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void write_setting(const wchar_t* name, std::uint32_t value);
    static void write_text_setting(const wchar_t* name, const wchar_t* text);
    static std::filesystem::path data_folder();
    static void write_data_file(const wchar_t* name, std::string_view bytes);
    static std::optional<std::string> read_data_file(const wchar_t* name);
    static void clear_settings();

    TestHost host;
};

}  // namespace vantoli::tsf::host
