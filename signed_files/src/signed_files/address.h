// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The web addresses a release may name, which are also the only ones the
// settings program fetches.
namespace vantoli::signed_files {

// https:// anywhere, or plain http:// to this computer only; no user
// information, no empty authority, no white space or control characters.
bool address_allowed(std::string_view address);

}  // namespace vantoli::signed_files
