// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace vantoli::linuxbench {

// A program's input context on the session's daemon, typing with one engine.
class KeyClient {
  public:
    virtual ~KeyClient() = default;
    // The field gets the focus before a round of keys, and loses it after;
    // end() gives what the round committed.
    virtual void begin() = 0;
    virtual std::string end() = 0;
    // Presses and releases the key of `c`, taking in what comes back; gives
    // the time the press took to be answered.
    virtual std::chrono::steady_clock::duration type(char c) = 0;
};

// The client of the session's IBus daemon or fcitx5, with `engine` chosen;
// none when it cannot be had.
std::unique_ptr<KeyClient> make_client(const std::string& framework, const std::string& engine);

}  // namespace vantoli::linuxbench
