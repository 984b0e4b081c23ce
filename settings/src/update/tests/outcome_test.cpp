// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/check_outcome.h"
#include "update/installer_file.h"
#include "update/notice_text.h"
#include "update/schedule.h"

#include "signed_files/sha256.h"
#include "signing_fixture.h"

#include <gtest/gtest.h>

namespace vantoli::update {
namespace {

using signed_files::kBadSignature;
using signed_files::kReleaseNotReadable;
using signed_files::Release;
using signed_files::sha256_hex;
using signed_files::testing::TestSigner;

// The table covers each alternative of CheckOutcome, with several rows for FetchFailed because its
// wording depends on the failure text.
TEST(StatusText, ReadsEachOutcome) {
    const std::string host = "updates.example.invalid";
    Release release;
    release.version = "1.2.0-rc.1";
    struct Case {
        CheckOutcome outcome;
        std::string text;
    };
    // A 404 has its own sentence, 301 and 403 share one, and 500 and 503 share another. "server
    // answered 70000" has the familiar words but no real HTTP status, so it must read like a
    // request that got no answer.
    const Case cases[] = {
        {NewerRelease{release}, "Version 1.2.0-rc.1 is ready."},
        {UpToDate{}, "You have the latest version."},
        {FetchFailed{"server answered 404"},
         host + " has no update file for this version right now (server answered 404). Try again "
                "later."},
        {FetchFailed{"server answered 403"},
         host + " did not send the update file (server answered 403). Try again later."},
        {FetchFailed{"server answered 301"},
         host + " did not send the update file (server answered 301). Try again later."},
        {FetchFailed{"server answered 503"},
         host + " is having trouble (server answered 503). Try again later."},
        {FetchFailed{"server answered 500"},
         host + " is having trouble (server answered 500). Try again later."},
        {FetchFailed{"request failed (0x80072EFD)"},
         "Could not reach " + host +
             " (request failed (0x80072EFD)). Check your internet connection and try again."},
        {FetchFailed{"server answered 70000"},
         "Could not reach " + host +
             " (server answered 70000). Check your internet connection and try again."},
        {FileRejected{"update file signature is not valid"},
         "The update file was ignored: update file signature is not valid."},
        {NoReleaseKey{}, "This build cannot check for updates."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(status_text(c.outcome, host), c.text);
    // The code depends on which alternative is held, not on its text: the failures below are
    // empty.
    EXPECT_EQ(exit_code_of(NewerRelease{release}), 0);
    EXPECT_EQ(exit_code_of(UpToDate{}), 5);
    EXPECT_EQ(exit_code_of(FetchFailed{}), 2);
    EXPECT_EQ(exit_code_of(FileRejected{}), 3);
    EXPECT_EQ(exit_code_of(NoReleaseKey{}), 6);
}

// Builds a record that passes every check in the reader, leaving out only the optional
// "important". The version is pasted in without escaping, so it must hold no quote or backslash.
std::string release_payload(std::string_view version) {
    return std::string(R"({"product":"Vantoli for Windows","channel":"stable","version":")") +
           std::string(version) +
           R"(","published":"","summary":"s","installer_url":"https://h/x.exe",)"
           R"("installer_sha256":")" +
           sha256_hex("x") + R"(","installer_size":1,"notes_url":"https://h/n"})";
}

// The expected results need a build whose VANTOLI_VERSION is at least 1.0.1 and below 1.0.2-rc.1.
TEST(JudgeUpdateFile, ComparesWithTheProgramVersion) {
    const TestSigner signer;
    // One signer serves all these cases, so the version is the only thing that differs between
    // them.
    const auto judge = [&](std::string_view version) {
        return judge_update_file(signer.envelope(release_payload(version)), signer.public_key);
    };
    // ASSERT stops the test here, since std::get on the wrong alternative would throw.
    ASSERT_TRUE(std::holds_alternative<NewerRelease>(judge("1.0.2")));
    EXPECT_EQ(std::get<NewerRelease>(judge("1.0.2")).release.version, "1.0.2");
    EXPECT_TRUE(std::holds_alternative<NewerRelease>(judge("1.0.2-rc.1")));
    EXPECT_TRUE(std::holds_alternative<UpToDate>(judge("1.0.1")));
    // A pre-release ranks below its own release, so 1.0.1-rc.1 is no update for 1.0.1.
    EXPECT_TRUE(std::holds_alternative<UpToDate>(judge("1.0.1-rc.1")));
    EXPECT_TRUE(std::holds_alternative<UpToDate>(judge("1.0.0")));

    // The record is one accepted above; only the key differs, so the rejection must come from the
    // signature.
    const CheckOutcome other_key =
        judge_update_file(signer.envelope(release_payload("1.0.2")), TestSigner().public_key);
    ASSERT_TRUE(std::holds_alternative<FileRejected>(other_key));
    EXPECT_EQ(std::get<FileRejected>(other_key).failure, kBadSignature);
    // Here the signature is good and the record is empty, so the failure has to come from reading
    // the release.
    const CheckOutcome bad_record = judge_update_file(signer.envelope("{}"), signer.public_key);
    EXPECT_EQ(std::get<FileRejected>(bad_record).failure, kReleaseNotReadable);
}

