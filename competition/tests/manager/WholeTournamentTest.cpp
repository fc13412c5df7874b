/*
 * Plays one complete tournament per mode, driven by a table of scenarios, and then replays its
 * transaction log into an empty store. The test opens a stage, starts it directly or by way of
 * group creation, plays the courts empty, draws further rounds on request and, for bracket modes,
 * corrects an early result. Poules additionally seed a knock-out stage from their standings. The
 * helpers share the fixture's ManagedTournament, so each one carries on from the state the
 * previous one left.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "competition/seeding/SeedingService.h"
#include "competition/tests/manager/ManagedTournament.h"

namespace qor {
namespace {

using testing::kTestTournament;
using testing::oneSet;

// One tournament played through from check-in to its end in one mode.
struct Scenario {
    // Serves as the mode id given to the manager and also as the name of the test instance.
    const char* mode;
    EntryType entryType;
    int entries;
    int groups;       // formed during group creation, entries dealt in check-in order; 0: none
    int laterRounds;  // rounds drawn on request after the first
    bool bracket;     // a first-round result is corrected once everything is played
    // Handed to the stage as the option numPlayersPerTeam, whatever the entry type is.
    int playersPerTeam;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the mode in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.mode;
}

// GoogleTest needs these names to be unique and free of spaces and punctuation, so a second
// scenario for the same mode would need a different name here.
std::string scenarioName(const ::testing::TestParamInfo<Scenario>& info) {
    return info.param.mode;
}

class WholeTournamentTest : public ::testing::TestWithParam<Scenario> {
protected:
    // Keeps a mode that goes on putting matches on courts from hanging the test run.
    static constexpr int kMostResults = 400;

    // Every match that goes on a court is played, the left side winning, until the courts stay empty.
    int playCourts() {
        int played = 0;
        for (;;) {
            const std::vector<ActiveMatch> active = t.reader().activeMatchesByTournament(kTestTournament);
            if (active.empty()) return played;
            // Checked after the empty test, so a tournament of exactly 400 results still passes
            // and only a further waiting match counts as a failure.
            if (played == kMostResults) {
                ADD_FAILURE() << "the courts never came free";
                return played;
            }
            t.bed.await(t.manager.saveMatchResult(active.front().matchId, oneSet(7, 3), true));
            ++played;
        }
    }

    void formGroups(const StageId& stage, int count) {
        // Started without skipGroupCreation, the stage stops in GroupCreation and waits for its
        // groups. The second startStages, after the groups are filled, sets it running.
        t.bed.await(t.manager.startStages({stage}));
        // A failed ASSERT leaves only this helper, not the test, which is why the caller checks
        // for Running itself afterwards.
        ASSERT_EQ(t.reader().stageById(stage).state, StageState::GroupCreation);
        const std::vector<EntryId> entries = t.reader().entryIdsByDiscipline(t.disciplineId);
        // Whole-number division: 8 entries in 2 groups give 4 each. A count that does not divide
        // evenly would leave the last entries without a group.
        const std::size_t size = entries.size() / std::size_t(count);
        for (int index = 0; index < count; ++index) {
            const std::string name(1, char('A' + index));
            const Group group =
                t.bed.await(t.manager.addGroup(t.disciplineId, stage, name, Json::object(), std::nullopt));
            // Each group takes the next slice in check-in order. With a size of 4, group A gets
            // positions 0 to 3 and group B positions 4 to 7.
            const auto first = entries.begin() + std::ptrdiff_t(size * std::size_t(index));
            t.bed.await(t.manager.assignEntriesToGroup({first, first + std::ptrdiff_t(size)}, stage, group.id));
        }
        t.bed.await(t.manager.startStages({stage}));
    }

    // The first first-round result turned round; the bracket moves the other side on.
    void correctFirstResult(const StageId& stage) {
        const GroupId group = t.reader().groupsByStage(stage).front().id;
        const Match first = t.roundMatches(group, 0).front();
        // Only a played match has a winner to turn round, so the fallback to 0 below does not
        // decide anything.
        ASSERT_EQ(first.state, MatchState::Played);
        const int winner = first.winner.value_or(0);
        // Winner 0 is the left side, so a left win becomes 3:7 and any other result 7:3. The new
        // winner is therefore 1 minus the old one.
        const Match corrected =
            t.bed.await(t.manager.saveMatchResult(first.id, winner == 0 ? oneSet(3, 7) : oneSet(7, 3), true));
        EXPECT_EQ(corrected.winner, 1 - winner);
        // The correction can put matches back on the courts. They are played here so that the
        // caller can expect nothing left; how many there are depends on the mode, so the count is
        // ignored.
        playCourts();
    }

    // The two best of every poule into a knock-out stage of their own.
    StageId seedFinals(const StageId& poules) {
        SeedRequest request;
        request.mode = "elimination";
        request.entrySeedingMode = EntrySeedingMode::PoulesPrincipale;
        request.options = StageOptions::defaults();
        const SeedResult seeded = SeedingService(t.reader(), t.bed.random, poules).getSeed(request);
        // The entries the seeding service reports as new are passed on with the seed, so the new
        // stage receives both together.
        const GroupSeed seed{"Finals", "elimination", StageOptions::defaults(), seeded.seed, seeded.newEntries};
        return t.bed.await(t.manager.createStageFromSeeds(t.disciplineId, "Finals", StandingsConfig{}.toJson(), {seed}))
            .id;
    }

    void expectNothingLeftToPlay(const StageId& stage) {
        // Only Open and Running are ruled out. Other states than Played may remain, since a
        // bracket can hold matches that are not played.
        for (const Match& match : t.reader().matchesByStage(stage)) {
            EXPECT_NE(match.state, MatchState::Open) << match.id.str();
            EXPECT_NE(match.state, MatchState::Running) << match.id.str();
        }
    }

    testing::ManagedTournament t;
};

TEST_P(WholeTournamentTest, IsPlayedToItsEndAndItsLogReplaysToTheSameStore) {
    const Scenario& scenario = GetParam();
    const StageId stage = t.open(scenario.mode, testing::players(scenario.entries), 4, scenario.entryType,
                                 {{"numPlayersPerTeam", scenario.playersPerTeam}});
    if (scenario.groups > 0)
        formGroups(stage, scenario.groups);
    else
        t.start(stage);
    ASSERT_EQ(t.reader().stageById(stage).state, StageState::Running);
    EXPECT_EQ(t.reader().tournamentState(kTestTournament), TournamentState::Running);

    EXPECT_GT(playCourts(), 0);
    for (int round = 0; round < scenario.laterRounds; ++round) {
        t.bed.await(t.manager.newRound(stage));
        // The start drew round 1, so the first round of this loop is reported as round 2.
        EXPECT_GT(playCourts(), 0) << "round " << round + 2;
    }
    // Comes before the finals are seeded, so the poules' seeding already rests on the corrected
    // result.
    if (scenario.bracket) correctFirstResult(stage);
    expectNothingLeftToPlay(stage);

    if (std::string(scenario.mode) == "poules") {
        const StageId finals = seedFinals(stage);
        t.start(finals);
        // Starting the finals has finished the poules stage without a separate call.
        EXPECT_EQ(t.reader().stageById(stage).state, StageState::Finished);
        EXPECT_EQ(playCourts(), 4);  // semi-finals, third place and final
        expectNothingLeftToPlay(finals);
    }

    t.bed.await(t.manager.endTournament());
    EXPECT_EQ(t.reader().tournamentState(kTestTournament), TournamentState::Finished);
    EXPECT_TRUE(t.reader().activeMatchesByTournament(kTestTournament).empty());

    testing::FlowTestBed replayed;
    replayed.await(replayed.persistence.loadTournament(t.bed.persistence.changeHandler.getTransactionLog()));
    EXPECT_EQ(toJsonText(replayed.persistence.dump("3.0.0", "table_soccer").toJson()), t.dumpText());
}

// Values follow the field order of Scenario, so a field added in the middle shifts the ones after
// it. Only poules forms groups: 8 entries in 2 groups, so two poules of four, whose best two each
// make up the four finalists. Modes without later rounds must reach their end from the start
// alone.
INSTANTIATE_TEST_SUITE_P(EveryMode, WholeTournamentTest,
                         ::testing::Values(Scenario{"swiss", EntryType::Single, 8, 0, 2, false, 1},
                                           Scenario{"rounds", EntryType::Single, 6, 0, 2, false, 1},
                                           Scenario{"round_robin", EntryType::Single, 5, 0, 0, false, 1},
                                           Scenario{"elimination", EntryType::Single, 8, 0, 0, true, 1},
                                           Scenario{"double_elimination", EntryType::Single, 8, 0, 0, true, 1},
                                           Scenario{"direct_playoffs", EntryType::Single, 8, 0, 0, true, 1},
                                           Scenario{"lord_have_mercy", EntryType::Single, 8, 0, 0, true, 2},
                                           Scenario{"poules", EntryType::Single, 8, 2, 0, true, 1},
                                           Scenario{"snake_draw", EntryType::Single, 8, 0, 1, false, 1},
                                           Scenario{"monster_dyp", EntryType::MonsterDyp, 8, 0, 2, false, 2},
                                           Scenario{"last_one_standing", EntryType::Single, 6, 0, 0, false, 1},
                                           Scenario{"whist", EntryType::MonsterDyp, 8, 0, 0, false, 2}),
                         scenarioName);

}  // namespace
}  // namespace qor
