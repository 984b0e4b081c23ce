// SPDX-License-Identifier: GPL-3.0-or-later
// What one key costs with suggestions on, key by key: the first 200 common=1
// rows of the starter list typed letter by letter and committed with Space,
// through the typing session every front end drives: the press alone
// ("engine") and as the text service runs it for one physical key ("service":
// the test pass, then the real press).
//
//   key_cost engine|service [ROUNDS] [starter|words]
//                                      per-key medians over ROUNDS (default 31),
//                                      typing the starter rows or the benchmark
//                                      word set (what the Linux key-time
//                                      benchmark types), with the slowest keys
//   key_cost first                     the first key of a new process, and the
//                                      heap the word data keeps
//
// Under callgrind (--collect-atstart=no) every measured key is collected on its
// own and dumped, so each dump holds exactly that key's instructions.
#include "data/embedded_data.h"
#include "engine/virtual_keys.h"
#include "session/typing_session.h"
#include "suggest/word_sources.h"
#include "suggest/word_store.h"
#include "text/lines.h"
#include "word_sets.h"

#include <valgrind/callgrind.h>

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vantoli::bench {
namespace {

using Clock = std::chrono::steady_clock;

struct TypedKey {
    KeyPress key;
    std::size_t length;  // letters typed so far, with this one; 0 for the Space
    std::string typed;   // those letters
};

void type_word(std::string_view spelling, std::vector<TypedKey>& keys) {
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        const std::optional<UsKey> us = us_key_for(static_cast<unsigned char>(spelling[i]));
        if (!us)
            continue;
        keys.push_back({{us->virtual_key, us->shift ? kModShift : 0u},
                        i + 1,
                        std::string(spelling.substr(0, i + 1))});
    }
    keys.push_back({{vk::kSpace, 0}, 0, {}});
}

std::vector<TypedKey> starter_typing() {
    std::vector<TypedKey> keys;
    std::size_t rows = 0;
    for (std::string_view line : split_lines(data::starter_words_csv)) {
        const std::optional<StarterRow> row = parse_starter_row(line);
        if (!row || row->common != 1)
            continue;
        type_word(row->spelling, keys);
        if (++rows == 200)
            break;
    }
    return keys;
}

std::vector<TypedKey> word_set_typing() {
    std::vector<TypedKey> keys;
    for (std::string_view word : roman_words())
        type_word(word, keys);
    return keys;
}

// A typing session with the default settings over the built-in word data,
// as a front end drives it.
TypingSession suggesting_session(WordStore& words) {
    TypingSession session(words);
    session.apply_settings(TypingSettings{});
    return session;
}

// One physical key in the text service: the framework's test, then the press.
void service_key(TypingSession& session, KeyPress key) {
    static_cast<void>(session.wants_key(key));
    session.key(key);
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

void print_row(const char* label, const std::vector<double>& v) {
    double mean = 0;
    for (double x : v)
        mean += x;
    mean /= static_cast<double>(v.size());
    std::printf("%-8s %5zu keys  mean %8.1f  median %8.1f  p90 %8.1f  p99 %8.1f  max %8.1f\n",
                label, v.size(), mean, percentile(v, 0.5), percentile(v, 0.9), percentile(v, 0.99),
                percentile(v, 1.0));
}

int typing(bool service, int rounds, bool word_set) {
    const std::vector<TypedKey> keys = word_set ? word_set_typing() : starter_typing();
    WordStore words;
    TypingSession session = suggesting_session(words);
    const bool valgrind = RUNNING_ON_VALGRIND != 0;
    if (valgrind)
        rounds = 1;
    for (const TypedKey& k : keys)  // builds what the first key builds
        session.key(k.key);
    std::vector<std::vector<double>> times(keys.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].length == 0) {
                session.key(keys[i].key);
                continue;
            }
            CALLGRIND_TOGGLE_COLLECT;
            const Clock::time_point start = Clock::now();
            if (service)
                service_key(session, keys[i].key);
            else
                session.key(keys[i].key);
            const Clock::time_point end = Clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(keys[i].typed.c_str());
            times[i].push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    if (valgrind)
        return 0;
    std::map<std::size_t, std::vector<double>> by_length;
    std::vector<double> all;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].length == 0)
            continue;
        const double median = percentile(times[i], 0.5);
        all.push_back(median);
        by_length[std::min<std::size_t>(keys[i].length, 9)].push_back(median);
    }
    std::printf("%s, microseconds per key (median of %d rounds for each key)\n",
                service ? "service" : "engine", rounds);
    print_row("all", all);
    for (const auto& [length, v] : by_length) {
        const std::string label = length == 9 ? "9+" : std::to_string(length);
        print_row(label.c_str(), v);
    }
    std::vector<std::pair<double, std::string>> slowest;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].length != 0)
            slowest.emplace_back(percentile(times[i], 0.5), keys[i].typed);
    }
    std::sort(slowest.rbegin(), slowest.rend());
    slowest.resize(std::min<std::size_t>(slowest.size(), 10));
    std::printf("slowest:");
    for (const auto& [time, typed] : slowest)
        std::printf(" %s %.0f", typed.c_str(), time);
    std::printf("\n");
    return 0;
}

int first_key() {
    const std::size_t heap_before = mallinfo2().uordblks;
    const Clock::time_point start = Clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    WordStore words;
    TypingSession session = suggesting_session(words);
    session.key({'N', 0});
    CALLGRIND_TOGGLE_COLLECT;
    const Clock::time_point end = Clock::now();
    const std::size_t heap_after = mallinfo2().uordblks;
    std::printf("first key %.3f ms, heap kept %.2f MB, candidates %zu\n",
                std::chrono::duration<double, std::milli>(end - start).count(),
                static_cast<double>(heap_after - heap_before) / 1e6,
                session.engine().candidates().size());
    return 0;
}

}  // namespace
}  // namespace vantoli::bench

int main(int argc, char** argv) {
    using namespace vantoli::bench;
    const std::string mode = argc > 1 ? argv[1] : "engine";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 31;
    if (mode == "first")
        return first_key();
    const bool word_set = argc > 3 && std::string(argv[3]) == "words";
    return typing(mode == "service", rounds, word_set);
}
