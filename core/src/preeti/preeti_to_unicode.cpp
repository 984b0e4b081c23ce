// SPDX-License-Identifier: GPL-3.0-or-later
#include "preeti/preeti_to_unicode.h"

#include "preeti/key_table.h"
#include "preeti/windows1252.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace vantoli {
namespace {

using preeti::Glyph;
using preeti::KeyTable;
using preeti::Token;

constexpr char32_t kVirama = 0x094D;
constexpr char32_t kISign = 0x093F;
constexpr char32_t kAa = 0x093E;
constexpr char32_t kE = 0x0947;
constexpr char32_t kAi = 0x0948;
constexpr char32_t kO = 0x094B;
constexpr char32_t kAu = 0x094C;

char32_t joined_vowel(char32_t vowel, char32_t sign) {
    if (vowel == 0x0905 && sign == kAa)
        return 0x0906;  // अ + ा = आ
    if (vowel == 0x090F && sign == kE)
        return 0x0910;  // ए + े = ऐ
    if (vowel == 0x0906 && sign == kE)
        return 0x0913;  // आ + े = ओ
    if (vowel == 0x0906 && sign == kAi)
        return 0x0914;  // आ + ै = औ
    return 0;
}

// Typed pieces that together make one letter: इ + reph = ई, half letter + ा,
// and the independent vowels built from a vowel and a sign. Each token is
// joined with the last one as it arrives. Tokens are written at `put`, which
// `begin` starts: the buffer is sized for the whole text beforehand.
// Inlined by force: it runs for every token, and a call costs as much as its work.
[[gnu::always_inline]] inline Token* add_joined(Token* begin, Token* put, Token t) {
    if (put != begin) {
        Token& last = put[-1];
        if (t.cls == Glyph::Reph && last.ch == 0x0907) {
            last.ch = 0x0908;
            return put;
        }
        if (t.ch == kAa && last.cls == Glyph::Virama)
            return put - 1;
        if (t.cls == Glyph::VowelSign && last.cls == Glyph::Vowel) {
            if (const char32_t v = joined_vowel(last.ch, t.ch)) {
                last.ch = v;
                return put;
            }
        }
    }
    *put = t;
    return put + 1;
}

// The key at byte `i` as Preeti read it (a C1 character stands for its
// Windows-1252 byte), and its length in bytes.
char32_t key_at(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
        length = 1;
        return byte;
    }
    return windows1252_c1(decode_at(text, i, length));
}

// Keys to glyph tokens: the double danda and modifier pairs win over single
// keys. Returns how many tokens `tokens` holds at its start.
std::size_t keys_to_tokens(std::string_view text, std::vector<Token>& tokens) {
    const KeyTable& table = KeyTable::built_in();
    // No key or pair types more than the longest entry, and a pair takes two keys.
    const std::size_t room = text.size() * table.longest_entry() + 1;
    if (tokens.size() < room)
        tokens.resize(room);
    Token* const begin = tokens.data();
    Token* put = begin;
    const auto add = [&](const KeyTable::Entry& e) {
        const std::span<const Token> glyphs = table.tokens(e);
        for (const Token& t : glyphs)
            put = add_joined(begin, put, t);
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        const char32_t c = key_at(text, i, length);
        i += length;
        const std::span<const KeyTable::Pair> pairs = table.pairs(c);
        if (!pairs.empty() && i < text.size()) {
            std::size_t second_length = 0;
            const char32_t second = key_at(text, i, second_length);
            const auto pair =
                std::find_if(pairs.begin(), pairs.end(),
                             [&](const KeyTable::Pair& p) { return p.second == second; });
            if (pair != pairs.end()) {
                add(pair->entry);
                i += second_length;
                continue;
            }
        }
        const KeyTable::Entry* single = table.single(c);
        if (single == nullptr)
            put = add_joined(begin, put, {c, Glyph::Other});
        else if (single->kind == KeyTable::Kind::Reph)
            put = add_joined(begin, put, {0, Glyph::Reph});
        else if (single->count == 1)  // most keys type one glyph
            put = add_joined(begin, put, table.tokens(*single).front());
        else
            add(*single);
    }
    return static_cast<std::size_t>(put - begin);
}