TEST(Addresses, CarryTheVersionQuery) {
    EXPECT_EQ(update_file_address("updates.example.invalid", "1.0.1"),
              "https://updates.example.invalid/desktop/update.json?v=1.0.1&i=7");
    // The letters, the space and the plus sign are dropped, so "1.0.1-rc 1+x" becomes "1.0.1-1",
    // while the port stays in the address.
    EXPECT_EQ(update_file_address("localhost:8443", "1.0.1-rc 1+x"),
              "https://localhost:8443/desktop/update.json?v=1.0.1-1&i=7");
    EXPECT_EQ(word_list_address("localhost:8443"), "https://localhost:8443/desktop/words.json");
}

TEST(Schedule, ChecksWeeklyAndAnnouncesMonthly) {
    // Far enough from both ends of the 32-bit range that none of the sums below wraps.
    const std::uint32_t now = 1'800'000'000;
    EXPECT_TRUE(check_due(std::nullopt, now));
    // One second short of the interval is not due; the next line reaches it exactly and is.
    EXPECT_FALSE(check_due(now - 590'399, now));
    EXPECT_TRUE(check_due(now - 590'400, now));
    EXPECT_FALSE(check_due(now, now));
    EXPECT_TRUE(check_due(now + 1, now)) << "a clock set back counts as due";

    EXPECT_TRUE(notice_due(std::nullopt, now, false));
    // Unlike the check interval, the quiet period is still quiet when exactly reached.
    EXPECT_FALSE(notice_due(now - 2'577'599, now, false));
    EXPECT_TRUE(notice_due(now - 2'577'600, now, false));
    // One second after the last notice, importance alone makes it due.
    EXPECT_TRUE(notice_due(now - 1, now, true));
    EXPECT_TRUE(notice_due(now + 1, now, false));
}

TEST(InstallerFile, SpentOnceItsVersionIsInstalled) {
    struct Case {
        std::string_view name;
        bool spent;
    };
    // Against 1.0.2, its own rc.1 is older and so spent, while 1.0.3-rc.1 is newer and stays.
    // "1.0" does not parse as a version, and the prefix is matched with its case.
    const Case cases[] = {
        {"Vantoli-Setup-1.0.2.exe", true},       {"Vantoli-Setup-1.0.1.exe", true},
        {"Vantoli-Setup-1.0.2-rc.1.exe", true},  {"Vantoli-Setup-1.0.3.exe", false},
        {"Vantoli-Setup-1.0.3-rc.1.exe", false}, {"Vantoli-Setup-.exe", false},
        {"Vantoli-Setup-1.0.exe", false},        {"Vantoli-Setup-1.0.2.exe.part", false},
        {"vantoli-setup-1.0.2.exe", false},      {"notes.txt", false},
        {"Other-Setup-1.0.1.exe", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_spent_installer(c.name, "1.0.2"), c.spent) << c.name;
    // With an unreadable installed version nothing counts as spent.
    EXPECT_FALSE(is_spent_installer("Vantoli-Setup-1.0.1.exe", "not a version"));
}

TEST(InstallerFile, NameKeepsOnlySafeCharacters) {
    EXPECT_EQ(installer_file_name("1.0.2"), "Vantoli-Setup-1.0.2.exe");
    EXPECT_EQ(installer_file_name("1.2.0-rc_1"), "Vantoli-Setup-1.2.0-rc1.exe");
    // Slashes, backslashes and the colon go but the dots stay, so what is left is an odd name in
    // the same folder.
    EXPECT_EQ(installer_file_name("1.0.2-..\\..\\evil/x:y"), "Vantoli-Setup-1.0.2-....evilxy.exe");
    // The filter works byte by byte, and all three bytes here lie outside ASCII.
    EXPECT_EQ(installer_file_name("1.0.2-\xE0\xA4\xA8"), "Vantoli-Setup-1.0.2-.exe");

    Release release;
    release.installer_size = 5;
    release.installer_sha256 = sha256_hex("hello");
    EXPECT_TRUE(installer_matches("hello", release));
    // The next two differ in length; "jello" has the right length, so only the hash can refuse it.
    EXPECT_FALSE(installer_matches("hell", release));
    EXPECT_FALSE(installer_matches("hello!", release));
    EXPECT_FALSE(installer_matches("jello", release));
}

TEST(NoticeText, TitlesImportantReleases) {
    Release release;
    release.version = "1.0.2";
    EXPECT_EQ(notice_title(release), "Vantoli 1.0.2 is ready");
    // Only the flag changes, so it alone accounts for the new title.
    release.important = true;
    EXPECT_EQ(notice_title(release), "Important update: Vantoli 1.0.2");
    EXPECT_EQ(notice_third_line("1.0.1"),
              "You have version 1.0.1. Installing asks for administrator permission; programs that "
              "are open may need a restart.");
}

}  // namespace
}  // namespace vantoli::update
