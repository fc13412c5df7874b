/*
 * Plays whole brackets of 2 to 70 entries in three modes, stores each outcome in a test database
 * and checks the places that the recalculated standings hold. PlayThrough supplies the schedule,
 * the winners and the rounds each entry lost in. StoredBracket writes these out as stage, group,
 * entries, rounds and matches, then recalculates, so its rows can be read as soon as it is built.
 * The expected places are worked out from the same PlayThrough, apart from the standings code.
 * Entry ids are the ranks as text, which ties the two sides together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "competition/elimination/DirectPlayoffsSeeder.h"
#include "competition/standings/BracketPlace.h"
#include "competition/standings/StandingsService.h"
#include "competition/tests/elimination/BracketPlayThrough.h"
#include "engine/reader/TournamentReader.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"
#include "engine/tests/writer/WriterTestBed.h"

namespace qor {
namespace {

using standings::BracketPlace;
using testing::PlayThrough;
using testing::sideText;

// What the recalculated standings hold for one entry.
struct PlacedEntry {
    BracketPlace place;
    int matchesLost = 0;
    // Counted from 1, while the rounds of a PlayThrough are counted from 0; comparisons between
    // the two have to add one.
    int lastRound = 0;
};

// A played-through group stored as group g1 of stage s1 (entries "1" ...),
// its unplayed third-place match skipped when that match is switched off;
// the standings are recalculated through the writer.
class StoredBracket {
public:
    // The order matters: the stage and group come first, then the entries checked in to them, then
    // the matches that name these entries. The recalculation is last because it reads all of this
    // back from the database.
    StoredBracket(const std::string& mode, const PlayThrough& group, int entries, bool thirdPlace, int skippedRound) {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running, mode, [thirdPlace](Stage& stage) {
            stage.options = StageOptions::defaults();
            stage.options.eliminationThirdPlace = thirdPlace;
            stage.standingsConfig.columns = {{.id = "result", .sort = true, .visible = true}};
        });
        build.group("g1", "s1", GroupState::Running);
        for (int rank = 1; rank <= entries; ++rank) {
            const std::string id = std::to_string(rank);
            build.entry(testing::playerEntry(id)).checkIn(id, "d1", "s1", "g1");
        }
        storeRounds(group, skippedRound);
        StandingsService::recalculateGroup(reader, bed.writer, GroupId("g1"));
    }

    // Reads the rows back by entry id, deactivated entries included, so that no entry can drop out
    // of the count unnoticed.
    std::map<std::string, PlacedEntry> entries() const {
        std::map<std::string, PlacedEntry> placed;
        for (const StandingsRow& row : reader.standingsByGroup(GroupId("g1"), {.includeDeactivated = true})) {
            const Json json = row.toJson();
            // Checked before the assignment, because a second row would overwrite the first and
            // the map would still have the right size.
            EXPECT_FALSE(placed.contains(row.entryId.str())) << row.entryId.str() << " has two rows";
            placed[row.entryId.str()] = {{json.at("result").get<int>(), json.at("finalResult").get<bool>()},
                                         json.at("matchesLost").get<int>(),
                                         json.at("lastRound").get<int>()};
        }
        return placed;
    }

private:
    // Keeps the positions of the PlayThrough: the match at [2][0] becomes "m2_0" in round "r2". A
    // match with a winner is stored as played, one without a winner in skippedRound as skipped,
    // and the others, such as byes, keep the builder's default state. A skippedRound of -1 equals
    // no round index, so nothing is skipped.
    void storeRounds(const PlayThrough& group, int skippedRound) {
        const Schedule& rounds = group.rounds();
        for (std::size_t round = 0; round < rounds.size(); ++round) {
            const std::string roundId = "r" + std::to_string(round);
            build.round(roundId, "g1", static_cast<int>(round));
            for (std::size_t index = 0; index < rounds[round].size(); ++index) {
                const std::string matchId = "m" + std::to_string(round) + "_" + std::to_string(index);
                // Holds the index of the winning side, 0 or 1, or nothing when the match was not
                // played.
                const std::optional<int> winner = group.winners()[round][index];
                const ModeMatch& sides = rounds[round][index];
                if (winner) {
                    build.match(matchId, roundId, sides, MatchState::Played, [&winner](Match& match) {
                        // Score and points must name the same winner: side 1 winning gives 3:7
                        // here and the points {0, 1} below.
                        match.encounters = {{*winner == 0 ? SetScore{7, 3} : SetScore{3, 7}}};
                        match.points = *winner == 0 ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1};
                    });
                } else if (static_cast<int>(round) == skippedRound) {
                    build.match(matchId, roundId, sides, MatchState::Skipped);
                } else {
                    build.match(matchId, roundId, sides);
                }
            }
        }
    }

    // Must stay the first member: the builder and the reader are both initialised from its
    // database, and members are built in the order they are declared.
    testing::WriterTestBed bed;
    testing::TournamentBuilder build{bed.database};
    TournamentReader reader{bed.database};
};

// The match must have been played, since the optional winner is dereferenced without a check. The
// text returned is the entry id used as key in the placed map.
std::string winnerOf(const PlayThrough& group, std::size_t round, std::size_t index) {
    const ModeMatch& match = group.rounds()[round][index];
    return sideText(match[static_cast<std::size_t>(*group.winners()[round][index])]);
}

// Flips the side index, 0 to 1 and 1 to 0, so it needs a played match with two sides.
std::string loserOf(const PlayThrough& group, std::size_t round, std::size_t index) {
    const ModeMatch& match = group.rounds()[round][index];
    return sideText(match[static_cast<std::size_t>(1 - *group.winners()[round][index])]);
}

// Every entry holds one final place, and a place is one more than the
// entries placed above it (tied entries share the best of their places).
void expectEveryEntryPlacedOnce(const std::map<std::string, PlacedEntry>& placed, int entries) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(placed.size(), static_cast<std::size_t>(entries));
    for (const auto& item : placed) {
        const int result = item.second.place.result;
        EXPECT_TRUE(item.second.place.final) << item.first;
        // With places 1, 2, 3, 3, 5 both entries at 3 have two above them, and the one at 5 has
        // four. Giving the tied pair 3 and the next entry 4 would fail here.
        const auto above = std::count_if(placed.begin(), placed.end(),
                                         [result](const auto& other) { return other.second.place.result < result; });
        EXPECT_EQ(result, above + 1) << item.first;
    }
}

// Rounds of a bracket of `size`: one final for two, else log2(size) + 1 with the third-place match.
int roundCountOf(std::size_t size) {
    // For 8 this counts three halvings, plus one for the third-place match: quarter-finals,
    // semi-finals, third place and final. A bracket of two has no semi-final losers and so just
    // the final.
    int halvings = 0;
    while ((std::size_t{1} << halvings) < size) ++halvings;
    return size >= 4 ? halvings + 1 : 1;
}

TEST(BracketPlacesPlayThrough, SingleElimination) {
    // Going past 64 brings in the bracket of 128, and the steps between powers of two bring in
    // different numbers of byes.
    for (int entries = 2; entries <= 70; ++entries) {
        for (const bool thirdPlace : {true, false}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, third place " + (thirdPlace ? "on" : "off"));
            // The smallest power of two that holds all entries: 5 entries need a bracket of 8,
            // which leaves three places for byes.
            std::size_t size = 1;
            while (size < static_cast<std::size_t>(entries)) size *= 2;
            const int roundCount = roundCountOf(size);
            // The third-place match is played just before the final: with 4 rounds it has index 2
            // and the final index 3. A bracket of two has no such round and gets -1.
            const int thirdPlaceRound = roundCount >= 3 ? roundCount - 2 : -1;
            const int skippedRound = thirdPlace ? -1 : thirdPlaceRound;
            const PlayThrough group("elimination", testing::eliminationSeed(entries),
                                    static_cast<std::uint32_t>(entries) * 7u, skippedRound);
            // Has to stop the test on a mismatch, because the indexes below rely on this count,
            // and on an empty schedule size() - 1 would wrap around.
            ASSERT_EQ(group.rounds().size(), static_cast<std::size_t>(roundCount));
            // The temporary bracket and its database are gone after this statement; entries()
            // returns its map by value, so the places outlive them.
            const auto placed = StoredBracket("elimination", group, entries, thirdPlace, skippedRound).entries();
            expectEveryEntryPlacedOnce(placed, entries);

            const std::size_t last = group.rounds().size() - 1;
            std::map<std::string, int> expected{{winnerOf(group, last, 0), 1}, {loserOf(group, last, 0), 2}};
            // The test for -1 comes first, as a negative index must never reach winners().
            const bool thirdPlacePlayed = thirdPlaceRound >= 0 && group.winners()[thirdPlaceRound][0].has_value();
            // With three entries one semi-final is a bye, so there is only one semi-final loser
            // and the match stays unplayed even when it is switched on.
            EXPECT_EQ(thirdPlacePlayed, thirdPlace && entries >= 4);
            if (thirdPlacePlayed) {
                expected[winnerOf(group, thirdPlaceRound, 0)] = 3;
                expected[loserOf(group, thirdPlaceRound, 0)] = 4;
            }
            // The rest lost once, before the final: one more than the matches of that round.
            for (const auto& [id, rounds] : group.losses()) {
                // An entry without a loss is the winner, and the finalists and the two of a played
                // third-place match already have their places.
                if (rounds.empty() || expected.contains(id)) continue;
                // In a bracket of 8 a loss in round 0 gives (8 >> 1) + 1 = 5, and a loss in round
                // 1 gives (8 >> 2) + 1 = 3, which both semi-final losers share when no third-place
                // match was played.
                expected[id] = static_cast<int>(size >> (rounds.front() + 1)) + 1;
            }
            for (const auto& [id, place] : expected) EXPECT_EQ(placed.at(id).place.result, place) << id;
        }
    }
}

TEST(BracketPlacesPlayThrough, DoubleElimination) {
    for (int entries = 2; entries <= 70; ++entries) {
        SCOPED_TRACE(std::to_string(entries) + " entries");
        const PlayThrough group("double_elimination", testing::eliminationSeed(entries),
                                static_cast<std::uint32_t>(entries) * 13u);
        EXPECT_FALSE(group.playedAfterSecondLoss());
        const auto placed = StoredBracket("double_elimination", group, entries, true, -1).entries();
        expectEveryEntryPlacedOnce(placed, entries);

        const std::size_t last = group.rounds().size() - 1;
        // The two of the last match are checked by its outcome, since its loser may have lost only
        // that one match and is then passed over by the loop below.
        EXPECT_EQ(placed.at(winnerOf(group, last, 0)).place.result, 1);
        EXPECT_EQ(placed.at(loserOf(group, last, 0)).place.result, 2);
        // Out after the second loss: its last round is the one it lost in.
        for (const auto& [id, rounds] : group.losses()) {
            if (rounds.size() < 2) continue;
            EXPECT_EQ(placed.at(id).matchesLost, 2) << id;
            // rounds[1] is the index of the second loss: lost in round index 3, the entry must
            // show 4 as its last round.
            EXPECT_EQ(placed.at(id).lastRound, static_cast<int>(rounds[1]) + 1) << id;
        }
    }
}

TEST(BracketPlacesPlayThrough, DirectPlayoffs) {
    for (int entries = 2; entries <= 70; ++entries) {
        SCOPED_TRACE(std::to_string(entries) + " entries");
        const PlayThrough group("direct_playoffs",
                                DirectPlayoffsSeeder::createMatchesFromTable(testing::rankedEntries(entries)),
                                static_cast<std::uint32_t>(entries) * 5u);
        const auto placed = StoredBracket("direct_playoffs", group, entries, true, -1).entries();
        expectEveryEntryPlacedOnce(placed, entries);

        // Each round places two entries, and an odd one at the end needs a round of its own: 5
        // entries give (5 + 1) / 2 = 3 rounds.
        ASSERT_EQ(group.rounds().size(), static_cast<std::size_t>((entries + 1) / 2));
        for (std::size_t round = 0; round < group.rounds().size(); ++round) {
            // The better of the two places at stake: round 0 is played for 1 and 2, round 1 for 3
            // and 4.
            const int upper = 2 * static_cast<int>(round) + 1;
            // A match with one side has no loser to look up, so this case must leave the loop body
            // before winnerOf and loserOf are called.
            if (group.rounds()[round][0].size() == 1) {
                // The lone last entry: its bye holds the last place.
                EXPECT_EQ(entries % 2, 1);
                EXPECT_EQ(round + 1, group.rounds().size());
                EXPECT_EQ(placed.at(std::to_string(entries)).place.result, entries);
                continue;
            }
            EXPECT_EQ(placed.at(winnerOf(group, round, 0)).place.result, upper);
            EXPECT_EQ(placed.at(loserOf(group, round, 0)).place.result, upper + 1);
        }
    }
}

}  // namespace
}  // namespace qor
