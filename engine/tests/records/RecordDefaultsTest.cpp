/*
 * Tests the default values of new tournaments and stage options, the ids built from several parts
 * and the text form of states. The defaults of new records are compared as complete JSON texts, so
 * an added, renamed or reordered field fails the test even if its value is right.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonText.h"
#include "engine/records/RecordIds.h"
#include "engine/records/Stage.h"
#include "engine/records/Tournament.h"

namespace qor {
namespace {

// One fixed time is passed in, so the expected text does not depend on the clock.
const char* const kNow = "2024-04-27T14:20:00.772Z";

TEST(RecordsDefaults, ANewTournamentHasTheCreationDefaults) {
    // The given time fills start, end, creation and update time alike. Leaving out the number of
    // tables gives 1.
    EXPECT_EQ(toJsonText(Tournament::create(asTournamentId("qor:T"), "table_soccer", kNow).toJson()),
              R"({"_id":"qor:T","sport":"table_soccer","name":"","description":"",)"
              R"("startTime":"2024-04-27T14:20:00.772Z","endTime":"2024-04-27T14:20:00.772Z","state":"planned",)"
              R"("entryFee":false,"adminIds":[],"numTablesPlanned":1,"options":{"tvxAppEnabled":false,)"
              R"("appCheckInAllowed":false,"disableSingleDisciplineCheckInMode":false,"shareOnResultPage":false,)"
              R"("multiDisciplineTournament":false,"matchAnnouncement":"automatic","activeMatchSize":"normal",)"
              R"("longMatchIndicatorEnabled":true,"longMatchIndicatorThreshold":0,"preRegistration":false,)"
              R"("preRegistrationPublicWaitlist":false},"createdAt":"2024-04-27T14:20:00.772Z",)"
              R"("updatedAt":"2024-04-27T14:20:00.772Z"})");
}

TEST(RecordsDefaults, NoPlannedCourtsIsStoredAsOne) {
    // 0 is raised to 1, while 6 is kept as given.
    EXPECT_EQ(Tournament::create(asTournamentId("t"), "table_soccer", kNow, 0).numTablesPlanned, 1);
    EXPECT_EQ(Tournament::create(asTournamentId("t"), "table_soccer", kNow, 6).numTablesPlanned, 6);
}

TEST(RecordsDefaults, AbsentTournamentOptionsReadAsTheirCreationDefaults) {
    const TournamentOptions empty = TournamentOptions::fromJson(Json::object());
    EXPECT_EQ(empty.matchAnnouncement(), "automatic");
    EXPECT_TRUE(empty.longMatchIndicatorEnabled());
    EXPECT_FALSE(empty.preRegistration());
    // This option has no default, so unset can be told from false.
    EXPECT_EQ(empty.automaticallyOpenEntryFeeDialog(), std::nullopt);
    // A stored null counts as absent: longMatchIndicatorEnabled reads as true again, while the two
    // set values are kept.
    const TournamentOptions set = TournamentOptions::fromJson(
        Json{{"matchAnnouncement", "manual"}, {"longMatchIndicatorEnabled", nullptr}, {"preRegistration", true}});
    EXPECT_EQ(set.matchAnnouncement(), "manual");
    EXPECT_TRUE(set.longMatchIndicatorEnabled());
    EXPECT_TRUE(set.preRegistration());
}

TEST(RecordsDefaults, NewStageOptions) {
    // One match configuration named Default is present although hasMatchConfiguration is false.
    EXPECT_EQ(toJsonText(StageOptions::defaults().toJson()),
              R"({"pointsForWin":2,"pointsForDraw":1,"courtsPerMatch":1,"maxLostMatches":3,"byeRating":false,)"
              R"("useCloseMatchRating":false,"closeMatchDifference":1,"closeMatchPointsWin":2,)"
              R"("closeMatchPointsLoose":1,"numPlayersPerTeam":1,"hasMatchConfiguration":false,)"
              R"("matchConfigurations":[{"name":"Default","draw":false,"numPoints":7,"numSets":1,"twoAhead":false,)"
              R"("quickEntry":false}],"eliminationThirdPlace":true,"preventByes":false,"preDrawMatches":false,)"
              R"("pairingStyle":"monrad","randomizeEntries":true})");
}

TEST(RecordsDefaults, CompositeIds) {
    const EntryId entry = asEntryId("e");
    // The first two ids join their parts with dashes, the rest with underscores. The order of the
    // parts matters as well: the fee payment starts with the entry, the standings row ends with
    // it.
    EXPECT_EQ(assignmentId(entry, asDisciplineId("d"), asStageId("s")), "e-d-s");
    EXPECT_EQ(preRegistrationId(entry, asTournamentId("t"), asDisciplineId("d")), "e-t-d");
    EXPECT_EQ(courtAssignmentId(asCourtId("c"), asTournamentId("t")), "c_t");
    EXPECT_EQ(reannouncementId(asMatchId("m"), entry), "m_e");
    EXPECT_EQ(entryFeePaymentId(entry, asDisciplineId("d")), "e_d");
    EXPECT_EQ(standingsRowId(asGroupId("g"), entry), "g_e");
}

TEST(RecordsDefaults, StateTexts) {
    EXPECT_EQ(toString(TournamentState::PreRegistration), "pre-registration");
    EXPECT_EQ(toString(TournamentState::CheckIn), "check-in");
    // Parsing is case-sensitive, and a text that matches no state gives no value rather than an
    // error.
    EXPECT_EQ(parseEnum<StageState>("group-creation"), StageState::GroupCreation);
    EXPECT_EQ(parseEnum<StageState>("Group-Creation"), std::nullopt);
}

}  // namespace
}  // namespace qor
