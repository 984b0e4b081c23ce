// SPDX-License-Identifier: GPL-3.0-or-later
// No failure of the framework reaches the host: every framework call the
// service makes fails in turn, and the service still returns from every call,
// leaks nothing and loses no committed text.

#include "service_test.h"

#include "store/settings_store.h"

#include <map>
#include <new>

namespace vantoli::tsf::host {
namespace {

// Touches activation, key handling, compositions, a moved caret, the switch,
// English typing, a password field, a focus change, a composition ended by the
// document, a refused synchronous commit and deactivation.
void run_scenario(TestHost& host, HostContext& first, HostContext& password) {
    host.activate();
    host.type("nam");
    host.press(VK_RETURN);
    host.type("ka");
    first.document().set_selection({0, 0});
    host.type("s");
    host.press('G', Keys{.ctrl = true});
    host.type("ab");
    host.press('G', Keys{.ctrl = true});
    host.type("ma");
    host.focus(password);
    host.type("xy");
    host.focus(first);
    host.type("na");
    host.terminate_composition();
    host.type("la");
    first.settings.refuse_sync = true;
    host.press('G', Keys{.ctrl = true});
    first.settings.refuse_sync = false;
    host.type("ta");
    host.deactivate();
}

// The text outside the open composition: what has been committed.
std::wstring committed(HostContext& context) {
    std::wstring text = context.document().text();
    if (const auto open = context.open_composition())
        text.erase(static_cast<std::size_t>(open->start),
                   static_cast<std::size_t>(open->end - open->start));
    return text;
}

bool keeps(const std::wstring& final_text, const std::wstring& before) {
    std::size_t at = 0;
    for (const wchar_t c : before) {
        at = final_text.find(c, at);
        if (at == std::wstring::npos)
            return false;
        ++at;
    }
    return true;
}

class FaultTest : public ServiceTest {
  protected:
    // Without suggestions and without a text rectangle the service creates no
    // window, so the library may be unloaded after each run.
    bool windows = false;

    struct Run {
        int calls = 0;
        std::map<HostContext*, std::wstring> committed_at_fault;
        std::map<HostContext*, std::wstring> final_text;
    };

    // One run of the scenario, failing call number `fail` (0: none).
    Run run(int fail) {
        host.reset();
        calls().reset();
        HostContext& first = host.context();
        HostContext& password = host.add_context();
        password.settings.app_caret = ScopeSetting::list({IS_PASSWORD});
        if (!windows) {
            first.settings.view = ViewMode::EmptyRect;
            password.settings.view = ViewMode::EmptyRect;
        }
        const long host_objects = g_live_host_objects.load();
        Run result;
        calls().fail_call_number(fail);
        calls().on_fault([&] {
            if (result.committed_at_fault.empty())
                for (HostContext* c : {&first, &password})
                    result.committed_at_fault[c] = committed(*c);
        });
        run_scenario(host, first, password);
        result.calls = calls().total();
        host.release_all();
        for (HostContext* c : {&first, &password})
            result.final_text[c] = c->document().text();
        if (!windows) {
            EXPECT_TRUE(host.can_unload()) << "failing call " << fail << " of " << result.calls;
        }
        EXPECT_EQ(g_live_host_objects.load(), host_objects)
            << "the service kept framework objects after failing call " << fail;
        calls().reset();
        return result;
    }
};

TEST_F(FaultTest, EveryFrameworkCallFailsInTurn) {
    write_setting(store::kSuggestions, 0);
    const Run clean = run(0);
    ASSERT_GT(clean.calls, 100) << "the scenario reaches the framework";
    EXPECT_EQ(clean.final_text.size(), 2u);
    for (int fail = 1; fail <= clean.calls; ++fail) {
        const Run faulty = run(fail);
        for (const auto& [context, before] : faulty.committed_at_fault)
            EXPECT_TRUE(keeps(faulty.final_text.at(context), before))
                << "failing call " << fail << " lost committed text";
    }
}

// The same with suggestions, the candidate window and the mode hint.
TEST_F(FaultTest, EveryFrameworkCallFailsInTurnWithTheWindows) {
    windows = true;
    const Run clean = run(0);
    for (int fail = 1; fail <= clean.calls; ++fail) {
        const Run faulty = run(fail);
        for (const auto& [context, before] : faulty.committed_at_fault)
            EXPECT_TRUE(keeps(faulty.final_text.at(context), before))
                << "failing call " << fail << " lost committed text";
    }
}

// Anything thrown after the sinks were advised (here by the last framework
// call of activation) leaves the service as it was before.
TEST_F(FaultTest, ActivationThatThrowsUndoesEveryStep) {
    // The 32-bit runtime unwinds with tables that each module registers with
    // its own static copy of the unwinder, so an exception cannot travel from
    // the test program into the library there. Real hosts never throw into it.
    if (sizeof(void*) == 4)
        GTEST_SKIP() << "exceptions do not cross modules in the 32-bit runtime";
    calls().on_next("ITfCompartment::SetValue", [] { throw std::bad_alloc(); });
    EXPECT_EQ(host.activate(), E_OUTOFMEMORY);
    EXPECT_EQ(host.thread_manager().key_sink(), nullptr);
    EXPECT_TRUE(host.thread_manager().preserved().empty());
    EXPECT_EQ(host.thread_manager().event_sink(), nullptr);
    calls().reset();
    host.release_all();
    EXPECT_TRUE(host.can_unload()) << "the mouse hook's reference was given back too";
}

}  // namespace
}  // namespace vantoli::tsf::host
