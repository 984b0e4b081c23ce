// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The few operating system calls of the tool. Everything crossing this line is
// UTF-8; the Windows side converts to UTF-16 at its calls.
namespace vantoli::clibase::platform {

// The program's arguments after its name.
std::vector<std::string> arguments(int argc, char** argv);

// Makes standard input, output and error carry bytes unchanged.
void prepare_standard_streams();

constexpr int kStandardInput = 0;

// A descriptor for reading the file, or -1 with errno set.
int open_for_reading(const std::string& path);

// Reads what is available, up to `size` bytes: the count, 0 at the end, or -1
// with errno set.
std::ptrdiff_t read_some(int fd, char* buffer, std::size_t size);

void close_file(int fd);

}  // namespace vantoli::clibase::platform
