/*
 * Checks the snake draw at three levels: the round calculation with given weights, the derivation
 * of weights from bucket assignments, and the tournament mode that joins the two. Weight 0 puts an
 * entry in group 1, weight 2 in group 2, and weight 1 marks an unbucketed entry that fills up the
 * smaller side. Matches pair the two groups, and the second group is turned by the number of
 * rounds already drawn. Rounds are compared as text, with a colon between opponents and a lone
 * name for a bye.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/modes/SnakeDrawMode.h"
#include "competition/snakedraw/BucketWeights.h"
#include "competition/snakedraw/SnakeDrawService.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/LoggerFactoryScope.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::roundTexts;

std::vector<EntryId> ids(const std::vector<std::string>& texts) {
    std::vector<EntryId> result;
    for (const std::string& text : texts) result.emplace_back(text);
    return result;
}

// An empty round returns an empty text at once, so front() is taken only when there is a round to
// print.
std::string roundText(const std::vector<EntryId>& entries, const std::vector<int>& weights, std::size_t roundIndex) {
    const ModeRound round = SnakeDrawService::calculateRound(entries, weights, roundIndex);
    return round.empty() ? "" : roundTexts({round}).front();
}

EntryMeta inBucket(const char* categoryId, const char* bucketId) {
    return EntryMeta::fromJson(
        Json{{"bucketAssignments", Json::array({Json{{"categoryId", categoryId}, {"bucketId", bucketId}}})}});
}

TEST(SnakeDrawService, TheSecondGroupTurnsOnePlacePerRound) {
    const std::vector<EntryId> entries = ids({"a1", "a2", "a3", "b1", "b2", "b3"});
    const std::vector<int> weights{0, 0, 0, 2, 2, 2};
    // The turn equals the round index while that is below the group size of 3: b1 b2 b3, then b2
    // b3 b1, then b3 b1 b2. From index 3 on the order is unturned, so indexes 3 and 4 give the
    // same round.
    const std::vector<std::string> expected{"a1:b1 a2:b2 a3:b3", "a1:b2 a2:b3 a3:b1", "a1:b3 a2:b1 a3:b2",
                                            "a1:b1 a2:b2 a3:b3", "a1:b1 a2:b2 a3:b3"};
    for (std::size_t round = 0; round < expected.size(); ++round)
        EXPECT_EQ(roundText(entries, weights, round), expected[round]) << round;
}

TEST(SnakeDrawService, UnbucketedEntriesEvenTheGroupsOutAndTheSmallerGroupPlaysLeft) {
    struct Case {
        std::vector<std::string> entries;
        std::vector<int> weights;
        const char* round;
    };
    // In the first case a meets a tie and joins group 2, b joins group 1, c group 2 and d group 1,
    // which makes b:a d:c. In the third, e ends up alone in group 2 and so plays on the left.
    const std::vector<Case> cases{
        // Weight 1 joins group 1 while it is the smaller, else group 2.
        {{"a", "b", "c", "d"}, {1, 1, 1, 1}, "b:a d:c"},
        {{"x", "y", "a", "b", "c"}, {0, 2, 1, 1, 1}, "x:y b:a c"},
        {{"a", "b", "c", "d", "e"}, {0, 0, 0, 0, 1}, "e:a b c d"},
        {{"x", "y1", "y2", "y3"}, {0, 2, 2, 2}, "x:y1 y2 y3"},
        {{"x1", "x2", "x3", "y"}, {0, 0, 0, 2}, "y:x1 x2 x3"},
    };
    for (const Case& each : cases) EXPECT_EQ(roundText(ids(each.entries), each.weights, 0), each.round);
}

TEST(SnakeDrawService, AnEmptyGroupFallsBackToHalvesAndSaysSo) {
    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    // All weights 0 leave group 2 empty, and all weights 2 below leave group 1 empty. Both calls
    // fall back and each logs one line. In round 0 the first entry meets the last, and the middle
    // one of five rests.
    EXPECT_EQ(roundText(ids({"a", "b", "c", "d", "e"}), {0, 0, 0, 0, 0}, 0), "a:e b:d c");
    EXPECT_EQ(roundText(ids({"a", "b", "c", "d"}), {2, 2, 2, 2}, 1), "a:c b:d");
    ASSERT_EQ(logs.consoleLines().size(), 2u);
    EXPECT_NE(logs.consoleLines().front().find("SnakeDraw: Group 1 or 2 is empty - fallback to normal mode"),
              std::string::npos);
    EXPECT_NE(logs.consoleLines().front().find("[SnakeDrawService]"), std::string::npos);
}

TEST(SnakeDrawService, FewerThanTwoEntriesPlayNothingAndLengthsMustAgree) {
    EXPECT_TRUE(SnakeDrawService::calculateRound(ids({"a"}), {0}, 0).empty());
    EXPECT_TRUE(SnakeDrawService::calculateRound({}, {}, 0).empty());
    // A try block is used so that the message can be compared too; reaching the line after the
    // call means nothing was thrown.
    try {
        (void)SnakeDrawService::calculateRound(ids({"a", "b", "c"}), {0, 2}, 0);
        ADD_FAILURE() << "the lengths were not compared";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "SnakeDraw: Entries and weights must have the same length");
    }
}

TEST(SnakeDrawService, RotateTurnsLeftUntilTheSize) {
    const std::vector<int> list{1, 2, 3};
    EXPECT_EQ(SnakeDrawService::rotateArray(list, 0), list);
    EXPECT_EQ(SnakeDrawService::rotateArray(list, 2), (std::vector<int>{3, 1, 2}));
    // Steps at or beyond the size return the list as it is, with no modulo: 7 steps would
    // otherwise turn three items by one.
    EXPECT_EQ(SnakeDrawService::rotateArray(list, 3), list);
    EXPECT_EQ(SnakeDrawService::rotateArray(list, 7), list);
    EXPECT_TRUE(SnakeDrawService::rotateArray(std::vector<int>{}, 1).empty());
}

TEST(SnakeDrawWeights, BucketsOfTheSnakeCategoryDecide) {
    const std::vector<EntryId> entries = ids({"a", "b", "c", "d", "e"});
    EXPECT_EQ(snakeDrawWeights(entries, {}), (std::vector<int>{1, 1, 1, 1, 1}));
    // The category and the bucket must both match. Entry c has a known bucket id under another
    // category, d has no assignment and e has no meta at all, so these three get the neutral
    // weight 1.
    const BucketMeta meta{
        {EntryId("a"), inBucket("snake_draw_bucket", "sdb_1")},
        {EntryId("b"), inBucket("snake_draw_bucket", "sdb_2")},
        {EntryId("c"), inBucket("other_category", "sdb_1")},
        {EntryId("d"), EntryMeta::fromJson(Json::object())},
    };
    EXPECT_EQ(snakeDrawWeights(entries, meta), (std::vector<int>{0, 2, 1, 1, 1}));
}

class SnakeDraw : public ::testing::Test {
protected:
    // The mode works asynchronously, so the draw is awaited on the fake scheduler and the tests
    // can use its result directly.
    Schedule newRound(const std::vector<EntryId>& entries, const Schedule& rounds, const BucketMeta& meta) {
        return testing::await(scheduler_, mode_->newRound(context_, entries, rounds, {}, StageOptions::defaults(),
                                                          EntryType::Single, meta));
    }

    std::unique_ptr<TournamentMode> mode_ = createMode("snake_draw");
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_{std::vector<std::uint8_t>{}};
    // Members are constructed in declaration order, so the context stays below the scheduler and
    // the random source it is built from.
    DrawContext context_{scheduler_, random_};
};

TEST_F(SnakeDraw, EachDrawIsOneRoundTurnedByTheRoundsSoFar) {
    const std::vector<EntryId> entries = ids({"a1", "b1", "a2", "b2", "a3", "b3"});
    BucketMeta meta;
    for (const char* a : {"a1", "a2", "a3"}) meta.emplace(EntryId(a), inBucket("snake_draw_bucket", "sdb_1"));
    for (const char* b : {"b1", "b2", "b3"}) meta.emplace(EntryId(b), inBucket("snake_draw_bucket", "sdb_2"));
    Schedule rounds;
    // Each drawn round is appended before the next draw, because the mode takes its turn from the
    // number of rounds passed in. The entries arrive interleaved, and the buckets alone sort them
    // into a and b.
    for (int round = 0; round < 3; ++round) {
        const Schedule drawn = newRound(entries, rounds, meta);
        ASSERT_EQ(drawn.size(), 1u);
        rounds.push_back(drawn.front());
    }
    EXPECT_EQ(roundTexts(rounds),
              (std::vector<std::string>{"a1:b1 a2:b2 a3:b3", "a1:b2 a2:b3 a3:b1", "a1:b3 a2:b1 a3:b2"}));
    // A single entry yields a schedule without any round, not one with an empty round.
    EXPECT_TRUE(newRound(ids({"a1"}), {}, meta).empty());
    // The draw depends only on entries, buckets and earlier rounds, so no random byte may be used.
    EXPECT_EQ(random_.consumed(), 0u);
}

// Whatever the buckets: every entry once per round; with both buckets in use
// no match stays inside one bucket; and where the unbucketed entries can even
// the groups out, at most one entry rests.
TEST_F(SnakeDraw, RandomBucketsPlaceEveryEntryOncePerRound) {
    // A fixed seed makes each run produce the same fields, so a failure can be repeated.
    std::mt19937 numbers(16122026);
    for (int field = 0; field < 100; ++field) {
        // Between 2 and 21 entries, because a smaller field would draw no round.
        const std::size_t count = 2 + numbers() % 20;
        const std::vector<EntryId> entries = testing::numberedIds(count, "e");
        BucketMeta meta;
        std::map<EntryId, int> bucketOf;
        std::array<int, 3> perBucket{};
        for (const EntryId& entry : entries) {
            const int bucket = static_cast<int>(numbers() % 3);
            ++perBucket[std::size_t(bucket)];
            bucketOf[entry] = bucket;
            // Number 2 stands for unbucketed, and such entries get no meta at all.
            if (bucket < 2) meta.emplace(entry, inBucket("snake_draw_bucket", bucket == 0 ? "sdb_1" : "sdb_2"));
        }
        const bool bothBuckets = perBucket[0] > 0 && perBucket[1] > 0;
        // Enough unbucketed entries to close the gap: with 5 in one bucket and 2 in the other, 3
        // fill the smaller group to 5. Further ones alternate, so the sizes then differ by one at
        // most.
        const bool balanced = perBucket[2] >= std::abs(perBucket[0] - perBucket[1]);
        Schedule rounds;
        for (int round = 0; round < 4; ++round) {
            const Schedule drawn = newRound(entries, rounds, meta);
            ASSERT_EQ(drawn.size(), 1u);
            std::set<EntryId> seen;
            std::size_t byes = 0;
            for (const ModeMatch& match : drawn.front()) {
                if (match.size() == 1) ++byes;
                // The insert fails for an entry already placed in this round. Together with the
                // size check after the loop, this shows that none is doubled or missing.
                for (const MatchSide& side : match) EXPECT_TRUE(seen.insert(std::get<EntryId>(side)).second);
                // With one bucket unused a group can be empty, and the fallback may then pair
                // entries of the same bucket. Two unbucketed entries may meet in either case,
                // which is why the check requires left < 2.
                if (bothBuckets && match.size() == 2) {
                    const int left = bucketOf[std::get<EntryId>(match[0])];
                    const int right = bucketOf[std::get<EntryId>(match[1])];
                    EXPECT_FALSE(left == right && left < 2) << "one bucket plays itself";
                }
            }
            EXPECT_EQ(seen.size(), count);
            if (bothBuckets && balanced) {
                EXPECT_LE(byes, 1u);
            }
            rounds.push_back(drawn.front());
        }
    }
}

}  // namespace
}  // namespace qor
