/*
 * Checks how applyPairingStyle cuts a list into chunks and how it and parsePairingStyle reject bad
 * input. One table runs seven numbers through the styles with different chunk sizes, with and
 * without the leftover, and a scripted random source makes the shuffling styles repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/helpers/ApplyPairingStyle.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using Chunks = std::vector<std::vector<int>>;

const std::vector<int> kOneToSeven{1, 2, 3, 4, 5, 6, 7};

struct StyleCase {
    PairingStyle style;
    std::size_t size;
    bool keepRest;
    Chunks expected;
};

// Zero bytes make every random pick 0, so a shuffle moves the first element to the end.
TEST(ApplyPairingStyle, ChunksByStyle) {
    // Seven numbers at size 2 make three full chunks, and 7 is the rest, which takes no part in
    // the pairing or the shuffle. Random turns 1 to 6 into 2, 3, 4, 5, 6, 1 before cutting. Lhm
    // keeps 1, 2, 3 as chunk heads and shuffles 4, 5, 6 into 5, 6, 4. At size 3, FirstWithLast
    // reverses each later column: heads 1, 2 get 4, 3 and then 6, 5. Size 8 makes no full chunk,
    // so the whole list is rest.
    const std::vector<StyleCase> cases{
        {PairingStyle::FirstWithSecond, 2, true, {{1, 2}, {3, 4}, {5, 6}, {7}}},
        {PairingStyle::FirstWithSecond, 2, false, {{1, 2}, {3, 4}, {5, 6}}},
        {PairingStyle::FirstWithMiddle, 2, true, {{1, 4}, {2, 5}, {3, 6}, {7}}},
        {PairingStyle::FirstWithMiddle, 2, false, {{1, 4}, {2, 5}, {3, 6}}},
        {PairingStyle::FirstWithLast, 2, true, {{1, 6}, {2, 5}, {3, 4}, {7}}},
        {PairingStyle::FirstWithLast, 2, false, {{1, 6}, {2, 5}, {3, 4}}},
        {PairingStyle::FirstWithSecond, 3, true, {{1, 2, 3}, {4, 5, 6}, {7}}},
        {PairingStyle::FirstWithMiddle, 3, true, {{1, 3, 5}, {2, 4, 6}, {7}}},
        {PairingStyle::FirstWithLast, 3, false, {{1, 4, 6}, {2, 3, 5}}},
        {PairingStyle::Random, 2, true, {{2, 3}, {4, 5}, {6, 1}, {7}}},
        {PairingStyle::Random, 2, false, {{2, 3}, {4, 5}, {6, 1}}},
        {PairingStyle::Lhm, 2, true, {{1, 5}, {2, 6}, {3, 4}, {7}}},
        {PairingStyle::Lhm, 2, false, {{1, 5}, {2, 6}, {3, 4}}},
        {PairingStyle::FirstHalfWithRandom, 2, false, {{1, 5}, {2, 6}, {3, 4}}},
        {PairingStyle::Lhm, 3, false, {{1, 4, 5}, {2, 6, 3}}},
        {PairingStyle::FirstWithSecond, 8, true, {{1, 2, 3, 4, 5, 6, 7}}},
        {PairingStyle::FirstWithLast, 8, false, {}},
    };
    for (const StyleCase& each : cases) {
        // A new source for each case, so no expectation depends on the bytes an earlier case used.
        testing::SequenceRandomSource zeros({0});
        EXPECT_EQ(applyPairingStyle(kOneToSeven, each.style, each.size, each.keepRest, zeros), each.expected)
            << toString(each.style) << " size " << each.size << (each.keepRest ? " keeping the rest" : "");
    }
}

TEST(ApplyPairingStyle, UnknownStylesAreUnreachable) {
    try {
        (void)parsePairingStyle("sideways");
        ADD_FAILURE() << "an unknown style was accepted";
    } catch (const UnreachableCaseError& error) {
        EXPECT_EQ(std::string(error.what()), "Unreachable case: \"sideways\"");
    }
    EXPECT_EQ(parsePairingStyle("firstHalfWithRandom"), PairingStyle::FirstHalfWithRandom);
    testing::SequenceRandomSource random({0});
    // An enum class can hold 17 although no style has that value, which reaches the branch for
    // unhandled styles without going through the parser.
    EXPECT_THROW(applyPairingStyle(kOneToSeven, static_cast<PairingStyle>(17), 2, true, random), UnreachableCaseError);
    EXPECT_THROW(applyPairingStyle(kOneToSeven, PairingStyle::FirstWithSecond, 0, true, random), std::invalid_argument);
}

}  // namespace
}  // namespace qor
