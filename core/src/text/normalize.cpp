// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/normalize.h"

#include "text/utf8.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace vantoli {
namespace {

// A code point that composition leaves as it is wherever it stands: no
// canonical decomposition, never the second of a composing pair, and no
// Hangul jamo or syllable (composed by rule, not by table).
bool stays_as_it_is(const utf8proc_property_t& p, utf8proc_int32_t c) {
    const bool canonical_decomposition = p.decomp_seqindex != UINT16_MAX && p.decomp_type == 0;
    const bool composes_with_previous = p.comb_index != UINT16_MAX && p.comb_index >= 0x8000;
    const bool hangul = (c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7A3);
    return !canonical_decomposition && !composes_with_previous && !hangul;
}

// What the quick check needs of one code point: its combining class, or -1
// when composition may change it.
int quick_class(utf8proc_int32_t c) {
    const utf8proc_property_t& p = *utf8proc_get_property(c);
    return stays_as_it_is(p, c) ? p.combining_class : -1;
}

// Whether NFC leaves `c` as it is when it stands alone: true for a character
// without canonical decomposition and for a composite that composition builds
// again (é, Ö), false for composition exclusions and singletons.
bool composes_back(utf8proc_int32_t c) {
    utf8proc_uint8_t* mapped = nullptr;
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t size = utf8proc_encode_char(c, bytes);
    const utf8proc_ssize_t length = utf8proc_map(
        bytes, size, &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    return length == size && std::equal(bytes, bytes + size, mapped);
}

// The quick class of a character in a block that is looked up from a table:
// a composite that composes back stays as it is too, as long as nothing
// before it can take it in (the check of the next character sees whether
// that one composes with it).
int block_class(utf8proc_int32_t c) {
    const utf8proc_property_t& p = *utf8proc_get_property(c);
    const bool composes_with_previous = p.comb_index != UINT16_MAX && p.comb_index >= 0x8000;
    if (!composes_with_previous && composes_back(c))
        return p.combining_class;
    return quick_class(c);
}

using BlockClasses = std::array<std::int8_t, 128>;

BlockClasses classes_from(utf8proc_int32_t first) {
    BlockClasses t{};
    for (utf8proc_int32_t c = 0; c < 128; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(block_class(first + c));
    return t;
}

// The blocks that nearly all text here is written in, made once from the
// library's data: Devanagari, and U+0080 to U+00FF, which Preeti documents
// carry as keys.
const BlockClasses& devanagari_classes() {
    static const BlockClasses classes = classes_from(0x0900);
    return classes;
}
const BlockClasses& latin1_classes() {
    static const BlockClasses classes = classes_from(0x0080);
    return classes;
}

}  // namespace

bool is_plainly_nfc(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    const BlockClasses& devanagari = devanagari_classes();
    const BlockClasses& latin1 = latin1_classes();
    int last_class = 0;
    for (utf8proc_ssize_t i = 0; i < size;) {
        if (bytes[i] < 0x80) {
            last_class = 0;
            i = static_cast<utf8proc_ssize_t>(skip_ascii(text, static_cast<std::size_t>(i)));
            continue;
        }
        int ccc = 0;
        // U+0900 to U+097F are E0 A4 80 to E0 A5 BF.
        if (bytes[i] == 0xE0 && i + 2 < size && (bytes[i + 1] == 0xA4 || bytes[i + 1] == 0xA5) &&
            (bytes[i + 2] & 0xC0u) == 0x80u) {
            ccc = devanagari[((bytes[i + 1] & 1u) << 6) | (bytes[i + 2] & 0x3Fu)];
            i += 3;
        } else if ((bytes[i] == 0xC2 || bytes[i] == 0xC3) && i + 1 < size &&
                   (bytes[i + 1] & 0xC0u) == 0x80u) {
            // U+0080 to U+00FF are C2 80 to C3 BF.
            ccc = latin1[((bytes[i] & 1u) << 6) | (bytes[i + 1] & 0x3Fu)];
            i += 2;
        } else {
            utf8proc_int32_t c = 0;
            const utf8proc_ssize_t length = utf8proc_iterate(bytes + i, size - i, &c);
            if (length < 0)
                return false;
            ccc = quick_class(c);
            i += length;
        }
        // Marks out of canonical order would be reordered.
        if (ccc < 0 || (ccc != 0 && last_class > ccc))
            return false;
        last_class = ccc;
    }
    return true;
}

namespace {

// The quick class of any code point, with the block tables fetched once for
// a whole text.
class CodePointClasses {
  public:
    int of(char32_t c) const {
        // Devanagari first: nearly every character a converter writes is.
        if (c - 0x0900 < 0x80)
            return devanagari_[c - 0x0900];
        if (c < 0x80)
            return 0;
        if (c < 0x100)
            return latin1_[c - 0x80];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return -1;
        return quick_class(static_cast<utf8proc_int32_t>(c));
    }

  private:
    const BlockClasses& latin1_ = latin1_classes();
    const BlockClasses& devanagari_ = devanagari_classes();
};

}  // namespace

int nfc_quick_class(char32_t c) {
    return CodePointClasses().of(c);
}

void append_nfc_utf8(std::string& out, std::u32string_view text) {
    const std::size_t start = out.size();
    out.resize(start + text.size() * 4);
    char* put = out.data() + start;
    const CodePointClasses classes;
    int last_class = 0;
    bool plain = true;
    for (const char32_t c : text) {
        const int ccc = classes.of(c);
        put = put_utf8(put, c);
        if (ccc != 0 && (ccc < 0 || last_class > ccc))
            plain = false;
        last_class = ccc;
    }
    out.resize(static_cast<std::size_t>(put - out.data()));
    if (plain)
        return;
    std::string normalized = to_nfc(std::string_view(out).substr(start));
    out.resize(start);
    out += normalized;
}

std::string to_nfc(std::string_view text) {
    if (text.empty() || is_plainly_nfc(text))
        return std::string(text);
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    if (length < 0)
        return std::string(text);
    return std::string(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
}

}  // namespace vantoli
