// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/word_index.h"
#include "suggest/key_letters.h"

#include "suggest/spelling_key.h"
#include "suggest/walk_cache.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

}  // namespace

std::string_view IndexTables::word(std::uint32_t entry) const {
    return {word_bytes.data() + word_start[entry], word_start[entry + 1] - word_start[entry]};
}

std::size_t IndexTables::strict_key_count(std::uint32_t entry) const {
    return strict_start[entry + 1] - strict_start[entry];
}

std::string_view IndexTables::strict_key(std::uint32_t entry, std::size_t i) const {
    const std::size_t k = strict_start[entry] + i;
    return {strict_bytes.data() + strict_key_start[k],
            strict_key_start[k + 1] - strict_key_start[k]};
}

std::optional<std::uint32_t> IndexTables::find(std::string_view w) const {
    const auto it =
        std::lower_bound(by_word.begin(), by_word.end(), w,
                         [&](std::uint32_t e, std::string_view x) { return word(e) < x; });
    if (it == by_word.end() || word(*it) != w)
        return std::nullopt;
    return *it;
}

std::string IndexTables::key(std::size_t i) const {
    std::string k;
    for (std::size_t j = 0; j <= i; ++j) {
        k.resize(key_shared[j]);
        k.append(letters.data() + key_letters[j], key_length[j] - key_shared[j]);
    }
    return k;
}

IndexTables IndexStorage::tables() const {
    return {key_entry,  key_length, key_shared, key_letters,  letters,          skip,
            entry_rank, word_start, word_bytes, strict_start, strict_key_start, strict_bytes,
            by_word};
}

namespace {

void store_entries(const std::vector<WordEntry>& entries, IndexStorage& s) {
    s.word_start.push_back(0);
    s.strict_start.push_back(0);
    s.strict_key_start.push_back(0);
    for (const WordEntry& e : entries) {
        s.entry_rank.push_back(e.rank);
        s.word_bytes.insert(s.word_bytes.end(), e.word.begin(), e.word.end());
        s.word_start.push_back(static_cast<std::uint32_t>(s.word_bytes.size()));
        // Scoring takes the smallest distance over the strict keys, so each
        // distinct key is kept once.
        std::unordered_set<std::string_view> kept;
        for (const std::string& k : e.strict_keys) {
            if (!kept.insert(k).second)
                continue;
            s.strict_bytes.insert(s.strict_bytes.end(), k.begin(), k.end());
            s.strict_key_start.push_back(static_cast<std::uint32_t>(s.strict_bytes.size()));
        }
        s.strict_start.push_back(static_cast<std::uint32_t>(s.strict_key_start.size() - 1));
    }
    s.by_word.resize(entries.size());
    for (std::uint32_t e = 0; e < entries.size(); ++e)
        s.by_word[e] = e;
    std::sort(s.by_word.begin(), s.by_word.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries[a].word < entries[b].word; });
}

void store_keys(const std::vector<KeyRef>& keys, IndexStorage& s) {
    std::string_view previous;
    for (const KeyRef& ref : keys) {
        const std::string_view k = ref.key;
        std::size_t shared = 0;
        while (shared < k.size() && shared < previous.size() && k[shared] == previous[shared])
            ++shared;
        s.key_entry.push_back(ref.entry);
        s.key_length.push_back(static_cast<std::uint8_t>(k.size()));
        s.key_shared.push_back(static_cast<std::uint8_t>(shared));
        s.key_letters.push_back(static_cast<std::uint32_t>(s.letters.size()));
        s.letters.insert(s.letters.end(), k.begin() + static_cast<std::ptrdiff_t>(shared), k.end());
        previous = k;
    }
    // Walking back from the end: next_break[d] is the first key after the
    // current one that shares fewer than d bytes with the key before it, which
    // is where the keys that begin with the current key's first d bytes end.
    s.skip.resize(s.letters.size());
    std::array<std::uint32_t, kRows + 1> next_break;
    next_break.fill(static_cast<std::uint32_t>(keys.size()));
    for (std::size_t i = keys.size(); i-- > 0;) {
        if (i + 1 < keys.size()) {
            for (std::size_t d = s.key_shared[i + 1] + 1u; d <= kRows; ++d)
                next_break[d] = static_cast<std::uint32_t>(i + 1);
        }
        for (std::size_t d = s.key_shared[i] + 1u; d <= s.key_length[i]; ++d)
            s.skip[s.key_letters[i] + d - s.key_shared[i] - 1] = next_break[d];
    }
}

}  // namespace

