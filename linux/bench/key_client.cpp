// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_client.h"

#include "fcitx_client.h"
#include "ibus_client.h"

#include <string>

namespace vantoli::linuxbench {
namespace {

// As GTK's IBus module asks: the program shows the word, the panel the list.
constexpr unsigned kProgramCapabilities =
    IBUS_CAP_PREEDIT_TEXT | IBUS_CAP_FOCUS | IBUS_CAP_SURROUNDING_TEXT;

// The begin() and end() here drain the client after each focus change, which the Fcitx client does
// not need; both classes otherwise give the benchmark the same calls.
class IbusKeyClient final : public KeyClient {
  public:
    // False without a connection, before anything is asked of the daemon; the capabilities are
    // declared before the engine is chosen.
    bool start(const std::string& engine) {
        if (!client_.connected())
            return false;
        client_.set_capabilities(kProgramCapabilities);
        return client_.use_engine(engine.c_str());
    }
    void begin() override {
        client_.focus_in();
        client_.drain();
    }
    std::string end() override {
        client_.focus_out();
        // Drained before the text is taken, so that what the loss of focus sets off can still
        // count in this round.
        client_.drain();
        return client_.take_committed();
    }
    std::chrono::steady_clock::duration type(char c) override {
        // Filled by client_.type() through the pointer, and zero if it is left alone; the caller
        // times the whole call itself.
        std::chrono::steady_clock::duration answered{};
        client_.type(std::string(1, c), &answered);
        return answered;
    }

  private:
    ibus::test::IbusClient client_;
};

class FcitxKeyClient final : public KeyClient {
  public:
    bool start(const std::string& engine) {
        // The order of the && matters: a context is created only once fcitx5 has started, and the
        // wait for the engine's name needs that context.
        return fcitx_.start(engine) && client_.create_context() &&
               client_.wait_until([&] { return client_.input_method() == engine; });
    }
    void begin() override { client_.focus_in(); }
    std::string end() override {
        client_.focus_out();
        return client_.take_committed();
    }
    std::chrono::steady_clock::duration type(char c) override {
        std::chrono::steady_clock::duration answered{};
        client_.type(std::string(1, c), &answered);
        return answered;
    }

  private:
    // Declared before client_, so it is built first and destroyed last: the client never outlives
    // the process object.
    fcitx5::test::FcitxProcess fcitx_;
    fcitx5::test::FcitxClient client_;
};

// start() is not part of KeyClient, so it is called here on the concrete type; a client that fails
// to start is destroyed on return.
template <typename Client>
std::unique_ptr<KeyClient> started(const std::string& engine) {
    auto client = std::make_unique<Client>();
    if (!client->start(engine))
        return nullptr;
    return client;
}

}  // namespace

// An unknown framework and a failed start both give null, so the caller cannot tell them apart.
std::unique_ptr<KeyClient> make_client(const std::string& framework, const std::string& engine) {
    if (framework == "ibus")
        return started<IbusKeyClient>(engine);
    if (framework == "fcitx5")
        return started<FcitxKeyClient>(engine);
    return nullptr;
}

}  // namespace vantoli::linuxbench
