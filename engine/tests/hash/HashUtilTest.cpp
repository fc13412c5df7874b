/*
 * Checks how records and strings are hashed with SHA-1. A record is turned into text without its
 * own top-level hash member, and that text is turned into bytes before hashing. The expected
 * values come from sha1Hex over bytes written out by hand, so each step can be checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hash/HashUtil.h"
#include "engine/hash/Sha1.h"

namespace qor {
namespace {

TEST(HashUtil, RecordHashIgnoresItsOwnHashMember) {
    const Json record = {{"b", 1}, {"hash", "stale"}, {"a", "x"}};
    const Json withoutHash = {{"b", 1}, {"a", "x"}};
    EXPECT_EQ(HashUtil::hashObject(record), sha1Hex(R"({"b":1,"a":"x"})"));
    EXPECT_EQ(HashUtil::hashObject(record), HashUtil::hashObject(withoutHash));
}

TEST(HashUtil, MemberOrderAndNestedHashesChangeTheHash) {
    const Json ab = {{"a", 1}, {"b", 2}};
    const Json ba = {{"b", 2}, {"a", 1}};
    EXPECT_NE(HashUtil::hashObject(ab), HashUtil::hashObject(ba));
    // Leaving out the hash member applies to the top level; a nested one is ordinary content and
    // counts.
    const Json nested = {{"a", {{"hash", "1"}}}};
    const Json nestedOther = {{"a", {{"hash", "2"}}}};
    EXPECT_NE(HashUtil::hashObject(nested), HashUtil::hashObject(nestedOther));
}

TEST(HashUtil, AssignHashKeepsThePlaceOfAnExistingHashElseAppends) {
    Json stored = {{"b", 1}, {"hash", "stale"}, {"a", "x"}};
    Json& returned = HashUtil::assignHash(stored);
    EXPECT_EQ(&returned, &stored);
    // The stale hash does not enter the new one, but its place between b and a is kept.
    EXPECT_EQ(stored["hash"], sha1Hex(R"({"b":1,"a":"x"})"));
    std::vector<std::string> keys;
    for (const auto& member : stored.items()) keys.push_back(member.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "hash", "a"}));

    Json fresh = {{"b", 1}, {"a", "x"}};
    HashUtil::assignHash(fresh);
    EXPECT_EQ(fresh.back(), stored["hash"]);
    EXPECT_EQ(HashUtil::assignHash(fresh), fresh);  // hashing again gives the same
}

TEST(HashUtil, SerializerTextIsHashedAsGiven) {
    // The serializer returns bare text with no JSON quotes, so é is hashed as the single byte e9.
    const HashUtil::Serializer namesOnly = [](const Json& record) { return record.at("name").get<std::string>(); };
    Json record = {{"name", "é"}, {"other", 1}};
    EXPECT_EQ(HashUtil::hashObject(record, namesOnly), sha1Hex("\xe9"));
    HashUtil::assignHash(record, namesOnly);
    EXPECT_EQ(record["hash"], sha1Hex("\xe9"));
}

struct CharacterCase {
    std::string text;
    std::string digestedBytes;
};

TEST(HashUtil, CharactersUpToFfAreOneByteOthersTheirUtf8) {
    const std::vector<CharacterCase> cases = {
        {"abc", "abc"},
        {"é", "\xe9"},
        {"\xc3\xbf", "\xff"},      // U+00FF, the last one-byte character
        {"\xc4\x80", "\xc4\x80"},  // U+0100
        {"aé€", "a\xe9\xe2\x82\xac"},
        {"😀", "\xf0\x9f\x98\x80"},
        {"\xff", "\xef\xbf\xbd"},  // an ill-formed byte reads as U+FFFD
    };
    for (const auto& [text, digestedBytes] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HashUtil::hashString(text), sha1Hex(digestedBytes));
    }
    // The same byte rule applies to a record's JSON text, where the quotes and braces are hashed
    // as well.
    EXPECT_EQ(HashUtil::hashObject(Json{{"n", "é"}}), sha1Hex("{\"n\":\"\xe9\"}"));
}

}  // namespace
}  // namespace qor
