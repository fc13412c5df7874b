/*
 * Tests the id generators with a scripted random source, so that both the resulting text and the
 * number of bytes drawn can be checked. The source starts again from its first byte when its list
 * runs out. createId and randomIdGenerator draw bytes in batches, walk them from the end and skip
 * bytes that would favour some characters. randomId instead uses each byte as it comes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ids/Ids.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::SequenceRandomSource;

TEST(Ids, CreateIdWalksEachBatchBackwardsRejectsHighBytesAndDrawsAnotherBatch) {
    // First batch: ten bytes of 248 or more, so only twelve characters; the
    // second batch is walked from its end and yields the thirteenth.
    SequenceRandomSource random({0,  255, 1,   248, 2,   255, 3,   250, 61, 62,  249, 247, 252, 10, 253,
                                 36, 254, 100, 251, 200, 248, 123, 5,   6,  7,   8,   9,   11,  12, 13,
                                 14, 15,  16,  17,  18,  19,  20,  21,  22, 248, 130, 255, 249, 250});
    // A byte picks its character by its remainder modulo 62: 123 gives 61, which is z, and 200
    // gives 14, which is E. In the second batch 250, 249 and 255 are skipped, and 130 gives the
    // final 6.
    EXPECT_EQ(createId(random), "qor:zEcaAz0z32106");
    EXPECT_EQ(random.consumed(), 44u);
}

TEST(Ids, CreateIdStopsInsideItsBatchOfTwentyTwo) {
    SequenceRandomSource random({255, 254, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    // Walked from the end, 19 down to 7 give J to A and then 9, 8, 7. The remaining bytes are
    // dropped, though the whole batch counts as consumed.
    EXPECT_EQ(createId(random), "qor:JIHGFEDCBA987");
    EXPECT_EQ(random.consumed(), 22u);
}

TEST(Ids, CreateIdHasThePrefixAndThirteenAlphabetCharacters) {
    SystemRandomSource random;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string id = createId(random);
        ASSERT_EQ(id.size(), 17u);
        EXPECT_EQ(id.substr(0, 4), "qor:");
        // The search starts at index 4, behind the prefix, because the colon is not an id
        // character.
        EXPECT_EQ(id.find_first_not_of(kRecordIdAlphabet, 4), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST(Ids, GeneratorBatchSizeFollowsTheAcceptedRange) {
    struct Case {
        std::string alphabet;
        std::size_t length;
        std::size_t batch;
    };
    // A batch is 1.6 * 256 * length / range, rounded up, where range is the largest multiple of
    // the alphabet size up to 256. For "abc" and length 4 that is 1638.4 / 255, or about 6.4, so 7
    // bytes.
    const std::vector<Case> cases = {
        {"abc", 4, 7},                             // range 255: ceil(1638.4 / 255)
        {std::string(64, 'x'), 5, 8},              // range 256: exactly 8, no extra byte
        {std::string(kRecordIdAlphabet), 21, 35},  // range 248: ceil(8601.6 / 248)
        {"a", 1, 2},                               // range 256: ceil(1.6)
    };
    for (const auto& c : cases) {
        // A zero byte is accepted for every alphabet and picks its first character, so one batch
        // is enough and the count equals the batch size.
        SequenceRandomSource random({0});
        EXPECT_EQ(randomIdGenerator(random, c.alphabet, c.length)(), std::string(c.length, c.alphabet[0]));
        EXPECT_EQ(random.consumed(), c.batch) << c.alphabet.size() << " / " << c.length;
    }
}

TEST(Ids, GeneratorRejectsBytesAboveTheLastFullCycleAndMakesFreshBatchesPerId) {
    SequenceRandomSource random({0, 255, 1, 2, 254, 3, 4});
    auto next = randomIdGenerator(random, "abc", 4);
    // Walked from the end: 4 3 254 2 1 -> "bacc" (254 is accepted: 254 < 255).
    EXPECT_EQ(next(), "bacc");
    // The bytes left over from the first id are not reused. A new batch of seven is drawn, and the
    // same id returns just because the source has started over.
    EXPECT_EQ(next(), "bacc");
    EXPECT_EQ(random.consumed(), 14u);
}

TEST(Ids, GeneratorRefusesAnEmptyOrOverlongAlphabet) {
    SequenceRandomSource random({0});
    EXPECT_THROW(randomIdGenerator(random, ""), std::invalid_argument);
    // One byte can tell 256 characters apart, so 257 is refused as soon as the generator is made,
    // while 256 still works.
    EXPECT_THROW(randomIdGenerator(random, std::string(257, 'a')), std::invalid_argument);
    EXPECT_EQ(randomIdGenerator(random, std::string(256, 'a'), 3)(), "aaa");
}

TEST(Ids, RandomIdMapsTheLowSixBitsOfEachByteInOrder) {
    SequenceRandomSource random({0, 63, 64, 255, 26, 52, 62, 129});
    // 64 has low bits 0 and gives A again, 255 gives 63, which is -, and 129 gives 1, which is B.
    // No byte is skipped, since 256 is a multiple of 64.
    EXPECT_EQ(randomId(random, 8), "A-A-a0_B");
    EXPECT_EQ(random.consumed(), 8u);
}

TEST(Ids, RandomIdDefaultsToTwentyOneCharactersOfAllSixtyFour) {
    std::vector<std::uint8_t> everyValue;
    for (int b = 0; b < 64; ++b) everyValue.push_back(static_cast<std::uint8_t>(b));
    SequenceRandomSource random(everyValue);
    std::string all;
    for (int i = 0; i < 3; ++i) {
        const std::string id = randomId(random);
        EXPECT_EQ(id.size(), 21u);
        all += id;
    }
    EXPECT_EQ(std::set<char>(all.begin(), all.end()).size(), 63u);  // 63 bytes drawn, all distinct
    // Three ids used the values 0 to 62, so this draws the last one, 63, and completes the set.
    EXPECT_EQ(randomId(random, 1), "-");
}

}  // namespace
}  // namespace qor
