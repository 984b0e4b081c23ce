#include "preeti/preeti_to_unicode.h"

#include "preeti/preeti_rules.h"
#include "preeti/windows1252.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace vantoli {
namespace {

enum class Glyph { Consonant, Virama, ISign, VowelSign, Mark, Vowel, Reph, Other };

struct Token {
    char32_t ch;  // 0 for a reph
    Glyph cls;
};

constexpr char32_t kVirama = 0x094D;
constexpr char32_t kISign = 0x093F;
constexpr char32_t kAa = 0x093E;
constexpr char32_t kE = 0x0947;
constexpr char32_t kAi = 0x0948;
constexpr char32_t kO = 0x094B;
constexpr char32_t kAu = 0x094C;

Glyph classify(char32_t c) {
    if ((c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F))
        return Glyph::Consonant;
    if (c == kVirama)
        return Glyph::Virama;
    if (c == kISign)
        return Glyph::ISign;
    if (c == 0x093A || c == 0x093B || c == kAa || (c >= 0x0940 && c <= 0x094C) || c == 0x094E ||
        c == 0x094F || (c >= 0x0955 && c <= 0x0957) || c == 0x0962 || c == 0x0963) {
        return Glyph::VowelSign;
    }
    if (c >= 0x0901 && c <= 0x0903)
        return Glyph::Mark;
    if ((c >= 0x0904 && c <= 0x0914) || c == 0x0960 || c == 0x0961 ||
        (c >= 0x0972 && c <= 0x0977)) {
        return Glyph::Vowel;
    }
    return Glyph::Other;
}

std::vector<Token> tokens_of(std::string_view text) {
    std::vector<Token> tokens;
    for (char32_t c : decode_utf8(text))
        tokens.push_back({c, classify(c)});
    return tokens;
}

// The rules looked up by key character, made once from the Preeti rules: the
// tokens of each single ASCII key, and which ASCII keys start a key pair, so
// that a key's lookup is an index instead of a text built and hashed.
struct KeyTable {
    struct Single {
        bool reph = false;
        bool has_glyph = false;
        std::vector<Token> tokens;
    };
    std::array<Single, 128> ascii;
    std::array<bool, 128> starts_pair{};
    std::unordered_map<std::string, std::vector<Token>> modifiers;
    std::unordered_map<std::string, std::vector<Token>> glyphs;
};

KeyTable make_key_table(const PreetiRules& rules) {
    KeyTable t;
    for (const auto& [key, text] : rules.modifiers)
        t.modifiers.emplace(key, tokens_of(text));
    for (const auto& [key, text] : rules.glyphs)
        t.glyphs.emplace(key, tokens_of(text));
    for (char32_t c = 0; c < 128; ++c) {
        std::string key;
        append_utf8(key, c);
        KeyTable::Single& single = t.ascii[c];
        single.reph = key == rules.reph;
        if (const auto it = t.glyphs.find(key); it != t.glyphs.end()) {
            single.has_glyph = true;
            single.tokens = it->second;
        }
    }
    const auto mark_pair = [&](std::string_view pair) {
        const std::u32string chars = decode_utf8(pair);
        if (chars.size() == 2 && chars[0] < 128)
            t.starts_pair[chars[0]] = true;
    };
    mark_pair(rules.double_danda);
    for (const auto& [key, text] : rules.modifiers)
        mark_pair(key);
    return t;
}

const KeyTable& key_table() {
    static const KeyTable table = make_key_table(preeti_rules());
    return table;
}

void push_tokens(std::vector<Token>& tokens, const std::vector<Token>& more) {
    tokens.insert(tokens.end(), more.begin(), more.end());
}

std::string key_text(std::u32string_view chars) {
    return encode_utf8(chars);
}

// Keys to glyph tokens: the double danda and modifier pairs win over single keys.
std::vector<Token> keys_to_tokens(const std::u32string& in, const PreetiRules& rules) {
    const KeyTable& table = key_table();
    std::vector<Token> tokens;
    tokens.reserve(in.size() * 2);
    for (std::size_t i = 0; i < in.size();) {
        const char32_t c = in[i];
        if (i + 1 < in.size() && (c >= 128 || table.starts_pair[c])) {
            const std::string pair = key_text(std::u32string_view(in).substr(i, 2));
            if (pair == rules.double_danda) {
                tokens.push_back({0x0965, Glyph::Other});
                i += 2;
                continue;
            }
            if (const auto it = table.modifiers.find(pair); it != table.modifiers.end()) {
                push_tokens(tokens, it->second);
                i += 2;
                continue;
            }
        }
        if (c < 128) {
            const KeyTable::Single& single = table.ascii[c];
            if (single.reph) {
                tokens.push_back({0, Glyph::Reph});
            } else if (single.has_glyph) {
                push_tokens(tokens, single.tokens);
            } else {
                tokens.push_back({c, Glyph::Other});
            }
            ++i;
            continue;
        }
        const std::string key = key_text(std::u32string_view(in).substr(i, 1));
        if (key == rules.reph) {
            tokens.push_back({0, Glyph::Reph});
        } else if (const auto it = table.glyphs.find(key); it != table.glyphs.end()) {
            push_tokens(tokens, it->second);
        } else {
            tokens.push_back({c, Glyph::Other});
        }
        ++i;
    }
    return tokens;
}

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
// and the independent vowels built from a vowel and a sign.
std::vector<Token> join_vowels(const std::vector<Token>& tokens) {
    std::vector<Token> out;
    out.reserve(tokens.size());
    for (const Token& t : tokens) {
        if (!out.empty()) {
            Token& last = out.back();
            if (t.cls == Glyph::Reph && last.ch == 0x0907) {
                last.ch = 0x0908;
                continue;
            }
            if (t.ch == kAa && last.cls == Glyph::Virama) {
                out.pop_back();
                continue;
            }
            if (t.cls == Glyph::VowelSign && last.cls == Glyph::Vowel) {
                if (const char32_t v = joined_vowel(last.ch, t.ch)) {
                    last.ch = v;
                    continue;
                }
            }
        }
        out.push_back(t);
    }
    return out;
}

// Appends the kept vowel signs, with ा and े (or else ा and ै) merged into
// one sign in the place of whichever of the two came first.
void append_signs(std::u32string& out, std::vector<char32_t>& signs) {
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
    out.append(signs.begin(), signs.end());
}

// Puts the i sign and the reph where Unicode wants them, syllable by syllable.
std::u32string build_syllables(const std::vector<Token>& t) {
    std::u32string out;
    out.reserve(t.size() + 8);
    bool i_pending = false;
    const auto is = [&](std::size_t k, Glyph g) { return k < t.size() && t[k].cls == g; };
    // Reused for every syllable, so that a line allocates them once.
    std::u32string cluster;
    std::vector<char32_t> signs;
    std::u32string marks;
    for (std::size_t i = 0; i < t.size();) {
        const Token& tok = t[i];
        if (tok.cls == Glyph::Consonant) {
            cluster.assign(1, tok.ch);
            ++i;
            while (is(i, Glyph::Virama)) {
                if (is(i + 1, Glyph::Consonant)) {
                    cluster += kVirama;
                    cluster += t[i + 1].ch;
                    i += 2;
                } else if (is(i + 1, Glyph::ISign) && is(i + 2, Glyph::Consonant)) {
                    cluster += kVirama;
                    cluster += t[i + 2].ch;
                    i_pending = true;
                    i += 3;
                } else {
                    cluster += kVirama;
                    ++i;
                    break;
                }
            }
            bool reph = false;
            signs.clear();
            marks.clear();
            for (; i < t.size(); ++i) {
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
                out += U"\u0930\u094D";
            out += cluster;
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
    return out;
}

}  // namespace

std::string preeti_to_unicode(std::string_view text) {
    if (text.empty())
        return {};
    const PreetiRules& rules = preeti_rules();
    // Preeti keys are ASCII, which needs no normalizing.
    std::u32string in = decode_utf8(is_plainly_nfc(text) ? text : to_nfc(text));
    std::transform(in.begin(), in.end(), in.begin(), windows1252_c1);
    const std::vector<Token> tokens = join_vowels(keys_to_tokens(in, rules));
    std::string out = encode_utf8(build_syllables(tokens));
    return is_plainly_nfc(out) ? out : to_nfc(out);
}

}  // namespace vantoli
