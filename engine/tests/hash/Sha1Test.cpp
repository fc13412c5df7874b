/*
 * Checks sha1Hex against known digests, from the empty message up to a million bytes, and at
 * lengths where the padding changes shape.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hash/Sha1.h"

namespace qor {
namespace {

struct DigestCase {
    std::string message;
    const char* digest;
};

TEST(Sha1, PublishedTestVectors) {
    const std::vector<DigestCase> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [message, digest] : cases) {
        // Cuts the trace to 60 characters, so a failure does not print the million-byte message.
        SCOPED_TRACE(message.substr(0, 60));
        EXPECT_EQ(sha1Hex(message), digest);
    }
}

// Lengths around the block size decide whether the length field needs a second final block.
TEST(Sha1, PaddingAtBlockBoundaries) {
    // Padding adds at least nine bytes, a marker and an eight-byte length. So 55 bytes fill one
    // 64-byte block exactly (55 + 9 = 64), while 56 need a second; likewise 119 fill two blocks
    // and 120 need a third.
    const std::vector<DigestCase> cases = {
        {std::string(55, 'x'), "cef734ba81a024479e09eb5a75b6ddae62e6abf1"},
        {std::string(56, 'x'), "901305367c259952f4e7af8323f480d59f81335b"},
        {std::string(63, 'x'), "0ddc4e0cccd9a12850deb5abb0853a4425559fec"},
        {std::string(64, 'x'), "bb2fa3ee7afb9f54c6dfb5d021f14b1ffe40c163"},
        {std::string(65, 'x'), "78c741ddc482e4cdf8c474a0876347a0905b6233"},
        {std::string(119, 'x'), "4300320394f7ee239bcdce7d3b8bcee173a0cd5c"},
        {std::string(120, 'x'), "ceb2821639c4b6dcb10bce0e522ca2e608ce056d"},
        {"\xe9", "1599e9fa41ec68c80230491902786bee889f5bcb"},
    };
    for (const auto& [message, digest] : cases) {
        SCOPED_TRACE(message.size());
        EXPECT_EQ(sha1Hex(message), digest);
    }
}

}  // namespace
}  // namespace qor
