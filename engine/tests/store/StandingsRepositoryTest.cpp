/*
 * Checks how standings rows are stored, listed, renamed and moved, and which groups each write
 * announces. The fixture fills two stages, sets aside the groups announced by that fill and clears
 * the recorder, so a test sees just its own announcements. Rows are read back as JSON, which lets
 * a test look at single members.
 */
#include <gtest/gtest.h>

#include "engine/store/DocumentStore.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/repositories/StandingsRepository.h"
#include "engine/testing/StoreExpectations.h"
#include "engine/testing/StoreFixtures.h"

namespace qor {
namespace {

using testing::Announcements;
using testing::recordIdTexts;
using Texts = std::vector<std::string>;

// Builds a row whose id is group and entry joined by an underscore, as in g1_a. Members of extra
// go in last, so they replace the defaults, for example the stageId of g3_c.
StandingsRow row(const std::string& group, const std::string& entry, int order, const Json& extra = Json::object()) {
    Json json{{"_id", group + "_" + entry}, {"entryId", entry}, {"tournamentId", "t1"}, {"stageId", "s1"},
              {"disciplineId", "d1"},       {"groupId", group}, {"order", order},       {"points", 0}};
    for (auto member = extra.begin(); member != extra.end(); ++member) json[member.key()] = member.value();
    return StandingsRow::fromJson(json);
}

// Keeps order and repeats, so a group announced twice would show up twice.
Texts groupsOf(const std::vector<StandingsChange>& changes) {
    Texts groups;
    for (const auto& change : changes) groups.push_back(change.groupId.str());
    return groups;
}

// Stage s1: group g1 with a and the deactivated b (who met a and a's drawn
// team x_a), group g2 with a. Stage s2: group g3 with c, who met a.
class StandingsRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        standings.addAll({row("g1", "a", 1, {{"opponents", {{"y_a", 1}}}}),
                          row("g1", "b", 0, {{"deactivated", true}, {"opponents", {{"a", 1}, {"x_a", -1}, {"c", 0}}}}),
                          row("g2", "a", 0),
                          row("g3", "c", 0, {{"stageId", "s2"}, {"disciplineId", "d2"}, {"opponents", {{"a", 2}}}})});
        addedGroups = groupsOf(announced.values());
        announced.clear();
    }

    // Gives null for an id with no row, which the rename test uses to show that the old id is
    // gone.
    Json stored(const std::string& id) const {
        for (const auto& each : standings.findAll(TournamentId("t1")))
            if (each.id == id) return each.toJson();
        return nullptr;
    }

    store::DocumentStore store{"t1.db"};
    StandingsRepository standings{store, true};
    Announcements<StandingsChange> announced{standings.changes};
    Texts addedGroups;
};

TEST_F(StandingsRepositoryTest, AddAllAnnouncesEachGroupOnce) {
    EXPECT_EQ(addedGroups, (Texts{"g1", "g2", "g3"}));
}

TEST_F(StandingsRepositoryTest, SaveAllMergesByIdOrInsertsThenAnnouncesTheGroupsTouched) {
    // g2_a occurs twice in one call: the later row wins with 4 points, and g2 is still announced
    // once. g4_d has no stored row, so it is inserted.
    standings.saveAll({row("g2", "a", 0, {{"points", 3}}), row("g4", "d", 0), row("g2", "a", 0, {{"points", 4}})});

    EXPECT_EQ(stored("g2_a")["points"], 4);
    EXPECT_EQ(stored("g1_b")["deactivated"], true);
    EXPECT_EQ(recordIdTexts(standings.findByGroup(GroupId("g4"))), (Texts{"g4_d"}));
    EXPECT_EQ(groupsOf(announced.values()), (Texts{"g2", "g4"}));
}

TEST_F(StandingsRepositoryTest, MergingKeepsMembersTheNewRowLacks) {
    // The new row has neither deactivated nor opponents, and saving it must not erase them: a
    // missing member means unchanged, not empty.
    standings.saveAll({row("g1", "b", 0)});
    EXPECT_EQ(stored("g1_b")["deactivated"], true);
    EXPECT_EQ(stored("g1_b")["opponents"]["a"], 1);
}

TEST_F(StandingsRepositoryTest, ListsRowsByOrder) {
    EXPECT_EQ(recordIdTexts(standings.findByGroup(GroupId("g1"))), (Texts{"g1_b", "g1_a"}));
    // The rows come as g1_a, g2_a although their orders are 1 and 0, so this lookup does not sort
    // by order.
    EXPECT_EQ(recordIdTexts(standings.findByEntryAndStage(EntryId("a"), StageId("s1"))), (Texts{"g1_a", "g2_a"}));
    EXPECT_EQ(standings.findAll(TournamentId("t1")).size(), 4u);

    struct Case {
        StandingsQuery query;
        Texts expected;
    };
    // The given filters must all match, so s1 with d2 finds nothing. Deactivated rows are left out
    // unless asked for; g1_b then comes ahead of g2_a, both with order 0, and g1_a with order 1
    // comes last.
    const std::vector<Case> cases{
        {{.stageId = StageId("s1")}, {"g2_a", "g1_a"}},
        {{.stageId = StageId("s1"), .includeDeactivated = true}, {"g1_b", "g2_a", "g1_a"}},
        {{.stageId = StageId("s1"), .groupId = GroupId("g1"), .includeDeactivated = true}, {"g1_b", "g1_a"}},
        {{.stageId = StageId("s1"), .disciplineId = DisciplineId("d2")}, {}},
        {{.stageId = StageId("s2"), .disciplineId = DisciplineId("d2")}, {"g3_c"}},
    };
    for (const auto& each : cases) EXPECT_EQ(recordIdTexts(standings.getByQuery(each.query)), each.expected);
}