std::vector<std::uint32_t> entries_in_word_order(std::span<const std::uint32_t> word_start,
                                                 std::span<const char> word_bytes) {
    const auto word = [&](std::uint32_t e) {
        return std::string_view(word_bytes.data() + word_start[e],
                                word_start[e + 1] - word_start[e]);
    };
    // Sorted by each word's first sixteen bytes as two numbers first, so that
    // most comparisons are of numbers (the page makes this order at load).
    struct Item {
        std::uint64_t head[2];
        std::uint32_t entry;
    };
    std::vector<Item> items(word_start.empty() ? 0 : word_start.size() - 1);
    for (std::uint32_t e = 0; e < items.size(); ++e) {
        const std::string_view w = word(e);
        Item item{{0, 0}, e};
        for (std::size_t i = 0; i < 16; ++i) {
            const std::uint64_t byte = i < w.size() ? static_cast<unsigned char>(w[i]) : 0u;
            item.head[i / 8] = item.head[i / 8] << 8 | byte;
        }
        items[e] = item;
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        return word(a.entry) < word(b.entry);
    });
    std::vector<std::uint32_t> order(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        order[i] = items[i].entry;
    return order;
}

WordIndex build_word_index(const std::vector<WordRecord>& records) {
    WordIndex index;
    std::unordered_map<std::string, std::uint32_t> entry_of_word;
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
        const auto [it, inserted] = entry_of_word.try_emplace(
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
    store_entries(index.entries, index.storage);
    store_keys(index.key_list, index.storage);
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

constexpr char short_vowel(char c) {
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

// The strict distance's costs, [typed][key]: a long vowel typed where the word
// has a short one counts fully; the other way round is the common shortcut of
// typing every vowel short. Made apart from the tables above so that each
// stays within the compilers' limits on work at compile time.
constexpr std::array<std::array<float, 128>, 128> make_strict_costs() {
    std::array<std::array<float, 128>, 128> t{};
    for (std::size_t a = 0; a < 128; ++a) {
        for (std::size_t b = 0; b < 128; ++b) {
            const char typed = static_cast<char>(a);
            const char key = static_cast<char>(b);
            if (is_pair(typed, key, 'A', 'a') || is_pair(typed, key, 'I', 'i') ||
                is_pair(typed, key, 'U', 'u')) {
                t[a][b] = (typed == 'A' || typed == 'I' || typed == 'U') ? 1.0f : 0.1f;
            } else {
                t[a][b] = kCosts.substitution[static_cast<unsigned char>(short_vowel(typed))]
                                             [static_cast<unsigned char>(short_vowel(key))];
            }
        }
    }
    return t;
}

constexpr std::array<std::array<float, 128>, 128> kStrictCosts = make_strict_costs();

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

const MatchDistance* find_match(const MatchResult& result, std::uint32_t entry) {
    const auto it =
        std::lower_bound(result.begin(), result.end(), entry,
                         [](const EntryMatch& m, std::uint32_t e) { return m.entry < e; });
    return it != result.end() && it->entry == entry ? &it->distance : nullptr;
}

namespace {

// No key that starts with a prefix whose last row has the smallest value
// `row_min` and the best whole-typed-key value `best` can come within the
// threshold: row minima never decrease with depth, and a completion from a
// deeper prefix costs at least 0.08 more per letter.
bool out_of_reach(float row_min, float best, float depth, float threshold) {
    return row_min > threshold && best + 0.3f + 0.08f * (depth + 1.0f) > threshold;
}

// The walk over the sorted keys. Width is the typed key's length when it is
// known at compile time (the common short keys, whose rows then stay small and
// whose cell loops unroll), or 0 for any length up to the maximum.
template <std::size_t Width>
void walk_keys(const IndexTables& index, std::string_view q, float threshold, MatchResult& result) {
    const std::size_t n = Width == 0 ? q.size() : Width;
    constexpr std::size_t kColumns = Width == 0 ? kRows : Width + 1;

    // The costs of the typed letters, looked up once per call: the weight of
    // each, and for every key letter its substitution cost against each.
    std::array<float, kColumns> typed_weight{};
    std::array<std::array<float, kColumns>, 128> against;
    for (std::size_t j = 1; j <= n; ++j) {
        const std::size_t c = ascii_index(q[j - 1]);
        typed_weight[j] = kCosts.weight[c];
        for (std::size_t x = 0; x < 128; ++x)
            against[x][j] = kCosts.substitution[x][c];
    }

    // Row r holds the distances of the key's first r letters against every
    // prefix of q. Keys are sorted, so a key reuses the rows of the bytes it
    // shares with the key before it; a key reached by a skip shares with the
    // last key walked exactly what it shares with the key before it.
    std::array<std::array<float, kColumns>, kRows> d;
    std::array<float, kRows> best;  // best[r]: all of q against the key's first r letters
    best.fill(kInfinity);
    d[0][0] = 0.0f;
    for (std::size_t j = 1; j <= n; ++j)
        d[0][j] = d[0][j - 1] + typed_weight[j];

    const std::size_t key_count = index.key_count();
    const std::uint8_t* const shared_of = index.key_shared.data();
    const std::uint8_t* const length_of = index.key_length.data();
    const std::uint32_t* const letters_of = index.key_letters.data();
    const char* const letters = index.letters.data();
    for (std::size_t i = 0; i < key_count;) {
        const std::size_t shared = shared_of[i];
        const std::size_t length = length_of[i];
        const std::size_t own = letters_of[i] - shared;  // letters[own + r] is the key's byte r
        bool pruned = false;
        float row_min = 0.0f;
        for (std::size_t r = shared; r < length; ++r) {
            const std::size_t x = ascii_index(letters[own + r]);
            const float wx = kCosts.weight[x];
            const std::array<float, kColumns>& sub = against[x];
            const std::array<float, kColumns>& above = d[r];
            std::array<float, kColumns>& row = d[r + 1];
            float left = above[0] + wx;
            row[0] = left;
            row_min = left;
            // The two cells from the row above do not wait for the one to the
            // left, so only one add and one min stand between neighbours.
#pragma GCC unroll 12
            for (std::size_t j = 1; j <= n; ++j) {
                const float from_above = std::min(above[j - 1] + sub[j], above[j] + wx);
                left = std::min(from_above, left + typed_weight[j]);
                row[j] = left;
                row_min = std::min(row_min, left);
            }
            const float depth = static_cast<float>(r + 1);
            best[r + 1] = r + 1 < n ? kInfinity : std::min(best[r], left - 0.08f * depth);
            if (r + 1 < length && out_of_reach(row_min, best[r + 1], depth, threshold)) {
                // No key that starts with these r + 1 letters can come within reach.
                i = index.skip[own + r];
                pruned = true;
                break;
            }
        }
        if (pruned)
            continue;

        const float full = d[length][n];
        const float completion =
            length > n ? best[length - 1] + 0.3f + 0.08f * static_cast<float>(length) : kInfinity;
        const bool matched = std::min(full, completion) <= threshold;
        if (matched)
            result.push_back({index.key_entry[i], {full, completion}});
        if (shared < length &&
            out_of_reach(row_min, best[length], static_cast<float>(length), threshold)) {
            // The same test after the key's last row: the keys that continue
            // it are out of reach too. The copies of the key itself (for other
            // entries) come first and match as it does.
            const std::size_t end = index.skip[own + length - 1];
            for (++i; i < end && length_of[i] == length; ++i) {
                if (matched)
                    result.push_back({index.key_entry[i], {full, completion}});
            }
            i = end;
            continue;
        }
        ++i;
    }
}

template <std::size_t... Widths>
void walk_for_width(const IndexTables& index, std::string_view q, float threshold,
                    MatchResult& result, std::index_sequence<Widths...>) {
    const bool fixed =
        ((q.size() == Widths + 1 ? (walk_keys<Widths + 1>(index, q, threshold, result), true)
                                 : false) ||
         ...);
    if (!fixed)
        walk_keys<0>(index, q, threshold, result);
}

}  // namespace

MatchResult match_index(const IndexTables& index, std::string_view q, float threshold,
                        WalkCache* cache) {
    MatchResult result;
    if (q.empty() || q.size() > kMaxKeyLength)
        return result;
    if (cache != nullptr) {
        if (const MatchResult* found = cache->find(index, q, threshold))
            return *found;
    }
    walk_for_width(index, q, threshold, result, std::make_index_sequence<12>());

    // An entry matched through several keys keeps its best distances.
    merge_matches(result);
    if (cache != nullptr)
        cache->keep(index, q, threshold, result);
    return result;
}

void merge_matches(MatchResult& result) {
    std::sort(result.begin(), result.end(),
              [](const EntryMatch& a, const EntryMatch& b) { return a.entry < b.entry; });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (kept > 0 && result[kept - 1].entry == result[i].entry) {
            MatchDistance& m = result[kept - 1].distance;
            m.full = std::min(m.full, result[i].distance.full);
            m.completion = std::min(m.completion, result[i].distance.completion);
        } else {
            result[kept++] = result[i];
        }
    }
    result.resize(kept);
}

float strict_distance(std::string_view typed, std::string_view key) {
    if (typed.size() > kMaxKeyLength || key.size() > kMaxKeyLength)
        return kInfinity;
    std::array<float, kRows> rows[2];
    float* previous = rows[0].data();
    float* current = rows[1].data();
    previous[0] = 0.0f;
    for (std::size_t j = 1; j <= key.size(); ++j)
        previous[j] = previous[j - 1] + kCosts.weight[ascii_index(key[j - 1])];
    for (const char c : typed) {
        const std::array<float, 128>& against = kStrictCosts[ascii_index(c)];
        const float wc = kCosts.weight[ascii_index(c)];
        current[0] = previous[0] + wc;
        for (std::size_t j = 1; j <= key.size(); ++j) {
            const std::size_t x = ascii_index(key[j - 1]);
            current[j] =
                std::min(std::min(previous[j - 1] + against[x], current[j - 1] + kCosts.weight[x]),
                         previous[j] + wc);
        }
        std::swap(previous, current);
    }
    return previous[key.size()];
}

}  // namespace vantoli
