// The page's view of the engine: plain numbers, strings and objects in,
// plain JavaScript objects out; failures come back as values.
#include "document_conversion.h"
#include "typing_session.h"

#include "suggest/word_counts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>

namespace vantoli::web {
namespace {

using emscripten::val;

// The memory view only points into the module's memory. Building a new Uint8Array from it copies
// the bytes, so the result stays valid when the buffer is reused or the memory grows.
val bytes_of(std::string_view text) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(text.size(),
                                            reinterpret_cast<const unsigned char*>(text.data())));
}

// The page compares these names, so they are part of its interface. PassThrough leaves the switch
// for the last return, which gives the function a result on every path.
const char* kind_name(EngineOutcome::Kind kind) {
    switch (kind) {
        case EngineOutcome::Kind::Update:
            return "update";
        case EngineOutcome::Kind::Commit:
            return "commit";
        case EngineOutcome::Kind::PassThrough:
            break;
    }
    return "pass";
}

// Keys, choices and commits all answer in this one form, so the page can handle them with the same
// code. `learned` is null when the step taught nothing.
val step_object(const TypingStep& step) {
    val out = val::object();
    out.set("kind", kind_name(step.outcome.kind));
    out.set("text", step.outcome.text);
    out.set("eaten", step.outcome.eaten);
    out.set("learned", step.learned_line ? val(*step.learned_line) : val::null());
    return out;
}

// The page keeps the six typing settings as the numbers Windows stores and
// reads them with the same rules.
TypingSettings settings_from(const val& stored) {
    // A property that is missing, not a number, negative, fractional or too large counts as not
    // stored, and the shared rules decide what that means.
    const auto number = [&](const char* name) -> std::optional<std::uint32_t> {
        const val v = stored[name];
        if (!v.isNumber())
            return std::nullopt;
        const double d = v.as<double>();
        // The range is checked before the cast, since converting a double outside it is undefined.
        // The negated form also turns NaN away. 1.5 becomes 1 in the cast, differs from it and is
        // refused, while 4294967295 passes.
        if (!(d >= 0 && d <= 4294967295.0) ||
            d != static_cast<double>(static_cast<std::uint32_t>(d)))
            return std::nullopt;
        return static_cast<std::uint32_t>(d);
    };
    // The values are matched by position, so their order has to follow the fields of
    // StoredTypingValues.
    return typing_settings_from(StoredTypingValues{number("Mode"), number("Scheme"),
                                                   number("Suggestions"), number("SpaceAsTyped"),
                                                   number("SuggestionCount"), number("Learn")});
}

// Keeps one typing session for the page and translates at its border: numbers are narrowed on the
// way in, and results go out as new objects that later calls do not change.
class Session {
  public:
    // Gives back the settings as the session received them, in their stored form, so the page sees
    // what became of values that were missing or out of range.
    val apply_settings(const val& stored) {
        const TypingSettings settings = settings_from(stored);
        session_.apply_settings(settings);
        val out = val::object();
        out.set("Mode", stored_number(settings.mode));
        out.set("Scheme", stored_number(settings.scheme));
        out.set("Suggestions", settings.suggestions ? 1 : 0);
        out.set("SpaceAsTyped", settings.space_as_typed ? 1 : 0);
        out.set("SuggestionCount", static_cast<unsigned>(settings.suggestion_count));
        out.set("Learn", settings.learn ? 1 : 0);
        return out;
    }
    unsigned load_learned(const std::string& text) {
        return static_cast<unsigned>(session_.load_learned(text));
    }
    unsigned learned_lines_stored(const std::string& lines) {
        return static_cast<unsigned>(session_.learned_lines_stored(lines));
    }
    void load_my_words(const std::string& text) { session_.load_my_words(text); }
    val key(unsigned vk, unsigned modifiers, bool nepali_on) {
        return step_object(session_.key(static_cast<std::uint16_t>(vk), modifiers, nepali_on));
    }
    // Const, so asking does not change the session; only key() takes the key.
    bool wants_key(unsigned vk, unsigned modifiers, bool nepali_on) const {
        return session_.wants_key(static_cast<std::uint16_t>(vk), modifiers, nepali_on);
    }
    val choose(unsigned index) { return step_object(session_.choose(index)); }
    val commit_pending() { return step_object(session_.commit_pending()); }
    void drop_pending() { session_.drop_pending(); }
    std::string convert_word(const std::string& word) { return session_.convert_word(word); }
    val state() const {
        const CompositionEngine& engine = session_.engine();
        val candidates = val::array();
        for (const Candidate& c : engine.candidates()) {
            val entry = val::object();
            entry.set("text", c.text);
            entry.set("asTyped", c.as_typed);
            // Pushed in the engine's order, so positions in the array are those of the engine's
            // list.
            candidates.call<void>("push", entry);
        }
        val out = val::object();
        out.set("keys", engine.keys());
        out.set("candidates", candidates);
        out.set("selected", static_cast<unsigned>(engine.selected()));
        return out;
    }

