/*
 * Checks the JSON tree that TournamentExport builds from a store, and the round names that
 * roundKey gives. The fixture fills one database with tournament t1, and exported builds a new
 * tree from it on each call, so a test can change the store between two calls and compare the
 * results. The hash test collects the nodes that carry a hash and recomputes each one. The
 * roundKey test needs no store and works on plain Round values.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boundary/export/RoundKey.h"
#include "boundary/export/TournamentExport.h"
#include "engine/hash/HashUtil.h"
#include "engine/json/JsonText.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

// Every object holding a hash, with its path, walked depth first.
void collectHashes(const Json& node, const std::string& path, std::vector<std::pair<std::string, Json>>& found) {
    if (node.is_object()) {
        // The node is noted before its children and the walk goes on below it, so hashes inside
        // hashed nodes are found too. A path reads like /disciplines/0/stages/0. Texts and numbers
        // match neither branch and end the walk.
        if (node.contains("hash")) found.emplace_back(path, node);
        for (const auto& [key, value] : node.items()) collectHashes(value, path + "/" + key, found);
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) collectHashes(node[i], path + "/" + std::to_string(i), found);
    }
}

std::vector<std::pair<std::string, Json>> hashedNodes(const Json& tree) {
    std::vector<std::pair<std::string, Json>> found;
    collectHashes(tree, "", found);
    return found;
}

class TournamentExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Group g1 sets neither mode nor options, so it must inherit from s1, while g2 sets both:
        // 3 points for a win against 2 in the stage. Round r1 has no name and r2 has one with a
        // parameter. Both courts hold m1, but the last argument of activeMatch is true just for
        // c1.
        build.tournament()
            .discipline("d1")
            .stage("s1", {"d1"}, StageState::Running, "swiss",
                   [](Stage& stage) {
                       stage.options.pointsForWin = 2;
                       stage.standingsConfig.columns = {{"points", true, true}, {"matches", false, true}};
                   })
            .group("g1", "s1", GroupState::Running)
            .group("g2", "s1", GroupState::Planned,
                   [](Group& group) {
                       group.tournamentMode = "round_robin";
                       // The options need a value before the arrow on the next line may be used on
                       // them.
                       group.options = StageOptions{};
                       group.options->pointsForWin = 3;
                   })
            .round("r1", "g1", 0)
            .round("r2", "g1", 1,
                   [](Round& round) {
                       round.name = RoundName::Finals;
                       round.nameParams = Json{{"denominator", 2}};
                   })
            .entry(testing::playerEntry("p1"))
            .entry(testing::playerEntry("p2"))
            .entry(testing::noPartnerEntry())
            .entry(testing::teamEntry("p1_p2", {EntryId("p1"), EntryId("p2")}))
            .entry(testing::teamEntry("p1_np", {EntryId("p1"), EntryId(NO_PARTNER_ID)}))
            .checkIn("p1", "d1", "s1", "g1")
            .checkIn("p2", "d1", "s1", "g1")
            .match("m1", "r1", {EntryId("p1"), EntryId("p2")})
            .standingsRow("g1", "p1")
            .court("c1")
            .court("c2")
            .courtAssignment("c1", true, {"g1"})
            .activeMatch("c1", "m1", true)
            .activeMatch("c2", "m1", false);
    }

    Json exported() const { return TournamentExport(reader).createExport(db.tournamentId); }

    // Declared before build and reader, which are both constructed from it.
    TournamentDatabase db{TournamentId("t1"), true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
};

TEST_F(TournamentExportTest, TreeShapeAndMemberOrder) {
    const Json tree = exported();
    EXPECT_FALSE(tree.contains("hash"));
    EXPECT_EQ(tree["version"], 21);
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree.items()) keys.push_back(key);
    // Fixes the order of the last five members only; whatever tournament members come before them
    // are left open.
    const std::vector<std::string> tail = {"disciplines", "version", "courts", "entries", "reannouncements"};
    // Guards the iterator arithmetic below, which would step before the start of a shorter list.
    ASSERT_GE(keys.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()), tail);

    const Json& stage = tree["disciplines"][0]["stages"][0];
    EXPECT_EQ(stage["tournamentMode"], "swiss");
    // These are the two entries checked in to d1. The teams and the no-partner entry exist in the
    // store without a check-in and do not appear.
    EXPECT_EQ(tree["disciplines"][0]["entryIds"], Json::array({"p1", "p2"}));
    const Json& g1 = stage["groups"][0];
    const Json& g2 = stage["groups"][1];
    EXPECT_EQ(g1["tournamentMode"], "swiss") << "a group without its own mode takes the stage's";
    EXPECT_EQ(g2["tournamentMode"], "round_robin");
    EXPECT_EQ(g1["options"]["pointsForWin"], 2);
    EXPECT_EQ(g2["options"]["pointsForWin"], 3) << "the group's own options overlay the stage's";
    // Compares the whole options node including its hash, so inherited options must hash the same
    // as the stage's own. The options of g2 differ in one value, which must give another hash.
    EXPECT_EQ(g1["options"], stage["options"]);
    EXPECT_NE(g2["options"]["hash"], stage["options"]["hash"]);
    EXPECT_EQ(g1["rounds"][0]["name"], "1");
    EXPECT_EQ(g1["rounds"][1]["name"], "FINALS-1-2");
    EXPECT_EQ(g1["rounds"][0]["matches"][0]["_id"], "m1");
    EXPECT_EQ(g1["standings"].size(), 1u);
    EXPECT_EQ(g1["standingsConfig"]["columns"][0]["_id"], "points");
}

TEST_F(TournamentExportTest, EveryNodeHashCoversItsChildrenAndIsStable) {
    const Json first = exported();
    const auto nodes = hashedNodes(first);
    // Keeps the loop below from passing on an empty or nearly empty walk.
    ASSERT_GT(nodes.size(), 15u);
    // The node passed in still contains its hash member, so the check holds only if hashObject
    // gives the same result with that member present.
    for (const auto& [path, node] : nodes) EXPECT_EQ(node["hash"], HashUtil::hashObject(node)) << path;
    EXPECT_EQ(toJsonText(first), toJsonText(exported())) << "an unchanged tournament exports the same hashes";

    // Changes one match and expects new hashes on the way up from it, at round r1 and at
    // discipline d1. Group g2 does not contain m1 and keeps its hash, and the courts stay equal
    // because they refer to the match by id.
    db.matches.updateAll({MatchId("m1")}, {{"state", "running"}});
    const Json second = exported();
    const auto& before = first["disciplines"][0];
    const auto& after = second["disciplines"][0];
    EXPECT_NE(before["hash"], after["hash"]);
    EXPECT_NE(before["stages"][0]["groups"][0]["rounds"][0]["hash"],
              after["stages"][0]["groups"][0]["rounds"][0]["hash"]);
    EXPECT_EQ(before["stages"][0]["groups"][1]["hash"], after["stages"][0]["groups"][1]["hash"]);
    EXPECT_EQ(first["courts"], second["courts"]);
}

TEST_F(TournamentExportTest, EntriesAndCourts) {
    const Json tree = exported();
    // Indexed by id, so the test does not depend on the order of the entries. An id missing from
    // the export gives a null node, which fails the name checks.
    std::map<std::string, Json> entries;
    for (const auto& entry : tree["entries"]) entries[entry["_id"].get<std::string>()] = entry;
    EXPECT_EQ(entries["p1"]["name"], Json::array({"First p1 Last p1"}));
    EXPECT_EQ(entries["p1_p2"]["name"], Json::array({"First p1 Last p1", "First p2 Last p2"}));
    EXPECT_EQ(entries["p1_p2"]["players"], Json::array({"p1", "p2"}));
    // The empty place in the team p1_np adds no name, just as the no-partner entry has an empty
    // list of names itself.
    EXPECT_EQ(entries["p1_np"]["name"], Json::array({"First p1 Last p1"}));
    EXPECT_EQ(entries[NO_PARTNER_ID]["type"], "player_name");
    EXPECT_EQ(entries[NO_PARTNER_ID]["name"], Json::array());
    EXPECT_FALSE(entries["p1"].contains("players"));
    EXPECT_EQ(entries["p1"]["guest"], false);

    const Json& c1 = tree["courts"][0];
    const Json& c2 = tree["courts"][1];
    EXPECT_EQ(c1["active"], true);
    EXPECT_EQ(c1["currentMatchId"], "m1");
    // Court c2 has no court assignment in the fixture and is exported as inactive.
    EXPECT_EQ(c2["active"], false);
    EXPECT_FALSE(c2.contains("currentMatchId")) << "an unannounced match is not shown";
}

TEST_F(TournamentExportTest, UnknownTournamentFails) {
    try {
        (void)TournamentExport(reader).createExport(TournamentId("other"));
        ADD_FAILURE();
    } catch (const store::NotFoundError& error) {
        EXPECT_EQ(std::string(error.what()), "Tournament not found (t1)") << "names the tournament the store holds";
    }
    // The free function must give the same text as the class, member order included.
    EXPECT_EQ(toJsonText(exportTournament(reader, db.tournamentId)), toJsonText(exported()));
}

TEST(RoundKey, NamesAndParameters) {
    struct Case {
        std::optional<RoundName> name;
        Json params;
        int index;
        std::string key;
    };
    // Without a name the key is the index plus one, so index 2 gives "3"; with a name the index is
    // not used. Finals put "1-" before the denominator, so 4 gives "FINALS-1-4", and without
    // parameters the bare name remains. A poule round ignores the index parameter it is given.
    const std::vector<Case> cases = {
        {std::nullopt, nullptr, 2, "3"},
        {RoundName::Finals, {{"denominator", 4}}, 0, "FINALS-1-4"},
        {RoundName::Finals, nullptr, 0, "FINALS"},
        {RoundName::WinnerBracket, {{"index", 2}}, 0, "WINNER_BRACKET-2"},
        {RoundName::LoserBracket, {{"index", 3}}, 0, "LOSER_BRACKET-3"},
        {RoundName::DirectPlayoffsPlace, {{"winner", 3}, {"loser", 4}}, 0, "DIRECT_PLAYOFFS_PLACE-3-4"},
        {RoundName::ThirdPlace, nullptr, 0, "THIRD_PLACE"},
        {RoundName::PouleRound, {{"index", 1}}, 0, "POULE_ROUND"},
        {RoundName::Barrage, nullptr, 0, "BARRAGE"},
    };
    for (const auto& c : cases) {
        Round round;
        round.index = c.index;
        round.name = c.name;
        // A null stands for a round without parameters, so nameParams keeps its default instead of
        // holding a JSON null.
        if (!c.params.is_null()) round.nameParams = c.params;
        EXPECT_EQ(roundKey(round), c.key);
    }
}

}  // namespace
}  // namespace qor
