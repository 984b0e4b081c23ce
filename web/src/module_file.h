// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "convert/byte_source.h"

#include <optional>
#include <string>

namespace vantoli::web {

// A file of the module's in-memory file system, where the worker puts the
// document it was given, read as a conversion's bytes; closed with the object.
class ModuleFile final : public convert::ByteSource {
  public:
    // The open file, or none with errno set.
    static std::optional<ModuleFile> open(const std::string& path);

    ModuleFile(ModuleFile&& other) noexcept;
    ModuleFile& operator=(ModuleFile&&) = delete;
    ~ModuleFile() override;

    Result<std::size_t> read(std::span<char> into) override;

  private:
    explicit ModuleFile(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace vantoli::web