// A syllable's vowel signs, each kept once. Only vowel signs from the key
// table are collected, so a fixed store holds them all.
class SyllableSigns {
  public:
    void clear() { count_ = 0; }
    void add(char32_t sign) {
        if (std::find(signs_.begin(), signs_.begin() + count_, sign) == signs_.begin() + count_ &&
            count_ < signs_.size()) {
            signs_[count_++] = sign;
        }
    }
    // Writes the signs at `put`, with ा and े (or else ा and ै) merged into
    // one sign in the place of whichever of the two came first.
    char32_t* write(char32_t* put) {
        // Both signs of a merge are kept only once each, so it takes two at least.
        if (count_ >= 2 && !merge(kE, kO))
            merge(kAi, kAu);
        return std::copy(signs_.begin(), signs_.begin() + count_, put);
    }

  private:
    bool merge(char32_t other, char32_t merged) {
        const auto end = signs_.begin() + count_;
        const auto aa = std::find(signs_.begin(), end, kAa);
        const auto second = std::find(signs_.begin(), end, other);
        if (aa == end || second == end)
            return false;
        *std::min(aa, second) = merged;
        std::copy(std::max(aa, second) + 1, end, std::max(aa, second));
        --count_;
        return true;
    }

    // Every code point the key table classes as a vowel sign fits.
    std::array<char32_t, 32> signs_{};
    std::size_t count_ = 0;
};

// Puts the i sign and the reph where Unicode wants them, syllable by syllable,
// and returns how many characters `out` holds at its start. `marks` is a
// buffer for each syllable's marks.
std::size_t build_syllables(std::span<const Token> t, std::u32string& out, std::u32string& marks) {
    const std::size_t n = t.size();
    // No token writes more than two characters (a reph writes र and virama).
    if (out.size() < 2 * n)
        out.resize(2 * n);
    char32_t* const begin = out.data();
    char32_t* put = begin;
    SyllableSigns signs;
    bool i_pending = false;
    const auto is = [&](std::size_t k, Glyph g) { return k < n && t[k].cls == g; };
    for (std::size_t i = 0; i < n;) {
        const Token& tok = t[i];
        if (tok.cls == Glyph::Consonant) {
            // The cluster goes straight to the output; a reph found after it
            // is put in front of it there.
            char32_t* const cluster = put;
            *put++ = tok.ch;
            ++i;
            while (is(i, Glyph::Virama)) {
                if (is(i + 1, Glyph::Consonant)) {
                    *put++ = kVirama;
                    *put++ = t[i + 1].ch;
                    i += 2;
                } else if (is(i + 1, Glyph::ISign) && is(i + 2, Glyph::Consonant)) {
                    *put++ = kVirama;
                    *put++ = t[i + 2].ch;
                    i_pending = true;
                    i += 3;
                } else {
                    *put++ = kVirama;
                    ++i;
                    break;
                }
            }
            bool reph = false;
            signs.clear();
            marks.clear();
            for (; i < n; ++i) {
                const Token& x = t[i];
                if (x.cls == Glyph::Reph) {
                    reph = true;
                } else if (x.cls == Glyph::VowelSign) {
                    signs.add(x.ch);
                } else if (x.cls == Glyph::Mark) {
                    if (marks.empty() || marks.back() != x.ch)
                        marks += x.ch;
                } else {
                    break;
                }
            }
            if (reph) {
                std::copy_backward(cluster, put, put + 2);
                cluster[0] = 0x0930;
                cluster[1] = kVirama;
                put += 2;
            }
            if (i_pending)
                *put++ = kISign;
            put = signs.write(put);
            put = std::copy(marks.begin(), marks.end(), put);
            i_pending = false;
        } else if (tok.cls == Glyph::ISign) {
            if (is(i + 1, Glyph::Consonant))
                i_pending = true;
            else
                *put++ = kISign;
            ++i;
        } else if (tok.cls == Glyph::Reph) {
            *put++ = 0x0930;
            *put++ = kVirama;
            ++i;
        } else {
            *put++ = tok.ch;
            ++i;
        }
    }
    return static_cast<std::size_t>(put - begin);
}

}  // namespace

std::string preeti_to_unicode(std::string_view text) {
    std::string out;
    PreetiConverter().convert(text, out);
    return out;
}

void PreetiConverter::convert(std::string_view text, std::string& out) {
    if (text.empty())
        return;
    // Preeti keys are ASCII, which needs no normalizing.
    std::string_view keys = text;
    if (!is_plainly_nfc(text)) {
        normalized_ = to_nfc(text);
        keys = normalized_;
    }
    const std::size_t tokens = keys_to_tokens(keys, tokens_);
    const std::size_t written =
        build_syllables(std::span<const Token>(tokens_.data(), tokens), syllables_, marks_);
    append_nfc_utf8(out, std::u32string_view(syllables_.data(), written));
}

}  // namespace vantoli
