#include "document_conversion.h"

#include "arguments.h"
#include "text/utf8.h"

#include <cerrno>
#include <cstring>

namespace vantoli::web {

const DocumentConversion::NamedKind DocumentConversion::kKinds[3] = {
    {"preeti", Kind::Preeti},
    {"roman", Kind::Roman},
    {"roman-classic", Kind::RomanClassic},
};

std::optional<DocumentConversion::Kind> DocumentConversion::kind_named(std::string_view name) {
    const NamedKind* named = cli::find_named<NamedKind>(kKinds, name);
    return named ? std::optional(named->kind) : std::nullopt;
}

DocumentConversion::DocumentConversion(std::string_view kind, const std::string& path)
    : kind_(kind_named(kind)),
      file_(kind_ ? cli::InputFile::open(path) : std::optional<cli::InputFile>()) {
    if (!kind_)
        error_ = "unknown kind '" + std::string(kind) + "' (use " +
                 cli::name_list<NamedKind>(kKinds) + ")";
    else if (file_)
        reader_.emplace(*file_, [] {});
    else
        error_ = std::string("cannot read the file: ") + std::strerror(errno);
}

void DocumentConversion::convert(std::string_view text, std::string& out) {
    switch (*kind_) {
        case Kind::Preeti:
            preeti_.convert(text, out);
            return;
        case Kind::Roman:
            roman_.convert(text, out);
            return;
        case Kind::RomanClassic:
            roman_classic_.convert(text, out);
            return;
    }
}

DocumentConversion::Status DocumentConversion::fail(std::string message) {
    error_ = std::move(message);
    reader_.reset();
    return Status::Failed;
}

DocumentConversion::Status DocumentConversion::step(std::size_t budget, std::string& out) {
    if (!reader_)
        return Status::Failed;
    const std::size_t stop_at = bytes_read_ + budget;
    cli::Line line;
    while (bytes_read_ < stop_at) {
        bool piece = false;
        switch (reader_->next(line)) {
            case cli::LineReader::Status::End:
                reader_.reset();
                return Status::Done;
            case cli::LineReader::Status::Failed:
                return fail("cannot read the file: " + reader_->error());
            case cli::LineReader::Status::TooLong:
                return fail("line " + std::to_string(line_number_) + " has more than " +
                            std::to_string(cli::LineReader::kLongestPiece) +
                            " bytes without a space or tab");
            case cli::LineReader::Status::Piece:
                piece = true;
                break;
            case cli::LineReader::Status::Line:
                break;
        }
        if (!is_valid_utf8(line.content))
            return fail("line " + std::to_string(line_number_) + " is not valid UTF-8");
        convert(line.content, out);
        out += line.end;
        bytes_read_ += line.content.size() + line.end.size();
        if (!piece)
            ++line_number_;
    }
    return Status::Going;
}

}  // namespace vantoli::web
