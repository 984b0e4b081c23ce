// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidate_window.h"

#include <windows.h>

#include <cstddef>

namespace vantoli::tsf {

// What a click needs of the word being typed. The text service implements it
// and hands it to the hook for as long as the hook is installed.
class ClickTarget {
  public:
    // A word is being typed and no call has the typing session.
    virtual bool is_composing() = 0;
    // Commits candidate `row` of the list shown, in the composition's context.
    virtual void commit_choice(std::size_t row) = 0;
    // Commits the word as it stands, before the click goes on.
    virtual void commit_word() = 0;
    // The click may move the caret: what was committed is no longer known to
    // be before the next word.
    virtual void forget_text_before() = 0;

  protected:
    ~ClickTarget() = default;
};

// The thread's mouse hook: a click on a candidate picks it, a click elsewhere
// commits the word first. Installed at activation, removed at deactivation.
class MouseHook {
  public:
    explicit MouseHook(CandidateWindow& candidates) : candidates_(candidates) {}
    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;
    ~MouseHook() { remove(); }

    // Installs the hook for this thread, in place of one installed before.
    void install(ClickTarget& target);
    void remove();

  private:
    static LRESULT CALLBACK procedure(int code, WPARAM message, LPARAM data);
    // Whether the click that arrived is swallowed (true) or goes on.
    bool on_click(WPARAM message, const MOUSEHOOKSTRUCT& mouse);

    CandidateWindow& candidates_;
    HHOOK hook_ = nullptr;
    ClickTarget* target_ = nullptr;
};

}  // namespace vantoli::tsf
