/*
 * Builds a tournament through the persistence writer, exports it, imports that export in a
 * separate test bed and compares the results. The first test sends the tree through JSON text and
 * compares a second export with the first, by node hashes and then as full text. The second looks
 * at the one transaction an import leaves, recalculates the imported standings and replays the
 * transaction into another database. Both rely on the fixture having settled its writes before
 * anything is exported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary/importing/TournamentImporter.h"
#include "boundary/tests/importing/ImportTestBed.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "engine/json/JsonText.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/records/RecordIds.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::kTestTournament;

Json playedMatch(const std::string& id, const std::string& left, const std::string& right, int leftScore,
                 int rightScore) {
    Json fields = testing::matchFields(id, left, right);
    fields["state"] = "played";
    // Three nested arrays surround one score pair, so 7 to 3 is stored as [[[7, 3]]], while points
    // holds the flat pair [7, 3].
    fields["encounters"] = Json::array({Json::array({Json::array({leftScore, rightScore})})});
    fields["points"] = Json::array({leftScore, rightScore});
    // The winner is a position in the match, 0 for left and 1 for right: 7 to 3 gives 0 and 2 to 7
    // gives 1. Equal scores would also give 1, so callers pass scores that differ.
    fields["winner"] = leftScore > rightScore ? 0 : 1;
    fields["adminConfirmation"] = true;
    return fields;
}

Json stageFieldsOf(const std::string& name, const std::string& mode) {
    Json fields = testing::stageFields(name);
    fields["tournamentMode"] = mode;
    return fields;
}

// A tournament recorded through the writer with only what an export carries:
// singles in a swiss stage of two groups (the second with its own mode and
// options) and an elimination stage of two of them, doubles in a round robin,
// two courts of which one shows a running match, and a paused player.
class ImportRoundTrip : public ::testing::Test {
protected:
    // Works from the outside in, because each add call needs the ids, and for rounds and matches
    // also the order, that the call before it returned. Entries go in before the matches that name
    // them. The court assignment comes near the end since it lists groups from both disciplines.
    void SetUp() override {
        TournamentWriter& writer = persistence.writer;
        const TournamentId t = kTestTournament;
        writer.addTournament(Tournament::create(t, "table_soccer", toIsoString(scheduler.nowMs())));
        const Discipline singles = writer.addDiscipline(t, testing::disciplineFields("Singles", EntryType::Single));
        const Stage swiss = writer.addStage(t, {singles.id}, stageFieldsOf("Preliminary Round", "swiss"));
        const Group a = writer.addGroup(t, {singles.id}, swiss.id, {{"name", "A"}, {"state", "running"}});
        // Group B differs from its swiss stage in mode and options, so a round trip that took
        // these from the stage would lose them.
        const Group b = writer.addGroup(t, {singles.id}, swiss.id,
                                        {{"name", "B"},
                                         {"state", "running"},
                                         {"tournamentMode", "round_robin"},
                                         {"options", {{"pointsForWin", 3}, {"pointsForDraw", 1}}}});
        writer.addEntriesToDiscipline({players("p1"), players("p2"), players("p3"), players("p4")}, t, singles.id,
                                      swiss.id, a.id);
        writer.addEntriesToDiscipline({players("p5"), players("p6")}, t, singles.id, swiss.id, b.id);
        const Round a1 = writer.addRound(t, swiss.id, a.id, a.order, testing::roundFields(0));
        writer.addMatches(t, swiss.id, a.id, a1.id, a1.order,
                          {playedMatch("m1", "p1", "p2", 7, 3), testing::matchFields("m2", "p3", "p4")});
        const Round b1 = writer.addRound(t, swiss.id, b.id, b.order, testing::roundFields(0));
        writer.addMatches(t, swiss.id, b.id, b1.id, b1.order, {playedMatch("m3", "p5", "p6", 2, 7)});

        const Stage final = writer.addStage(t, {singles.id}, stageFieldsOf("Final", "elimination"));
        const Group f = writer.addGroup(t, {singles.id}, final.id, {{"state", "running"}});
        // p1 and p6 already exist from the groups of the first stage, so they are assigned to the
        // final instead of being added again.
        writer.assignEntries({EntryId("p1"), EntryId("p6")}, t, singles.id, final.id, f.id, false);
        const Round f1 = writer.addRound(t, final.id, f.id, f.order,
                                         {{"index", 0}, {"name", "FINALS"}, {"nameParams", {{"denominator", 1}}}});
        writer.addMatches(t, final.id, f.id, f1.id, f1.order, {testing::matchFields("m4", "p1", "p6")});

        const Discipline doubles = writer.addDiscipline(t, testing::disciplineFields("Doubles", EntryType::Byp));
        const Stage robin = writer.addStage(t, {doubles.id}, stageFieldsOf("Round Robin", "round_robin"));
        const Group d = writer.addGroup(t, {doubles.id}, robin.id, {{"name", "D"}, {"state", "running"}});
        // The teams are built from the ids of players entered for the singles, which lets the same
        // four people appear in both disciplines.
        writer.addEntriesToDiscipline({testing::teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}),
                                       testing::teamEntry("p3_p4", {EntryId("p3"), EntryId("p4")})},
                                      t, doubles.id, robin.id, d.id);
        const Round d1 = writer.addRound(t, robin.id, d.id, d.order, testing::roundFields(0));
        writer.addMatches(t, robin.id, d.id, d1.id, d1.order, {playedMatch("m5", "p1_p2", "p3_p4", 5, 7)});

        writer.addCourts({Court{.id = CourtId("c1"), .number = 1, .name = "1"},
                          Court{.id = CourtId("c2"), .number = 2, .name = "Centre"}});
        writer.saveCourtAssignments({CourtAssignment{.id = courtAssignmentId(CourtId("c1"), t),
                                                     .tournamentId = t,
                                                     .courtId = CourtId("c1"),
                                                     .active = true,
                                                     .disciplineIds = {singles.id, doubles.id},
                                                     .groupIds = {a.id, b.id, f.id, d.id}}});
        // m2 is the unplayed match of group A, so the court shows a match that has no result yet.
        writer.addActiveMatch(CourtId("c1"), MatchId("m2"), true);
        writer.pauseEntry(EntryId("p5"));
        settle();
    }

    static Entry players(const std::string& id) { return testing::playerEntry(id); }

    // The order matters: standings are recalculated first so that their changes are part of the
    // transaction cut next, and the scheduler then runs whatever work is still queued. Call it
    // after further writes and before exporting.
    void settle() {
        testing::await(scheduler, persistence.recalculateStandings());
        persistence.createTransaction();
        scheduler.runUntilIdle();
    }

    Json exported() const { return exportTournament(persistence.reader, kTestTournament); }

    // Members are built in the order declared and destroyed in reverse. The scheduler therefore
    // comes first, since the logs, the lock and the standings service take it, and persistence
    // follows the database, random source, lock and standings it is given. The test bed brings a
    // scheduler of its own, so waiting for imported objects has to go through bed.scheduler.
    testing::FakeScheduler scheduler;
    testing::LoggerFactoryScope logs{scheduler};
    testing::SequenceRandomSource random{testing::countingBytes()};
    ResourceLock lock{scheduler};
    TournamentDatabase database{kTestTournament, true};
    StandingsServiceRecalculation standings{scheduler};
    PersistenceService persistence{database, {.timestampGenerator = &scheduler}, scheduler, random, lock, standings};
    testing::ImportTestBed bed;
};

// Every hashed node of a tree by where it sits, depth first.
void hashesByPath(const Json& node, const std::string& path, std::vector<std::string>& found) {
    // Records a node before its children, as path, space and hash, for example
    // "/disciplines/0/stages/1 " followed by the hash. The root has an empty path, so its line
    // starts with the space. A hash has to be a string, or the conversion throws.
    if (node.is_object() && node.contains("hash")) found.push_back(path + " " + node["hash"].get<std::string>());
    if (node.is_object()) {
        for (const auto& member : node.items()) hashesByPath(member.value(), path + "/" + member.key(), found);
    } else if (node.is_array()) {
        for (std::size_t index = 0; index < node.size(); ++index)
            hashesByPath(node[index], path + "/" + std::to_string(index), found);
    }
}

std::vector<std::string> hashesOf(const Json& tree) {
    std::vector<std::string> found;
    hashesByPath(tree, "", found);
    return found;
}

TEST_F(ImportRoundTrip, ExportImportExportGivesTheSameTreeNodeByNode) {
    const Json first = exported();
    // Stops the test here if the count is wrong, since the next line indexes into the first
    // discipline.
    ASSERT_EQ(first["disciplines"].size(), 2u);
    ASSERT_EQ(first["disciplines"][0]["stages"][0]["groups"][1]["tournamentMode"], "round_robin");
    const ImportedTournament imported = bed.imported(parseJson(toJsonText(first)));
    const Json second = exportTournament(imported.persistence->reader, imported.tournamentId);
    // Comparing hashes before the full text makes a failure name the path of the node that
    // differs.
    EXPECT_EQ(hashesOf(second), hashesOf(first));
    // Two empty lists would be equal too, so this makes sure that hashes were found at all.
    EXPECT_GT(hashesOf(first).size(), 30u);
    EXPECT_EQ(toJsonText(second), toJsonText(first));
}

TEST_F(ImportRoundTrip, OneTransactionThatReplaysToTheSameTournament) {
    // This write and the second settle come after those of SetUp, so the source has cut
    // transactions more than once, yet the import must still produce a single one.
    persistence.writer.updateTournament(kTestTournament, {{"state", "finished"}});
    settle();
    const Json tree = exported();
    const ImportedTournament imported = bed.imported(tree);
    ASSERT_EQ(imported.transactions.size(), 1u);
    const Transaction& transaction = imported.transactions.front();
    // Number 0 with no basedOn makes the transaction the start of a chain, so it can be loaded
    // with nothing before it.
    EXPECT_EQ(transaction.number, 0);
    EXPECT_FALSE(transaction.basedOn);
    EXPECT_EQ(transaction.name, "IMPORT_TOURNAMENT");
    EXPECT_EQ(transaction.tournamentId, kTestTournament);
    // The tournament has to be the first change, as the changes after it belong to it when the
    // transaction is replayed.
    EXPECT_EQ(transaction.changes.front().at("change"), "ADD_TOURNAMENT");
    EXPECT_EQ(imported.persistence->reader.tournamentById(kTestTournament).state, TournamentState::Finished);
    EXPECT_TRUE(imported.persistence->createTransaction().empty()) << "nothing is left to cut";

    // Kept before the recalculation, so that the comparison below shows whether recalculating
    // changes anything.
    const std::string importedText = toJsonText(exportTournament(imported.persistence->reader, kTestTournament));
    testing::await(bed.scheduler, imported.persistence->recalculateStandings());
    EXPECT_EQ(toJsonText(exportTournament(imported.persistence->reader, kTestTournament)), importedText)
        << "the imported standings are the recalculated ones";

    // Loading the stored transaction elsewhere rebuilds the same tournament.
    TournamentDatabase elsewhere{kTestTournament, false};
    StandingsServiceRecalculation elsewhereStandings{bed.scheduler};
    PersistenceService loaded{elsewhere, {}, bed.scheduler, bed.random, bed.lock, elsewhereStandings};
    // Going through toJson and fromJson tests the stored form of the transaction, not just the
    // object in memory.
    testing::await(bed.scheduler, loaded.loadTournament({Transaction::fromJson(transaction.toJson())}));
    EXPECT_EQ(toJsonText(exportTournament(loaded.reader, kTestTournament)), importedText);
}

}  // namespace
}  // namespace qor
