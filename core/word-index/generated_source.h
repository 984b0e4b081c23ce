// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the build-time generators share: reading their input and writing the
// constant arrays of the C++ source they make.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace vantoli {

inline std::optional<std::string> read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

// Arrays are never empty in C++: an empty table gets one unused element.
template <class T>
inline void write_numbers(std::ostream& out, const char* type, const std::string& name,
                          const std::vector<T>& values) {
    out << "constexpr " << type << ' ' << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % 16 == 0 ? "\n" : " ") << static_cast<unsigned long>(values[i]) << ',';
    }
    if (values.empty())
        out << "0";
    out << "\n};\n";
}

inline void write_bytes(std::ostream& out, const std::string& name,
                        const std::vector<char>& bytes) {
    out << "constexpr char " << name << "[] =";
    static const char* const digits = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 32 == 0)
            out << "\n\"";
        const auto b = static_cast<unsigned char>(bytes[i]);
        out << "\\x" << digits[b >> 4] << digits[b & 15];
        if (i % 32 == 31 || i + 1 == bytes.size())
            out << '"';
    }
    if (bytes.empty())
        out << " \"\"";
    out << ";\n";
}

// Writes `text` to `path` through a temporary file, so that a failed run
// leaves no half-written source for the next build to compile.
inline int write_source(const std::string& path, const std::string& text, const char* program) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", program, temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace vantoli
