/*
 * Converts older tournament documents into the tree the importer reads, and checks both the tree's
 * JSON and the records it imports as. The first group of tests shares one converted document
 * through a fixture and looks at it part by part, from the root down to matches, standings and
 * courts. The later tests convert other documents, or copies with one member replaced, to cover
 * modes, name types and table columns. Hashes are verified once over a whole tree, and the other
 * comparisons with JSON literals strip them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boundary/importing/LegacyTournamentConverter.h"
#include "boundary/tests/importing/ImportTestBed.h"
#include "boundary/tests/importing/LegacyFixtures.h"
#include "engine/hash/HashUtil.h"
#include "engine/json/JsonText.h"

namespace qor {
namespace {

using testing::legacyDocument;

// Every object holding a hash, walked depth first.
void collectHashed(const Json& node, std::vector<Json>& found) {
    if (node.is_object() && node.contains("hash")) found.push_back(node);
    // Arrays carry no hash themselves but must be entered to reach the objects inside them.
    // Strings, numbers and null end the recursion.
    if (node.is_structured()) {
        for (const auto& child : node) collectHashed(child, found);
    }
}

std::vector<std::string> idsOf(const Json& nodes) {
    std::vector<std::string> ids;
    // A node without an _id makes this throw and so fails the test, instead of leaving a gap in
    // the list.
    for (const Json& node : nodes) ids.push_back(node.at("_id").get<std::string>());
    return ids;
}

// Works on its own copy, so the shared tree keeps its hashes. Only the node's own hash is taken
// out; nested objects keep theirs.
Json withoutHash(Json node) {
    node.erase("hash");
    return node;
}

class ImportLegacySwissWithBracket : public ::testing::Test {
protected:
    // Declared first because members are initialised in declaration order and the references below
    // point into it. Being const, it is indexed without inserting a null member when a key is
    // absent.
    const Json tree = LegacyTournamentConverter::convert(legacyDocument(testing::kLegacySwissWithBracket));
    const Json& discipline = tree["disciplines"][0];
    const Json& qualifying = discipline["stages"][0];
    const Json& elimination = discipline["stages"][1];
    const Json& swissGroup = qualifying["groups"][0];
    const Json& bracket = elimination["groups"][0];
};

TEST_F(ImportLegacySwissWithBracket, RootAndDiscipline) {
    std::vector<std::string> keys;
    for (const auto& member : tree.items()) keys.push_back(member.key());
    // Comparing the keys as a list fixes their order as well as their presence, so a member added
    // to the root or moved within it fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"_id", "name", "sport", "entryFee", "options", "state", "adminIds",
                                              "createdAt", "updatedAt", "version", "disciplines", "entries", "courts",
                                              "reannouncements"}));
    EXPECT_EQ(tree["sport"], "table_soccer") << "an older document without sport is table soccer";
    EXPECT_EQ(tree["state"], "running");
    EXPECT_EQ(tree["version"], 5);
    EXPECT_EQ(withoutHash(tree["options"]), Json::parse(R"({"appCheckInAllowed":false,"fairPlayRating":false,
                  "disableSingleDisciplineCheckInMode":false,"tvxAppEnabled":false,"activeMatchSize":"normal",
                  "matchAnnouncement":"automatic","shareOnResultPage":false,"multiDisciplineTournament":false,
                  "preRegistration":false})"));
    // Ids for levels the older document lacks are derived from its own id: doc1 gives doc1_d1 for
    // the discipline, and doc1_s1 and doc1_s2 for its stages.
    EXPECT_EQ(discipline["_id"], "doc1_d1");
    EXPECT_EQ(discipline["name"], "Discipline 1");
    EXPECT_EQ(discipline["shortName"], "D1");
    EXPECT_EQ(discipline["entryType"], "single");
    EXPECT_EQ(discipline["finished"], false) << "its one tree is not finished";
    EXPECT_EQ(discipline["entryIds"], Json::array({"p1", "p2", "p3", "p4", "p5"}));

    std::vector<Json> hashed;
    collectHashed(tree, hashed);
    // Without a minimum the loop below would pass on a tree that carries hardly any hashes.
    ASSERT_GT(hashed.size(), 40u);
    // The node still contains its hash when it is hashed again, so the values can agree only if
    // that member is left out of the calculation.
    for (const Json& node : hashed) EXPECT_EQ(node["hash"], HashUtil::hashObject(node)) << node.dump();
}

TEST_F(ImportLegacySwissWithBracket, QualifyingStage) {
    EXPECT_EQ(qualifying["_id"], "doc1_s1");
    EXPECT_EQ(qualifying["name"], "Qualifying");
    EXPECT_EQ(qualifying["state"], "finished") << "the elimination has begun";
    EXPECT_EQ(qualifying["tournamentMode"], "swiss");
    EXPECT_EQ(withoutHash(qualifying["options"]), Json::parse(R"({"pointsForWin":2,"pointsForDraw":1,
        "courtsPerMatch":1,"byeRating":true,"hasMatchConfiguration":true,"preDrawMatches":false,
        "pairingStyle":"dutch","randomizeEntries":true,"numRoundsPlanned":3,"matchConfigurations":[
        {"name":"Match","numPoints":7,"draw":false,"numSets":1,"quickEntry":true,"twoAhead":false}]})"));

    EXPECT_EQ(swissGroup["_id"], "q1");
    EXPECT_EQ(swissGroup["order"], 0);
    // The stage is finished while its group still runs: the stage's state follows from the
    // elimination having begun, the group's from its own matches.
    EXPECT_EQ(swissGroup["state"], "running") << "match m4 runs on a table";
    // The comparison includes the hash, so the group repeats the stage's options in full. Leaving
    // out the repetition is the importer's work, not the converter's.
    EXPECT_EQ(swissGroup["options"], qualifying["options"]);
    const Json& config = swissGroup["standingsConfig"];
    EXPECT_EQ(idsOf(config["columns"]), (std::vector<std::string>{"points", "bh1"})) << "unknown columns are dropped";
    EXPECT_EQ(withoutHash(config["columns"][0]), Json::parse(R"({"_id":"points","sort":true,"visible":true,
        "renderer":"int"})"));
    EXPECT_EQ(withoutHash(config["columns"][1]), Json::parse(R"({"_id":"bh1","sort":false,"visible":true,
        "renderer":"float"})"));
    EXPECT_EQ(config["direction"], "rtl");
    EXPECT_EQ(config["hidePaused"], false);
    EXPECT_EQ(config["hideRemoved"], true);
    EXPECT_EQ(idsOf(swissGroup["rounds"]), (std::vector<std::string>{"q1r1", "q1r2"}));
    EXPECT_EQ(swissGroup["rounds"][1]["index"], 1);
    // The name is the index plus one as text, here 1 + 1 = "2". The importer later recognises it
    // as a plain number and stores no name.
    EXPECT_EQ(swissGroup["rounds"][1]["name"], "2");
}

TEST_F(ImportLegacySwissWithBracket, Matches) {
    const Json& first = swissGroup["rounds"][0]["matches"];
    const Json& second = swissGroup["rounds"][1]["matches"];
    // The winner is a position within entries, so 0 means p1 won by 7 to 3. Both sides confirmed,
    // and their ids share one inner list.
    EXPECT_EQ(withoutHash(first[0]), Json::parse(R"({"_id":"m1","entries":["p1","p2"],"entryIds":["p1","p2"],
        "state":"played","encounters":[[[7,3]]],"startTime":"2019-03-02T10:00:00.000Z",
        "endTime":"2019-03-02T10:10:00.000Z","winner":0,"draw":false,"points":[7,3],"adminConfirmation":true,
        "confirmations":[["p1","p2"]]})"));
    EXPECT_EQ(withoutHash(first[1]), Json::parse(R"({"_id":"m2","entries":["p3","p4"],"entryIds":["p3","p4"],
        "state":"played","encounters":[[[5,5]]],"draw":true,"points":[5,5],"adminConfirmation":true,
        "confirmations":[["p4"]]})"))
        << "a level result is a draw without winner; only the confirming side is listed";
    // The empty side stays as null in entries, which keeps p5 at position 1 for the winner to
    // point to, while entryIds lists just the side that exists.
    EXPECT_EQ(withoutHash(first[2]), Json::parse(R"({"_id":"m3","entries":[null,"p5"],"entryIds":["p5"],
        "state":"bye","encounters":[],"winner":1,"adminConfirmation":true,"confirmations":[]})"))
        << "a bye with only its second side goes to that side";
    std::vector<std::string> states;
    for (const Json& match : second) states.push_back(match["state"].get<std::string>());
    EXPECT_EQ(states, (std::vector<std::string>{"running", "paused", "skipped"}));
    // A match still running already has a draw flag, but no points until there is a result.
    EXPECT_EQ(second[0]["draw"], false);
    EXPECT_FALSE(second[0].contains("points"));
}

TEST_F(ImportLegacySwissWithBracket, StandingsRows) {
    const Json& rows = swissGroup["standings"];
    ASSERT_EQ(rows.size(), 5u);
    // The row id joins group and entry. The derived values follow from the counts: goalsDiff is 7
    // - 3 = 4, matchesDiff is 1 - 0 = 1, and pointsPerMatch is 2 / 1 = 2.
    EXPECT_EQ(withoutHash(rows[0]), Json::parse(R"({"_id":"q1_p1","entryId":"p1","groupId":"q1","matches":1,
        "points":2,"pointsPerMatch":2,"matchesWon":1,"matchesLost":0,"encounterWon":1,"goals":7,"goalsIn":3,
        "goalsDiff":4,"rank":1,"result":1,"matchesDiff":1,"hasCorrectedValue":false,"opponents":{},
        "prelimResult":-1})"));
    EXPECT_EQ(rows[2]["matchesDraw"], 1);
    EXPECT_EQ(rows[1]["matchesDiff"], -1);
    EXPECT_EQ(bracket["standings"][0]["_id"], "e1_p1");
}

TEST_F(ImportLegacySwissWithBracket, EliminationStage) {
    EXPECT_EQ(elimination["_id"], "doc1_s2");
    EXPECT_EQ(elimination["name"], "Elimination");
    EXPECT_EQ(elimination["state"], "running");
    EXPECT_EQ(elimination["tournamentMode"], "elimination");
    // The pairing style is the same as in the qualifying options although a bracket is not paired
    // that way, while a win counts 1 point here instead of 2.
    EXPECT_EQ(withoutHash(elimination["options"]), Json::parse(R"({"pointsForWin":1,"preDrawMatches":false,
        "pairingStyle":"dutch","randomizeEntries":true,"eliminationThirdPlace":true})"));
    EXPECT_EQ(bracket["_id"], "e1");
    EXPECT_EQ(bracket["name"], "Bracket");
    EXPECT_EQ(bracket["state"], "planned") << "no match of the tree runs";
    EXPECT_EQ(bracket["tournamentMode"], "elimination");
    EXPECT_EQ(withoutHash(bracket["standingsConfig"]["columns"][0]),
              Json::parse(R"({"_id":"result","sort":true,"visible":true,"renderer":"place"})"));
    EXPECT_EQ(idsOf(bracket["rounds"]), (std::vector<std::string>{"e1l1", "e1l3", "e1l2"}))
        << "the third-place level is played before the final";
    std::vector<std::string> names;
    std::vector<int> indexes;
    for (const Json& round : bracket["rounds"]) {
        names.push_back(round["name"].get<std::string>());
        indexes.push_back(round["index"].get<int>());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"FINALS-1-2", "THIRD_PLACE", "FINALS-1-1"}));
    // Indexes follow the order of play and not the ids: e1l3 comes second and gets 1, and the
    // final e1l2 gets 2.
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
}

TEST_F(ImportLegacySwissWithBracket, EntriesAndCourts) {
    const Json& entries = tree["entries"];
    EXPECT_EQ(idsOf(entries), (std::vector<std::string>{"p1", "p2", "p3", "p4", "p5"}));
    EXPECT_EQ(withoutHash(entries[2]), Json::parse(R"({"_id":"p3","type":"player_name","name":["Cid"],
        "paused":true,"removed":false,"markedForRemoval":false,"guest":false})"));
    EXPECT_EQ(entries[4]["avatar"], "eve.png");

    const Json& courts = tree["courts"];
    ASSERT_EQ(courts.size(), 2u);
    EXPECT_EQ(withoutHash(courts[0]), Json::parse(R"({"_id":"tA","name":"Centre","number":1,"active":true,
        "currentStageId":"doc1_s1","currentGroupId":"q1","currentMatchId":"m4"})"))
        << "a table whose name is no number, at position 0, is court 1";
    // A name that is itself a number supplies the court's number, so "7" gives 7 although the
    // table stands at position 1. An idle table has none of the current ids.
    EXPECT_EQ(withoutHash(courts[1]), Json::parse(R"({"_id":"tB","name":"7","number":7,"active":false})"));
}

TEST_F(ImportLegacySwissWithBracket, OverridesReplaceRootMembers) {
    // One override replaces a member the tree already has, since state was running, and the other
    // adds ownerId, which the converted root does not contain.
    const Json overridden = LegacyTournamentConverter::convert(legacyDocument(testing::kLegacySwissWithBracket),
                                                               {{"state", "finished"}, {"ownerId", "u1"}});
    EXPECT_EQ(overridden["state"], "finished");
    EXPECT_EQ(overridden["ownerId"], "u1");
    // Compared as text with the fixture's tree, which was converted without overrides, to show
    // that nothing below the root changes.
    EXPECT_EQ(toJsonText(overridden["disciplines"]), toJsonText(tree["disciplines"]));
}

TEST_F(ImportLegacySwissWithBracket, ImportsAsTheRecordsOfOneTournament) {
    testing::ImportTestBed bed;
    // The override has to survive the import as well: the document alone would give a running
    // tournament, and the record read below is finished.
    const ImportedTournament imported = bed.imported(
        LegacyTournamentConverter::convert(legacyDocument(testing::kLegacySwissWithBracket), {{"state", "finished"}}));
    const TournamentReader& reader = imported.persistence->reader;
    EXPECT_EQ(imported.tournamentId.str(), "doc1");
    EXPECT_EQ(reader.tournamentById(imported.tournamentId).state, TournamentState::Finished);
    EXPECT_EQ(reader.tournamentById(imported.tournamentId).name, "Spring Cup");

    const DisciplineId disciplineId("doc1_d1");
    EXPECT_EQ(reader.disciplineById(disciplineId).entryType, EntryType::Single);
    const std::vector<Stage> stages = reader.stagesByDiscipline(disciplineId);
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[1].tournamentMode, "elimination");
    EXPECT_EQ(stages[1].options.eliminationThirdPlace, true);
    EXPECT_EQ(stages[0].standingsConfig.columns.size(), 2u);
    const Group bracketGroup = reader.groupById(GroupId("e1"));
    EXPECT_FALSE(bracketGroup.tournamentMode) << "the bracket plays its stage's mode";
    EXPECT_FALSE(bracketGroup.options) << "and its stage's options";

    EXPECT_EQ(reader.entryIdsByDisciplineAndStage(disciplineId, StageId("doc1_s1"), true).size(), 5u);
    EXPECT_EQ(reader.entryIdsByDisciplineAndStage(disciplineId, StageId("doc1_s2"), true).size(), 4u)
        << "a later stage takes the entries with a row in its standings";
    EXPECT_EQ(reader.entryById(EntryId("p3")).paused, true);
    EXPECT_EQ(reader.entryById(EntryId("p1")).kind, EntryKind::PlayerName);
    EXPECT_EQ(reader.entryById(EntryId("p1")).name, "Ann");

    // Both rounds contribute three matches, so the bye and the skipped match are stored like the
    // others.
    EXPECT_EQ(reader.matchesByGroup(GroupId("q1")).size(), 6u);
    const Round third = reader.roundById(RoundId("e1l3"));
    EXPECT_EQ(third.name, RoundName::ThirdPlace);
    // The key FINALS-1-1 is split on import: its last number becomes the denominator parameter,
    // and the rest selects the name.
    EXPECT_EQ(reader.roundById(RoundId("e1l2")).nameParams, (Json{{"denominator", 1}}));
    EXPECT_FALSE(reader.roundById(RoundId("q1r2")).name) << "a round named by its own number has no name";

    // This record comes from the currentMatchId of table tA in the tree, so m4 has to be among the
    // imported matches.
    const std::optional<ActiveMatch> shown = reader.activeMatchByCourt(imported.tournamentId, CourtId("tA"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->matchId.str(), "m4");
    EXPECT_TRUE(shown->announced);
    EXPECT_EQ(reader.courtsByTournament(imported.tournamentId).back().number, 7);
    // Five rows include that of p3, who is paused, which is why the query asks for paused entries
    // too.
    EXPECT_EQ(reader.standingsByGroup(GroupId("q1"), {.includeDeactivated = true, .includePaused = true}).size(), 5u);
}

TEST(ImportLegacyConversion, DrawnTeamsBecomeMonsterDypAndLordHaveMercy) {
    const Json tree = LegacyTournamentConverter::convert(legacyDocument(testing::kLegacyDrawnTeams));
    const Json& discipline = tree["disciplines"][0];
    EXPECT_EQ(discipline["entryType"], "monster_dyp");
    EXPECT_EQ(discipline["finished"], true);
    EXPECT_EQ(discipline["stages"][0]["tournamentMode"], "monster_dyp");
    EXPECT_EQ(discipline["stages"][0]["options"]["pairingStyle"], "monrad");
    EXPECT_EQ(discipline["stages"][0]["options"]["maxLostMatches"], 2);
    EXPECT_EQ(discipline["stages"][1]["state"], "finished");
    const Json& bracket = discipline["stages"][1]["groups"][0];
    EXPECT_EQ(bracket["tournamentMode"], "lord_have_mercy");
    EXPECT_EQ(bracket["state"], "finished");
    const Json& match = discipline["stages"][0]["groups"][0]["rounds"][0]["matches"][0];
    EXPECT_EQ(match["entries"], Json::parse(R"([["a","b"],["c","d"]])")) << "a drawn team plays as its players";
    EXPECT_EQ(match["entryIds"], Json::parse(R"(["a","b","c","d"])"));
    // The inner list holds the players of the one side that confirmed. For single entries the same
    // shape held both sides, so the nesting alone does not tell how many sides confirmed.
    EXPECT_EQ(match["confirmations"], Json::parse(R"([["a","b"]])"));
    EXPECT_EQ(tree["entries"][0]["type"], "player_name");

    testing::ImportTestBed bed;
    const ImportedTournament imported = bed.imported(tree);
    const TournamentReader& reader = imported.persistence->reader;
    EXPECT_EQ(reader.stageById(StageId("doc2_s1")).tournamentMode, "monster_dyp");
    EXPECT_EQ(reader.stageById(StageId("doc2_s2")).tournamentMode, "lord_have_mercy");
    EXPECT_FALSE(reader.groupById(GroupId("e1")).tournamentMode) << "the stage plays its first tree's mode";
    const Match played = reader.matchById(MatchId("m1"));
    ASSERT_EQ(played.entries.size(), 2u);
    // The slot holds either one entry or a list. Asking for the list throws if the import had
    // reduced the drawn pair to a single entry.
    EXPECT_EQ(std::get<std::vector<EntrySlot>>(played.entries[0]).size(), 2u);
}

TEST(ImportLegacyConversion, DoubleEliminationInterleavesLoserLevels) {
    const Json tree = LegacyTournamentConverter::convert(legacyDocument(testing::kLegacyTeamsDoubleElimination));
    const Json& bracket = tree["disciplines"][0]["stages"][1]["groups"][0];
    EXPECT_EQ(bracket["tournamentMode"], "double_elimination");
    // The last winner level comes after the last loser level, because the survivor of the loser
    // side plays in it. After w2 two loser levels, l2 and l3, follow in a row.
    EXPECT_EQ(idsOf(bracket["rounds"]), (std::vector<std::string>{"w1", "l1", "w2", "l2", "l3", "w3"}));
    EXPECT_EQ(bracket["options"]["eliminationThirdPlace"], false);

    const Json& entries = tree["entries"];
    // Players are placed directly before their team, so t1 follows pa and pb. The discipline
    // itself lists just the teams, as checked below.
    EXPECT_EQ(idsOf(entries), (std::vector<std::string>{"pa", "pb", "t1", "pc", "pd", "t2"}));
    EXPECT_EQ(withoutHash(entries[2]), Json::parse(R"({"_id":"t1","type":"team","name":["Ann","Bo"],
        "paused":false,"removed":false,"markedForRemoval":false,"guest":false,"players":["pa","pb"]})"));
    EXPECT_EQ(entries[1]["guest"], true);
    EXPECT_EQ(tree["disciplines"][0]["entryIds"], Json::array({"t1", "t2"}));

    testing::ImportTestBed bed;
    const ImportedTournament imported = bed.imported(tree);
    const Entry team = imported.persistence->reader.entryById(EntryId("t1"));
    EXPECT_EQ(team.kind, EntryKind::Team);
    // The team refers to its players by id, and they are imported as entries of their own.
    EXPECT_EQ(filledIds(*team.players), (std::vector<EntryId>{EntryId("pa"), EntryId("pb")}));
    EXPECT_EQ(imported.persistence->reader.entryById(EntryId("pa")).kind, EntryKind::PlayerName);
    EXPECT_EQ(imported.persistence->reader.roundById(RoundId("w1")).name, RoundName::WinnerBracket);
}

TEST(ImportLegacyConversion, EveryOlderModeConvertsAndImports) {
    struct Case {
        const char* mode;
        const char* stageMode;
        const char* pairingStyle;
    };
    // Most modes keep their name. The exceptions are dutch_system, which becomes swiss with dutch
    // pairing, jobkickoff, which becomes monster_dyp, and last_man_standing, which becomes
    // last_one_standing.
    const Case cases[] = {
        {"swiss", "swiss", "monrad"},
        {"dutch_system", "swiss", "dutch"},
        {"monster_dyp", "monster_dyp", "monrad"},
        {"jobkickoff", "monster_dyp", "monrad"},
        {"last_man_standing", "last_one_standing", "monrad"},
        {"lord_have_mercy", "lord_have_mercy", "monrad"},
        {"direct_playoffs", "direct_playoffs", "monrad"},
        {"poules", "poules", "monrad"},
        {"round_robin", "round_robin", "monrad"},
        {"rounds", "rounds", "monrad"},
        {"elimination", "elimination", "monrad"},
        {"double_elimination", "double_elimination", "monrad"},
        {"whist", "whist", "monrad"},
        {"snake_draw", "snake_draw", "monrad"},
    };
    for (const Case& each : cases) {
        const Json document = testing::mutated(legacyDocument(testing::kLegacySwissWithBracket), "/mode", each.mode);
        const Json tree = LegacyTournamentConverter::convert(document, {{"state", "finished"}});
        const Json& stage = tree["disciplines"][0]["stages"][0];
        EXPECT_EQ(stage["tournamentMode"], each.stageMode) << each.mode;
        EXPECT_EQ(stage["options"]["pairingStyle"], each.pairingStyle) << each.mode;
        // Each document imports under the same tournament id, so every mode gets its own bed and
        // cannot be affected by the import before it.
        testing::ImportTestBed bed;
        // Comparing the message with an empty text, instead of a flag, makes a failing mode print
        // the importer's reason.
        EXPECT_EQ(bed.failureOf(tree), "") << each.mode;
    }
}

TEST(ImportLegacyConversion, ParticipantKindsByNameType) {
    struct Case {
        const char* nameType;
        const char* entryType;
        const char* kindWithoutPlayers;
    };
    // The discipline's type and the entries' type are mapped separately: dyp keeps its name for
    // the discipline, but its entries become teams. For team both sides become team_name, since
    // these participants list no players.
    const Case cases[] = {
        {"single", "single", "player_name"},
        {"team", "team_name", "team_name"},
        {"dyp", "dyp", "team"},
        {"byp", "byp", "team"},
        {"monster_dyp", "monster_dyp", "player_name"},
    };
    for (const Case& each : cases) {
        const Json document =
            testing::mutated(legacyDocument(testing::kLegacySwissWithBracket), "/nameType", each.nameType);
        const Json tree = LegacyTournamentConverter::convert(document);
        EXPECT_EQ(tree["disciplines"][0]["entryType"], each.entryType) << each.nameType;
        EXPECT_EQ(tree["entries"][0]["type"], each.kindWithoutPlayers) << each.nameType;
    }
    // This one name type is also carried through the import, to show that a team known only by
    // name keeps that name and gets its own kind.
    const Json teams = testing::mutated(legacyDocument(testing::kLegacySwissWithBracket), "/nameType", "team");
    testing::ImportTestBed bed;
    const ImportedTournament imported = bed.imported(LegacyTournamentConverter::convert(teams));
    EXPECT_EQ(imported.persistence->reader.entryById(EntryId("p1")).name, "Ann");
    EXPECT_EQ(imported.persistence->reader.entryById(EntryId("p1")).kind, EntryKind::TeamName);
}

TEST(ImportLegacyConversion, StandingsColumnsAndRenderers) {
    // Each pair is the older column id and the id expected in the tree. Their order matters, as
    // the converted ids are compared as a list.
    const char* const columns[][2] = {
        {"lives", "lives"},
        {"cppg", "correctedPointsPerMatch"},
        {"ppg", "pointsPerMatch"},
        {"points", "points"},
        {"bh1", "bh1"},
        {"bh2", "bh2"},
        {"sb", "sb"},
        {"draw", "matchesDraw"},
        {"lost", "matchesLost"},
        {"won", "matchesWon"},
        {"dis_diff", "encounterDiff"},
        {"dis_won", "encounterWon"},
        {"dis_lost", "encounterLost"},
        {"sets_diff", "setsDiff"},
        {"sets_won", "setsWon"},
        {"sets_lost", "setsLost"},
        {"goals_diff", "goalsDiff"},
        {"goals_in", "goalsIn"},
        {"goals", "goals"},
        {"games", "matches"},
    };
    Json tableConfig = Json::array();
    std::vector<std::string> expected;
    for (const auto& column : columns) {
        tableConfig.push_back({{"_id", column[0]}, {"visible", true}});
        expected.push_back(column[1]);
    }
    // Six further columns repeat the id points and differ just in their renderer. Repeated ids are
    // not merged, so the total becomes 20 + 6 = 26.
    for (const char* renderer : {"float", "corrected", "name", "lms-lives", "int", "place"})
        tableConfig.push_back({{"_id", "points"}, {"renderer", renderer}});
    const Json document =
        testing::mutated(legacyDocument(testing::kLegacySwissWithBracket), "/options/tableConfig", tableConfig);
    // Held by value because the converted tree is a temporary; a reference into it would dangle
    // after this statement.
    const Json config =
        LegacyTournamentConverter::convert(document)["disciplines"][0]["stages"][0]["groups"][0]["standingsConfig"];
    std::vector<std::string> ids;
    std::vector<std::string> renderers;
    for (const Json& column : config["columns"]) {
        ids.push_back(column["_id"].get<std::string>());
        renderers.push_back(column["renderer"].get<std::string>());
    }
    // Stops the test on a shorter list, where the fixed offsets below would run past the end.
    ASSERT_EQ(ids.size(), 26u);
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 20), expected);
    // Starts at offset 19, the last column without a renderer of its own: games falls back to int.
    // The six after it keep the renderers they were given.
    EXPECT_EQ(std::vector<std::string>(renderers.begin() + 19, renderers.end()),
              (std::vector<std::string>{"int", "float", "corrected", "name", "lms-lives", "int", "place"}));
}

}  // namespace
}  // namespace qor
