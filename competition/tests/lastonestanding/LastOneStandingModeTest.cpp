/*
 * Checks the last_one_standing mode from two sides. The fixture tests call single mode operations
 * with hand-made rows, rounds and winners. The group tests run a loop instead: standings are
 * computed from the stored results, the mode filters them to the field, the field is drawn into a
 * round, and the random results of that round are stored for the next pass. The simulation keeps
 * its own count of losses, so what the standings say about lives is compared with a figure that
 * does not come from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "competition/modes/ModeRegistry.h"
#include "competition/standings/GroupStandings.h"
#include "competition/tests/NumberedIds.h"
#include "competition/tests/SeededRandomSource.h"
#include "competition/tests/elimination/BracketText.h"
#include "competition/tests/standings/StandingsTestData.h"
#include "engine/testing/FakeScheduler.h"

namespace qor {
namespace {

using testing::roundTexts;

// The members are merged over the three ids, so a test names only the figures it is about and a
// figure it leaves out is really absent from the row.
StandingsRow row(const std::string& entryId, const Json& members) {
    Json json{{"_id", "g1_" + entryId}, {"entryId", entryId}, {"groupId", "g1"}};
    json.update(members);
    return StandingsRow::fromJson(json);
}

std::vector<std::string> entryIdsOf(const std::vector<StandingsRow>& rows) {
    std::vector<std::string> ids;
    for (const StandingsRow& each : rows) ids.push_back(each.entryId.str());
    return ids;
}

class LastOneStandingDraw : public ::testing::Test {
protected:
    // Runs the draw to its end on the fake scheduler and hands back the plain schedule. No winners
    // are passed.
    Schedule newRound(const std::vector<EntryId>& entries, const Schedule& rounds, EntryType type = EntryType::Single) {
        return testing::await(scheduler_,
                              mode_->newRound(context_, entries, rounds, {}, StageOptions::defaults(), type, {}));
    }

    std::optional<PreDrawProposal> preDraw(const std::vector<EntryId>& entries, const Schedule& rounds,
                                           const Winners& winners) {
        return testing::await(scheduler_, mode_->preDrawMatches(context_, entries, rounds, winners, EntryType::Single,
                                                                StageOptions::defaults()));
    }

    // The context is built from the scheduler and the random source, so both must stay declared
    // before it.
    std::unique_ptr<TournamentMode> mode_ = createMode("last_one_standing");
    testing::FakeScheduler scheduler_;
    testing::SeededRandomSource random_{2026};
    DrawContext context_{scheduler_, random_};
};

TEST_F(LastOneStandingDraw, TheFieldIsTheEntriesWithLivesThatAreNotPaused) {
    // Zero and negative lives both take an entry out, and so does a pause even with a life left.
    // Row f has no lives figure at all and stays in, so a missing figure must not be read as zero.
    const std::vector<StandingsRow> rows{
        row("a", {{"lives", 2}}),
        row("b", {{"lives", 0}}),
        row("c", {{"lives", 1}, {"paused", true}}),
        row("d", {{"lives", -1}}),
        row("e", {{"lives", 1}, {"paused", false}}),
        row("f", Json::object()),
    };
    EXPECT_EQ(entryIdsOf(mode_->filterStandings(rows)), (std::vector<std::string>{"a", "e", "f"}));
}

TEST_F(LastOneStandingDraw, TheFirstRoundPlaysTopHalfAgainstBottomHalf) {
    // With seven entries six can play: 1 to 3 meet 4 to 6 in order, and 7 is left alone in a match
    // with one side.
    EXPECT_EQ(roundTexts(newRound(testing::numberedIds(7), {})), (std::vector<std::string>{"1:4 2:5 3:6 7"}));
    EXPECT_TRUE(newRound(testing::numberedIds(1), {}).empty());
}

TEST_F(LastOneStandingDraw, TheNextRoundComesWholeOnceTheLastIsComplete) {
    const std::vector<EntryId> entries = testing::numberedIds(5);
    // No value means that the next round cannot be proposed yet. That holds before the first round
    // as well as while a match of the last round has no winner.
    EXPECT_FALSE(preDraw(entries, {}, {}).has_value());
    const Schedule rounds = newRound(entries, {});
    EXPECT_FALSE(preDraw(entries, rounds, {{0, std::nullopt, std::nullopt}}).has_value());

    // Both real matches now have a winner. The third match is the bye of the fifth entry, so its
    // empty result does not hold the round back.
    const std::optional<PreDrawProposal> next = preDraw(entries, rounds, {{0, 1, std::nullopt}});
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->roundIndex, 1);
    ASSERT_EQ(next->matches.size(), 3u);
    std::set<std::string> placed;
    for (const ModeMatch& match : next->matches) {
        for (const MatchSide& side : match) placed.insert(testing::sideText(side));
    }
    // Two pairs and one bye give 2 + 2 + 1 = 5 sides. Five distinct texts therefore prove that
    // each entry is placed exactly once.
    EXPECT_EQ(placed.size(), 5u);
    EXPECT_EQ(next->matches.front().size(), 2u);
    EXPECT_EQ(next->matches.back().size(), 1u) << "the fifth entry rests";

    // The last one standing: an empty proposal ends the group.
    const std::optional<PreDrawProposal> last = preDraw({EntryId("1")}, rounds, {{0, 1, std::nullopt}});
    // A proposal without matches differs from no proposal: the first says that the group is over,
    // the second that the round is still being played.
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->matches.empty());
    EXPECT_EQ(last->roundIndex, 1);
}

TEST_F(LastOneStandingDraw, DrawnPartnersOfTwoOrThreePlayOneOnOne) {
    // The two empty rounds matter only by their number: they make this the round with index 2, in
    // which 1 plays 2 and 3 rests.
    EXPECT_EQ(roundTexts(newRound(testing::numberedIds(3), {{}, {}}, EntryType::MonsterDyp)),
              (std::vector<std::string>{"1:2 3"}));
    EXPECT_TRUE(newRound(testing::numberedIds(1), {}, EntryType::MonsterDyp).empty());
}

// A group played through as the life cycle plays it: standings from the
// stored matches, the field from the standings, the next round from the
// field. The loser of a match is drawn at random.
class LastOneStandingGroup {
public:
    // One seed feeds both the results and the draw, so a failing group can be played again from
    // its seed alone. The context needs the scheduler and the random source, which are declared
    // ahead of it.
    LastOneStandingGroup(std::uint32_t seed, std::size_t entryCount, int maxLostMatches)
        : entries_(testing::numberedIds(entryCount, "e")),
          results_(seed),
          random_(seed),
          context_{scheduler_, random_},
          maxLostMatches_(maxLostMatches) {}

    // The entries still in the field, in standings order.
    std::vector<EntryId> field() {
        // The standings are computed anew from all stored rounds on every call. Nothing about the
        // field is remembered between rounds, so a wrong standing shows up in the very next draw.
        standings::GroupStandingsInput input = standings::testing::groupInput("last_one_standing", {});
        for (const EntryId& entry : entries_) input.assignments.push_back(standings::testing::assignment(entry.str()));
        // The same limit goes into the options of the draw in playRound. The two must agree, or
        // the standings and the draw would work with different lives.
        input.options.maxLostMatches = maxLostMatches_;
        input.rounds = groupRounds_;
        std::vector<EntryId> ids;
        for (const StandingsRow& row : mode_->filterStandings(standings::computeGroupStandings(input)))
            ids.push_back(row.entryId);
        return ids;
    }

    // False once no round is possible.
    bool playRound(const std::function<bool(const EntryId&)>& alwaysLoses) {
        // The field is read before the draw, and checkRound later compares the drawn round with
        // this same list.
        const std::vector<EntryId> playing = field();
        StageOptions options = StageOptions::defaults();
        options.maxLostMatches = maxLostMatches_;
        const Schedule drawn =
            testing::await(scheduler_, mode_->newRound(context_, playing, rounds_, {}, options, EntryType::Single, {}));
        if (drawn.empty()) {
            // An empty draw is right only when at most one entry is left. With two or more it
            // would end the loop early and hide a mode that stops drawing.
            EXPECT_LE(playing.size(), 1u) << "no round although entries are left";
            return false;
        }
        EXPECT_EQ(drawn.size(), 1u);
        // The check has to come before the results are stored, because it compares the losses from
        // before this round with the limit.
        checkRound(drawn.front(), playing);
        storeResults(drawn.front(), alwaysLoses);
        return true;
    }

    const std::map<EntryId, int>& losses() const { return losses_; }

private:
    void checkRound(const ModeRound& round, const std::vector<EntryId>& playing) {
        std::set<EntryId> placed;
        std::size_t byes = 0;
        for (const ModeMatch& match : round) {
            if (match.size() == 1) ++byes;
            for (const MatchSide& side : match) {
                const EntryId& entry = std::get<EntryId>(side);
                EXPECT_TRUE(placed.insert(entry).second) << entry.str() << " twice";
                // Reading with the index operator also creates a zero count for an entry that has
                // not lost yet. After the first round the map therefore holds the whole field,
                // including entries that never lose.
                EXPECT_LT(losses_[entry], maxLostMatches_) << entry.str() << " has no lives left";
            }
        }
        EXPECT_EQ(placed, std::set<EntryId>(playing.begin(), playing.end())) << "the field is the round";
        // A field of 5 must have one bye and a field of 6 none. More byes would mean that entries
        // rest although they could be paired.
        EXPECT_EQ(byes, playing.size() % 2) << "the largest even number plays";
    }

    void storeResults(const ModeRound& round, const std::function<bool(const EntryId&)>& alwaysLoses) {
        // The index is the number of rounds stored so far, so it has to be taken before this round
        // is appended below.
        standings::GroupRound stored = standings::testing::round(int(rounds_.size()), {});
        for (const ModeMatch& match : round) {
            if (match.size() == 1) {
                // A bye is stored for the standings but costs nobody a life, so the loss count is
                // skipped.
                stored.matches.push_back(standings::testing::bye(match[0]));
                continue;
            }
            // The random side is drawn first and then overruled if the predicate names one of the
            // two. If it named both, the right side would lose.
            int loser = int(results_() % 2);
            if (alwaysLoses(std::get<EntryId>(match[0]))) loser = 0;
            if (alwaysLoses(std::get<EntryId>(match[1]))) loser = 1;
            // Side 0 losing is stored as 3:7, side 1 losing as 7:3.
            stored.matches.push_back(loser == 0 ? standings::testing::played(match[0], match[1], 3, 7)
                                                : standings::testing::played(match[0], match[1], 7, 3));
            ++losses_[std::get<EntryId>(match[std::size_t(loser)])];
        }
        // Both lists describe the same rounds and must grow together: the first feeds the
        // standings, the second the next draw.
        groupRounds_.push_back(stored);
        rounds_.push_back(round);
    }

    std::unique_ptr<TournamentMode> mode_ = createMode("last_one_standing");
    std::vector<EntryId> entries_;
    std::mt19937 results_;
    testing::FakeScheduler scheduler_;
    testing::SeededRandomSource random_;
    DrawContext context_;
    int maxLostMatches_;
    Schedule rounds_;
    standings::GroupRounds groupRounds_;
    // Counted from the results as they are made up, independently of the standings under test.
    std::map<EntryId, int> losses_;
};

TEST(LastOneStandingGroupPlay, ThreeLossesTakeAnEntryOutOfTheField) {
    LastOneStandingGroup group(7, 6, 3);
    const EntryId loser("e2");
    const auto isLoser = [&loser](const EntryId& entry) { return entry == loser; };
    int rounds = 0;
    // Six entries with three lives each can lose at most 17 matches before one is left, and each
    // round costs at least one life. The limit of 100 only stops a group that would never end.
    while (group.playRound(isLoser) && rounds < 100) {
        ++rounds;
        const std::vector<EntryId> field = group.field();
        const bool inField = std::find(field.begin(), field.end(), loser) != field.end();
        // Checked after every round, so the entry must neither leave early nor stay for a round
        // after its third loss.
        EXPECT_EQ(inField, group.losses().count(loser) == 0 || group.losses().at(loser) < 3) << "round " << rounds;
    }
    EXPECT_EQ(group.losses().at(loser), 3);
    EXPECT_EQ(group.field().size(), 1u);
}

// Random groups of 3 to 14 entries with 1 to 4 lives end with one entry left;
// every other entry lost exactly its lives, and nobody plays without lives.
TEST(LastOneStandingGroupPlay, RandomGroupsEndWithTheLastOneStanding) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Seed 1 gives 4 entries with 2 lives, seed 11 gives 14 entries with 4 lives, and seed 12
        // wraps round to 3 entries with 1 life.
        const std::size_t count = 3 + seed % 12;
        const int lives = 1 + int(seed % 4);
        LastOneStandingGroup group(seed, count, lives);
        int rounds = 0;
        while (group.playRound([](const EntryId&) { return false; }) && rounds < 500) ++rounds;
        // The largest group has 14 times 4 = 56 lives, and each round takes at least one, so 500
        // rounds are reached only if the group does not end.
        ASSERT_LT(rounds, 500) << "seed " << seed;
        const std::vector<EntryId> field = group.field();
        ASSERT_EQ(field.size(), 1u) << "seed " << seed;
        for (const auto& [entry, lost] : group.losses()) {
            // The survivor is in the map too, even without a loss, and must have at least one life
            // left.
            if (entry == field.front()) {
                EXPECT_LT(lost, lives);
                continue;
            }
            EXPECT_EQ(lost, lives) << entry.str() << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace qor
