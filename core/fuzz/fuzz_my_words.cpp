// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as my-words.txt: the records are words in Nepali letters
// with Latin spellings, they index as one entry per word, and what a save
// reports counts the same words and is UTF-8 whenever the text is.
#include "fuzz_check.h"
#include "suggest/my_words_lines.h"
#include "suggest/word_index.h"
#include "suggest/word_sources.h"
#include "text/char_sets.h"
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
    const std::vector<WordRecord> records = load_my_words_records(text);
    std::set<std::string> words;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const WordRecord& r = records[i];
        check(r.tier == 1 && r.position == i, "my words are tier 1, in the order of their lines");
        check(!r.also_typed_as.empty(), "a word has a spelling");
        for (const std::string& spelling : r.also_typed_as)
            check(all_ascii_letters(spelling), "spellings are Latin letters");
        for (char32_t c : decode_utf8(r.word))
            check((c >= 0x0900 && c <= 0x097F) || c == 0x200C || c == 0x200D,
                  "a word is in Nepali letters");
        words.insert(r.word);
    }
    check(build_word_index(records).entries.size() == words.size(), "one entry per word");
    const std::string report = my_words_saved_text(text);
    const std::string counted = "Saved: " + std::to_string(words.size()) + " word";
    check(report.compare(0, counted.size(), counted) == 0, "the report counts the words");
    check(!is_valid_utf8(text) || is_valid_utf8(report), "the report of a UTF-8 text is UTF-8");
    return 0;
}
