#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The counts that the settings windows show for the user's word files.
namespace vantoli {

// Distinct keys of learned.tsv text: the text before the first TAB of a line, when not empty.
std::size_t count_learned_keys(std::string_view learned_text);
// "Nothing learned yet." / "1 word learned." / "{n} words learned."
std::string learned_count_text(std::size_t count);

// The number of distinct words the text service's user index will hold for this text.
std::size_t count_my_words(std::string_view file_text);
// "Saved: 1 word." / "Saved: 3 words."
std::string saved_words_text(std::size_t count);

}  // namespace vantoli
