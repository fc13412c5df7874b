/*
 * Checks how toPlayedMatchRecords turns an exported tournament tree into a map from match id to
 * record. Small builders put the JSON nodes together by hand, treeOf adds a fixed set of entries,
 * courts and reannouncements, and sampleTree places the matches m1 to m11 so that each selection
 * rule has matches on both sides of it. The failure test breaks one member of that tree per case.
 * The last test takes its tree from TournamentExport instead, which ties the handmade shape to the
 * one a real store gives.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boundary/export/PlayedMatchRecords.h"
#include "boundary/export/TournamentExport.h"
#include "engine/records/RecordFormatError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

// The name is a list even for one player; Json::array makes that explicit, and the lookup test
// compares this whole node with the one in the record.
Json entryNode(const std::string& id) {
    return {{"_id", id}, {"type", "player"}, {"name", Json::array({"Player " + id})}, {"paused", false}};
}

// Takes the sides as a braced list. The JSON library reads a list as an object when each item is
// itself a two-item list starting with a text, so {{"p1", "p2"}, {"p3", "p4"}} would need
// Json::array. The sides of m3 stay a list because the second one has three items.
Json matchNode(const std::string& id, const std::string& state, Json sides) {
    return {{"_id", id}, {"entries", std::move(sides)}, {"state", state}};
}

// Without a name the member is absent, not null, which is what makes the record fall back to the
// index.
Json roundNode(const std::string& id, int index, std::optional<std::string> name, Json matches) {
    Json node = {{"_id", id}, {"index", index}};
    if (name) node["name"] = *name;
    node["matches"] = std::move(matches);
    return node;
}

// The rounds of a group that has one round with one match.
Json oneRound(const std::string& id, const std::string& name, Json match) {
    return Json::array({roundNode(id, 0, name, Json::array({std::move(match)}))});
}

// The name is left out in the same way when none is given, while order is written for each group
// and must be a number for the record to be built.
Json groupNode(const std::string& id, std::optional<std::string> name, int order, const std::string& state,
               Json rounds) {
    Json node = {{"_id", id}};
    if (name) node["name"] = *name;
    node["order"] = order;
    node["state"] = state;
    node["rounds"] = std::move(rounds);
    return node;
}

// The name is derived from the id, so s1 is called "Stage s1"; the location test expects exactly
// that text.
Json stageNode(const std::string& id, const std::string& state, Json groups) {
    return {{"_id", id}, {"name", "Stage " + id}, {"state", state}, {"groups", std::move(groups)}};
}

Json disciplineNode(const std::string& id, Json stages) {
    return {{"_id", id}, {"name", "Discipline " + id}, {"shortName", id}, {"stages", std::move(stages)}};
}

// A court showing no match has no currentMatchId member at all. If the member is present it must
// be a text, as the failure test shows with the number 7.
Json courtNode(const std::string& id, std::optional<std::string> matchId) {
    Json node = {{"_id", id}, {"name", "Table " + id}, {"active", true}};
    if (matchId) node["currentMatchId"] = *matchId;
    return node;
}

// Ties a call to one entry in one match, for example m1_e2. Both ids count: a call for the same
// entry in another match must not mark this one.
Json reannouncement(const std::string& matchId, const std::string& entryId) {
    return {{"_id", matchId + "_" + entryId}, {"matchId", matchId}, {"entryId", entryId}, {"active", true}};
}

// The entry id "ghost" used by some matches is left out of this list on purpose, so that looking
// it up finds nothing. Courts c1 and c2 both show m1, c3 shows none and c4 shows m2, which is not
// a played match.
Json treeOf(Json disciplines) {
    Json entries = Json::array();
    for (const char* id : {"e1", "e2", "e3", "e4", "p1", "p2", "p3"}) entries.push_back(entryNode(id));
    return {{"_id", "t1"},
            {"disciplines", std::move(disciplines)},
            {"version", 21},
            {"courts", Json::array({courtNode("c1", "m1"), courtNode("c2", "m1"), courtNode("c3", std::nullopt),
                                    courtNode("c4", "m2")})},
            {"entries", std::move(entries)},
            {"reannouncements", Json::array({reannouncement("m1", "e2"), reannouncement("m2", "e3"),
                                             reannouncement("m3", "p1"), reannouncement("m4", "e1")})}};
}

// One running stage with a running group of every kind of match, a finished group, a group without a name, and a
// finished stage whose running group still holds a played match.
Json sampleTree() {
    // The start time is set before groupA is built, because the group takes a copy of m1 and would
    // miss a later change.
    Json m1 = matchNode("m1", "played", {"e1", "e2"});
    m1["startTime"] = "2024-05-01T10:00:00.000Z";
    // In this group m2, m10 and m11 drop out by their state alone. The sides of m3, m4 and m5
    // cover teams, null places, unknown ids and an empty id, and r2 has no name, so its record
    // needs the fallback.
    const Json groupA = groupNode(
        "g1", "A", 1, "running",
        Json::array({roundNode("r1", 0, "1",
                               Json::array({m1, matchNode("m2", "running", {"e3", "e4"}),
                                            matchNode("m3", "played", {{"p1", "p2"}, {"p3", nullptr, "ghost"}}),
                                            matchNode("m4", "played", {nullptr, "e1"}),
                                            matchNode("m5", "played", {"ghost", ""}),
                                            matchNode("m10", "open", {"e1", "e3"}), matchNode("m11", "bye", {"e4"})})),
                     roundNode("r2", 1, std::nullopt, Json::array({matchNode("m6", "played", {"e3", "e1"})}))}));
    // Here m7 is played and its stage is running, so just the state of the group keeps it out.
    const Json finishedGroup =
        groupNode("g2", "B", 2, "finished", oneRound("r3", "1", matchNode("m7", "played", {"e1", "e2"})));
    const Json unnamedGroup = groupNode("g3", std::nullopt, 3, "running",
                                        oneRound("r4", "FINALS-1-2", matchNode("m8", "played", {"e2", "e4"})));
    // The group of m9 is running and the match is played, so just the state of the stage keeps it
    // out.
    const Json finishedStage = stageNode(
        "s2", "finished",
        Json::array(
            {groupNode("g4", "C", 1, "running", oneRound("r5", "1", matchNode("m9", "played", {"e1", "e4"})))}));
    return treeOf(Json::array({disciplineNode(
        "d1", Json::array(
                  {stageNode("s1", "running", Json::array({groupA, finishedGroup, unnamedGroup})), finishedStage}))}));
}

// The map iterates in the order of its keys, so the expected lists must be written in that order
// too.
std::vector<std::string> keysOf(const std::map<MatchId, PlayedMatchRecord>& records) {
    std::vector<std::string> keys;
    for (const auto& [id, record] : records) keys.push_back(id.str());
    return keys;
}

// Keeps no value apart from an empty list, because the two mean different things for a side: no
// entry was named, or the named entry was not found.
std::optional<std::vector<std::string>> idsOf(const std::optional<std::vector<Json>>& nodes) {
    if (!nodes) return std::nullopt;
    std::vector<std::string> ids;
    for (const Json& node : *nodes) ids.push_back(node.at("_id").get<std::string>());
    return ids;
}

// Uses at, so an id without a record throws and fails the test rather than adding an empty record.
const PlayedMatchRecord& recordOf(const std::map<MatchId, PlayedMatchRecord>& records, const std::string& id) {
    return records.at(MatchId(id));
}

TEST(PlayedMatchRecordsTest, TakesPlayedMatchesOfRunningGroupsOfRunningStages) {
    EXPECT_EQ(keysOf(toPlayedMatchRecords(sampleTree())),
              (std::vector<std::string>{"m1", "m3", "m4", "m5", "m6", "m8"}));
}

TEST(PlayedMatchRecordsTest, NamesWhereTheMatchIsPlayed) {
    // The tree is kept in a variable so that the match in the record can be compared with the node
    // it came from.
    const Json tree = sampleTree();
    const auto records = toPlayedMatchRecords(tree);
    const PlayedMatchRecord& record = recordOf(records, "m1");
    EXPECT_EQ(record.disciplineId.str(), "d1");
    EXPECT_EQ(record.disciplineName, "Discipline d1");
    EXPECT_EQ(record.disciplineShortName, "d1");
    EXPECT_EQ(record.stageId.str(), "s1");
    EXPECT_EQ(record.stageName, "Stage s1");
    EXPECT_EQ(record.groupId.str(), "g1");
    EXPECT_EQ(record.groupName, "A");
    EXPECT_EQ(record.groupOrder, 1);
    EXPECT_EQ(record.roundId.str(), "r1");
    EXPECT_EQ(record.roundName, "1");
    EXPECT_EQ(record.match, tree["disciplines"][0]["stages"][0]["groups"][0]["rounds"][0]["matches"][0]);
    EXPECT_EQ(record.startTime, "2024-05-01T10:00:00.000Z");
    EXPECT_FALSE(recordOf(records, "m6").startTime.has_value());
}

TEST(PlayedMatchRecordsTest, FallsBackForAGroupWithoutNameAndARoundWithoutKey) {
    // The tree is a temporary that is gone after this statement, so the checks below rely on
    // records that hold their own data.
    const auto records = toPlayedMatchRecords(sampleTree());
    // Round r2 has index 1 and no name; the fallback counts from one, which gives "2".
    EXPECT_EQ(recordOf(records, "m6").roundName, "2");
    EXPECT_EQ(recordOf(records, "m8").groupName, "");
    EXPECT_EQ(recordOf(records, "m8").groupOrder, 3);
    EXPECT_EQ(recordOf(records, "m8").roundName, "FINALS-1-2");
}

TEST(PlayedMatchRecordsTest, LooksUpTheEntriesOfEachSide) {
    using Ids = std::optional<std::vector<std::string>>;
    struct SideCase {
        std::string matchId;
        Ids left;
        Ids right;
    };
    // For m3 the right side is p3, null and "ghost": the null is skipped and "ghost" matches no
    // entry, so p3 remains. For m5 "ghost" gives a list with nothing in it, while the empty id
    // gives no list. The empty vector is spelled out so that the optional does hold a value.
    const SideCase cases[] = {
        {"m1", Ids({"e1"}), Ids({"e2"})},
        {"m3", Ids({"p1", "p2"}), Ids({"p3"})},  // drawn teams; an empty place and an unknown id give nothing
        {"m4", std::nullopt, Ids({"e1"})},       // an empty side
        {"m5", Ids(std::vector<std::string>{}), std::nullopt},  // an unknown entry, an empty id
    };
    const auto records = toPlayedMatchRecords(sampleTree());
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf(recordOf(records, c.matchId).leftEntry), c.left) << c.matchId;
        EXPECT_EQ(idsOf(recordOf(records, c.matchId).rightEntry), c.right) << c.matchId;
    }
    // The record carries the complete entry node, not just its id.
    EXPECT_EQ(recordOf(records, "m1").leftEntry->front(), entryNode("e1"));
}

TEST(PlayedMatchRecordsTest, MarksTheSideWhoseEntryWasReannounced) {
    struct ReannouncementCase {
        std::string matchId;
        bool left;
        bool right;
    };
    // The calls in treeOf are e2 for m1, e3 for m2, p1 for m3 and e1 for m4. One called player is
    // enough to mark a team, and m6 stays unmarked although both of its entries appear in that
    // list.
    const ReannouncementCase cases[] = {
        {"m1", false, true},
        {"m3", true, false},  // a player of a drawn team
        {"m4", false, true},
        {"m6", false, false},  // e1 and e3 were called, but to other matches
    };
    const auto records = toPlayedMatchRecords(sampleTree());
    for (const auto& c : cases) {
        EXPECT_EQ(recordOf(records, c.matchId).leftHasReannouncement, c.left) << c.matchId;
        EXPECT_EQ(recordOf(records, c.matchId).rightHasReannouncement, c.right) << c.matchId;
    }
}

TEST(PlayedMatchRecordsTest, ListsTheCourtsShowingTheMatch) {
    const auto records = toPlayedMatchRecords(sampleTree());
    const std::vector<Json> courts = recordOf(records, "m1").courts;
    // Must be an ASSERT, since the lines below index the list. The courts are expected in the
    // order of the tree.
    ASSERT_EQ(courts.size(), 2u);
    EXPECT_EQ(courts[0], courtNode("c1", "m1"));
    EXPECT_EQ(courts[1], courtNode("c2", "m1"));
    EXPECT_TRUE(recordOf(records, "m6").courts.empty());
}

TEST(PlayedMatchRecordsTest, StageSharedByDisciplinesGivesEachMatchOnceWithTheLastDiscipline) {
    // The same stage node is put under d1 and d2, so the walk meets m1 twice under one id. The
    // record of d2, the later discipline, has to replace the one of d1.
    const Json stage = stageNode(
        "s1", "running",
        Json::array(
            {groupNode("g1", "A", 1, "running", oneRound("r1", "1", matchNode("m1", "played", {"e1", "e2"})))}));
    const auto records = toPlayedMatchRecords(
        treeOf(Json::array({disciplineNode("d1", Json::array({stage})), disciplineNode("d2", Json::array({stage}))})));
    ASSERT_EQ(keysOf(records), std::vector<std::string>{"m1"});
    EXPECT_EQ(recordOf(records, "m1").disciplineId.str(), "d2");
}

TEST(PlayedMatchRecordsTest, NodeWithoutWhatItsRecordNeedsFailsNamingIt) {
    struct BrokenCase {
        std::string pointer;
        std::optional<Json> value;  // none removes the member
        std::string message;
    };
    const std::string match = "/disciplines/0/stages/0/groups/0/rounds/0/matches/0";
    // The messages name the kind of node and its member but not the path to it. Indexes count from
    // zero: entries[0][1] is the second place of the first side, where the case puts the number 2
    // after "e1".
    const BrokenCase cases[] = {
        {"/entries", std::nullopt, "Export tree: member entries is missing"},
        {"/courts/0/currentMatchId", Json(7), "Court node: member currentMatchId must be a text"},
        {"/disciplines/0/stages", Json::object(), "Discipline node: member stages must be a list"},
        {"/disciplines/0/stages/0/groups/0/order", std::nullopt, "Group node: member order is missing"},
        {match + "/_id", std::nullopt, "Match node: member _id is missing"},
        {match + "/entries/0", Json(1),
         "Match node: member entries[0] must be an entry id, a list of entry ids or null"},
        {match + "/entries/0", Json::array({"e1", 2}), "Match node: member entries[0][1] must be a text"},
    };
    for (const auto& c : cases) {
        // A fresh tree for each case, so that the damage of one case cannot cause the message of
        // the next.
        Json tree = sampleTree();
        const Json::json_pointer pointer(c.pointer);
        if (c.value) {
            tree[pointer] = *c.value;
        } else {
            // Erasing works on the object that holds the member. For "/entries" the parent is the
            // root of the tree and the last token is "entries".
            tree[pointer.parent_pointer()].erase(pointer.back());
        }
        try {
            toPlayedMatchRecords(tree);
            // Reached when the conversion returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const RecordFormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.pointer;
        }
    }
}

TEST(PlayedMatchRecordsTest, ReadsTheTreeOfARealExport) {
    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder(db)
        .tournament()
        .discipline("d1")
        .stage("s1", {"d1"}, StageState::Running, "swiss")
        .group("g1", "s1", GroupState::Running)
        .round("r1", "g1", 0)
        .entry(testing::playerEntry("p1"))
        .entry(testing::playerEntry("p2"))
        .match("m1", "r1", {EntryId("p1"), EntryId("p2")}, MatchState::Played)
        .match("m2", "r1", {EntryId("p2"), EntryId("p1")}, MatchState::Running)
        .court("c1")
        .activeMatch("c1", "m1", true);
    const TournamentReader reader{db};
    const auto records = toPlayedMatchRecords(TournamentExport(reader).createExport(db.tournamentId));
    // Match m2 of the same round is running, so m1 alone gets a record.
    ASSERT_EQ(keysOf(records), std::vector<std::string>{"m1"});
    const PlayedMatchRecord& record = recordOf(records, "m1");
    EXPECT_EQ(record.roundName, "1");
    EXPECT_EQ(idsOf(record.leftEntry), std::vector<std::string>{"p1"});
    EXPECT_EQ(idsOf(record.rightEntry), std::vector<std::string>{"p2"});
    ASSERT_EQ(record.courts.size(), 1u);
    EXPECT_EQ(record.courts[0]["_id"], "c1");
}

}  // namespace
}  // namespace qor
