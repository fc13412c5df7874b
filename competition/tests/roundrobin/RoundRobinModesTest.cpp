/*
 * Runs the two modes round_robin and rounds through repeated draws and compares the rounds as
 * text. Group plays the part of the caller: it keeps the rounds drawn so far and hands them to the
 * mode at the next draw, which is how the mode knows where in the rotation to continue.
 * round_robin draws a whole cycle at once over the entries sorted by id, while rounds draws a
 * single round and keeps the given order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/tests/elimination/BracketText.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"

namespace qor {
namespace {

using testing::roundTexts;

std::vector<EntryId> ids(const std::vector<std::string>& texts) {
    std::vector<EntryId> entries;
    for (const std::string& text : texts) entries.emplace_back(text);
    return entries;
}

// "e01", "e02" ...: in id order as given.
std::vector<EntryId> sortedEntries(int count) {
    std::vector<EntryId> entries;
    // The leading zero makes the text order equal to the numeric order, because e2 would otherwise
    // sort after e10. This holds up to 99 entries, and the tests use at most 80.
    for (int number = 1; number <= count; ++number) {
        entries.emplace_back((number < 10 ? "e0" : "e") + std::to_string(number));
    }
    return entries;
}

// Draws with a mode as the group life cycle does, storing what it drew.
class Group {
public:
    // context_ is built from scheduler_ and random_, so both must stay declared before it. The
    // random source gets an empty sequence.
    explicit Group(const char* modeId) : mode_(createMode(modeId)), random_({}), context_{scheduler_, random_} {}

    Schedule draw(const std::vector<EntryId>& entries) {
        Winners winners;
        // The mode gets one list of winners per stored round, with a place for each match but no
        // winner entered.
        for (const ModeRound& round : rounds_) winners.emplace_back(round.size());
        const Schedule drawn = testing::await(
            scheduler_,
            mode_->newRound(context_, entries, rounds_, winners, StageOptions::defaults(), EntryType::Single, {}));
        // Storing the drawn rounds moves the group forward; without it each draw would start from
        // the first round again.
        rounds_.insert(rounds_.end(), drawn.begin(), drawn.end());
        return drawn;
    }

    std::vector<std::string> drawTexts(const std::vector<EntryId>& entries) { return roundTexts(draw(entries)); }

private:
    std::unique_ptr<TournamentMode> mode_;
    testing::FakeScheduler scheduler_;
    testing::SequenceRandomSource random_;
    DrawContext context_;
    Schedule rounds_;
};

TEST(RoundRobinModes, RoundRobinDrawsWholeCyclesOverTheEntriesById) {
    Group group("round_robin");
    const std::vector<EntryId> entries = ids({"f", "c", "a", "e", "b", "d"});
    EXPECT_EQ(group.drawTexts(entries),
              (std::vector<std::string>{"a:d b:f c:e", "a:f d:e b:c", "a:e f:c d:b", "a:c e:b f:d", "a:b c:d e:f"}));
    // The second draw sees five stored rounds, a full cycle of six entries, and so repeats the
    // pairings with the sides swapped.
    EXPECT_EQ(group.drawTexts(entries),
              (std::vector<std::string>{"d:a f:b e:c", "f:a e:d c:b", "e:a c:f b:d", "c:a b:e d:f", "b:a d:c f:e"}));
}

// With an odd count one entry has no opponent in each round and stands alone at the end of the
// text.
TEST(RoundRobinModes, RoundRobinOfFiveRestsEveryEntryOnce) {
    Group group("round_robin");
    EXPECT_EQ(group.drawTexts(ids({"5", "4", "3", "2", "1"})),
              (std::vector<std::string>{"3:5 2:4 1", "5:2 4:1 3", "4:5 1:3 2", "5:1 2:3 4", "1:2 3:4 5"}));
}

TEST(RoundRobinModes, RoundsDrawOneRoundAtATimeInSeedingOrder) {
    Group group("rounds");
    const std::vector<EntryId> seeded = ids({"d", "c", "b", "a"});
    std::vector<std::string> drawn;
    // Four entries need three rounds for a cycle, so the fourth draw is the first round again with
    // the sides swapped: d:a c:b becomes a:d b:c.
    for (int round = 0; round < 4; ++round) {
        const std::vector<std::string> next = group.drawTexts(seeded);
        ASSERT_EQ(next.size(), 1u);
        drawn.push_back(next.front());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"d:a c:b", "d:b a:c", "d:c b:a", "a:d b:c"}));
}

TEST(RoundRobinModes, TooFewEntries) {
    struct Case {
        const char* mode;
        std::vector<std::string> entries;
        std::vector<std::string> drawn;
    };
    // The modes differ for a single entry: round_robin draws nothing, while rounds draws one round
    // in which that entry rests. For b and a the sorting shows, as round_robin gives a:b and
    // rounds keeps b:a.
    const std::vector<Case> cases{
        {"round_robin", {}, {}}, {"round_robin", {"a"}, {}}, {"round_robin", {"b", "a"}, {"a:b"}},
        {"rounds", {}, {}},      {"rounds", {"a"}, {"a"}},   {"rounds", {"b", "a"}, {"b:a"}},
    };
    for (const Case& each : cases) {
        Group group(each.mode);
        EXPECT_EQ(group.drawTexts(ids(each.entries)), each.drawn) << each.mode << " " << each.entries.size();
        // Drawing again neither divides by an empty cycle nor changes the answer's shape.
        EXPECT_EQ(group.drawTexts(ids(each.entries)).size(), each.drawn.size()) << each.mode;
    }
}

// Round t of `rounds` is round t of the rotation, the same rounds that
// `round_robin` draws cycle by cycle.
TEST(RoundRobinModes, RoundsFollowTheRoundRobinCycles) {
    for (int n = 2; n <= 80; ++n) {
        // The ids must already be sorted, since round_robin sorts them and rounds does not;
        // otherwise the two sequences would differ.
        const std::vector<EntryId> entries = sortedEntries(n);
        Group cycles("round_robin");
        std::vector<std::string> expected = cycles.drawTexts(entries);
        const std::vector<std::string> second = cycles.drawTexts(entries);
        expected.insert(expected.end(), second.begin(), second.end());

        Group rounds("rounds");
        std::vector<std::string> drawn;
        // Covers two full cycles, so the change of sides at the cycle border is compared as well.
        for (std::size_t round = 0; round < expected.size(); ++round) {
            const std::vector<std::string> next = rounds.drawTexts(entries);
            drawn.insert(drawn.end(), next.begin(), next.end());
        }
        ASSERT_EQ(drawn, expected) << n << " entries";
    }
}

}  // namespace
}  // namespace qor
