/*
 * Turns a payload into a WordList and, as a separate step, decides whether that list may be
 * installed. read_word_list asks only for members and their types, so a record it returns still
 * has to pass word_list_installable.
 */
#include "update/word_list.h"

#include "update/json_record.h"
#include "update/release.h"
#include "update/sha256.h"

#include "suggest/word_record.h"
#include "suggest/word_sources.h"

namespace vantoli::update {

std::optional<WordList> read_word_list(std::string_view payload) {
    using enum FieldType;
    const auto fields = read_record(payload, {
                                                 {"product", String},
                                                 {"kind", String},
                                                 {"format", Unsigned32},
                                                 {"version", Unsigned32},
                                                 {"published", String},
                                                 {"sha256", String},
                                                 {"starter_words", String},
                                             });
    if (!fields)
        return std::nullopt;
    // Values are taken by position, so these indexes must follow the order of the list given to
    // read_record: f[3] is the version.
    const std::vector<FieldValue>& f = *fields;
    return WordList{f[0].text,
                    f[1].text,
                    static_cast<std::uint32_t>(f[2].number),
                    static_cast<std::uint32_t>(f[3].number),
                    f[4].text,
                    f[5].text,
                    f[6].text};
}

bool word_list_installable(const WordList& list, std::optional<std::uint32_t> words_version) {
    // The tests stop at the first false, so the text is hashed only after the product, kind,
    // format and range fit. Both version comparisons are strict, so a list already installed is
    // refused.
    return list.product == kProductName && list.kind == "words" && list.format == 1 &&
           list.version >= kFirstListVersion && list.version <= kLastListVersion &&
           sha256_hex(list.starter_words) == list.sha256 &&
           list.version > words_version.value_or(0) && list.version > builtin_words_version() &&
           check_starter_list(list.starter_words);
}

}  // namespace vantoli::update
