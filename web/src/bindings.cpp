// SPDX-License-Identifier: GPL-3.0-or-later
// The page's view of the engine: plain numbers, strings and objects in,
// plain JavaScript objects out; failures come back as values.
#include "document_conversion.h"
#include "page_session.h"
#include "word_suggestions.h"

#include "suggest/learned_picks.h"
#include "suggest/my_words_lines.h"
#include "suggest/word_counts.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>

namespace vantoli::web {
namespace {

using emscripten::val;

// Exposes the typing engine, the document converter and a few helpers to JavaScript through
// embind. In a Session, a key, a choice, a commit or a language switch produces a TypingStep; its
// learned line is offered to the page's storage callback first, and then the step becomes a plain
// object that also says how the storage answered. A Conversion is stepped by the page until its
// status is no longer "going", each call handing over one stretch of output. Settings come in as
// stored numbers and go back as the numbers now in effect.
val bytes_of(std::string_view text) {
    // The memory view only points into WebAssembly memory. Building a new Uint8Array from it
    // copies the bytes, so the result stays valid when the buffer is reused or the memory grows.
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(text.size(),
                                            reinterpret_cast<const unsigned char*>(text.data())));
}

const char* kind_name(EngineOutcome::Kind kind) {
    switch (kind) {
        case EngineOutcome::Kind::Update:
            return "update";
        case EngineOutcome::Kind::Commit:
            return "commit";
        case EngineOutcome::Kind::PassThrough:
            break;
    }
    // Reached by PassThrough. The switch has no default, so a compiler can warn when a new kind is
    // not handled.
    return "pass";
}

// `stored` says what became of the step's learned line: none when it had
// none, else whether the storage took it.
val step_object(const TypingStep& step, std::optional<bool> stored, std::size_t learned_count) {
    val out = val::object();
    out.set("kind", kind_name(step.outcome.kind));
    out.set("text", step.outcome.text);
    out.set("eaten", step.outcome.eaten);
    // Three answers for the page: null when there was nothing to learn, true when the line was
    // stored, false when the storage refused it.
    out.set("learned", stored ? val(*stored) : val::null());
    out.set("learnedCount", static_cast<unsigned>(learned_count));
    return out;
}

// The page keeps the six typing settings as the numbers Windows stores and
// reads them with the same rules.
TypingSettings settings_from(const val& stored) {
    // Anything that is not a whole number from 0 to 4294967295 counts as not stored, including a
    // property that is absent.
    const auto number = [&](const char* name) -> std::optional<std::uint32_t> {
        const val v = stored[name];
        if (!v.isNumber())
            return std::nullopt;
        const double d = v.as<double>();
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // The range has to be tested before the cast, because converting a double outside it is
        // undefined. The round trip then refuses fractions: 1.5 becomes 1, which differs.
        if (!(d >= 0 && d <= 4294967295.0) ||
            d != static_cast<double>(static_cast<std::uint32_t>(d)))
            return std::nullopt;
        return static_cast<std::uint32_t>(d);
    };
    // The values are matched to the fields by position, so this order must follow the declaration
    // of StoredTypingValues.
    return typing_settings_from(StoredTypingValues{number("Mode"), number("Scheme"),
                                                   number("Suggestions"), number("SpaceAsTyped"),
                                                   number("SuggestionCount"), number("Learn")});
}

class Session {
  public:
    // `append_learned(line)` appends a line to the stored learned.tsv and
    // gives whether the storage took it.
    explicit Session(val append_learned)
        : session_([append_learned](std::string_view line) {
              // The view is copied into a std::string, a type embind can pass to JavaScript. The
              // answer is read at once, so the page's callback has to reply synchronously.
              return append_learned(std::string(line)).as<bool>();
          }) {}

