// SPDX-License-Identifier: GPL-3.0-or-later
#include "roman/transliterate.h"

#include "roman/scheme_table.h"
#include "text/char_sets.h"
#include "text/normalize.h"
#include "text/utf8.h"

#include <algorithm>

namespace vantoli {
namespace {

constexpr std::string_view kVirama = "\u094D";
// Starts of a web address, lower case.
constexpr std::u32string_view kWebStarts[] = {U"https://", U"http://", U"www."};

class Transliterator {
  public:
    // Writes into `buffer`, made as large as the longest output the input can
    // give, so that no write checks for room.
    Transliterator(std::u32string_view in, const SchemeTable& table, bool has_at_sign,
                   std::string& buffer)
        : in_(in), table_(table), has_at_sign_(has_at_sign) {
        // A rule's text is copied in whole blocks, which may reach past its end.
        const std::size_t room = in.size() * table.most_bytes_per_char + RuleText::kBlock;
        if (buffer.size() < room)
            buffer.resize(room);
        begin_ = buffer.data();
        put_ = begin_;
    }

    // Converts the whole input and appends it to `out`.
    void run(std::string& out) {
        while (p_ < in_.size())
            step();
        const std::string_view written(begin_, static_cast<std::size_t>(put_ - begin_));
        if (nfc_unsure_ && !is_plainly_nfc(written))
            out += to_nfc(written);
        else
            out += written;
    }

  private:
    char32_t at(std::size_t i) const { return i < in_.size() ? in_[i] : 0; }
    bool has(std::size_t i) const { return i < in_.size(); }

    // Characters from the input: any but ASCII may need normalizing.
    void emit_literal(std::u32string_view s) {
        for (char32_t c : s) {
            if (c < 0x80) {
                *put_++ = static_cast<char>(c);
                continue;
            }
            nfc_unsure_ = true;
            put_ = put_utf8(put_, c);
        }
        after_literal();
    }
    // Texts of this converter's own (ASCII and dandas), in NFC wherever they stand.
    void emit_literal(std::string_view s) {
        write(s);
        after_literal();
    }
    // What follows a literal is neither joined to a consonant nor a sign of one.
    void after_literal() {
        pending_virama_ = false;
        after_letter_ = false;
    }

    void step() {
        const char32_t c = in_[p_];
        if (c >= 0x0900 && c <= 0x097F) {
            emit_literal(std::u32string_view(&in_[p_], 1));
            ++p_;
            return;
        }
        if (address_at_token_start())
            return;
        if (c == U'{' && braces())
            return;
        if (table_.separator && c == *table_.separator) {
            if (p_ > 0 && is_ascii_digit(in_[p_ - 1]) && has(p_ + 1) &&
                is_ascii_digit(in_[p_ + 1])) {
                emit_literal(std::u32string_view(&in_[p_], 1));
            }
            ++p_;
            return;
        }
        if (const RomanRule* rule = fitting_rule(c)) {
            use(*rule);
            return;
        }
        if (!is_ascii_upper(c)) {
            no_rule(c);
            return;
        }
        if (const RomanRule* rule = fitting_rule(ascii_lower(c))) {
            use(*rule);
            return;
        }
        emit_literal(std::u32string_view(&in_[p_], 1));
        ++p_;
    }

    // Web and mail addresses are kept whole when a token starts with one.
    bool address_at_token_start() {
        const char32_t c = in_[p_];
        // Most characters are inside a token, which the one before shows.
        if ((p_ > 0 && !is_token_separator(in_[p_ - 1])) || is_token_separator(c))
            return false;
        // A web address shows in its first characters; a mail address needs
        // an "@", and most lines have none, so most tokens are never scanned.
        bool keep = false;
        for (std::u32string_view prefix : kWebStarts) {
            // The first letter rules out most tokens before anything else.
            if (ascii_lower(c) == prefix.front() && starts_token_with(prefix))
                keep = true;
        }
        if (!keep && !has_at_sign_)
            return false;
        std::size_t end = p_;
        while (end < in_.size() && !is_token_separator(in_[end]))
            ++end;
        const std::u32string_view token = in_.substr(p_, end - p_);
        if (!keep)
            keep = is_mail_address(token);
        if (!keep)
            return false;
        emit_literal(token);
        p_ = end;
        return true;
    }

    // The token at p_ starts with `prefix` (in any case) and goes on after it.
    bool starts_token_with(std::u32string_view prefix) const {
        if (in_.size() - p_ <= prefix.size() || is_token_separator(in_[p_ + prefix.size()]))
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (is_token_separator(in_[p_ + i]) || ascii_lower(in_[p_ + i]) != prefix[i])
                return false;
        }
        return true;
    }

    static bool is_mail_address(std::u32string_view t) {
        if (t.find_first_of(U"{}") != std::u32string_view::npos)
            return false;
        const std::size_t at_sign = t.find(U'@');
        if (at_sign == std::u32string_view::npos || at_sign == 0)
            return false;
        if (t.find(U'@', at_sign + 1) != std::u32string_view::npos)
            return false;
        if (t.size() - at_sign - 1 < 3)
            return false;
        // A "." from the second character after the "@" to the second-to-last one.
        for (std::size_t i = at_sign + 2; i + 1 < t.size(); ++i) {
            if (t[i] == U'.')
                return true;
        }
        return false;
    }

