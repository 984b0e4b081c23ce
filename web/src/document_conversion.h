// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "module_file.h"

#include "convert/line_conversion.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantoli::web {

// Converts one document a stretch at a time, so that the worker that runs it
// can report progress between stretches. Lines are converted by the
// engine's line conversion, the one `vantoli convert` runs, so a download has
// the same bytes as the tool gives for the same file: every line keeps its
// end, long lines are converted in the same pieces.
class DocumentConversion {
  public:
    // The document is a file in the module's file system; `kind` is what it
    // is, named as `vantoli convert --from` names it. An unknown kind fails
    // the conversion, as the tool refuses it.
    DocumentConversion(std::string_view kind, const std::string& path);
    // The conversion holds on to the file.
    DocumentConversion(const DocumentConversion&) = delete;
    DocumentConversion& operator=(const DocumentConversion&) = delete;

    enum class Status { Going, Done, Failed };

    // Converts lines until about `budget` bytes have been read, appending
    // what they give to `out`.
    Status step(std::size_t budget, std::string& out);

    std::size_t bytes_read() const { return bytes_read_; }
    // Why it failed, naming the line, after Status::Failed.
    const std::string& error() const { return error_; }

  private:
    Status fail(std::string message);

    std::optional<ModuleFile> file_;
    std::optional<convert::LineConversion> conversion_;  // none once it ended or failed
    std::size_t bytes_read_ = 0;
    std::string error_;
};

}  // namespace vantoli::web
