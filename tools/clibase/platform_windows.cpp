// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include "win/utf16.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <climits>
#include <cstdio>
#include <cstdlib>

// The C runtime's start-up code would expand "*" and "?" in the arguments
// against the current folder; the arguments are read from the command line
// below anyway, and nothing should scan the folder.
extern "C" {
int _dowildcard = 0;
}

namespace vantoli::clibase::platform {
namespace {

UINT original_console_cp = 0;

void restore_console_cp() {
    SetConsoleOutputCP(original_console_cp);
}

}  // namespace

// argv holds the arguments in the ANSI code page, which cannot carry every
// character; the command line itself is UTF-16.
std::vector<std::string> arguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    if (wide == nullptr)
        return out;
    for (int i = 1; i < count; ++i)
        out.push_back(win::to_utf8(wide[i]));
    LocalFree(wide);
    return out;
}

void prepare_standard_streams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // A console shows the UTF-8 bytes as text only in code page 65001; the
    // console keeps its own page again when the program ends.
    original_console_cp = GetConsoleOutputCP();
    if (original_console_cp != 0 && original_console_cp != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(restore_console_cp);
    }
}

int open_for_reading(const std::string& path) {
    return _wopen(win::to_utf16(path).c_str(), _O_RDONLY | _O_BINARY);
}

std::ptrdiff_t read_some(int fd, char* buffer, std::size_t size) {
    const auto count = static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
    return _read(fd, buffer, count);
}

void close_file(int fd) {
    _close(fd);
}

}  // namespace vantoli::clibase::platform