TEST_F(StandingsRepositoryTest, RemovingAnnouncesEachGroupThatLostRows) {
    standings.removeByIds({"g9_z"});
    EXPECT_TRUE(announced.values().empty());
    // The unknown id is skipped without an error, and the known one beside it is still removed.
    standings.removeByIds({"g1_a", "g9_z"});
    EXPECT_EQ(groupsOf(announced.values()), (Texts{"g1"}));
    announced.clear();
    standings.removeByGroupId(GroupId("g1"));
    standings.removeByGroupId(GroupId("g9"));
    EXPECT_TRUE(standings.findByGroup(GroupId("g1")).empty());
    EXPECT_EQ(groupsOf(announced.values()), (Texts{"g1"}));
}

TEST_F(StandingsRepositoryTest, ReplaceEntryRenamesRowsAndHeadToHeadKeysInTheStages) {
    // Row ids hold the entry id, so g1_a becomes g1_n and g2_a becomes g2_n. In g1_b the key a
    // becomes n and the team key x_a becomes x_n, with their values kept.
    standings.replaceEntry({StageId("s1")}, EntryId("a"), EntryId("n"));

    EXPECT_EQ(recordIdTexts(standings.findByGroup(GroupId("g1"))), (Texts{"g1_b", "g1_n"}));
    EXPECT_EQ(stored("g2_n")["entryId"], "n");
    EXPECT_TRUE(stored("g2_a").is_null());
    EXPECT_EQ(stored("g1_b")["opponents"], (Json{{"n", 1}, {"x_n", -1}, {"c", 0}}));
    // A row without the old id as a key keeps its keys; other stages are not touched.
    EXPECT_EQ(stored("g1_n")["opponents"], (Json{{"y_a", 1}}));
    EXPECT_EQ(stored("g3_c")["opponents"], (Json{{"a", 2}}));
    EXPECT_EQ(groupsOf(announced.values()), (Texts{"g1", "g2"}));
}

TEST_F(StandingsRepositoryTest, ReplaceEntryByOneWithARowInTheGroupChangesNothing) {
    // b already has a row in g1, so renaming g1_a would give a second g1_b. The replacement fails
    // as a whole: g2_a, which has no such clash, keeps its entry as well.
    EXPECT_THROW(standings.replaceEntry({StageId("s1")}, EntryId("a"), EntryId("b")), store::DuplicateKeyError);
    EXPECT_EQ(stored("g2_a")["entryId"], "a");
    EXPECT_EQ(stored("g1_b")["opponents"]["a"], 1);
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(StandingsRepositoryTest, MoveEntryToDisciplineNeedsAGroupAndIsSilent) {
    const DisciplineId d1("d1"), d2("d2");
    const StageId s1("s1"), s2("s2");
    // Without a target group the call leaves the rows where they are.
    standings.moveEntryToDiscipline(EntryId("a"), d1, s1, d2, s2, std::nullopt);
    EXPECT_EQ(standings.findByEntryAndStage(EntryId("a"), s1).size(), 2u);

    // Both rows of a go to g3 but keep their ids, so an id may name another group than groupId
    // does. The result is sorted by the orders 0, 0 and 1.
    standings.moveEntryToDiscipline(EntryId("a"), d1, s1, d2, s2, GroupId("g3"));
    EXPECT_TRUE(standings.findByEntryAndStage(EntryId("a"), s1).empty());
    const auto moved = standings.getByQuery({.stageId = s2, .disciplineId = d2, .groupId = GroupId("g3")});
    EXPECT_EQ(recordIdTexts(moved), (Texts{"g2_a", "g3_c", "g1_a"}));
    EXPECT_TRUE(announced.values().empty());
}

TEST_F(StandingsRepositoryTest, AnnounceAllGivesEachGroupOnceAndNothingWhileStreamsAreOff) {
    standings.announceAll();
    EXPECT_EQ(groupsOf(announced.values()), (Texts{"g1", "g2", "g3"}));
    announced.clear();
    standings.setStreamsEnabled(false);
    standings.saveAll({row("g2", "a", 0, {{"points", 3}})});
    standings.removeByGroupId(GroupId("g1"));
    standings.replaceEntry({StageId("s1")}, EntryId("a"), EntryId("n"));
    standings.announceAll();
    EXPECT_TRUE(announced.values().empty());
}

}  // namespace
}  // namespace qor
