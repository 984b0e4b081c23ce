/*
 * Makes a release key pair and signs two kinds of payload with it. release_command() parses the
 * arguments, finds the subcommand in kSubcommands, checks what they all need and passes on the
 * operands without the subcommand's name. The signing commands then load the key, read their
 * input, have release:: build the payload and end in write_signed(). Helpers that can fail fill an
 * error string, which the subcommand reports through fail(), so standard output gets bytes only
 * after the steps before have succeeded.
 */
#include "release_command.h"

#include "arguments.h"
#include "exit_codes.h"
#include "output.h"
#include "release_files.h"
#include "release_secret_file.h"

#include "text/files.h"
#include "update/envelope.h"

#include <array>
#include <charconv>
#include <filesystem>

namespace vantoli::cli {
namespace {

constexpr std::string_view kName = "release";

constexpr std::string_view kUsage =
    R"(Usage: vantoli release keygen --secret-key FILE
       vantoli release public-key --secret-key FILE
       vantoli release sign-update --secret-key FILE --installer FILE DESCRIPTION
       vantoli release sign-words --secret-key FILE --version N --published TEXT CSV

Makes the release key pair and the two signed files that the settings program
downloads from the web site. A signed file is written to standard output; it
is read back with the program's own rules before it is written, so what this
tool makes is what the program accepts.

Commands:
  keygen       make a key pair: the secret key goes to the new FILE (refused
               when FILE exists; readable by its owner only) and is never
               printed; the public key is printed in standard Base64, the
               value of the build setting VANTOLI_RELEASE_KEY
  public-key   print the public key of a secret key FILE
  sign-update  make the update file (desktop/update.json) from DESCRIPTION, a
               JSON object with "version", "published", "summary",
               "installer_url", "notes_url" and optionally "important"
               (true or false), and the installer FILE, whose size and
               SHA-256 it records
  sign-words   make the word list file (desktop/words.json) from a starter
               list CSV, which must pass the starter list check, with list
               version N (2026010100 to 2099123123, above the built-in
               list's) and the publication TEXT

Options:
  --secret-key FILE  the secret key file
  --installer FILE   the installer the update file offers
  --version N        the word list's version
  --published TEXT   when the word list was published (not interpreted)
  --help             show this help and exit

Exit status:
  0  the key or the file was written
  1  a file cannot be read or written, or its content would be refused
  2  usage error: unknown command or option, or a missing argument
)";

// One table serves the four subcommands; which options are required is checked later, --secret-key
// in release_command() and the others in the subcommand that needs them.
constexpr std::array kOptions{
    OptionRule{"--secret-key", true},
    OptionRule{"--installer", true},
    OptionRule{"--version", true},
    OptionRule{"--published", true},
};

std::filesystem::path path_of(const std::string& utf8) {
    // A path built from a plain char string would be read in the ANSI code page on Windows;
    // char8_t marks the bytes as UTF-8 on every platform.
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// Sets error on failure and leaves it alone otherwise, so callers test the result and not the
// string.
std::optional<std::string> read_file(const std::string& path, std::string& error) {
    std::optional<std::string> bytes = read_whole_file(path_of(path));
    if (!bytes)
        error = "cannot read " + path;
    return bytes;
}

int fail(const std::string& message) {
    return input_error(kName, message);
}

std::optional<release::SecretKey> load_secret_key(const Arguments& a, std::string& error) {
    // The dereference relies on release_command() having refused a call without --secret-key.
    const std::optional<std::string> text = read_file(*a.value("--secret-key"), error);
    if (!text)
        return std::nullopt;
    std::optional<release::SecretKey> key = release::SecretKey::from_file_text(*text);
    // The file was readable but its text is no key, so the message differs from the one
    // read_file() sets.
    if (!key)
        error = *a.value("--secret-key") + " is not a release secret key";
    return key;
}

// Signs the payload and reads the envelope back as the program would.
int write_signed(const release::SecretKey& key, const std::string& payload) {
    const std::string envelope = key.sign_envelope(payload);
    const update::Result<std::string> opened = update::open_envelope(envelope, key.public_key());
    // An envelope that does not open and one that opens to other bytes are both refused before
    // anything reaches standard output.
    if (!opened.value || *opened.value != payload)
        return fail("the signed file does not read back");
    write_output(envelope);
    return kExitSuccess;
}

int keygen(const Arguments& a) {
    const release::SecretKey key = release::SecretKey::generate();
    const std::string path = *a.value("--secret-key");
    // The file is created before the public key is printed, so a refused FILE leaves no public key
    // on standard output without its secret half. If printing fails afterwards, the file stays and
    // public-key can print the key again.
    const std::string error = create_private_file(path, key.file_text());
    if (!error.empty())
        return fail("cannot create " + path + ": " + error);
    write_output(update::encode_base64(key.public_key()) + "\n");
    return kExitSuccess;
}

int public_key(const Arguments& a) {
    std::string error;
    const std::optional<release::SecretKey> key = load_secret_key(a, error);
    if (!key)
        return fail(error);
    write_output(update::encode_base64(key->public_key()) + "\n");
    return kExitSuccess;
}

int sign_update(const Arguments& a) {
    // The subcommand's name is already gone from operands, so the one left is DESCRIPTION.
    if (!a.has("--installer") || a.operands.size() != 1)
        return usage_error(kName, "sign-update needs --installer FILE and one DESCRIPTION");
    std::string error;
    const std::optional<release::SecretKey> key = load_secret_key(a, error);
    if (!key)
        return fail(error);
    const std::optional<std::string> description = read_file(a.operands[0], error);
    // The installer is read only when the description was, which keeps the first failure's message
    // in error. An empty result here therefore covers both files, and one check is enough.
    const std::optional<std::string> installer =
        description ? read_file(*a.value("--installer"), error) : std::nullopt;
    if (!installer)
        return fail(error);
    // A non-empty error means no payload was made; the payload is used only after that test.
    const release::Made made = release::update_payload(*description, *installer);
    if (!made.error.empty())
        return fail(made.error);
    return write_signed(*key, made.payload);
}

int sign_words(const Arguments& a) {
    if (!a.has("--version") || !a.has("--published") || a.operands.size() != 1)
        return usage_error(kName, "sign-words needs --version N, --published TEXT and one CSV");
    const std::string version_text = *a.value("--version");
    std::uint32_t version = 0;
    const auto [end, status] =
        std::from_chars(version_text.data(), version_text.data() + version_text.size(), version);
    // from_chars stops at the first character that is no digit, so "12x" gives 12 with end before
    // the x and is refused. Empty text, a sign and a number too large for 32 bits come back as an
    // error status.
    if (status != std::errc() || end != version_text.data() + version_text.size())
        return usage_error(kName, "--version needs a number, not '" + version_text + "'");
    std::string error;
    const std::optional<release::SecretKey> key = load_secret_key(a, error);
    if (!key)
        return fail(error);
    const std::optional<std::string> csv = read_file(a.operands[0], error);
    if (!csv)
        return fail(error);
    // The version is known here only to be a 32-bit number; a refusal of its value or of the list
    // comes back in made.error.
    const release::Made made = release::word_list_payload(*csv, version, *a.value("--published"));
    if (!made.error.empty())
        return fail(made.error);
    return write_signed(*key, made.payload);
}

// A row of the dispatch table; find_named() and name_list() work on its name.
struct Subcommand {
    std::string_view name;
    int (*run)(const Arguments&);
    // When false, release_command() refuses extra operands itself; when true, the function must
    // check their number.
    bool takes_operands;
};

constexpr std::array kSubcommands{
    Subcommand{"keygen", keygen, false},
    Subcommand{"public-key", public_key, false},
    Subcommand{"sign-update", sign_update, true},
    Subcommand{"sign-words", sign_words, true},
};

}  // namespace

int release_command(std::span<const std::string> args) {
    const Arguments a = parse_arguments(args, kOptions);
    // Help is answered before errors are looked at and before a subcommand is chosen, so it needs
    // neither a valid command nor a key file.
    if (a.help) {
        write_output(kUsage);
        return kExitSuccess;
    }
    if (!a.error.empty())
        return usage_error(kName, a.error);
    if (a.operands.empty())
        return usage_error(kName, "no command given");
    // Points into the constant table, so it stays valid while the operands below are changed.
    const Subcommand* sub = find_named(std::span<const Subcommand>(kSubcommands), a.operands[0]);
    if (sub == nullptr) {
        return usage_error(kName, "unknown command '" + a.operands[0] + "' (use " +
                                      name_list(std::span<const Subcommand>(kSubcommands)) + ")");
    }
    if (!a.has("--secret-key"))
        return usage_error(kName, std::string(sub->name) + " needs --secret-key FILE");
    Arguments rest = a;
    // The operand exists, since an empty list was refused above. For "sign-words list.csv" this
    // leaves just "list.csv".
    rest.operands.erase(rest.operands.begin());
    if (!sub->takes_operands && !rest.operands.empty())
        return usage_error(kName, "unexpected argument '" + rest.operands[0] + "'");
    return sub->run(rest);
}

}  // namespace vantoli::cli
