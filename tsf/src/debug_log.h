// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

// The diagnostic log: "Vantoli-debug.log" in the user's temporary folder, one
// line per decision, written only when the registry value DebugLog is set.
namespace vantoli::tsf {

// DebugLog, read once per process at the first log point.
bool debug_log_on();
void write_debug_line(std::string_view message);

inline void debug_log(std::string_view message) {
    if (debug_log_on())
        write_debug_line(message);
}
// Builds the message only when logging is on.
template <class MakeMessage>
void debug_log_with(MakeMessage&& make) {
    if (debug_log_on())
        write_debug_line(std::forward<MakeMessage>(make)());
}

// "0x80004005 Unspecified error": the code and the system's message for it.
std::string describe_error(HRESULT hr);

}  // namespace vantoli::tsf
