// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/result.h"

#include <cstddef>
#include <span>

namespace vantoli::convert {

// Where a conversion's bytes come from: a file, standard input, a document the
// page holds. The conversion asks for more only when it has given out every
// complete line, so a source that writes out what was converted before it
// reads keeps a filter answering line by line.
class ByteSource {
  public:
    virtual ~ByteSource() = default;

    // Reads what is available, up to `into.size()` bytes: the count (0 at the
    // end), or why the bytes cannot be read.
    virtual Result<std::size_t> read(std::span<char> into) = 0;

  protected:
    ByteSource() = default;
    ByteSource(const ByteSource&) = default;
    ByteSource& operator=(const ByteSource&) = default;
};

}  // namespace vantoli::convert
