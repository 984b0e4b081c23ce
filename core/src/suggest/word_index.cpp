#include "suggest/word_index.h"
#include "suggest/key_letters.h"

#include "suggest/spelling_key.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vantoli {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::size_t kRows = kMaxKeyLength + 1;

constexpr bool is_pair(char a, char b, char x, char y) {
    return (a == x && b == y) || (a == y && b == x);
}

void add_keys(std::vector<std::string>& keys, std::string key) {
    std::string variant = pair_variant(key);
    const bool differs = variant != key;
    keys.push_back(std::move(key));
    if (differs)
        keys.push_back(std::move(variant));
}

char short_vowel(char c) {
    switch (c) {
        case 'A':
            return 'a';
        case 'I':
            return 'i';
        case 'U':
            return 'u';
        default:
            return c;
    }
}

float strict_substitution_cost(char typed, char key) {
    if (is_pair(typed, key, 'A', 'a') || is_pair(typed, key, 'I', 'i') ||
        is_pair(typed, key, 'U', 'u')) {
        // A long vowel typed where the word has a short one counts fully; the
        // other way round is the common shortcut of typing every vowel short.
        return (typed == 'A' || typed == 'I' || typed == 'U') ? 1.0f : 0.1f;
    }
    return substitution_cost(short_vowel(typed), short_vowel(key));
}

}  // namespace

const WordEntry* WordIndex::find(std::string_view word, std::uint32_t* number) const {
    const auto it = entry_of_word.find(std::string(word));
    if (it == entry_of_word.end())
        return nullptr;
    if (number != nullptr)
        *number = it->second;
    return &entries[it->second];
}

WordIndex build_word_index(const std::vector<WordRecord>& records) {
    WordIndex index;
    for (const WordRecord& record : records) {
        std::vector<std::string> spellings;
        spellings.push_back(derive_spelling(record.word));
        if (record.spelling)
            spellings.push_back(*record.spelling);
        spellings.insert(spellings.end(), record.also_typed_as.begin(), record.also_typed_as.end());

        std::vector<std::string> loose;
        std::vector<std::string> strict;
        for (const std::string& s : spellings) {
            add_keys(loose, spelling_key(s, KeyKind::Loose));
            add_keys(strict, spelling_key(s, KeyKind::Strict));
        }
        const auto [it, inserted] = index.entry_of_word.try_emplace(
            record.word, static_cast<std::uint32_t>(index.entries.size()));
        if (inserted) {
            index.entries.push_back(
                {record.word, std::move(loose), std::move(strict), record.rank()});
            continue;
        }
        WordEntry& entry = index.entries[it->second];
        entry.loose_keys.insert(entry.loose_keys.end(), loose.begin(), loose.end());
        entry.strict_keys.insert(entry.strict_keys.end(), strict.begin(), strict.end());
        entry.rank = std::min(entry.rank, record.rank());
    }

    for (std::uint32_t e = 0; e < index.entries.size(); ++e) {
        for (const std::string& key : index.entries[e].loose_keys) {
            if (!key.empty() && key.size() <= kMaxKeyLength)
                index.key_list.push_back({key, e});
        }
    }
    std::sort(index.key_list.begin(), index.key_list.end(), [](const KeyRef& a, const KeyRef& b) {
        return a.key != b.key ? a.key < b.key : a.entry < b.entry;
    });
    index.key_list.erase(std::unique(index.key_list.begin(), index.key_list.end(),
                                     [](const KeyRef& a, const KeyRef& b) {
                                         return a.entry == b.entry && a.key == b.key;
                                     }),
                         index.key_list.end());
    return index;
}

