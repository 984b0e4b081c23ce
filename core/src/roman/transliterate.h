#pragma once

#include <string>
#include <string_view>

namespace vantoli {

// Romanized text to Devanagari (NFC) in scheme 0 (standard) or any other
// number (classic). Never fails: characters without a rule pass through.
std::string roman_to_devanagari(std::string_view text, unsigned scheme);

// The same conversion for many texts one after another (a file's lines),
// keeping its buffer of decoded characters between them.
class RomanConverter {
  public:
    explicit RomanConverter(unsigned scheme) : scheme_(scheme) {}

    // Appends the conversion of `text` to `out`.
    void convert(std::string_view text, std::string& out);

  private:
    unsigned scheme_;
    std::u32string chars_;
};

}  // namespace vantoli
