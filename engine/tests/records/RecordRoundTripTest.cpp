/*
 * Checks that records survive reading and writing without any change to the stored text. Fixtures
 * hold one JSON text for each kind of record, and the first test parses it, builds the record,
 * writes it back and compares the two texts, so member order, number format and explicit nulls
 * count as well as values. The other two tests cover what the fixtures cannot: a record changed
 * after reading, and one built in code with no stored text behind it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "engine/records/ActiveMatch.h"
#include "engine/records/Court.h"
#include "engine/records/Discipline.h"
#include "engine/records/Entry.h"
#include "engine/records/EntryAssignment.h"
#include "engine/records/EntryFeePayment.h"
#include "engine/records/Group.h"
#include "engine/records/Match.h"
#include "engine/records/PreRegistration.h"
#include "engine/records/Reannouncement.h"
#include "engine/records/Round.h"
#include "engine/records/Stage.h"
#include "engine/records/StandingsRow.h"
#include "engine/records/Tournament.h"

namespace qor {
namespace {

// Only the record passes from fromJson to toJson, not the parsed Json. Whatever the record type
// does not know must therefore be carried inside the record, or it would be lost here.
template <class R>
Json roundTrip(const Json& json) {
    return R::fromJson(json).toJson();
}

// The text serves as both input and expected output, so it must be written just as toJsonText
// writes it: compact, without blanks between members. The function member hides the record type,
// which lets all kinds share one list.
struct Fixture {
    const char* name;
    std::function<Json(const Json&)> roundTrip;
    const char* text;
};

// Stored records as another writer may have left them: unknown members before,
// between and after the known ones, explicit nulls, numbers as JavaScript writes them.
const std::vector<Fixture>& fixtures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller. A new kind of record needs only a row here; the test below picks it
    // up.
    static const std::vector<Fixture> all = {
        {"tournament", roundTrip<Tournament>,
         R"({"_id":"qor:T0000000000001","legacy":true,"code":"ABC123","sport":"table_soccer","name":"Spring Cup",)"
         R"("description":"","startTime":"2024-04-27T14:20:00.772Z","endTime":"2024-04-27T20:00:00.000Z",)"
         R"("state":"check-in","stateDetail":null,"entryFee":true,"entryFeeCurrency":"EUR","adminIds":["u1","u2"],)"
         R"("numTablesPlanned":4,"options":{"tvxAppEnabled":false,"matchAnnouncement":"manual","fairPlayRating":true,)"
         R"("fairPlaySponsorImage":{"darkMode":"a.png","lightMode":"b.png"},"longMatchIndicatorThreshold":15},)"
         R"("createdAt":"2024-04-01T08:00:00.000Z","updatedAt":"2024-04-27T14:20:00.772Z","extra":[1,2.5,1e+21]})"},
        {"discipline", roundTrip<Discipline>,
         R"({"_id":"qor:D1","tournamentId":"qor:T1","order":0,"name":"Open Doubles","shortName":"D1",)"
         R"("entryType":"monster_dyp","rules":{"set":7},"preRegistrationLimit":16,"seriesFormat":"orvl-challenger",)"
         R"("requiredPlayerCategories":["senior"]})"},
        {"stage", roundTrip<Stage>,
         R"({"_id":"qor:S1","tournamentId":"qor:T1","disciplineIds":["qor:D1","qor:D2"],"order":1,)"
         R"("name":"Elimination","state":"group-creation","tournamentMode":"double_elimination",)"
         R"("options":{"pointsForWin":3,"pointsForDraw":0.5,"custom":"x","matchConfigurations":[{"name":"Default",)"
         R"("draw":false,"numPoints":7,"numSets":3,"twoAhead":true,"quickEntry":false,"color":"red"}],)"
         R"("bucketCategories":[{"_id":"b1","buckets":[{"_id":"x"}]}],"numRoundsPlanned":null},)"
         R"("standingsConfig":{"columns":[{"_id":"points","sort":true,"visible":true,"width":3},)"
         R"({"_id":"wins","sort":false,"visible":true}],"direction":"rtl","hidePaused":false,"hideRemoved":true}})"},
        {"group", roundTrip<Group>,
         R"({"_id":"qor:G1","tournamentId":"qor:T1","disciplineIds":["qor:D1"],"stageId":"qor:S1","order":2,)"
         R"("name":"COMMON-QUALIFICATION","state":"running","tournamentMode":null,)"
         R"("options":{"numRoundsPlanned":5},"noNewRoundPossible":true,"note":"x"})"},
        {"round", roundTrip<Round>,
         R"({"_id":"qor:R1","tournamentId":"qor:T1","stageId":"qor:S1","groupId":"qor:G1","groupOrder":0,)"
         R"("order":3,"index":2,"name":"FINALS","nameParams":{"denominator":2}})"},
        {"match", roundTrip<Match>,
         R"({"_id":"qor:M1","tournamentId":"qor:T1","stageId":"qor:S1","groupId":"qor:G1","roundId":"qor:R1",)"
         R"("roundOrder":0,"order":1,"entries":["e1",["p1",null,""],null],"entryIds":["e1","p1"],)"
         R"("state":"played","liveScore":{"a":1},"encounters":[[[7,5],[null,3]],[]],"points":[1,0],"winner":0,)"
         R"("draw":false,"startTime":"2024-04-27T14:20:00.772Z","endTime":null,"confirmations":[["e1"],[]],)"
         R"("adminConfirmation":true,"isLiveResult":false,"courts":["qor:C1"]})"},
        {"player entry", roundTrip<Entry>,
         R"({"_id":"pl-1","type":"player","firstName":"Anna","lastName":"Berg","categories":["senior"],)"
         R"("reference":[{"_id":"x1","database":"local","syncedAt":"2024"}],"paused":false,"color":"blue",)"
         R"("colorPublic":true,"club":"TSV"})"},
        {"team entry", roundTrip<Entry>, R"({"_id":"a_b","players":["a",null,""],"type":"team","colorGlow":true})"},
        {"placeholder partner", roundTrip<Entry>, R"({"_id":"<qor-no-partner>","type":"pre-registration-no-partner"})"},
        {"entry assignment", roundTrip<EntryAssignment>,
         R"({"_id":"e1-qor:D1-qor:S1","entryId":"e1","playerIds":["e1"],"tournamentId":"qor:T1",)"
         R"("disciplineId":"qor:D1","stageId":"qor:S1","groupId":null,"order":7,"drawOrder":0,)"
         R"("entryMeta":{"maxLostMatchesOffset":1,"bucketAssignments":[{"categoryId":"c1","bucketId":"b2"}]}})"},
        {"pre-registration", roundTrip<PreRegistration>,
         R"({"_id":"a_b-qor:T1-qor:D1","entryId":"a_b","playerIds":["a","<qor-no-partner>"],)"
         R"("tournamentId":"qor:T1","disciplineId":"qor:D1","order":0,"entryMeta":{"bucketAssignments":[]}})"},
        {"standings row", roundTrip<StandingsRow>,
         R"({"_id":"qor:G1_e1","entryId":"e1","groupId":"qor:G1","stageId":"qor:S1","points":3,)"
         R"("opponents":{"e2":1},"deactivated":false,"hash":"0123456789abcdef0123456789abcdef01234567"})"},
        {"court", roundTrip<Court>, R"({"_id":"qor:C1","number":1,"name":"Center","lights":true})"},
        {"court assignment", roundTrip<CourtAssignment>,
         R"({"_id":"qor:C1_qor:T1","tournamentId":"qor:T1","courtId":"qor:C1","active":true,)"
         R"("disciplineIds":["qor:D1"],"groupIds":[]})"},
        {"active match", roundTrip<ActiveMatch>,
         R"({"courtId":"qor:C1","matchId":"qor:M1","tournamentId":"qor:T1","stageId":"qor:S1",)"
         R"("groupId":"qor:G1","entryIds":["e1","e2"],"announced":false})"},
        {"reannouncement", roundTrip<Reannouncement>,
         R"({"_id":"qor:M1_e1","tournamentId":"qor:T1","stageId":"qor:S1","groupId":"qor:G1","matchId":"qor:M1",)"
         R"("entryId":"e1","active":true,"reannouncements":[{"time":"2024-04-27T14:20:00.772Z","cleared":false}]})"},
        {"entry-fee payment", roundTrip<EntryFeePayment>,
         R"({"_id":"p1_qor:D1","tournamentId":"qor:T1","disciplineId":"qor:D1","playerId":"p1","paid":true})"},
        {"payment flag", roundTrip<PaymentFlag>, R"({"disciplineId":"qor:D1","paid":false})"},
    };
    return all;
}

TEST(RecordsRoundTrip, EveryFamilyWritesBackTheTextItRead) {
    for (const Fixture& fixture : fixtures()) {
        // Names the fixture in a failure message, because all of them are compared on the same
        // line.
        SCOPED_TRACE(fixture.name);
        // Comparing texts is stricter than comparing Json values: a moved member, a null that was
        // dropped or 1e+21 written out in digits would each fail here.
        EXPECT_EQ(toJsonText(fixture.roundTrip(parseJson(fixture.text))), fixture.text);
    }
}

// Starts from a stored text with an unknown member, note, and an explicit null, deactivated, then
// changes three members. The expected text shows four outcomes at once: untouched members keep
// their place and value, a changed one is rewritten where it stood, one set to none disappears,
// and one that was absent goes to the end.
TEST(RecordsRoundTrip, ChangedMembersStayInPlaceNewOnesAreAppendedAndNoneIsRemoved) {
    EntryAssignment assignment = EntryAssignment::fromJson(
        parseJson(R"({"_id":"e1-d-s","entryId":"e1","note":1,"playerIds":["e1"],"tournamentId":"t","disciplineId":"d",)"
                  R"("stageId":"s","groupId":"g1","order":7,"drawOrder":2,"deactivated":null})"));
    // Was 7 in the text, so the 8 must appear between stageId and drawOrder and not at the end.
    assignment.order = 8;
    // Was "g1", so the member itself has to go instead of being written as null. The null of
    // deactivated, by contrast, was read that way and not changed, and it stays.
    assignment.groupId = std::nullopt;
    // Absent from the text, so it is appended after deactivated. Only bucketAssignments is set
    // inside, and the expected text accordingly has no maxLostMatchesOffset.
    assignment.entryMeta =
        EntryMeta{.bucketAssignments = std::vector<BucketAssignment>{{.categoryId = "c", .bucketId = "b"}}};
    EXPECT_EQ(toJsonText(assignment.toJson()),
              R"({"_id":"e1-d-s","entryId":"e1","note":1,"playerIds":["e1"],"tournamentId":"t","disciplineId":"d",)"
              R"("stageId":"s","order":8,"drawOrder":2,"deactivated":null,)"
              R"("entryMeta":{"bucketAssignments":[{"categoryId":"c","bucketId":"b"}]}})");
}

// With no stored text to follow, the order has to come from the record type itself. The values are
// chosen to separate two kinds of empty: an optional member without a value is left out, but an
// empty position inside a list is written as null, since dropping it would shift the positions
// after it.
TEST(RecordsRoundTrip, ANewRecordWritesItsMembersInTableOrderWithoutNoneMembers) {
    // Members not named here keep their defaults: roundOrder and order come out as 0 and
    // adminConfirmation as false, while winner, draw and the times are absent from the result. The
    // monostate entry is an empty side, and the set score has neither value entered.
    const Match match{
        .id = asMatchId("m"),
        .tournamentId = asTournamentId("t"),
        .stageId = asStageId("s"),
        .groupId = asGroupId("g"),
        .roundId = asRoundId("r"),
        .entries = {asEntryId("a"), std::monostate{}},
        .entryIds = {asEntryId("a")},
        .state = MatchState::Incomplete,
        .encounters = {{SetScore{std::nullopt, std::nullopt}}},
        .confirmations = {{}},
    };
    // The second entry gives null and the unset score gives [null,null], nested in one encounter
    // within the list of encounters. The single empty list of confirmations stays as [[]] and does
    // not collapse to [].
    EXPECT_EQ(toJsonText(match.toJson()),
              R"({"_id":"m","tournamentId":"t","stageId":"s","groupId":"g","roundId":"r","roundOrder":0,"order":0,)"
              R"("entries":["a",null],"entryIds":["a"],"state":"incomplete","encounters":[[[null,null]]],)"
              R"("confirmations":[[]],"adminConfirmation":false})");
}

}  // namespace
}  // namespace qor