namespace {

constexpr float letter_weight_of(char letter) {
    if (is_key_vowel(letter))
        return 0.35f;
    if (letter == 'm' || letter == 'n')
        return 0.5f;
    if (letter == 'h' || letter == 'y')
        return 0.6f;
    return 1.0f;
}

constexpr float substitution_cost_of(char a, char b) {
    if (a == b)
        return 0.0f;
    if (is_key_vowel(a) && is_key_vowel(b))
        return 0.4f;
    if (is_pair(a, b, 'm', 'n'))
        return 0.3f;
    if (is_pair(a, b, 'k', 'K') || is_pair(a, b, 'g', 'G') || is_pair(a, b, 'j', 'J') ||
        is_pair(a, b, 't', 'T') || is_pair(a, b, 'd', 'D') || is_pair(a, b, 'b', 'B') ||
        is_pair(a, b, 'p', 'f')) {
        return 0.5f;
    }
    return 1.0f;
}

// Keys are ASCII, so the costs the distance loops ask for on every cell are
// looked up in tables made at compile time.
struct CostTables {
    std::array<float, 128> weight{};
    std::array<std::array<float, 128>, 128> substitution{};
};

constexpr CostTables make_cost_tables() {
    CostTables t;
    for (int a = 0; a < 128; ++a) {
        t.weight[static_cast<std::size_t>(a)] = letter_weight_of(static_cast<char>(a));
        for (int b = 0; b < 128; ++b) {
            t.substitution[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                substitution_cost_of(static_cast<char>(a), static_cast<char>(b));
        }
    }
    return t;
}

constexpr CostTables kCosts = make_cost_tables();

std::size_t ascii_index(char c) {
    return static_cast<unsigned char>(c) & 0x7Fu;
}

}  // namespace

float letter_weight(char letter) {
    return kCosts.weight[ascii_index(letter)];
}

float substitution_cost(char a, char b) {
    return kCosts.substitution[ascii_index(a)][ascii_index(b)];
}

float match_threshold(std::size_t length) {
    if (length <= 2)
        return 0.45f;
    return std::min(0.12f * static_cast<float>(length) + 0.55f, 1.6f);
}

MatchResult match_index(const WordIndex& index, std::string_view q, float threshold) {
    MatchResult result;
    const std::size_t n = q.size();
    if (n == 0 || n > kMaxKeyLength)
        return result;

    // Row r holds the distances of the key's first r letters against every
    // prefix of q. Keys are sorted, so a key reuses the rows of the common
    // prefix it shares with the key before it.
    std::array<std::array<float, kRows>, kRows> d;
    std::array<float, kRows> best;  // best[r]: all of q against the key's first r letters
    best.fill(kInfinity);
    d[0][0] = 0.0f;
    for (std::size_t j = 1; j <= n; ++j)
        d[0][j] = d[0][j - 1] + letter_weight(q[j - 1]);

    std::string_view previous;
    std::size_t valid_rows = 0;
    const std::vector<KeyRef>& keys = index.key_list;
    for (std::size_t i = 0; i < keys.size();) {
        const std::string_view k = keys[i].key;
        std::size_t u = 0;
        while (u < k.size() && u < previous.size() && k[u] == previous[u])
            ++u;
        u = std::min(u, valid_rows);
        previous = k;

        bool pruned = false;
        for (std::size_t r = u; r < k.size(); ++r) {
            const char x = k[r];
            const float wx = letter_weight(x);
            const std::array<float, 128>& against_x = kCosts.substitution[ascii_index(x)];
            std::array<float, kRows>& row = d[r + 1];
            const std::array<float, kRows>& above = d[r];
            row[0] = above[0] + wx;
            float row_min = row[0];
            for (std::size_t j = 1; j <= n; ++j) {
                const char c = q[j - 1];
                row[j] = std::min({above[j - 1] + against_x[ascii_index(c)],
                                   row[j - 1] + kCosts.weight[ascii_index(c)], above[j] + wx});
                row_min = std::min(row_min, row[j]);
            }
            const float depth = static_cast<float>(r + 1);
            best[r + 1] = r + 1 < n ? kInfinity : std::min(best[r], row[n] - 0.08f * depth);
            valid_rows = r + 1;
            if (r + 1 < k.size() && row_min > threshold &&
                best[r + 1] + 0.3f + 0.08f * (depth + 1.0f) > threshold) {
                // No key that starts with these r + 1 letters can come within reach.
                const std::string_view prefix = k.substr(0, r + 1);
                ++i;
                while (i < keys.size() && keys[i].key.size() > r + 1 &&
                       std::string_view(keys[i].key).starts_with(prefix)) {
                    ++i;
                }
                pruned = true;
                break;
            }
        }
        if (pruned)
            continue;

        const std::size_t len = k.size();
        const float full = d[len][n];
        const float completion =
            len > n ? best[len - 1] + 0.3f + 0.08f * static_cast<float>(len) : kInfinity;
        if (std::min(full, completion) <= threshold) {
            const auto [it, inserted] =
                result.try_emplace(keys[i].entry, MatchDistance{kInfinity, kInfinity});
            it->second.full = std::min(it->second.full, full);
            it->second.completion = std::min(it->second.completion, completion);
        }
        ++i;
    }
    return result;
}

float strict_distance(std::string_view typed, std::string_view key) {
    if (typed.size() > kMaxKeyLength || key.size() > kMaxKeyLength)
        return kInfinity;
    std::array<float, kRows> previous;
    std::array<float, kRows> current;
    previous[0] = 0.0f;
    for (std::size_t j = 1; j <= key.size(); ++j) {
        previous[j] = previous[j - 1] + letter_weight(key[j - 1]);
    }
    for (const char c : typed) {
        current[0] = previous[0] + letter_weight(c);
        for (std::size_t j = 1; j <= key.size(); ++j) {
            current[j] = std::min({previous[j - 1] + strict_substitution_cost(c, key[j - 1]),
                                   current[j - 1] + letter_weight(key[j - 1]),
                                   previous[j] + letter_weight(c)});
        }
        previous = current;
    }
    return previous[key.size()];
}

}  // namespace vantoli
