// SPDX-License-Identifier: GPL-3.0-or-later
#include "base.h"
#include "commands.h"
#include "exit_codes.h"
#include "key_names.h"
#include "messages.h"
#include "typing_options.h"

#include "session/typing_session.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vantoli::cli {
namespace {

// Presses the named keys on one typing session and prints the engine's answer to each. All options
// and key names are checked first and turned into presses; the session is made only after that, so
// a usage error leaves no partial results on standard output. The session keeps its state from one
// key to the next, so an answer can depend on the keys before it.
constexpr std::string_view kName = "keys";

constexpr std::string_view kUsage =
    R"(Usage: vantoli keys [--mode MODE] [--scheme SCHEME] [--english] [--caps]
                   [--suggestions on|off] [--count N] KEY...

Presses the KEYs one after another on a fresh typing engine, with learning off
(no user file is read or written), and prints one line for each key:
  pass                        the engine leaves the key to the program
  update<TAB>TEXT             the word being typed now shows TEXT
  commit<TAB>TEXT<TAB>eaten   TEXT is inserted and the key is used up
  commit<TAB>TEXT<TAB>replay  TEXT is inserted, then the key reaches the program

Options:
  --mode MODE      roman (default), traditional or preeti
  --scheme SCHEME  standard (default) or classic
  --english        Nepali is off
  --caps           Caps Lock is on
  --suggestions S  word suggestions on or off (default off)
  --count N        how many candidates a list may hold (default 5)
  --help           show this help and exit

A KEY is one printable ASCII character from ! to ~, pressed as on a US
keyboard (with Shift when the character needs it: A is Shift+A, * is Shift+8),
or one of the key names
  space enter tab backspace escape up down left right f5 shift
  numpad0 ... numpad9 numpad* numpad+ numpad- numpad. numpad/
  ctrl+a ... ctrl+z (a letter pressed with Ctrl)

Exit status:
  0  every key was pressed
  1  standard output cannot be written
  2  usage error: unknown option, mode, scheme or key, or no KEY given
)";

constexpr std::array kOptions{OptionRule{"--mode", true},        OptionRule{"--scheme", true},
                              OptionRule{"--suggestions", true}, OptionRule{"--count", true},
                              OptionRule{"--english"},           OptionRule{"--caps"}};

std::string describe(const EngineOutcome& outcome) {
    switch (outcome.kind) {
        case EngineOutcome::Kind::PassThrough:
            return "pass\n";
        case EngineOutcome::Kind::Update:
            return "update\t" + outcome.text + "\n";
        case EngineOutcome::Kind::Commit:
            return "commit\t" + outcome.text + (outcome.eaten ? "\teaten\n" : "\treplay\n");
    }
    // A kind without a case above prints nothing.
    return {};
}

}  // namespace

int keys_command(std::span<const std::string> args, WordStore& words) {
    const Arguments arguments = parse_arguments(args, kOptions);
    if (const std::optional<int> status = help_or_usage_error(arguments, kName, kUsage))
        return *status;

    TypingSettings settings;
    // These defaults come before apply_typing_options(), which overwrites only what an option
    // names: --suggestions on can still turn suggestions on, while no option there touches learn.
    settings.suggestions = false;
    settings.learn = false;
    if (const std::optional<int> status = apply_typing_options(arguments, kName, settings))
        return *status;

    if (arguments.operands.empty())
        return usage_error(kName, "no KEY given");
    std::vector<KeyPress> presses;
    // The whole list is parsed before the first press: in "a foo b" the unknown "foo" ends the
    // command without a line for "a".
    for (const std::string& name : arguments.operands) {
        const std::optional<KeyPress> press = parse_key(name);
        if (!press)
            return usage_error(kName, "unknown key '" + name + "'");
        presses.push_back(*press);
    }

    // Caps Lock is a state and not a press of its own, and parse_key() leaves it out, so its bit
    // is added to each press below.
    const std::uint32_t caps = arguments.has("--caps") ? kModCapsLock : 0;
    TypingSession session(words);
    // The settings and the Nepali switch must be in place before the first key, because the keys
    // are answered as they are pressed.
    session.apply_settings(settings);
    session.set_nepali_on(!arguments.has("--english"));
    for (const KeyPress& press : presses)
        write_output(describe(session.key({press.virtual_key, press.modifiers | caps}).outcome));
    return kExitSuccess;
}

}  // namespace vantoli::cli
