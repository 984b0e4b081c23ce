// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/check_outcome.h"

#include "update/program_version.h"

#include "signed_files/version.h"
#include "text/lines.h"

namespace vantoli::update {
namespace {

using signed_files::Release;
using signed_files::Version;

// Must match the beginning of the text that fetch in net/fetch.cpp gives for a status other than
// 200, up to and including the space.
constexpr std::string_view kServerAnswered = "server answered ";

// The status of a "server answered N" failure, when N reads as a 16-bit number
// after trimming white space.
std::optional<unsigned> server_status(std::string_view failure) {
    if (!failure.starts_with(kServerAnswered))
        return std::nullopt;
    const std::string_view digits = trim_white_space(failure.substr(kServerAnswered.size()));
    // Five digits at most keep value under 100000, so the loop cannot overflow. "00404" reads as
    // 404, while "000404" is refused for its length.
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 65535)
        return std::nullopt;
    return value;
}

std::string fetch_failed_text(std::string_view failure, std::string_view host) {
    const std::string site(host);
    // A status means the server was reached, so the text speaks of the site: 404 has its own
    // sentence, 403 falls in the group below 500, and 503 counts as trouble. A failure without a
    // status, such as "no answer (0x80072EE2)", gets the advice about the connection.
    if (const std::optional<unsigned> status = server_status(failure)) {
        const std::string code = std::to_string(*status);
        if (*status == 404) {
            return site +
                   " has no update file for this version right now (server answered 404). Try "
                   "again later.";
        }
        if (*status < 500) {
            return site + " did not send the update file (server answered " + code +
                   "). Try again later.";
        }
        return site + " is having trouble (server answered " + code + "). Try again later.";
    }
    return "Could not reach " + site + " (" + std::string(failure) +
           "). Check your internet connection and try again.";
}

}  // namespace

CheckOutcome judge_update_file(std::string_view body, const signed_files::PublicKey& key) {
    // The envelope is opened with the key first, and only its payload is read as a release; a body
    // that does not open is rejected before any of its fields are parsed.
    Result<std::string> payload = signed_files::open_envelope(body, key);
    if (!payload.value)
        return FileRejected{std::move(payload.error)};
    Result<Release> release = signed_files::read_release(*payload.value);
    if (!release.value)
        return FileRejected{std::move(release.error)};
    const std::optional<Version> offered = signed_files::parse_version(release.value->version);
    const std::optional<Version> own = signed_files::parse_version(kProgramVersion);
    // An equal or older version counts as up to date, and so does a version text on either side
    // that cannot be parsed.
    if (offered && own && signed_files::is_newer(*offered, *own))
        return NewerRelease{std::move(*release.value)};
    return UpToDate{};
}

int exit_code_of(const CheckOutcome& outcome) {
    // Indexed by the position of the alternative in CheckOutcome, so the third one gives 2. Adding
    // or reordering alternatives there needs the same change here, or the codes shift or the index
    // runs past the end.
    static constexpr int kCodes[] = {0, 5, 2, 3, 6};
    return kCodes[outcome.index()];
}

std::string status_text(const CheckOutcome& outcome, std::string_view host) {
    if (const auto* newer = std::get_if<NewerRelease>(&outcome))
        return "Version " + newer->release.version + " is ready.";
    if (std::holds_alternative<UpToDate>(outcome))
        return "You have the latest version.";
    if (const auto* failed = std::get_if<FetchFailed>(&outcome))
        return fetch_failed_text(failed->failure, host);
    if (const auto* rejected = std::get_if<FileRejected>(&outcome))
        return "The update file was ignored: " + rejected->failure + ".";
    // Reached by the one alternative not tested above.
    return "This build cannot check for updates.";
}

std::string update_file_address(std::string_view host, std::string_view program_version) {
    std::string version;
    for (const char c : program_version) {
        // Keeps only characters that need no escaping in a query: "1.0.1-rc2" becomes "1.0.1-2".
        if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            version += c;
    }
    return "https://" + std::string(host) + "/desktop/update.json?v=" + version + "&i=7";
}

std::string word_list_address(std::string_view host) {
    return "https://" + std::string(host) + "/desktop/words.json";
}

}  // namespace vantoli::update
