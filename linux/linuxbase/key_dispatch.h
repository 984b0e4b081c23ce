// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/typing_session.h"

#include <cstdint>
#include <string>

// A key press through the typing session, the same in every Linux front end:
// the session decides, and the front end only makes its framework's calls.
namespace vantoli::linuxbase {

// What a front end does when a key has been decided, in its own framework's calls.
class KeyFrontEnd {
  public:
    // Ctrl+G: ends the word and switches between Nepali and English.
    virtual void switch_language() = 0;
    // Before any other key: a front end that is not told when the field's
    // purpose changes looks at it here.
    virtual void follow_field() {}
    // Gives the session the program's text before the caret, where the
    // program offers it; asked at the key that starts a word.
    virtual void read_text_before() = 0;
    // Shows the word being typed.
    virtual void show_word(const std::string& text) = 0;
    // Ends the word with the step's text and saves the pick it may have made.
    virtual void finish(const TypingStep& step) = 0;

  protected:
    ~KeyFrontEnd() = default;
};

// A key press (X key symbol and modifier bits) for `session`; true when it
// was used, false when the program should see it.
bool dispatch_key(TypingSession& session, KeyFrontEnd& front, std::uint32_t keyval,
                  std::uint32_t state);

}  // namespace vantoli::linuxbase
