// SPDX-License-Identifier: GPL-3.0-or-later
// vantoli-release: the maintainers' tool that makes the release key pair and
// the signed files of the web site. It is not installed with the program.
#include "messages.h"
#include "secret_file.h"
#include "signed_files.h"

#include "arguments.h"
#include "output.h"
#include "platform.h"

#include "data/named_table.h"
#include "signed_files/envelope.h"
#include "signed_files/limits.h"

#include <array>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vantoli::release {
namespace {

using clibase::Arguments;
using clibase::OptionRule;
using clibase::write_output;

// The limits and the version range are typed into this text, not built from the constants the code
// checks against, such as kUpdateFileLimit. When one of those changes, this text has to follow.
constexpr std::string_view kUsage =
    R"(Usage: vantoli-release keygen --secret-key FILE
       vantoli-release public-key --secret-key FILE
       vantoli-release sign-update --secret-key FILE --installer FILE DESCRIPTION
       vantoli-release sign-words --secret-key FILE --version N --published TEXT CSV

Makes the release key pair and the two signed files that the settings program
downloads from the web site. A signed file is written to standard output; it
is read back with the program's own rules before it is written, and it is
refused when it, or the installer it names, is larger than the program
downloads (update file 65,536 bytes, word list file 4,194,304 bytes, installer
209,715,200 bytes), so what this tool makes is what the program accepts.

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
  1  a file cannot be read or written, or the program would refuse it
  2  usage error: unknown command or option, or a missing argument
)";

// One table serves all the commands, because parsing happens before the command is known. Which
// options must be present is checked later, in run and in the commands. "--help" is absent since
// parse_arguments handles it by itself.
constexpr std::array kOptions{
    OptionRule{"--secret-key", true},
    OptionRule{"--installer", true},
    OptionRule{"--version", true},
    OptionRule{"--published", true},
};

// Going through char8_t tells std::filesystem that the bytes are UTF-8. A path built straight from
// the std::string would be read in the active code page on Windows, and names outside it would
// break.
std::filesystem::path path_of(const std::string& utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

// A key file holds a line of Base64; anything much longer is not one.
constexpr std::uint64_t kSecretKeyFileLimit = 4096;

// The file, when it holds at most `limit` bytes. A regular file's size is
// checked before anything is read, and any read stops one byte past the
// limit, so that neither a huge file nor an endless one (a device, a pipe)
// is ever taken into memory.
std::optional<std::string> read_file(const std::string& path, std::uint64_t limit,
                                     std::string& error) {
    const std::filesystem::path file = path_of(path);
    std::error_code code;
    // A failed status is not reported here: a missing file is neither a folder nor a regular file,
    // so it falls through to the open below and ends as "cannot read".
    const std::filesystem::file_status status = std::filesystem::status(file, code);
    if (std::filesystem::is_directory(status)) {
        error = path + " is a folder";
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(status)) {
        const std::uintmax_t size = std::filesystem::file_size(file, code);
        // When file_size fails it returns the largest possible number, so code is tested first;
        // the read below then decides.
        if (!code && size > limit) {
            error = path + " is " + with_thousands(size) + " bytes, over the limit of " +
                    with_thousands(limit) + " bytes";
            return std::nullopt;
        }
    }
    std::ifstream in(file, std::ios::binary);
    // The extra byte tells "exactly at the limit" from "over it". With a limit of 4096 the buffer
    // has 4097 bytes: a pipe that fills it is refused, one that ends after 4096 is accepted.
    std::string bytes(static_cast<std::size_t>(limit) + 1, '\0');
    try {
        if (in)
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    } catch (const std::exception&) {
        // A read error is reported like a file that cannot be opened.
        in.setstate(std::ios::badbit);
    }
    // A file shorter than the buffer sets both eofbit and failbit, which is the normal case and
    // not an error. A failed open sets failbit without eofbit, and a read error sets badbit. An
    // empty file passes and gives an empty string.
    if (!in && (in.bad() || !in.eof())) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit) {
        error = path + " is over the limit of " + with_thousands(limit) + " bytes";
        return std::nullopt;
    }
    return bytes;
}

// The option is dereferenced without a test, which holds because run refuses a command line
// without --secret-key before it calls a command. On failure, error says why, either from
// read_file or from the test below.
std::optional<SecretKey> load_secret_key(const Arguments& a, std::string& error) {
    const std::optional<std::string> text =
        read_file(*a.value("--secret-key"), kSecretKeyFileLimit, error);
    if (!text)
        return std::nullopt;
    std::optional<SecretKey> key = SecretKey::from_file_text(*text);
    if (!key)
        error = *a.value("--secret-key") + " is not a release secret key";
    return key;
}

// Signs the payload and reads the envelope back as the program would.
int write_signed(const SecretKey& key, const std::string& payload, std::uint64_t limit,
                 std::string_view what) {
    const Result<std::string> file = signed_file(key, payload, limit, what);
    if (!file)
        return refuse(file.error);
    // Nothing has been written up to here, so a refusal leaves standard output empty.
    write_output(*file.value);
    return kExitSuccess;
}

int keygen(const Arguments& a) {
    const SecretKey key = SecretKey::generate();
    const std::string path = *a.value("--secret-key");
    // The file comes first: if it cannot be created, no public key is printed that has no secret
    // key behind it.
    const std::string error = create_private_file(path, key.file_text());
    if (!error.empty())
        return refuse("cannot create " + path + ": " + error);
    write_output(signed_files::encode_base64(key.public_key()) + "\n");
    return kExitSuccess;
}