  private:
    TypingSession session_;
};

// The page calls step() again while the status is "going". Each result holds the output of that
// call alone, so the page has to join the pieces in order.
class Conversion {
  public:
    Conversion(const std::string& kind, const std::string& path) : conversion_(kind, path) {}
    val step(unsigned budget) {
        out_.clear();
        const DocumentConversion::Status status = conversion_.step(budget, out_);
        val result = val::object();
        result.set("status",
                   status == DocumentConversion::Status::Going
                       ? "going"
                       : (status == DocumentConversion::Status::Done ? "done" : "failed"));
        // The bytes are copied here, so clearing the buffer at the next step leaves earlier
        // results intact.
        result.set("output", bytes_of(out_));
        // A double holds whole numbers exactly up to 2^53, so files beyond 4 GB still count
        // correctly, and the page gets an ordinary number.
        result.set("bytesRead", static_cast<double>(conversion_.bytes_read()));
        result.set("error", conversion_.error());
        return result;
    }

  private:
    DocumentConversion conversion_;
    std::string out_;  // one buffer for every stretch
};

// The US-keyboard key that types `c`, for keys whose position the browser
// does not report.
val us_key(unsigned c) {
    // Takes a whole code point and not a UTF-16 unit. A character that none of the keys types
    // gives null.
    const std::optional<UsKey> key = us_key_for(static_cast<char32_t>(c));
    if (!key)
        return val::null();
    val out = val::object();
    out.set("virtualKey", key->virtual_key);
    out.set("shift", key->shift);
    return out;
}

// The counts and their wording as the settings programs show them.
std::string learned_text(unsigned count) {
    return learned_count_text(count);
}
unsigned my_words_count(const std::string& text) {
    return static_cast<unsigned>(count_my_words(text));
}
std::string saved_text(unsigned count) {
    return saved_words_text(count);
}

}  // namespace
}  // namespace vantoli::web

// The quoted names are what the page calls, so the C++ methods can be renamed freely but these
// cannot. Objects of the two classes live in the module's memory, and the page has to call
// delete() on them, as JavaScript does not reliably free them by itself.
EMSCRIPTEN_BINDINGS(vantoli) {
    using namespace vantoli::web;
    emscripten::class_<Session>("Session")
        .constructor<>()
        .function("applySettings", &Session::apply_settings)
        .function("loadLearned", &Session::load_learned)
        .function("learnedLinesStored", &Session::learned_lines_stored)
        .function("loadMyWords", &Session::load_my_words)
        .function("key", &Session::key)
        .function("wantsKey", &Session::wants_key)
        .function("choose", &Session::choose)
        .function("commitPending", &Session::commit_pending)
        .function("dropPending", &Session::drop_pending)
        .function("convertWord", &Session::convert_word)
        .function("state", &Session::state);
    emscripten::class_<Conversion>("Conversion")
        .constructor<std::string, std::string>()
        .function("step", &Conversion::step);
    emscripten::function("usKey", &us_key);
    emscripten::function("learnedCountText", &learned_text);
    emscripten::function("myWordsCount", &my_words_count);
    emscripten::function("savedWordsText", &saved_text);
}
