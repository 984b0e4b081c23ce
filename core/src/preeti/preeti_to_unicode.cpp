#include "preeti/preeti_to_unicode.h"

#include "preeti/key_table.h"
#include "preeti/windows1252.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <algorithm>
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
// joined with the last one as it arrives.
// Inlined by force: it runs for every token, and a call costs as much as its work.
[[gnu::always_inline]] inline void add_joined(std::vector<Token>& out, Token t) {
    if (!out.empty()) {
        Token& last = out.back();
        if (t.cls == Glyph::Reph && last.ch == 0x0907) {
            last.ch = 0x0908;
            return;
        }
        if (t.ch == kAa && last.cls == Glyph::Virama) {
            out.pop_back();
            return;
        }
        if (t.cls == Glyph::VowelSign && last.cls == Glyph::Vowel) {
            if (const char32_t v = joined_vowel(last.ch, t.ch)) {
                last.ch = v;
                return;
            }
        }
    }
    out.push_back(t);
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

// Keys to glyph tokens: the double danda and modifier pairs win over single keys.
void keys_to_tokens(std::string_view text, std::vector<Token>& tokens) {
    const KeyTable& table = KeyTable::built_in();
    tokens.clear();
    tokens.reserve(text.size() * 2);
    const auto add = [&](const KeyTable::Entry& e) {
        const std::span<const Token> glyphs = table.tokens(e);
        if (glyphs.size() == 1) {  // most keys type one glyph
            add_joined(tokens, glyphs.front());
            return;
        }
        for (const Token& t : glyphs)
            add_joined(tokens, t);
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
            add_joined(tokens, {c, Glyph::Other});
        else if (single->kind == KeyTable::Kind::Reph)
            add_joined(tokens, {0, Glyph::Reph});
        else
            add(*single);
    }
}

// Appends the kept vowel signs, with ा and े (or else ा and ै) merged into
// one sign in the place of whichever of the two came first.
void append_signs(std::u32string& out, std::vector<char32_t>& signs) {
    // Both signs of a merge are kept only once each, so it takes two at least.
    if (signs.size() < 2) {
        out.append(signs.data(), signs.size());
        return;
    }
    const auto merge = [&](char32_t other, char32_t merged) {
        const auto aa = std::find(signs.begin(), signs.end(), kAa);
        const auto second = std::find(signs.begin(), signs.end(), other);
        if (aa == signs.end() || second == signs.end())
            return false;
        const auto first = std::min(aa, second);
        const auto later = std::max(aa, second);
        *first = merged;
        signs.erase(later);
        return true;
    };
    if (!merge(kE, kO))
        merge(kAi, kAu);
    out.append(signs.data(), signs.size());
}

// Puts the i sign and the reph where Unicode wants them, syllable by syllable.
// `signs` and `marks` are buffers for each syllable's.
void build_syllables(const std::vector<Token>& t, std::u32string& out, std::vector<char32_t>& signs,
                     std::u32string& marks) {
    out.clear();
    const std::size_t n = t.size();  // read once: the loops below test it for every token
    out.reserve(n + 8);
    bool i_pending = false;
    const auto is = [&](std::size_t k, Glyph g) { return k < n && t[k].cls == g; };
    for (std::size_t i = 0; i < n;) {
        const Token& tok = t[i];
        if (tok.cls == Glyph::Consonant) {
            // The cluster goes straight to the output; a reph found after it
            // is put in front of it there.
            const std::size_t cluster_start = out.size();
            out += tok.ch;
            ++i;
            while (is(i, Glyph::Virama)) {
                if (is(i + 1, Glyph::Consonant)) {
                    out += kVirama;
                    out += t[i + 1].ch;
                    i += 2;
                } else if (is(i + 1, Glyph::ISign) && is(i + 2, Glyph::Consonant)) {
                    out += kVirama;
                    out += t[i + 2].ch;
                    i_pending = true;
                    i += 3;
                } else {
                    out += kVirama;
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
                    if (std::find(signs.begin(), signs.end(), x.ch) == signs.end()) {
                        signs.push_back(x.ch);
                    }
                } else if (x.cls == Glyph::Mark) {
                    if (marks.empty() || marks.back() != x.ch)
                        marks += x.ch;
                } else {
                    break;
                }
            }
            if (reph)
                out.insert(cluster_start, U"\u0930\u094D");
            if (i_pending)
                out += kISign;
            append_signs(out, signs);
            out += marks;
            i_pending = false;
        } else if (tok.cls == Glyph::ISign) {
            if (is(i + 1, Glyph::Consonant)) {
                i_pending = true;
            } else {
                out += kISign;
            }
            ++i;
        } else if (tok.cls == Glyph::Reph) {
            out += U"\u0930\u094D";
            ++i;
        } else {
            out += tok.ch;
            ++i;
        }
    }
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
    keys_to_tokens(keys, tokens_);
    build_syllables(tokens_, syllables_, signs_, marks_);
    if (is_plainly_nfc(syllables_)) {
        append_utf8(out, syllables_);
        return;
    }
    encoded_.clear();
    append_utf8(encoded_, syllables_);
    out += to_nfc(encoded_);
}

}  // namespace vantoli