    val apply_settings(const val& stored) {
        const TypingSettings settings = settings_from(stored);
        session_.typing().apply_settings(settings);
        // Returns what is in use and not what was passed in, so the page can see what a missing or
        // malformed value was replaced with.
        val out = val::object();
        out.set("Mode", stored_number(settings.mode));
        out.set("Scheme", stored_number(settings.scheme));
        out.set("Suggestions", settings.suggestions ? 1 : 0);
        out.set("SpaceAsTyped", settings.space_as_typed ? 1 : 0);
        out.set("SuggestionCount", static_cast<unsigned>(settings.suggestion_count));
        out.set("Learn", settings.learn ? 1 : 0);
        return out;
    }
    // The result is the number of picks the session holds after the load, which need not be the
    // number of lines in the text.
    unsigned load_learned(const std::string& text) {
        session_.load(UserWordFile::Learned, text);
        return static_cast<unsigned>(session_.learned_count());
    }
    void load_my_words(const std::string& text) { session_.load(UserWordFile::MyWords, text); }
    val key(unsigned vk, unsigned modifiers) {
        return step(session_.typing().key({static_cast<std::uint16_t>(vk), modifiers}));
    }
    // Narrows the key code to 16 bits exactly as key does, so the question and the key press that
    // follows concern the same key.
    bool wants_key(unsigned vk, unsigned modifiers) const {
        return session_.typing().wants_key({static_cast<std::uint16_t>(vk), modifiers});
    }
    // The text area's text before the caret, handed over as a word starts;
    // kept in the session's memory only.
    void set_text_before(const std::string& text) { session_.typing().set_text_before(text); }
    void forget_text_before() { session_.typing().forget_text_before(); }
    val choose(unsigned index) { return step(session_.typing().choose(index)); }
    val commit_pending() { return step(session_.typing().commit_pending()); }
    void drop_pending() { session_.typing().drop_pending(); }
    bool nepali_on() const { return session_.typing().nepali_on(); }
    val switch_language() {
        const LanguageSwitch change = session_.typing().switch_language();
        val out = val::object();
        // A switch can end the word being typed. That step goes through the same path as a key, so
        // a pick made in it is stored as well.
        out.set("ended", step(change.ended));
        out.set("nepaliOn", change.nepali_on);
        return out;
    }
    std::string convert_word(const std::string& word) const {
        return session_.typing().convert_word(word);
    }
    // The texts of the list for a whole Latin word, for the phone's row.
    val suggest_word(const std::string& word) const {
        val texts = val::array();
        for (const Candidate& c : word_suggestions(session_.typing(), word))
            texts.call<void>("push", c.text);
        return texts;
    }
    val state() const {
        // A snapshot: the page receives copies, so it has to ask again after each step. The
        // selected number is an index into the candidates of the same snapshot.
        const CompositionEngine& engine = session_.typing().engine();
        val candidates = val::array();
        for (const Candidate& c : engine.candidates()) {
            val entry = val::object();
            entry.set("text", c.text);
            entry.set("asTyped", c.as_typed);
            candidates.call<void>("push", entry);
        }
        val out = val::object();
        out.set("keys", engine.keys());
        out.set("candidates", candidates);
        out.set("selected", static_cast<unsigned>(engine.selected()));
        return out;
    }

  private:
    val step(const TypingStep& typing) {
        // A statement of its own, so that the storage has answered before learned_count is read.
        // As arguments of one call the two would have no fixed order.
        const std::optional<bool> stored = session_.store_learned(typing);
        return step_object(typing, stored, session_.learned_count());
    }

    PageSession session_;
};

class Conversion {
  public:
    // An unknown kind is not refused here; it comes out as a "failed" status from step.
    Conversion(const std::string& kind, const std::string& path) : conversion_(kind, path) {}
    val step(unsigned budget) {
        // The converter appends to the string it is given, so without this the output of earlier
        // stretches would be handed over again. The page has to join the stretches itself.
        out_.clear();
        const DocumentConversion::Status status = conversion_.step(budget, out_);
        val result = val::object();
        result.set("status",
                   status == DocumentConversion::Status::Going
                       ? "going"
                       : (status == DocumentConversion::Status::Done ? "done" : "failed"));
        result.set("output", bytes_of(out_));
        // A double becomes an ordinary JavaScript number and is exact for sizes up to 2 to the
        // power of 53.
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
    // Expects a whole code point, not half of a surrogate pair. A character that no US key types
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
    // This wrapper and the two below fix parameter and result types that embind converts by
    // itself, a number and std::string.
    return learned_count_text(count);
}
std::string my_words_saved(const std::string& text) {
    return my_words_saved_text(text);
}
std::string learned_to_keep(const std::string& text) {
    return learned_lines_to_keep(text);
}

}  // namespace
}  // namespace vantoli::web

// The quoted names are what page scripts call. A C++ method can be renamed freely, but a changed
// string breaks the scripts that use it.
EMSCRIPTEN_BINDINGS(vantoli) {
    using namespace vantoli::web;
    // Objects that the page constructs stay in WebAssembly memory until it calls delete() on them;
    // the same holds for Conversion.
    emscripten::class_<Session>("Session")
        .constructor<emscripten::val>()
        .function("applySettings", &Session::apply_settings)
        .function("loadLearned", &Session::load_learned)
        .function("loadMyWords", &Session::load_my_words)
        .function("key", &Session::key)
        .function("wantsKey", &Session::wants_key)
        .function("setTextBefore", &Session::set_text_before)
        .function("forgetTextBefore", &Session::forget_text_before)
        .function("choose", &Session::choose)
        .function("commitPending", &Session::commit_pending)
        .function("dropPending", &Session::drop_pending)
        .function("nepaliOn", &Session::nepali_on)
        .function("switchLanguage", &Session::switch_language)
        .function("convertWord", &Session::convert_word)
        .function("suggestWord", &Session::suggest_word)
        .function("state", &Session::state);
    emscripten::class_<Conversion>("Conversion")
        .constructor<std::string, std::string>()
        .function("step", &Conversion::step);
    emscripten::function("usKey", &us_key);
    emscripten::function("learnedCountText", &learned_text);
    emscripten::function("myWordsSavedText", &my_words_saved);
    emscripten::function("learnedLinesToKeep", &learned_to_keep);
}