int public_key(const Arguments& a) {
    std::string error;
    // The file holds no public key; it is derived again from the stored seed.
    const std::optional<SecretKey> key = load_secret_key(a, error);
    if (!key)
        return refuse(error);
    write_output(signed_files::encode_base64(key->public_key()) + "\n");
    return kExitSuccess;
}

int sign_update(const Arguments& a) {
    // Usage mistakes are found before any file is opened, so they end with status 2 whatever state
    // the files are in. The command's name is already gone from operands, which leaves DESCRIPTION
    // at index 0.
    if (!a.has("--installer") || a.operands.size() != 1)
        return usage_error("sign-update needs --installer FILE and one DESCRIPTION");
    std::string error;
    const std::optional<SecretKey> key = load_secret_key(a, error);
    if (!key)
        return refuse(error);
    const std::optional<std::string> description =
        read_file(a.operands[0], signed_files::kUpdateFileLimit, error);
    // The installer is read only after the description was, so the single test below covers both
    // reads and error still holds the first failure.
    const std::optional<std::string> installer =
        description ? read_file(*a.value("--installer"), signed_files::kInstallerLimit, error)
                    : std::nullopt;
    if (!installer)
        return refuse(error);
    const Result<std::string> made = update_payload(*description, *installer);
    if (!made)
        return refuse(made.error);
    return write_signed(*key, *made.value, signed_files::kUpdateFileLimit, "update file");
}

int sign_words(const Arguments& a) {
    if (!a.has("--version") || !a.has("--published") || a.operands.size() != 1)
        return usage_error("sign-words needs --version N, --published TEXT and one CSV");
    const std::string version_text = *a.value("--version");
    // Only the form of the number is checked here. Its range is left to word_list_payload, so "5"
    // passes this point and is refused there, with status 1 instead of 2.
    std::uint32_t version = 0;
    const auto [end, status] =
        std::from_chars(version_text.data(), version_text.data() + version_text.size(), version);
    // from_chars stops at the first character that is not a digit, so "2026010100x" parses but
    // leaves end short of the text's end. Empty text, a minus sign and numbers above 4294967295
    // give an error in status.
    if (status != std::errc() || end != version_text.data() + version_text.size())
        return usage_error("--version needs a number, not '" + version_text + "'");
    std::string error;
    const std::optional<SecretKey> key = load_secret_key(a, error);
    if (!key)
        return refuse(error);
    // A CSV just under the limit can still fail later: the envelope that carries it is larger, and
    // signed_file measures that against the same limit.
    const std::optional<std::string> csv =
        read_file(a.operands[0], signed_files::kWordListLimit, error);
    if (!csv)
        return refuse(error);
    const Result<std::string> made = word_list_payload(*csv, version, *a.value("--published"));
    if (!made)
        return refuse(made.error);
    return write_signed(*key, *made.value, signed_files::kWordListLimit, "word list file");
}

struct Subcommand {
    std::string_view name;
    int (*run)(const Arguments&);
    // Tells run whether operands may follow the command at all; how many there must be is checked
    // by the command itself.
    bool takes_operands;
};

constexpr std::array kSubcommands{
    Subcommand{"keygen", keygen, false},
    Subcommand{"public-key", public_key, false},
    Subcommand{"sign-update", sign_update, true},
    Subcommand{"sign-words", sign_words, true},
};

// The order of the tests decides which message appears when several things are wrong. The commands
// rely on it too: they run only with error empty and --secret-key present.
int run(std::span<const std::string> args) {
    const Arguments a = clibase::parse_arguments(args, kOptions);
    if (a.help) {
        write_output(kUsage);
        return kExitSuccess;
    }
    if (!a.error.empty())
        return usage_error(a.error);
    // The first operand is the command, wherever the options stand: "--secret-key k keygen" works
    // like "keygen --secret-key k".
    if (a.operands.empty())
        return usage_error("no command given");
    const auto commands = std::span<const Subcommand>(kSubcommands);
    const Subcommand* sub = find_named(commands, a.operands[0]);
    if (sub == nullptr)
        return usage_error("unknown command '" + a.operands[0] + "' (use " + name_list(commands) +
                           ")");
    if (!a.has("--secret-key"))
        return usage_error(std::string(sub->name) + " needs --secret-key FILE");
    // The commands see only their own operands: "sign-words list.csv" arrives in sign_words as
    // just "list.csv".
    Arguments rest = a;
    rest.operands.erase(rest.operands.begin());
    if (!sub->takes_operands && !rest.operands.empty())
        return usage_error("unexpected argument '" + rest.operands[0] + "'");
    return sub->run(rest);
}

}  // namespace
}  // namespace vantoli::release

int main(int argc, char** argv) {
    using namespace vantoli;
    // Has to come before any output, since Windows would otherwise turn each "\n" into "\r\n" and
    // change the bytes of a signed file.
    clibase::platform::prepare_standard_streams();
    int status = release::kExitRefused;
    try {
        status = release::run(clibase::platform::arguments(argc, argv));
    } catch (const std::exception& error) {
        // Exceptions end as an ordinary refusal with status 1, for example the one SecretKey
        // throws when libsodium cannot start.
        return release::refuse(error.what());
    }
    // Output is buffered, so a full disk may show only at this flush. Without the test, a file cut
    // short would still end with status 0.
    if (!clibase::flush_output())
        return release::refuse("cannot write standard output");
    return status;
}
