/*
 * Fixes the exact results of randomBelow and the shuffles for scripted bytes. The byte counts
 * matter as much as the values, since they show when a word is rejected or not read at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "competition/helpers/RandomBelow.h"
#include "competition/helpers/Shuffle.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

TEST(RandomBelow, LittleEndianWordsAndRejectionOfTheBiasedTail) {
    // 0xFFFFFFFF lies above the largest multiple of 3 that fits, so it is drawn again.
    testing::SequenceRandomSource random({0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x01, 0x00, 0x00});
    // The second word reads low byte first as 0x0104, which is 260, and 260 mod 3 is 2.
    EXPECT_EQ(randomBelow(random, 3), 0x0104u % 3);
    EXPECT_EQ(random.consumed(), 8u);

    testing::SequenceRandomSource highWord({0x00, 0x00, 0x00, 0x80});
    EXPECT_EQ(randomBelow(highWord, 0xFFFFFFFFu), 0x80000000u);

    testing::SequenceRandomSource unused({7});
    // A bound of 1 has one possible answer, so no bytes are read.
    EXPECT_EQ(randomBelow(unused, 1), 0u);
    EXPECT_EQ(unused.consumed(), 0u);
    EXPECT_THROW(randomBelow(unused, 0), std::invalid_argument);
}

TEST(Shuffle, FixedBytesGiveAFixedOrder) {
    // Picks from the back: 2 of 4, then (after a rejected word) 4 mod 3 = 1 of 3, then 257 mod 2 = 1 of 2.
    testing::SequenceRandomSource random({2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0, 1, 1, 0, 0});
    const std::vector<std::string> original{"a", "b", "c", "d"};
    // Each pick swaps with the last open place: pick 2 gives a, b, d, c; pick 1 gives a, d, b, c;
    // the last pick swaps "d" with itself.
    EXPECT_EQ(shuffle(original, random), (std::vector<std::string>{"a", "d", "b", "c"}));
    EXPECT_EQ(random.consumed(), 16u);
    EXPECT_EQ(original, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Shuffle, InPlaceGivesAPermutation) {
    testing::SequenceRandomSource random({13, 200, 7, 91, 255, 0, 42, 3, 77});
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[static_cast<std::size_t>(i)] = i;
    std::vector<int> shuffled = list;
    shuffleInPlace(shuffled, random);
    EXPECT_NE(shuffled, list);
    // Sorting back to the start list proves that nothing was lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
}

}  // namespace
}  // namespace qor
