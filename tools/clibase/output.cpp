// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <cstdio>

namespace vantoli::clibase {

void write_output(std::string_view bytes) {
    // A failed write shows only in the stream's sticky error flag, which the two functions below
    // read.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

bool flush_output() {
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

bool output_failed() {
    return std::ferror(stdout) != 0;
}

}  // namespace vantoli::clibase
