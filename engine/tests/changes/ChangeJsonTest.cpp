/*
 * Fixes the JSON text of changes down to the order of their members. One table pairs built changes
 * with their exact texts, and three tests share it: one writes each change, one checks that no
 * kind is missing from the table, and one reads each text back and writes it again. The other
 * tests cover what the table cannot show, such as unknown or absent members, malformed texts, the
 * transient flag and the names of the kinds. A new kind needs a row in the table as well as a
 * builder and a name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/changes/Change.h"
#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordFormatError.h"
#include "engine/tests/changes/ChangeTestRecords.h"

namespace qor {
namespace {

using testing::entryIds;

// One row of the table: a change made by its builder, and the text it must give character for
// character.
struct JsonFormCase {
    Change change;
    std::string expected;
};

// Writes a nested record through its own toJson. The table therefore fixes where a record sits
// inside a change, while the form of the record itself is left to the record.
template <class Record>
std::string text(const Record& record) {
    return toJsonText(record.toJson());
}

// Must describe the same assignment as kBuckets below, because the cases build changes from this
// value and expect that text.
EntryMeta bucketMeta() {
    return EntryMeta::fromJson(parseJson(R"({"bucketAssignments":[{"categoryId":"k","bucketId":"b1"}]})"));
}

// Relies on bucketMeta having filled the assignments, as the dereference has no check. The list is
// returned by value because the meta it comes from is a temporary.
std::vector<BucketAssignment> buckets() {
    return *bucketMeta().bucketAssignments;
}

// The written form of buckets(), spliced into the expected texts. If one changes, the other has to
// change with it.
const std::string kBuckets = R"([{"categoryId":"k","bucketId":"b1"}])";

// Builds the whole table afresh on each call, so no test can alter the rows of another. Kinds with
// optional fields have two rows where leaving a field out changes the text, as for markEntry and
// assignEntries.
std::vector<JsonFormCase> jsonFormCases() {
    using namespace qor::changes;
    const Tournament tournament = testing::tournamentRecord();
    const Discipline discipline = testing::disciplineRecord("d1", 0);
    const Stage stage = testing::stageRecord("s1", "d1", 0);
    const Group group = testing::groupRecord("g1", "s1", "d1", 0);
    const Round round = testing::roundRecord("r1", "s1", "g1");
    // Matches take their stage and group from the round, so the round has to be built before them.
    const Match m1 = testing::matchRecord("m1", round, "a", "b", MatchState::Open);
    const Match m2 = testing::matchRecord("m2", round, "c", "d", MatchState::Open);
    const Entry a = testing::playerEntry("a");
    const Entry b = testing::playerEntry("b");
    const Court court = testing::courtRecord("c1", 1);
    const CourtAssignment assignment = testing::courtAssignmentRecord("c1", {DisciplineId("d1")}, {});
    // Takes match, stage, group and entries from m1. The announced flag is false here and must
    // still be written, not left out.
    const ActiveMatch activeMatch = testing::activeMatchRecord("c1", m1, false);
    // The row's _id is made from group and entry, g1 and a giving g1_a. The standings rows of the
    // table expect that id, and removeStandings is given it directly.
    const StandingsRow row = testing::standingsRowRecord("g1", "a", "s1", "d1", "h");
    const std::vector<MatchId> m1Only{MatchId("m1")};
    const TournamentId t1("t1");
    const DisciplineId d1("d1");
    const StageId s1("s1");
    const GroupId g1("g1");
    const EntryId idA("a");
    // Times are handed over as finished text and must come out unchanged, with the milliseconds
    // and the Z.
    const std::string time = "2024-05-01T10:15:00.000Z";

    // An optional field given as nullopt leaves no trace in the text, while false and JSON null
    // are real values and are written. Marking a with "red", true and nullopt gives color and
    // isPublic but no glow; marking it with only false for glow gives "glow":false. In the same
    // way a null description stays in UPDATE_TOURNAMENT, so a cleared member can be told from an
    // untouched one. Lists keep the order they were given: a draw order of b, a must not be
    // sorted.
    return {
        {addTournament(tournament), R"({"tournament":)" + text(tournament) + R"(,"change":"ADD_TOURNAMENT"})"},
        {updateTournament(t1, Json{{"name", "Cup"}, {"description", nullptr}}),
         R"({"tournamentId":"t1","tournament":{"name":"Cup","description":null},"change":"UPDATE_TOURNAMENT"})"},
        {updateTournamentOptions(t1, Json{{"preRegistration", true}}),
         R"({"tournamentId":"t1","options":{"preRegistration":true},"change":"UPDATE_TOURNAMENT_OPTIONS"})"},
        {addDiscipline(discipline), R"({"discipline":)" + text(discipline) + R"(,"change":"ADD_DISCIPLINE"})"},
        {updateDiscipline(d1, Json{{"name", "Singles"}}),
         R"({"disciplineId":"d1","discipline":{"name":"Singles"},"change":"UPDATE_DISCIPLINE"})"},
        {removeDiscipline(d1), R"({"disciplineId":"d1","change":"REMOVE_DISCIPLINE"})"},
        {markDisciplinesPaid(idA, {PaymentFlag{.disciplineId = d1, .paid = true},
                                   PaymentFlag{.disciplineId = DisciplineId("d2"), .paid = false}}),
         R"({"playerId":"a","paymentFlags":[{"disciplineId":"d1","paid":true},{"disciplineId":"d2","paid":false}],)"
         R"("change":"MARK_DISCIPLINES_PAID"})"},
        {addStage(stage), R"({"stage":)" + text(stage) + R"(,"change":"ADD_STAGE"})"},
        {updateStage(s1, Json{{"state", "running"}}),
         R"({"stageId":"s1","stage":{"state":"running"},"change":"UPDATE_STAGE"})"},
        {removeStage(s1), R"({"stageId":"s1","change":"REMOVE_STAGE"})"},
        {addGroup(group), R"({"group":)" + text(group) + R"(,"change":"ADD_GROUP"})"},
        {updateGroup(g1, Json{{"state", "finished"}}),
         R"({"groupId":"g1","group":{"state":"finished"},"change":"UPDATE_GROUP"})"},
        {removeGroup(g1), R"({"groupId":"g1","change":"REMOVE_GROUP"})"},
        {removeGroupData(g1), R"({"groupId":"g1","change":"REMOVE_GROUP_DATA"})"},
        {addRound(round), R"({"round":)" + text(round) + R"(,"change":"ADD_ROUND"})"},
        {updateRound(RoundId("r1"), Json{{"index", 1}}),
         R"({"roundId":"r1","round":{"index":1},"change":"UPDATE_ROUND"})"},
        {removeRound(RoundId("r1")), R"({"roundId":"r1","change":"REMOVE_ROUND"})"},
        {addMatches({m1, m2}), R"({"matches":[)" + text(m1) + "," + text(m2) + R"(],"change":"ADD_MATCHES"})"},
        {updateMatch(MatchId("m1"), Json{{"points", Json::array({3, 1})}}),
         R"({"matchId":"m1","match":{"points":[3,1]},"change":"UPDATE_MATCH"})"},
        {removeMatches({MatchId("m1"), MatchId("m2")}), R"({"matchIds":["m1","m2"],"change":"REMOVE_MATCHES"})"},
        {planMatches(m1Only), R"({"matchIds":["m1"],"change":"PLAN_MATCHES"})"},
        {announceMatches(m1Only, time),
         R"({"matchIds":["m1"],"startTime":"2024-05-01T10:15:00.000Z","change":"ANNOUNCE_MATCHES"})"},
        {unannounceMatches(m1Only), R"({"matchIds":["m1"],"change":"UNANNOUNCE_MATCHES"})"},
        {unplanMatches(m1Only), R"({"matchIds":["m1"],"change":"UNPLAN_MATCHES"})"},
        {addEntry(a), R"({"entry":)" + text(a) + R"(,"change":"ADD_ENTRY"})"},
        {addEntries({a, b}), R"({"entries":[)" + text(a) + "," + text(b) + R"(],"change":"ADD_ENTRIES"})"},
        {removeEntry(idA), R"({"entryId":"a","change":"REMOVE_ENTRY"})"},
        {markEntry(idA, "red", true, std::nullopt),
         R"({"entryId":"a","color":"red","isPublic":true,"change":"MARK_ENTRY"})"},
        {markEntry(idA, std::nullopt, std::nullopt, false), R"({"entryId":"a","glow":false,"change":"MARK_ENTRY"})"},
        {pauseEntry(idA), R"({"entryId":"a","change":"PAUSE_ENTRY"})"},
        {unpauseEntry(idA), R"({"entryId":"a","change":"UNPAUSE_ENTRY"})"},
        {deactivateEntry(idA, d1), R"({"entryId":"a","disciplineId":"d1","change":"DEACTIVATE_ENTRY"})"},
        {reactivateEntry(idA, d1), R"({"entryId":"a","disciplineId":"d1","change":"REACTIVATE_ENTRY"})"},
        {assignEntries(entryIds({"a", "b"}), t1, d1, s1, g1, true, bucketMeta()),
         R"({"entryIds":["a","b"],"tournamentId":"t1","disciplineId":"d1","stageId":"s1","groupId":"g1",)"
         R"("replaceOrder":true,"meta":{"bucketAssignments":)" +
             kBuckets + R"(},"change":"ASSIGN_ENTRIES"})"},
        {assignEntries(entryIds({"a"}), t1, d1, s1, std::nullopt, false, std::nullopt),
         R"({"entryIds":["a"],"tournamentId":"t1","disciplineId":"d1","stageId":"s1","replaceOrder":false,)"
         R"("change":"ASSIGN_ENTRIES"})"},
        {updateEntryAssignments(entryIds({"a"}), s1, std::nullopt, false),
         R"({"entryIds":["a"],"stageId":"s1","replaceOrder":false,"change":"UPDATE_ENTRY_ASSIGNMENTS"})"},
        {updateEntryAssignments(entryIds({"a"}), s1, g1, true),
         R"({"entryIds":["a"],"stageId":"s1","groupId":"g1","replaceOrder":true,"change":"UPDATE_ENTRY_ASSIGNMENTS"})"},
        {unassignEntries(entryIds({"a"}), d1), R"({"entryIds":["a"],"disciplineId":"d1","change":"UNASSIGN_ENTRIES"})"},
        {updateCheckInOrder(entryIds({"b", "a"}), d1, s1),
         R"({"entryIds":["b","a"],"disciplineId":"d1","stageId":"s1","change":"UPDATE_CHECK_IN_ORDER"})"},
        {updateDrawOrder(g1, entryIds({"b", "a"})),
         R"({"groupId":"g1","entryIds":["b","a"],"change":"UPDATE_DRAW_ORDER"})"},
        {moveEntryToDiscipline(idA, d1, s1, DisciplineId("d2"), StageId("s2"), GroupId("g3")),
         R"({"entryId":"a","fromDisciplineId":"d1","fromStageId":"s1","toDisciplineId":"d2","toStageId":"s2",)"
         R"("groupId":"g3","change":"MOVE_ENTRY_TO_DISCIPLINE"})"},
        {updateEntryBuckets(idA, d1, s1, buckets()),
         R"({"entryId":"a","disciplineId":"d1","stageId":"s1","bucketAssignments":)" + kBuckets +
             R"(,"change":"UPDATE_ENTRY_BUCKETS"})"},
        {replaceEntryInDiscipline(d1, {s1, StageId("s2")}, idA, EntryId("z")),
         R"({"disciplineId":"d1","stageIds":["s1","s2"],"oldEntryId":"a","newEntryId":"z",)"
         R"("change":"REPLACE_ENTRY_IN_DISCIPLINE"})"},
        {addPreRegistration(entryIds({"a", "b"}), t1, d1, 3, std::nullopt),
         R"({"entryIds":["a","b"],"tournamentId":"t1","disciplineId":"d1","order":3,"change":"ADD_PRE_REGISTRATION"})"},
        {addPreRegistration(entryIds({"a"}), t1, d1, std::nullopt, bucketMeta()),
         R"({"entryIds":["a"],"tournamentId":"t1","disciplineId":"d1","meta":{"bucketAssignments":)" + kBuckets +
             R"(},"change":"ADD_PRE_REGISTRATION"})"},
        {removePreRegistration(entryIds({"a"}), d1),
         R"({"entryIds":["a"],"disciplineId":"d1","change":"REMOVE_PRE_REGISTRATION"})"},
        {updatePreRegistrationOrder(entryIds({"b", "a"}), d1),
         R"({"entryIds":["b","a"],"disciplineId":"d1","change":"UPDATE_PRE_REGISTRATION_ORDER"})"},
        {updatePreRegistrationBuckets(idA, d1, buckets()),
         R"({"entryId":"a","disciplineId":"d1","bucketAssignments":)" + kBuckets +
             R"(,"change":"UPDATE_PRE_REGISTRATION_BUCKETS"})"},
        {addCourts({court}), R"({"courts":[{"_id":"c1","number":1,"name":"1"}],"change":"ADD_COURTS"})"},
        {saveCourts({court}), R"({"courts":[{"_id":"c1","number":1,"name":"1"}],"change":"SAVE_COURTS"})"},
        {removeCourts({CourtId("c1")}), R"({"courtIds":["c1"],"change":"REMOVE_COURTS"})"},
        {saveCourtAssignments({assignment}),
         R"({"assignments":[)" + text(assignment) + R"(],"change":"SAVE_COURT_ASSIGNMENTS"})"},
        {addActiveMatches({activeMatch}),
         R"({"activeMatches":[{"courtId":"c1","matchId":"m1","tournamentId":"t1","stageId":"s1","groupId":"g1",)"
         R"("entryIds":["a","b"],"announced":false}],"change":"ADD_ACTIVE_MATCHES"})"},
        {removeActiveMatches({CourtId("c1")}), R"({"courtIds":["c1"],"change":"REMOVE_ACTIVE_MATCHES"})"},
        {removeActiveMatchesFromDiscipline(d1),
         R"({"disciplineId":"d1","change":"REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE"})"},
        {addReannouncement(idA, MatchId("m1"), time),
         R"({"entryId":"a","matchId":"m1","time":"2024-05-01T10:15:00.000Z","change":"ADD_REANNOUNCEMENT"})"},
        {clearReannouncements(idA, MatchId("m1")),
         R"({"entryId":"a","matchId":"m1","change":"CLEAR_REANNOUNCEMENTS"})"},
        {updateStandings({row}), R"({"standings":[{"_id":"g1_a","entryId":"a","tournamentId":"t1","groupId":"g1",)"
                                 R"("stageId":"s1","disciplineId":"d1","hash":"h"}],)"
                                 R"("change":"UPDATE_STANDINGS","transient":true})"},
        {removeStandings({"g1_a"}), R"({"standingIds":["g1_a"],"change":"REMOVE_STANDINGS","transient":true})"},
    };
}

TEST(ChangeJsonForm, EveryKindIsWrittenWithItsFieldsInOrderThenItsKind) {
    for (const JsonFormCase& example : jsonFormCases()) {
        // All rows run in one test, so the trace tells which kind a failure belongs to.
        SCOPED_TRACE(changeKindName(example.change.kind));
        // Comparing texts rather than JSON values makes the order of the members count.
        EXPECT_EQ(toJsonText(example.change.toJson()), example.expected);
    }
}

TEST(ChangeJsonForm, TheCasesCoverEveryKind) {
    std::set<ChangeKind> covered;
    // The set counts a kind once even if it has two rows, so its size reaches the total only when
    // no kind is left out. A kind added to the total without a row fails here.
    for (const JsonFormCase& example : jsonFormCases()) covered.insert(example.change.kind);
    EXPECT_EQ(covered.size(), kChangeKindCount);
}

TEST(ChangeJsonForm, ReadingTheWrittenTextGivesTheSameChangeAndText) {
    for (const JsonFormCase& example : jsonFormCases()) {
        SCOPED_TRACE(example.expected);
        const Change read = Change::fromJson(parseJson(example.expected));
        // The change read must equal the built one, so an optional field missing from the text has
        // to come back as absent and not as a default. Writing it again then shows that the member
        // order survives the round trip.
        EXPECT_EQ(read, example.change);
        EXPECT_EQ(toJsonText(read.toJson()), example.expected);
    }
}

TEST(ChangeJsonForm, UnknownMembersOfOlderTextsSurviveAfterTheKnownFields) {
    // In the input, legacy stands before the known field and note after it. When written,
    // disciplineId comes first, then legacy and note, and the kind stays last. Dropping the
    // unknown members would lose data whenever an older text is read and stored again.
    const Change read =
        Change::fromJson(parseJson(R"({"legacy":1,"disciplineId":"d1","note":"x","change":"REMOVE_DISCIPLINE"})"));
    EXPECT_EQ(toJsonText(read.toJson()), R"({"disciplineId":"d1","legacy":1,"note":"x","change":"REMOVE_DISCIPLINE"})");
}

TEST(ChangeJsonForm, AbsentFieldsAreToleratedWhenReading) {
    // Only the kind is required. A missing replaceOrder, for example, stays missing when written
    // and does not turn into false.
    const Change read = Change::fromJson(parseJson(R"({"change":"ASSIGN_ENTRIES"})"));
    EXPECT_EQ(read.kind, ChangeKind::AssignEntries);
    EXPECT_EQ(toJsonText(read.toJson()), R"({"change":"ASSIGN_ENTRIES"})");
}

TEST(ChangeJsonForm, TheTransientFlagFollowsTheKindNotTheText) {
    // The first text lacks the flag and gains it, because its kind is transient. The second claims
    // the flag for a group removal and loses it. So a text cannot make a lasting change transient,
    // and the flag is not carried along as an unknown member either.
    EXPECT_EQ(toJsonText(Change::fromJson(parseJson(R"({"standingIds":[],"change":"REMOVE_STANDINGS"})")).toJson()),
              R"({"standingIds":[],"change":"REMOVE_STANDINGS","transient":true})");
    EXPECT_EQ(toJsonText(
                  Change::fromJson(parseJson(R"({"groupId":"g1","change":"REMOVE_GROUP","transient":true})")).toJson()),
              R"({"groupId":"g1","change":"REMOVE_GROUP"})");
}

TEST(ChangeJsonForm, MalformedTextsAreRefusedWithWhatIsWrong) {
    // Each input is paired with its full message. In turn: values that are not objects, a missing
    // kind, a kind that is not a text, and names that match no kind. Names are case-sensitive, so
    // add_tournament is refused although ADD_TOURNAMENT exists.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"([])", "Change: must be a record"},
        {R"("ADD_TOURNAMENT")", "Change: must be a record"},
        {R"({"tournament":{}})", "Change: member change is missing"},
        {R"({"change":7})", "Change: member change must be a text"},
        {R"({"change":"ADD_SOMETHING"})", "Unknown change kind: ADD_SOMETHING"},
        {R"({"change":"add_tournament"})", "Unknown change kind: add_tournament"},
    };
    for (const auto& [input, message] : cases) {
        SCOPED_TRACE(input);
        try {
            Change::fromJson(parseJson(input));
            // Reached only if the input was accepted; without this line such a case would pass
            // unnoticed. An exception of another type is not caught here and fails the test as
            // well.
            ADD_FAILURE() << "no error";
        } catch (const RecordFormatError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(ChangeKinds, NamesAndKindsCorrespondOneToOne) {
    std::set<std::string> names;
    // Checks both directions for each listed pair. The set then catches two kinds sharing a name,
    // since the repeated name would leave it smaller than the total, and also a kind missing from
    // the list.
    for (const auto& [kind, name] : EnumTexts<ChangeKind>::items) {
        EXPECT_EQ(changeKindName(kind), name);
        EXPECT_EQ(parseChangeKind(name), kind);
        names.insert(std::string(name));
    }
    EXPECT_EQ(names.size(), kChangeKindCount);
}

TEST(ChangeKinds, OnlyTheStandingsChangesAreTransient) {
    std::vector<ChangeKind> transient;
    for (const auto& item : EnumTexts<ChangeKind>::items) {
        if (isTransient(item.first)) transient.push_back(item.first);
    }
    // Kinds are collected in the order of the list, so this also expects UpdateStandings to be
    // listed before RemoveStandings. Making another kind transient would add the flag to its
    // written text too, so the table of texts would have to follow.
    EXPECT_EQ(transient, (std::vector<ChangeKind>{ChangeKind::UpdateStandings, ChangeKind::RemoveStandings}));
}

}  // namespace
}  // namespace qor