    bool braces() {
        if (at(p_ + 1) == U'{' && has(p_ + 1)) {
            emit_literal(std::string_view("{"));
            p_ += 2;
            return true;
        }
        const std::size_t close = next_close_brace(p_ + 1);
        if (close == std::u32string_view::npos) {
            emit_literal(std::string_view("{"));
            ++p_;
            return true;
        }
        if (close > p_ + 1)
            emit_literal(in_.substr(p_ + 1, close - p_ - 1));
        p_ = close + 1;
        return true;
    }

    // The first "}" at or after `from`. Positions only grow, so one earlier
    // answer that lies at or after `from` (or says there is none) still holds,
    // which keeps a text full of unclosed braces linear.
    std::size_t next_close_brace(std::size_t from) {
        if (close_cache_valid_ &&
            (close_cache_ == std::u32string_view::npos || close_cache_ >= from)) {
            return close_cache_;
        }
        close_cache_ = in_.find(U'}', from);
        close_cache_valid_ = true;
        return close_cache_;
    }

    const RomanRule* fitting_rule(char32_t first) const {
        const std::vector<RomanRule>* rules = table_.rules_for(first);
        if (rules == nullptr)
            return nullptr;
        const std::size_t left = in_.size() - p_ - 1;  // characters after the first
        for (const RomanRule& r : *rules) {
            const std::size_t rest = r.rest.size();
            if (left < rest)
                continue;
            // The second character tells most spellings apart without a call.
            if (rest != 0 && in_[p_ + 1] != r.rest.front())
                continue;
            if (r.kind == RuleKind::Mark && !after_letter_)
                continue;
            if (r.kind == RuleKind::Visarga && (!after_letter_ || pending_virama_))
                continue;
            if (rest < 2 || std::equal(r.rest.begin() + 1, r.rest.end(), in_.begin() + p_ + 2))
                return &r;
        }
        return nullptr;
    }

    void drop_virama() { put_ -= kVirama.size(); }

    void write(std::string_view s) { put_ = std::copy(s.begin(), s.end(), put_); }

    void use(const RomanRule& r) {
        if (!r.plain_nfc)
            nfc_unsure_ = true;
        switch (r.kind) {
            case RuleKind::Consonant:
                put_ = r.with_virama.write(put_);
                pending_virama_ = true;
                after_letter_ = true;
                break;
            case RuleKind::Vowel:
                if (pending_virama_) {
                    drop_virama();
                    put_ = r.sign.write(put_);
                } else {
                    put_ = r.text.write(put_);
                }
                pending_virama_ = false;
                after_letter_ = true;
                break;
            case RuleKind::Mark:
                if (pending_virama_)
                    drop_virama();
                put_ = r.text.write(put_);
                pending_virama_ = false;
                after_letter_ = false;
                break;
            case RuleKind::Visarga:
                put_ = r.text.write(put_);
                after_letter_ = false;
                break;
        }
        p_ += r.length;
    }

    void no_rule(char32_t c) {
        if (is_ascii_digit(c)) {
            append_digit(c);
            ++p_;
        } else if (c == U'.') {
            const bool between_digits =
                p_ > 0 && is_ascii_digit(in_[p_ - 1]) && has(p_ + 1) && is_ascii_digit(in_[p_ + 1]);
            if (between_digits) {
                emit_literal(std::string_view("."));
                ++p_;
            } else if (has(p_ + 1) && in_[p_ + 1] == U'.') {
                emit_literal(std::string_view("\u0965"));
                p_ += 2;
            } else {
                emit_literal(std::string_view("\u0964"));
                ++p_;
            }
        } else {
            emit_literal(std::u32string_view(&in_[p_], 1));
            ++p_;
        }
    }

    void append_digit(char32_t c) {
        put_ = put_utf8(put_, 0x0966 + (c - U'0'));
        after_literal();
    }

    std::u32string_view in_;
    const SchemeTable& table_;
    const bool has_at_sign_;
    std::size_t p_ = 0;
    char* begin_ = nullptr;
    char* put_ = nullptr;
    bool pending_virama_ = false;
    bool after_letter_ = false;
    // Something was written that may make the output need normalizing;
    // until then it is in NFC by construction (see RomanRule::plain_nfc).
    bool nfc_unsure_ = false;
    bool close_cache_valid_ = false;
    std::size_t close_cache_ = 0;
};

}  // namespace

std::string roman_to_devanagari(std::string_view text, RomanScheme scheme) {
    std::string out;
    RomanConverter(scheme).convert(text, out);
    return out;
}

void RomanConverter::convert(std::string_view text, std::string& out) {
    if (text.empty())
        return;
    decode_utf8(text, chars_);
    // An "@" byte in UTF-8 is always the character "@"; memchr finds it fastest.
    const bool has_at_sign = text.find('@') != std::string_view::npos;
    Transliterator(chars_, scheme_table(scheme_), has_at_sign, written_).run(out);
}

}  // namespace vantoli
