// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace vantoli::bench {

// Writes a generated text to `path`; the generators' exit status: 0, or 1
// with a message naming `program` and the file when it cannot be written.
inline int write_generated_text(std::string_view program, const char* path,
                                const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        std::cerr << program << ": cannot write " << path << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vantoli::bench
