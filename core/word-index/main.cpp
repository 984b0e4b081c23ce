// SPDX-License-Identifier: GPL-3.0-or-later
// Indexes the built-in word data when the programs are built, with the
// engine's own spelling-key and index code, and writes the indexes as constant
// arrays of a C++ source that the engine is compiled with. With --packed the
// tables of numbers are written in their compact form and unpacked once, when
// the program first asks for them: for the page, whose module is downloaded.
//
//   vantoli-word-index [--packed] STARTER_CSV WORD_LIST_TSV OUTPUT_CPP
#include "generated_source.h"
#include "suggest/packed_numbers.h"

#include "suggest/word_index.h"
#include "suggest/word_sources.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantoli {
namespace {

// Calls `f(name, element type, values)` for every table of an index, in the
// order of IndexTables' members.
template <class F>
void for_each_table(const IndexStorage& s, F f) {
    f("key_entry", "std::uint32_t", s.key_entry);
    f("key_length", "std::uint8_t", s.key_length);
    f("key_shared", "std::uint8_t", s.key_shared);
    f("key_letters", "std::uint32_t", s.key_letters);
    f("letters", "char", s.letters);
    f("skip", "std::uint32_t", s.skip);
    f("entry_rank", "std::uint32_t", s.entry_rank);
    f("word_start", "std::uint32_t", s.word_start);
    f("word_bytes", "char", s.word_bytes);
    f("strict_start", "std::uint32_t", s.strict_start);
    f("strict_key_start", "std::uint32_t", s.strict_key_start);
    f("strict_bytes", "char", s.strict_bytes);
    f("by_word", "std::uint32_t", s.by_word);
}

template <class V>
constexpr bool is_bytes = std::is_same_v<std::decay_t<V>, std::vector<char>>;

// Whether a compact copy can leave `by_word` out: the order of the words
// makes it again exactly.
bool by_word_derived(const IndexStorage& s) {
    return entries_in_word_order(s.word_start, s.word_bytes) == s.by_word;
}

void write_index(std::ostream& out, const std::string& prefix, const IndexStorage& s, bool packed) {
    const bool derived = packed && by_word_derived(s);
    for_each_table(s, [&](const char* name, const char* type, const auto& values) {
        if (derived && std::string_view(name) == "by_word")
            return;
        if constexpr (is_bytes<decltype(values)>) {
            write_bytes(out, prefix + name, values);
        } else if (packed) {
            const std::string bytes = pack_numbers(std::span(values));
            write_bytes(out, prefix + name + "_packed",
                        std::vector<char>(bytes.begin(), bytes.end()));
        } else {
            write_numbers(out, type, prefix + name, values);
        }
    });
}

// The unpacked number tables of both indexes, made on first use and kept
// unchanged from then on, as the constant tables are.
void write_unpacked(std::ostream& out, const IndexStorage& starter, const IndexStorage& list) {
    out << "\nstruct Unpacked {\n";
    for (const auto& table : {std::pair{"starter_", &starter}, std::pair{"list_", &list}}) {
        // Named copies: the lambda below cannot capture a structured binding
        // with every compiler we build with.
        const std::string prefix = table.first;
        const IndexStorage* s = table.second;
        const bool derived = by_word_derived(*s);
        for_each_table(*s, [&](const char* name, const char* type, const auto& values) {
            if (derived && std::string_view(name) == "by_word") {
                out << "    std::vector<std::uint32_t> " << prefix
                    << "by_word = entries_in_word_order(" << prefix << "word_start, std::span("
                    << prefix << "word_bytes, " << s->word_bytes.size() << "));\n";
            } else if constexpr (!is_bytes<decltype(values)>) {
                out << "    std::vector<" << type << "> " << prefix << name << " = unpack_numbers<"
                    << type << ">({" << prefix << name << "_packed, sizeof " << prefix << name
                    << "_packed - 1}, " << values.size() << ");\n";
            }
        });
    }
    out << "};\n\nconst Unpacked& unpacked() {\n    static const Unpacked tables;\n    return "
           "tables;\n}\n";
}

std::string tables_of(const std::string& prefix, const IndexStorage& s, bool packed) {
    std::string t = "IndexTables{";
    for_each_table(s, [&](const char* name, const char*, const auto& values) {
        if (packed && !is_bytes<decltype(values)>)
            t += "\n        std::span(u." + prefix + name + "),";
        else
            t += "\n        std::span(" + prefix + name + ", " + std::to_string(values.size()) +
                 "),";
    });
    t.pop_back();
    return t + "}";
}

int run(int argc, char** argv) {
    const bool packed = argc > 1 && std::string_view(argv[1]) == "--packed";
    if (packed) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: vantoli-word-index [--packed] STARTER_CSV WORD_LIST_TSV OUTPUT_CPP\n");
        return 2;
    }
    const std::optional<std::string> starter = read_file(argv[1]);
    const std::optional<std::string> list = read_file(argv[2]);
    if (!starter || !list) {
        std::fprintf(stderr, "vantoli-word-index: cannot read %s\n", !starter ? argv[1] : argv[2]);
        return 1;
    }
    const std::uint32_t first = list_first_position(*starter);
    const WordIndex starter_index = build_word_index(load_starter_records(*starter));
    const WordIndex list_index = build_word_index(load_list_records(*list, first));

    std::ostringstream out;
    out << "// Generated by vantoli-word-index from the built-in word data; do not edit.\n"
           "#include \"data/embedded_data.h\"\n"
           "#include \"suggest/builtin_index.h\"\n"
        << (packed ? "#include \"suggest/packed_numbers.h\"\n#include \"suggest/word_index.h\"\n\n"
                     "#include <span>\n#include <vector>\n\n"
                   : "\n")
        << "// The byte tables are long literals, beyond the standard's minimum limit\n"
           "// that -Wpedantic checks; every compiler we use takes them.\n"
           "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n"
           "namespace vantoli {\nnamespace {\n\n";
    write_index(out, "starter_", starter_index.storage, packed);
    write_index(out, "list_", list_index.storage, packed);
    if (packed)
        write_unpacked(out, starter_index.storage, list_index.storage);
    out << "\n}  // namespace\n\nBuiltinWords embedded_builtin_words() {\n"
        << (packed ? "    const Unpacked& u = unpacked();\n" : "")
        << "    return {data::starter_words_csv,\n    "
        << tables_of("starter_", starter_index.storage, packed) << ",\n    "
        << tables_of("list_", list_index.storage, packed) << ",\n    " << first << "};\n}\n\n"
        << "}  // namespace vantoli\n";

    return write_source(argv[3], out.str(), "vantoli-word-index");
}

}  // namespace
}  // namespace vantoli

int main(int argc, char** argv) {
    return vantoli::run(argc, argv);
}
