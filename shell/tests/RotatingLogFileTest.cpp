/*
 * Drives one size-limited log through appends that fit, overflow and are cut, then opens it again.
 * Steps share one path, so their order matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/services/RotatingLogFile.h"
#include "shell/tests/TempFolder.h"

namespace qor::shell {
namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, RotatesBeforeALineWouldPassTheLimit) {
    const testing::TempFolder temp;
    const auto path = temp.path() / "state" / "app.brackora.brackora-3" / "Brackora 3.log";
    {
        RotatingLogFile file(path, 40);
        file.append(std::string(30, 'a') + "\n");  // 31 bytes
        file.append(std::string(9, 'b'));          // exactly 40
        EXPECT_EQ(std::filesystem::file_size(path), 40u);
        EXPECT_FALSE(std::filesystem::exists(file.previousPath()));
        file.append("c\n");  // would be 42
        EXPECT_EQ(contents(path), "c\n");
        EXPECT_EQ(contents(file.previousPath()), std::string(30, 'a') + "\n" + std::string(9, 'b'));
        // Cutting comes with rotation: 100 bytes shrink to 40, and 2 + 40 passes the limit, so the
        // short line replaces the older previous file.
        file.append(std::string(100, 'd'));  // a line longer than the limit is cut
        EXPECT_EQ(contents(path), std::string(40, 'd'));
        EXPECT_EQ(contents(file.previousPath()), "c\n");
    }
    // An existing file counts toward the limit after a restart.
    RotatingLogFile reopened(path, 45);
    // 40 bytes on disk plus 10 make 50, past 45; counting from zero would rotate nothing.
    reopened.append("0123456789");
    EXPECT_EQ(contents(path), "0123456789");
    EXPECT_EQ(contents(reopened.previousPath()), std::string(40, 'd'));
}

}  // namespace
}  // namespace qor::shell
