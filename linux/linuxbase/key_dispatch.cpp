// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_dispatch.h"

#include "key_map.h"

namespace vantoli::linuxbase {

// Routes one key press: the language switch comes first, then English keys pass through, and the
// rest go to the session, whose outcome picks the front end's call.
bool dispatch_key(TypingSession& session, KeyFrontEnd& front, std::uint32_t keyval,
                  std::uint32_t state) {
    if (is_switch_key(keyval, state)) {
        front.switch_language();
        return true;
    }
    front.follow_field();
    // English keys reach the program as they are, with its own key handling.
    if (!session.types_nepali() && !session.composing())
        return false;
    // Must come before session.key, so that the key starting a word is decided with its context.
    if (!session.composing())
        front.read_text_before();
    const TypingStep step = session.key(key_press_for(keyval, state));
    switch (step.outcome.kind) {
        case EngineOutcome::Kind::PassThrough:
            return false;
        case EngineOutcome::Kind::Update:
            front.show_word(step.outcome.text);
            return true;
        case EngineOutcome::Kind::Commit:
            front.finish(step);
            // A key can end the word and still be meant for the program.
            return step.outcome.eaten;
    }
    return false;
}

}  // namespace vantoli::linuxbase
