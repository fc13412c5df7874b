/*
 * Checks a generated table of Brotli-compressed files and the decompressor behind it. Three tests
 * query the table from fixtureWebFiles(); the first also walks QOR_FIXTURE_WEB on disk at run
 * time, so that folder and the generated table must be in step. The last test builds its own
 * stream and a one-entry table in memory, to reach failures that a properly generated table does
 * not show.
 */
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "context/files/BrotliStream.h"
#include "context/tests/FixtureWebFiles.h"

namespace qor::context {
namespace {

std::string fixtureFile(const std::string& key) {
    std::ifstream in(std::string(QOR_FIXTURE_WEB) + key, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(EmbeddedFiles, EveryFileOfTheFolderIsFoundAndDecompressesToItsBytes) {
    const EmbeddedFileTable& table = fixtureWebFiles();
    std::vector<std::string> keys;
    for (const auto& item : std::filesystem::recursive_directory_iterator(QOR_FIXTURE_WEB)) {
        if (item.is_regular_file()) {
            keys.push_back("/" + std::filesystem::relative(item.path(), QOR_FIXTURE_WEB).generic_string());
        }
    }
    // Equal counts plus a successful lookup of each key on disk also rule out surplus entries in
    // the table.
    ASSERT_EQ(table.size(), keys.size());
    for (const std::string& key : keys) {
        const auto bytes = table.get(key);
        ASSERT_TRUE(bytes.has_value()) << key;
        EXPECT_EQ(*bytes, fixtureFile(key)) << key;
    }
}

TEST(EmbeddedFiles, KeysAreExact) {
    const EmbeddedFileTable& table = fixtureWebFiles();
    for (const char* key : {"index.html", "/INDEX.html", "/index.html/", "//index.html", "/img", "", "/missing"}) {
        EXPECT_FALSE(table.get(key).has_value()) << key;
    }
}

TEST(EmbeddedFiles, IdenticalContentsShareOneStream) {
    const EmbeddedFileTable& table = fixtureWebFiles();
    const auto a = table.compressed("/copy.json");
    const auto b = table.compressed("/i18n/shared/en.json");
    ASSERT_TRUE(a && b);
    // Compares addresses, not bytes: the embedding tool stores repeated contents once and gives
    // both keys the same offset.
    EXPECT_EQ(a->data(), b->data());
    EXPECT_NE(table.compressed("/index.html")->data(), a->data());
}

TEST(EmbeddedFiles, DamagedStreamCountsAsNotFound) {
    const std::string text(5000, 'x');
    std::string stream(BrotliEncoderMaxCompressedSize(text.size()), '\0');
    // Goes in as the buffer's capacity and comes back as the number of bytes written, hence the
    // resize below.
    std::size_t size = stream.size();
    ASSERT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                      reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                                      reinterpret_cast<std::uint8_t*>(stream.data())));
    stream.resize(size);
    const auto bytes = [](const std::string& s) {
        return std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    };
    EXPECT_EQ(brotliDecompress(bytes(stream)), text);
    EXPECT_FALSE(brotliDecompress(bytes(stream.substr(0, stream.size() - 1))).has_value());
    EXPECT_FALSE(brotliDecompress(bytes(stream + "trailing")).has_value());
    EXPECT_FALSE(brotliDecompress(bytes("not brotli at all")).has_value());

    static const unsigned char blob[] = {0xff, 0xff, 0xff, 0xff};
    // The entry spans all four blob bytes, which are no valid Brotli stream. compressed() hands
    // them out undecoded and succeeds, while get() has to decode them and reports the file as
    // absent.
    const EmbeddedEntry slots[] = {{"/index.html", 0, 4}};
    const std::uint32_t seeds[] = {0};
    const EmbeddedFileTable broken(slots, seeds, blob);
    EXPECT_TRUE(broken.compressed("/index.html").has_value());
    EXPECT_FALSE(broken.get("/index.html").has_value());
}

}  // namespace
}  // namespace qor::context
