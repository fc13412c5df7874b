/*
 * Follows an update through its stages: comparing versions, reading the release description,
 * checking the archive's signature, unpacking it and swapping the install folder. Archives and key
 * pairs are built in memory for each test, and files go to temporary folders. Much of the checking
 * is on refusals: bad input must raise the stage's own error type, and a failed unpack or install
 * must leave nothing outside its target.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "shell/bridge/CommandCall.h"
#include "shell/services/update/ArchiveInstall.h"
#include "shell/services/update/Minisign.h"
#include "shell/services/update/ReleaseDescription.h"
#include "shell/services/update/SemVer.h"
#include "shell/testing/signer/MinisignSigner.h"
#include "shell/tests/ArchiveBuilder.h"
#include "shell/tests/TempFolder.h"

namespace qor::shell {
namespace {

using testing::ArchiveItem;
using testing::makeTarGz;

// Returns a view, not a copy, so the text must outlive its use. A temporary archive passed inside
// a call lasts until that full expression ends, which is long enough here.
std::span<const unsigned char> bytes(const std::string& text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UpdaterVersion, ComparesLikeSemanticVersions) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Numbers compare as numbers, so beta.2 comes before beta.11, and a numeric part ranks below a
    // word, so alpha.1 comes before alpha.beta. A pre-release ranks below its release. Unlike
    // standard semantic versioning, the part after + counts too: 3.0.9 < 3.0.9+2 < 3.0.9+10.
    const Case cases[] = {
        {"3.0.9", "3.0.9", 0},
        {"v3.0.9", "3.0.9", 0},
        {"3.0.10", "3.0.9", 1},
        {"3.1.0", "3.0.99", 1},
        {"4.0.0", "3.9.9", 1},
        {"3.0.9-beta.1", "3.0.9", -1},
        {"3.0.10-beta.1", "3.0.9", 1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},
        {"1.0.0-beta.2", "1.0.0-beta.11", -1},
        {"1.0.0-rc.1", "1.0.0-beta.11", 1},
        {"3.0.9+2", "3.0.9", 1},
        {"3.0.9+2", "3.0.9+10", -1},
        {"3.0.9-rc.1+5", "3.0.9-rc.1", 1},
    };
    for (const Case& c : cases) {
        const auto a = parseSemVer(c.a);
        const auto b = parseSemVer(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(compareSemVer(*a, *b), c.order) << c.a << " vs " << c.b;
        // Swapping the operands must give the exact opposite, so the result has to be -1, 0 or 1
        // and not just any signed number.
        EXPECT_EQ(compareSemVer(*b, *a), -c.order) << c.b << " vs " << c.a;
    }
    // Leading zeros are refused in the core (03.0.9) and in numeric pre-release parts (01), as are
    // empty parts.
    for (const char* bad : {"", "3", "3.0", "3.0.x", "03.0.9", "3.0.9-", "3.0.9-01", "3.0.9+", "3..9", "3.0.9-a..b"}) {
        EXPECT_FALSE(parseSemVer(bad).has_value()) << bad;
    }
    // The leading v is accepted on input but dropped from the text form.
    EXPECT_EQ(parseSemVer("v3.1.0-rc.1+7")->text(), "3.1.0-rc.1+7");
}

TEST(UpdaterRelease, ReadsTheDescriptionOrSaysWhatIsWrong) {
    const std::string good = R"({"version":"v3.1.0","notes":"Fixes","pub_date":"2024-05-01T10:20:30.5+02:00",
        "platforms":{"darwin-x86_64":{"url":"https://x/mac","signature":"s1"},
                     "linux-x86_64":{"url":"https://x/linux.tar.gz","signature":"s2"}}})";
    const ReleaseDescription release = parseReleaseDescription(good);
    EXPECT_EQ(release.version.text(), "3.1.0");
    EXPECT_EQ(release.notes, "Fixes");
    EXPECT_EQ(release.pubDate, "2024-05-01T10:20:30.5+02:00");
    EXPECT_EQ(release.url, "https://x/linux.tar.gz");
    EXPECT_EQ(release.signature, "s2");

    struct Case {
        const char* text;
        const char* message;
    };
    // The first and third rows also have no platforms, yet report the date or the version: those
    // fields are checked before the platform is looked up.
    const Case cases[] = {
        {R"({"version":"3.1.0","pub_date":"yesterday","platforms":{}})",
         "invalid value for `pub_date`: not an RFC 3339 date and time"},
        {R"({"version":"3.1.0","platforms":{"darwin-x86_64":{"url":"u","signature":"s"}}})",
         "the platform `linux-x86_64` was not found on the response `platforms` object"},
        {R"({"version":"three","platforms":{}})", "invalid value for `version`: three"},
        {R"({"platforms":{}})", "the release description has no text `version`"},
        {R"({"version":"3.1.0","platforms":{"linux-x86_64":{"url":"u"}}})",
         "the release description has no text `signature` for this platform"},
    };
    for (const Case& c : cases) {
        try {
            parseReleaseDescription(c.text);
            // Without this line, a description accepted by mistake would pass the test silently.
            ADD_FAILURE() << c.text;
        } catch (const CommandError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Lower-case t and z, a leap second of 60 and a negative offset with minutes are all valid.
    for (const char* date : {"2024-05-01T10:20:30Z", "2024-05-01t10:20:30z", "2024-12-31T23:59:60-11:30"}) {
        EXPECT_TRUE(isRfc3339DateTime(date)) << date;
    }
    // Refused in turn: no time, month 13, no offset, a dot without digits, an offset without a
    // colon, and hour 25.
    for (const char* date : {"2024-05-01", "2024-13-01T10:20:30Z", "2024-05-01T10:20:30", "2024-05-01T10:20:30.Z",
                             "2024-05-01T10:20:30+0200", "2024-05-01T25:20:30Z"}) {
        EXPECT_FALSE(isRfc3339DateTime(date)) << date;
    }
}

TEST(UpdaterSignature, AcceptsOnlyTheUnchangedArchiveSignedWithTheConfiguredKey) {
    const auto keys = testing::makeMinisignKeyPair();
    const auto otherKeys = testing::makeMinisignKeyPair();
    const std::string archive = makeTarGz({{"qor_main_app_desktop", "new program"}});
    // Both signature forms, over the archive itself and over its hash, must pass and fail alike.
    for (const bool prehashed : {false, true}) {
        const std::string signature = testing::minisignSignature(keys, bytes(archive), prehashed);
        EXPECT_NO_THROW(verifyMinisign(keys.publicKeyBase64, signature, bytes(archive)));

        std::string tampered = archive;
        // Flipping a single bit in the middle keeps the length the same, so only the content can
        // give the change away.
        tampered[tampered.size() / 2] ^= 0x01;
        EXPECT_THROW(verifyMinisign(keys.publicKeyBase64, signature, bytes(tampered)), SignatureError);
        try {
            verifyMinisign(otherKeys.publicKeyBase64, signature, bytes(archive));
            ADD_FAILURE();
        } catch (const SignatureError& error) {
            // The exact message shows that a foreign key is told apart by its id, not reported as
            // a damaged archive.
            EXPECT_EQ(std::string(error.what()), "the signature was made with another key");
        }
    }
    // Another key that claims the same key id still fails on the signature itself.
    auto impostor = testing::makeMinisignKeyPair();
    // The first 8 bytes of the secret key hold the key id, so the id comparison passes and the
    // check has to reach the signature.
    impostor.secretKey.replace(0, 8, keys.secretKey.substr(0, 8));
    EXPECT_THROW(verifyMinisign(keys.publicKeyBase64, testing::minisignSignature(impostor, bytes(archive), true),
                                bytes(archive)),
                 SignatureError);
    EXPECT_THROW(verifyMinisign("", testing::minisignSignature(keys, bytes(archive), true), bytes(archive)),
                 SignatureError);
    EXPECT_THROW(verifyMinisign(keys.publicKeyBase64, "bm90IGEgc2lnbmF0dXJl", bytes(archive)), SignatureError);
    EXPECT_THROW(verifyMinisign(keys.publicKeyBase64, "%%%", bytes(archive)), SignatureError);
}

TEST(UpdaterUnpack, EntriesThatLeaveTheFolderFailTheWholeUnpack) {
    struct Case {
        const char* name;
        std::vector<ArchiveItem> items;
    };
    // One bad entry is enough, even after a good one such as ok.txt. The link out of a/ climbs two
    // levels from its own folder, which ends one level above the target. A fifo is refused for its
    // type, not its path.
    const Case cases[] = {
        {"parent", {{"ok.txt", "x"}, {"../evil.txt", "x"}}},
        {"nested parent", {{"a/../../evil.txt", "x"}}},
        {"absolute", {{"/tmp/qor-evil-absolute.txt", "x"}}},
        {"absolute link", {{"link", "", AE_IFLNK, "/etc"}}},
        {"link out", {{"a/link", "", AE_IFLNK, "../../evil"}}},
        {"hard link", {{"ok.txt", "x"}, {"hard", "", AE_IFREG, "/etc/passwd", true}}},
        {"device", {{"fifo", "", AE_IFIFO}}},
    };
    for (const Case& c : cases) {
        const testing::TempFolder temp;
        // The target sits one level down, so ../evil.txt would land in the temporary folder, where
        // the test can see it and cleanup removes it.
        const auto target = temp.path() / "target";
        std::filesystem::create_directory(target);
        EXPECT_THROW(unpackArchive(bytes(makeTarGz(c.items)), target), InstallError) << c.name;
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "evil.txt")) << c.name;
        EXPECT_FALSE(std::filesystem::exists("/tmp/qor-evil-absolute.txt")) << c.name;
    }
    // Depth decides: a/b/../c goes 1, 2, 1, 2 and stays inside, while a/../.. goes 1, 0, -1 and
    // leaves.
    EXPECT_TRUE(staysInside("a/b/../c"));
    EXPECT_TRUE(staysInside("./a"));
    EXPECT_FALSE(staysInside("a/../.."));
    EXPECT_FALSE(staysInside(""));

    const testing::TempFolder temp;
    EXPECT_THROW(unpackArchive(bytes("not an archive"), temp.path()), InstallError);
    EXPECT_NO_THROW(unpackArchive(
        bytes(makeTarGz({{"bin", "", AE_IFDIR}, {"bin/program", "run me"}, {"current", "", AE_IFLNK, "bin/program"}})),
        temp.path()));
    EXPECT_EQ(contents(temp.path() / "bin" / "program"), "run me");
    // A relative link that stays inside is allowed, and its target is kept as written.
    EXPECT_EQ(std::filesystem::read_symlink(temp.path() / "current"), "bin/program");
}

TEST(UpdaterInstall, SwapsTheInstallFolderOrLeavesItAsItWas) {
    const testing::TempFolder temp;
    const auto install = temp.path() / "brackora-3";
    std::filesystem::create_directory(install);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // install runs.
    std::ofstream(install / "old.txt") << "old";
    // An unusual mode, so that the check after the swap can't pass by way of a common default.
    chmod(install.c_str(), 0751);

    EXPECT_THROW(installArchive(bytes(makeTarGz({{"../escape", "x"}})), install), InstallError);
    EXPECT_EQ(contents(install / "old.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);  // nothing left behind

    installArchive(bytes(makeTarGz({{"qor_main_app_desktop", "new"}})), install);
    EXPECT_EQ(contents(install / "qor_main_app_desktop"), "new");
    // The folder is replaced as a whole, not merged: files missing from the new archive disappear.
    EXPECT_FALSE(std::filesystem::exists(install / "old.txt"));
    struct stat info {};
    ASSERT_EQ(stat(install.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0751u);
    // One entry again means that neither the old folder nor a working folder stays beside the
    // install.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);

    try {
        // Folders can't be created under /proc, even by root, so this fails whoever runs the test.
        // Only the start of the message is compared, which leaves the detail after it free.
        installArchive(bytes(makeTarGz({{"x", "y"}})), "/proc/qor-no-such-install/brackora-3");
        ADD_FAILURE();
    } catch (const InstallError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("failed to move the new app into place: ")) << error.what();
    }
}

}  // namespace
}  // namespace qor::shell
