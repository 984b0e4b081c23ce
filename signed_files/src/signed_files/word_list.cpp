// SPDX-License-Identifier: GPL-3.0-or-later
#include "signed_files/word_list.h"

#include "signed_files/release.h"
#include "signed_files/sha256.h"

#include "json/strict_json.h"
#include "suggest/word_record.h"
#include "suggest/word_sources.h"

namespace vantoli::signed_files {

// Reads a payload into a WordList and, separately, decides whether that list may replace the
// installed one. read_word_list keeps only the value of the parse result, so a payload that cannot
// be read gives none without a reason. The values themselves are not judged until
// word_list_installable.
std::optional<WordList> read_word_list(std::string_view payload) {
    static constexpr std::string_view kMembers[] = {
        "product", "kind", "format", "version", "published", "sha256", "starter_words"};
    // Every member is required, so the array form has exactly these seven values.
    return json::read_document(
               payload,
               [](const json::Record& f) {
                   return WordList{.product = f.string("product"),
                                   .kind = f.string("kind"),
                                   .format = f.unsigned32("format"),
                                   .version = f.unsigned32("version"),
                                   .published = f.string("published"),
                                   .sha256 = f.string("sha256"),
                                   .starter_words = f.string("starter_words")};
               },
               kMembers)
        .value;
}

bool word_list_installable(const WordList& list, std::optional<std::uint32_t> words_version) {
    // The tests stop at the first false, so the text is hashed only once the product, kind, format
    // and range fit. Versions must be strictly higher: with 2026010100 stored, the same number is
    // refused and 2026010101 goes on to the built-in comparison.
    return list.product == kProductName && list.kind == "words" && list.format == 1 &&
           list.version >= kFirstListVersion && list.version <= kLastListVersion &&
           sha256_hex(list.starter_words) == list.sha256 &&
           list.version > words_version.value_or(0) && list.version > builtin_words_version() &&
           check_starter_list(list.starter_words);
}

}  // namespace vantoli::signed_files
