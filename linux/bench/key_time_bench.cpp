// SPDX-License-Identifier: GPL-3.0-or-later
// What one key costs through a real input-method daemon, Vantoli beside a
// floor that only commits each key (docs/performance.md). The driver runs two
// copies of this program as servers, each in a session of its own with its
// own daemon, and has them type the same keys in turns, so that both meet the
// same load:
//   key_time_bench drive PRESSES ROUNDS VANTOLI_COMMAND... -- FLOOR_COMMAND...
//   key_time_bench serve ibus|fcitx5 ENGINE PRESSES
// A server reads "start count" lines, types those keys of the text and
// answers with each key's time in milliseconds (the press and the release,
// then the press until it was answered), then "end". A key is its
// press and its release, with everything the daemon sends back taken in, as
// a program's input context does.

#include "key_client.h"
#include "key_times.h"

#include <glib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using vantoli::linuxbench::KeyClient;
using vantoli::linuxbench::KeyTimes;

double milliseconds(std::chrono::steady_clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

int serve(const std::string& framework, const std::string& engine, std::size_t presses) {
    const std::string text = vantoli::linuxbench::typing_text(presses);
    std::unique_ptr<KeyClient> client = vantoli::linuxbench::make_client(framework, engine);
    if (!client) {
        std::fprintf(stderr, "key_time_bench: no %s engine %s\n", framework.c_str(),
                     engine.c_str());
        return 1;
    }
    std::size_t start = 0;
    std::size_t count = 0;
    while (std::cin >> start >> count) {
        client->begin();
        for (std::size_t i = start; i < start + count && i < text.size(); ++i) {
            const auto began = std::chrono::steady_clock::now();
            const auto answered = client->type(text[i]);
            const auto whole = std::chrono::steady_clock::now() - began;
            std::printf("%.6f %.6f\n", milliseconds(whole), milliseconds(answered));
        }
        // A round that typed nothing measured a daemon without its engine.
        if (client->end().empty()) {
            std::fprintf(stderr, "key_time_bench: the %s engine %s committed nothing\n",
                         framework.c_str(), engine.c_str());
            return 1;
        }
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}

// One server: its pipes, and what it answered.
class Server {
  public:
    explicit Server(std::vector<char*> argv) {
        argv.push_back(nullptr);
        int in = -1;
        int out = -1;
        started_ = g_spawn_async_with_pipes(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH,
                                            nullptr, nullptr, &pid_, &in, &out, nullptr, nullptr);
        if (started_) {
            to_ = fdopen(in, "w");
            from_ = fdopen(out, "r");
        }
    }
    ~Server() {
        if (to_ != nullptr)
            std::fclose(to_);
        if (from_ != nullptr)
            std::fclose(from_);
    }
    bool started() const { return started_; }

    // Types `count` keys from `start`; false when the server has gone.
    bool round(std::size_t start, std::size_t count, KeyTimes* times, KeyTimes* answers) {
        std::fprintf(to_, "%zu %zu\n", start, count);
        std::fflush(to_);
        char line[64];
        while (std::fgets(line, sizeof line, from_) != nullptr) {
            if (std::strncmp(line, "end", 3) == 0)
                return true;
            char* rest = nullptr;
            const double whole = std::strtod(line, &rest);
            if (times != nullptr)
                times->add_milliseconds(whole);
            if (answers != nullptr)
                answers->add_milliseconds(std::strtod(rest, nullptr));
        }
        return false;
    }

  private:
    bool started_ = false;
    GPid pid_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

int drive(std::size_t presses, int rounds, std::vector<char*> vantoli_command,
          std::vector<char*> floor_command, const char* framework) {
    Server vantoli(std::move(vantoli_command));
    Server floor(std::move(floor_command));
    if (!vantoli.started() || !floor.started())
        return 1;
    // A warm-up round each, not counted: the first keys load the word data.
    if (!vantoli.round(0, 200, nullptr, nullptr) || !floor.round(0, 200, nullptr, nullptr))
        return 1;
    KeyTimes vantoli_times;
    KeyTimes floor_times;
    KeyTimes vantoli_answers;
    KeyTimes floor_answers;
    const std::size_t per_round = presses / static_cast<std::size_t>(rounds);
    for (int round = 0; round < rounds; ++round) {
        const std::size_t start = static_cast<std::size_t>(round) * per_round;
        // Each goes first in every other round.
        const bool vantoli_first = round % 2 == 0;
        const auto run = [&](bool is_vantoli) {
            return is_vantoli ? vantoli.round(start, per_round, &vantoli_times, &vantoli_answers)
                              : floor.round(start, per_round, &floor_times, &floor_answers);
        };
        if (!run(vantoli_first) || !run(!vantoli_first))
            return 1;
    }
    vantoli::linuxbench::report(framework, "a key: its press and release", vantoli_times,
                                floor_times);
    vantoli::linuxbench::report(framework, "a press until it is answered", vantoli_answers,
                                floor_answers);
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: key_time_bench drive FRAMEWORK PRESSES ROUNDS VANTOLI_COMMAND... -- "
                 "FLOOR_COMMAND...\n"
                 "       key_time_bench serve ibus|fcitx5 ENGINE PRESSES\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "serve") == 0)
        return serve(argv[2], argv[3], std::strtoul(argv[4], nullptr, 10));
    if (argc < 8 || std::strcmp(argv[1], "drive") != 0)
        return usage();
    std::vector<char*> vantoli_command;
    std::vector<char*> floor_command;
    bool after = false;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0 && !after)
            after = true;
        else
            (after ? floor_command : vantoli_command).push_back(argv[i]);
    }
    const int rounds = std::atoi(argv[4]);
    if (vantoli_command.empty() || floor_command.empty() || rounds < 1)
        return usage();
    return drive(std::strtoul(argv[3], nullptr, 10), rounds, std::move(vantoli_command),
                 std::move(floor_command), argv[2]);
}
