/*
 * Imports a small tournament tree and checks what comes out: the list of changes, the records read
 * back from them, the optional streams, and the state left after a failure. A tree goes in through
 * the test bed, which awaits the importer on virtual time, and the assertions then query the
 * reader or the streams of the returned persistence. Variants start from a fresh small tree and
 * change a few members or append an element, so a differing result can be traced to that change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary/tests/importing/ImportTestBed.h"
#include "boundary/tests/importing/TreeFixtures.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordIds.h"

namespace qor {
namespace {

using testing::mutated;
using testing::smallTree;

const TournamentId kTournament("t1");

class ImportTree : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so the scheduler, lock and importer start
    // unused in every one of them.
    testing::ImportTestBed bed;
};

TEST_F(ImportTree, WritesTheTreeAsTheChangesOfOneTransaction) {
    const ImportedTournament imported = bed.imported(smallTree());
    ASSERT_EQ(imported.transactions.size(), 1u);
    // The comparison is ordered: a stage precedes its group, the group its round, and the round
    // its matches, so that a change can refer to records added before it.
    EXPECT_EQ(testing::kindsOf(imported.transactions.front()),
              (std::vector<std::string>{"ADD_TOURNAMENT", "ADD_ENTRIES", "ADD_DISCIPLINE", "ADD_STAGE", "ADD_GROUP",
                                        "ASSIGN_ENTRIES", "ASSIGN_ENTRIES", "UPDATE_DRAW_ORDER", "ADD_ROUND",
                                        "ADD_MATCHES", "ADD_COURTS", "SAVE_COURT_ASSIGNMENTS", "ADD_ACTIVE_MATCHES",
                                        "PAUSE_ENTRY", "DEACTIVATE_ENTRY"}));
}

TEST_F(ImportTree, RecordsOfTheSmallTree) {
    const ImportedTournament imported = bed.imported(smallTree());
    const TournamentReader& reader = imported.persistence->reader;
    const Tournament tournament = reader.tournamentById(kTournament);
    EXPECT_EQ(tournament.adminIds, std::vector<std::string>{"u2"});
    EXPECT_EQ(tournament.options.toJson(), (Json{{"matchAnnouncement", "automatic"}}));
    EXPECT_EQ(tournament.numTablesPlanned, 1) << "what a tree does not carry takes the creation default";
    EXPECT_EQ(tournament.description, "");

    const Entry ann = reader.entryById(EntryId("p1"));
    EXPECT_EQ(ann.firstName, "Ann van") << "the name is split at its last blank";
    EXPECT_EQ(ann.lastName, "Lee");
    EXPECT_FALSE(ann.paused);
    EXPECT_EQ(reader.entryById(EntryId("p2")).name, "Ben");
    EXPECT_EQ(reader.entryById(EntryId("p2")).paused, true);
    EXPECT_EQ(reader.entryIdsByDiscipline(DisciplineId("d1")), std::vector<EntryId>{EntryId("p1")})
        << "a removed entry is deactivated in its discipline";

    std::vector<std::string> drawn;
    // The removed p2 is still listed here although its discipline no longer returns it. A missing
    // draw order is written as -1, which shows up as a mismatch instead of throwing.
    for (const EntryAssignment& assignment : reader.entryAssignmentsByGroup(GroupId("g1"), true))
        drawn.push_back(assignment.entryId.str() + ":" + std::to_string(assignment.drawOrder.value_or(-1)));
    EXPECT_EQ(drawn, (std::vector<std::string>{"p1:1", "p2:0"})) << "the draw order follows the start indexes";

    const Group group = reader.groupById(GroupId("g1"));
    EXPECT_FALSE(group.options) << "options equal to the stage's are the stage's";
    EXPECT_FALSE(group.tournamentMode);
    EXPECT_EQ(group.disciplineIds, std::vector<DisciplineId>{DisciplineId("d1")});
    const Stage stage = reader.stageById(StageId("s1"));
    ASSERT_EQ(stage.standingsConfig.columns.size(), 1u);
    EXPECT_EQ(stage.standingsConfig.columns[0].toJson(), (Json{{"_id", "points"}, {"sort", true}, {"visible", true}}));
    EXPECT_EQ(stage.options.pointsForWin, 2);

    const Match match = reader.matchById(MatchId("m1"));
    EXPECT_EQ(match.tournamentId, kTournament);
    EXPECT_EQ(match.stageId.str(), "s1");
    EXPECT_EQ(match.groupId.str(), "g1");
    EXPECT_EQ(match.roundId.str(), "r1");
    EXPECT_TRUE(match.confirmations.empty());
    EXPECT_FALSE(reader.roundById(RoundId("r1")).name);

    const std::optional<CourtAssignment> assignment = reader.courtAssignmentById(kTournament, CourtId("c1"));
    ASSERT_TRUE(assignment);
    // The id is built from the court first and the tournament second, the reverse of the argument
    // order in the lookup above.
    EXPECT_EQ(assignment->id, courtAssignmentId(CourtId("c1"), kTournament));
    EXPECT_TRUE(assignment->active);
    EXPECT_EQ(assignment->groupIds, std::vector<GroupId>{GroupId("g1")});
    const std::optional<ActiveMatch> shown = reader.activeMatchByCourt(kTournament, CourtId("c1"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entryIds, (std::vector<EntryId>{EntryId("p1"), EntryId("p2")}));
    EXPECT_TRUE(shown->announced);
}

TEST_F(ImportTree, GroupsKeepOnlyWhatDiffersFromTheirStage) {
    const std::string group = "/disciplines/0/stages/0/groups/0";
    // The stage gives 2 points for a win, so the 3 set here differs and is the one option the
    // group keeps. The inner call runs first, and each call returns a changed copy.
    const Json tree =
        mutated(mutated(smallTree(), group + "/options/pointsForWin", 3), group + "/tournamentMode", "round_robin");
    const ImportedTournament imported = bed.imported(tree);
    const Group read = imported.persistence->reader.groupById(GroupId("g1"));
    ASSERT_TRUE(read.options);
    EXPECT_EQ(read.options->toJson(), (Json{{"pointsForWin", 3}}));
    EXPECT_EQ(read.tournamentMode, "round_robin");
}

TEST_F(ImportTree, RoundNamesComeFromTheirKeys) {
    const std::string round = "/disciplines/0/stages/0/groups/0/rounds/0";
    struct Case {
        int index;
        const char* key;
        std::optional<RoundName> name;
    };
    // Index 2 is round number 3, so the key "3" adds nothing and no name is stored. The same key
    // at index 0 gives no name either: a bare number is dropped even where it disagrees with the
    // position.
    const Case cases[] = {{2, "3", std::nullopt}, {0, "3", std::nullopt}, {0, "FINALS-1-4", RoundName::Finals}};
    for (const Case& each : cases) {
        const Json tree = mutated(mutated(smallTree(), round + "/index", each.index), round + "/name", each.key);
        testing::ImportTestBed own;
        // The imported tournament is a temporary that ends with this statement, so the round is
        // held by value.
        const Round read = own.imported(tree).persistence->reader.roundById(RoundId("r1"));
        EXPECT_EQ(read.name, each.name) << each.key;
        EXPECT_EQ(read.index, each.index);
        EXPECT_EQ(read.order, each.index);
    }
}

TEST_F(ImportTree, RepeatedEntriesKeepTheFirst) {
    Json tree = smallTree();
    // The second p1 differs from the first in both type and paused flag, so the two checks below
    // show that neither member is merged in from the repeat.
    tree["entries"].push_back({{"_id", "p1"}, {"type", "player_name"}, {"name", {"Other"}}, {"paused", true}});
    const ImportedTournament imported = bed.imported(tree);
    EXPECT_EQ(imported.persistence->reader.entryById(EntryId("p1")).kind, EntryKind::Player);
    EXPECT_FALSE(imported.persistence->reader.entryById(EntryId("p1")).paused);
}

TEST_F(ImportTree, StreamsAnswerOnlyWhenAsked) {
    for (const bool streamsEnabled : {false, true}) {
        // The importer is called directly because the bed's helper takes no options.
        const ImportedTournament imported =
            testing::await(bed.scheduler, bed.importer.import(smallTree(), {.streamsEnabled = streamsEnabled}));
        std::vector<std::string> names;
        // The scheduler is not run before the comparison, so the current tournament has to arrive
        // during the subscribe call. The subscription is declared after the vector its callback
        // writes to and is therefore destroyed first.
        const Subscription subscription = imported.persistence->streams.tournament(kTournament)
                                              .subscribe([&names](const std::optional<Tournament>& tournament) {
                                                  names.push_back(tournament->name);
                                              });
        EXPECT_EQ(names, streamsEnabled ? std::vector<std::string>{"Cup"} : std::vector<std::string>{});
    }
}

// A failed import rejects with the reason and leaves nothing behind: no store
// keeps a batch open on the scheduler, and no lock is held.
TEST_F(ImportTree, FailuresLeaveNothingBehind) {
    Json shared = smallTree();
    Json second = shared["disciplines"][0];
    // Only the discipline gets a new id. The copied stage keeps s1, which is what makes the import
    // fail on a duplicate key.
    second["_id"] = "d2";
    shared["disciplines"].push_back(second);
    Json team = smallTree();
    team["entries"].push_back({{"_id", "p1_p2"}, {"type", "team"}, {"name", {"Ann van Lee", "Ben"}}});
    struct Case {
        const char* what;
        Json tree;
        std::string message;
    };
    const Case cases[] = {
        {"a team without players", team, "Team entry p1_p2 has no players; export version too old for import"},
        {"a court showing a missing match", mutated(smallTree(), "/courts/0/currentMatchId", "m9"),
         "Match not found: m9"},
        {"a stage under two disciplines", shared, "Duplicate key for property _id: \"s1\" in collection stages"},
    };
    // All cases share one bed, so a timer or lock left by one failure would also show in the cases
    // after it.
    for (const Case& each : cases) {
        EXPECT_EQ(bed.failureOf(each.tree), each.message) << each.what;
        EXPECT_EQ(bed.scheduler.pendingTimers(), 0u) << each.what;
        EXPECT_FALSE(bed.lock.hasKey("t1")) << each.what;
    }
    EXPECT_EQ(bed.failureOf(smallTree()), "") << "the same importer goes on importing";
}

}  // namespace
}  // namespace qor
