// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a document the page's converter is given: converted a
// stretch at a time, it gives exactly what one conversion of the whole file
// gives, reads the whole file when it is done, and names why when it fails.
//
// Input: byte 0 picks the kind (one past the last is a kind the converter
// does not know), byte 1 the stretch in bytes (1 to 256); the rest is the file.
#include "document_conversion.h"
#include "fuzz_check.h"

#include "convert/conversion_mode.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using vantoli::web::DocumentConversion;

struct Converted {
    DocumentConversion::Status status;
    std::string out;
    std::size_t bytes_read;
    std::string error;
};

Converted run_conversion(std::string_view kind, const std::string& path, std::size_t budget) {
    DocumentConversion conversion(kind, path);
    Converted c{DocumentConversion::Status::Going, {}, 0, {}};
    do {
        c.status = conversion.step(budget, c.out);
    } while (c.status == DocumentConversion::Status::Going);
    c.bytes_read = conversion.bytes_read();
    c.error = conversion.error();
    return c;
}

const std::string& document_path() {
    static const std::string path = "/tmp/vantoli-fuzz-document-" + std::to_string(getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vantoli::fuzz::check;
    namespace convert = vantoli::convert;
    if (size < 2)
        return 0;
    const std::size_t pick = data[0] % (convert::kConversionModes.size() + 1);
    const std::string_view kind =
        pick < convert::kConversionModes.size() ? convert::kConversionModes[pick].name : "morse";
    const std::size_t budget = 1 + data[1];
    std::FILE* file = std::fopen(document_path().c_str(), "wb");
    check(file != nullptr, "the document can be written");
    const std::size_t length = size - 2;
    check(std::fwrite(data + 2, 1, length, file) == length && std::fclose(file) == 0,
          "the document is written");

    const Converted whole = run_conversion(kind, document_path(), static_cast<std::size_t>(-1) / 2);
    const Converted stepped = run_conversion(kind, document_path(), budget);
    check(stepped.status == whole.status, "stretches end as the whole does");
    check(stepped.out == whole.out, "stretches give what the whole gives");
    check(stepped.error == whole.error, "stretches fail as the whole does");
    if (whole.status == DocumentConversion::Status::Done)
        check(whole.bytes_read == length && whole.error.empty(),
              "a finished conversion read it all");
    else
        check(!whole.error.empty(), "a failed conversion says why");
    check(pick < convert::kConversionModes.size() ||
              whole.status == DocumentConversion::Status::Failed,
          "an unknown kind fails");
    return 0;
}
