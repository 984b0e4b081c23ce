// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a downloaded starter-words.csv: a list the check accepts
// gives one record for each row, distinct words in Devanagari with a tier of
// 1 to 3 and lower-case spellings, and indexes as one entry per word.
#include "fuzz_check.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "text/char_sets.h"
#include "text/lines.h"
#include "text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantoli;
    using fuzz::check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!check_starter_list(text))
        return 0;
    const std::vector<std::string_view> lines = split_lines(text);
    std::size_t rows = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        rows += trim_white_space(lines[i]).empty() ? 0 : 1;
    const std::vector<WordRecord> records = load_starter_records(text);
    check(records.size() == rows, "an accepted list gives a record for every row");
    std::set<std::string> words;
    for (const WordRecord& r : records) {
        check(r.tier >= 1 && r.tier <= 3, "tiers are 1 to 3");
        check(r.spelling && all_ascii_lower(*r.spelling), "a row has a lower-case spelling");
        for (const std::string& also : r.also_typed_as)
            check(all_ascii_lower(also), "other spellings are lower case");
        check(is_valid_utf8(r.word), "words are UTF-8");
        for (char32_t c : decode_utf8(r.word))
            check(c >= 0x0900 && c <= 0x097F, "words are Devanagari");
        check(words.insert(r.word).second, "the words are distinct");
    }
    check(build_word_index(records).entries.size() == words.size(), "one entry per word");
    return 0;
}
