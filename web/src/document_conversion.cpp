// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_conversion.h"

#include "convert/conversion_mode.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace vantoli::web {

// Runs a file conversion in stretches. The constructor looks up the mode and opens the file; if
// either fails it leaves only error_ set, and step() then returns Failed at once. Otherwise step()
// pulls from the line conversion until its budget is used up, the input ends or an error stops it.
DocumentConversion::DocumentConversion(std::string_view kind, const std::string& path) {
    const convert::NamedMode* mode = convert::find_conversion_mode(kind);
    if (!mode) {
        error_ = "unknown kind '" + std::string(kind) + "' (use " +
                 convert::conversion_mode_names() + ")";
        return;
    }
    std::optional<ModuleFile> opened = ModuleFile::open(path);
    if (!opened) {
        error_ = std::string("cannot read the file: ") + std::strerror(errno);
        return;
    }
    // The file is moved into its member first, because the conversion keeps using that stored
    // object and not the local one.
    conversion_.emplace(mode->mode, file_.emplace(std::move(*opened)));
}

DocumentConversion::Status DocumentConversion::fail(std::string message) {
    error_ = std::move(message);
    conversion_.reset();
    return Status::Failed;
}

DocumentConversion::Status DocumentConversion::step(std::size_t budget, std::string& out) {
    if (!conversion_)
        return Status::Failed;
    // The limit is checked between calls to next(), so a stretch can overshoot: from 130 bytes
    // with a budget of 100, it stops at 230 or later.
    const std::size_t stop_at = bytes_read_ + budget;
    while (bytes_read_ < stop_at) {
        const convert::LineConversion::Status status = conversion_->next(out);
        bytes_read_ = conversion_->bytes_read();
        switch (status) {
            case convert::LineConversion::Status::Converted:
                break;
            case convert::LineConversion::Status::End:
                conversion_.reset();
                return Status::Done;
            case convert::LineConversion::Status::ReadFailed:
                return fail("cannot read the file: " + conversion_->error());
            case convert::LineConversion::Status::Refused:
                return fail(conversion_->error());
        }
    }
    return Status::Going;
}

}  // namespace vantoli::web
