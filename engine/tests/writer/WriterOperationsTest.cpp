/*
 * Runs the writer's operations against a small prepared tournament and checks what they record,
 * refuse and return. Two tables cover the breadth: one lists the change kinds an operation must
 * log, in order, the other the message with which it must reject an unknown id while leaving the
 * log empty. The tests after them look closer at the content of the changes: computed orders, JSON
 * member order, times, payment flags and standings. Cases build their own WriterScenario, whose
 * constructor ends by cutting the log, so expected lists hold only what the operation itself
 * caused, plus any preparation it did not settle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/changes/ChangeBuilders.h"
#include "engine/json/JsonText.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/tests/writer/WriterTestBed.h"
#include "engine/writer/IdValidationError.h"

namespace qor {
namespace {

using Texts = std::vector<std::string>;
using testing::kTestTournament;
using testing::playerEntry;

// A tournament ready for play: singles with a stage, group and round holding
// m1 (p1 against p2) and m2 (p3 against p4), doubles without a stage, court c1.
class WriterScenario {
public:
    // Builds from the outside in, because later calls use ids made by earlier ones: the matches
    // need the stage, group and round of the structure and name the four players. The two
    // disciplines take the orders 0 and 1, which the order checks further down rely on.
    WriterScenario() {
        bed.storeTournament();
        structure = bed.addStructure();
        doubles = bed.writer.addDiscipline(kTestTournament, testing::disciplineFields("Doubles", EntryType::Dyp));
        bed.writer.addEntries({playerEntry("p1"), playerEntry("p2"), playerEntry("p3"), playerEntry("p4")});
        bed.writer.addMatches(kTestTournament, stageId(), groupId(), roundId(), 0,
                              {testing::matchFields("m1", "p1", "p2"), testing::matchFields("m2", "p3", "p4")});
        Court court;
        court.id = CourtId("c1");
        court.name = "1";
        bed.writer.addCourts({court});
        bed.settle();
    }

    // These accessors return references into the structure, so they hold only as long as the
    // scenario lives.
    const DisciplineId& singlesId() const { return structure.discipline.id; }
    const StageId& stageId() const { return structure.stage.id; }
    const GroupId& groupId() const { return structure.group.id; }
    const RoundId& roundId() const { return structure.round.id; }

    // The fields of the only logged change of that kind.
    Json loggedFields(ChangeKind kind) const {
        // Stays a null value when no such change was logged. If there were several, the last one
        // would win, so use it only for kinds logged once.
        Json found;
        for (const Change& change : bed.handler.changeLog())
            if (change.kind == kind) found = change.fields;
        return found;
    }

    testing::WriterTestBed bed;
    testing::Structure structure;
    Discipline doubles;
};

PaymentFlag flag(const DisciplineId& disciplineId, bool paid) {
    PaymentFlag paymentFlag;
    paymentFlag.disciplineId = disciplineId;
    paymentFlag.paid = paid;
    return paymentFlag;
}

// One row of the recording table. The kinds are the complete expected log in order, so an extra
// change fails the case as much as a missing one.
struct RecordingCase {
    const char* name;
    std::function<void(WriterScenario&)> operation;
    Texts kinds;
};

// The table pairs operations with their logs, including those that must stay silent because there
// is nothing to change.
TEST(WriterOperationsTest, EachOperationRecordsItsChanges) {
    const std::vector<RecordingCase> cases = {
        {"removeGroup",
         [](WriterScenario& s) { s.bed.writer.removeGroup(s.groupId()); },
         {"REMOVE_GROUP_DATA", "REMOVE_GROUP"}},
        {"removeRound with matches",
         [](WriterScenario& s) { s.bed.writer.removeRound(s.roundId()); },
         {"REMOVE_MATCHES", "REMOVE_ROUND"}},
        {"removeRound without matches",
         [](WriterScenario& s) {
             // The scenario's own round holds m1 and m2, so a new, empty round is needed to see
             // the removal without REMOVE_MATCHES.
             const Round round =
                 s.bed.writer.addRound(kTestTournament, s.stageId(), s.groupId(), 0, testing::roundFields(1));
             // Cuts the change that added the round; otherwise it would precede REMOVE_ROUND in
             // the log.
             s.bed.settle();
             s.bed.writer.removeRound(round.id);
         },
         {"REMOVE_ROUND"}},
        {"updateTournamentOptions without keys",
         [](WriterScenario& s) { s.bed.writer.updateTournamentOptions(kTestTournament, Json::object()); },
         {}},
        {"updateTournamentOptions",
         [](WriterScenario& s) {
             s.bed.writer.updateTournamentOptions(kTestTournament, {{"tvxAppEnabled", true}});
         },
         {"UPDATE_TOURNAMENT_OPTIONS"}},
        {"updateMatches",
         [](WriterScenario& s) {
             // Two partials give two UPDATE_MATCH changes: updates are recorded per match, not as
             // one batch.
             s.bed.writer.updateMatches({{{"_id", "m1"}, {"state", "planned"}}, {{"_id", "m2"}, {"state", "planned"}}});
         },
         {"UPDATE_MATCH", "UPDATE_MATCH"}},
        {"empty lists",
         [](WriterScenario& s) {
             // These calls share one scenario and one log, so a failure shows the kind that
             // slipped in but not directly which call made it. Silence on empty input is not a
             // general rule: updateEntryAssignments and removeActiveMatches, in the next two
             // cases, still record a change for an empty list.
             TournamentWriter& w = s.bed.writer;
             w.removeMatches({});
             w.assignEntries({}, kTestTournament, s.singlesId(), s.stageId(), std::nullopt, false);
             w.unassignEntries({}, s.singlesId());
             w.updateAssignmentOrder({}, s.singlesId(), s.stageId());
             w.updateDrawOrder(s.groupId(), {});
             w.savePreRegistrationOrder({}, s.singlesId());
             w.removePreRegistration({}, s.singlesId());
             w.addCourts({});
             w.saveCourts({});
             w.removeCourts({});
             w.saveCourtAssignments({});
             w.announceMatches({});
             w.unannounceMatches({});
             w.unplanMatches({});
             w.updateStandings(s.groupId(), {});
             w.addEntries({});
             w.addEntriesToDiscipline({}, kTestTournament, s.singlesId());
             w.removeActiveMatchesFromDisciplines({});
             // With no fields given, the writer also hands back an empty list of matches.
             EXPECT_TRUE(w.addMatches(kTestTournament, s.stageId(), s.groupId(), s.roundId(), 0, {}).empty());
         },
         {}},
        {"updateEntryAssignments of no entry",
         [](WriterScenario& s) { s.bed.writer.updateEntryAssignments({}, s.stageId(), std::nullopt, false); },
         {"UPDATE_ENTRY_ASSIGNMENTS"}},
        {"removeActiveMatches of no court",
         [](WriterScenario& s) { s.bed.writer.removeActiveMatches({}); },
         {"REMOVE_ACTIVE_MATCHES"}},
        {"addActiveMatch announced",
         [](WriterScenario& s) { s.bed.writer.addActiveMatch(CourtId("c1"), MatchId("m1"), true); },
         {"ADD_ACTIVE_MATCHES", "ANNOUNCE_MATCHES"}},
        {"addActiveMatch planned",
         [](WriterScenario& s) { s.bed.writer.addActiveMatch(CourtId("c1"), MatchId("m1"), false); },
         {"ADD_ACTIVE_MATCHES", "PLAN_MATCHES"}},
        {"removeActiveMatch of an empty court",
         [](WriterScenario& s) { s.bed.writer.removeActiveMatch(kTestTournament, CourtId("c1")); },
         {}},
        {"removeActiveMatch with called entries",
         [](WriterScenario& s) {
             // Leaves p1 with an open call and p2 with one that was made and cleared again.
             // Removing the match must then clear calls once, for p1, although two entries play in
             // m1.
             s.bed.writer.addActiveMatch(CourtId("c1"), MatchId("m1"), true);
             s.bed.writer.reannounce(EntryId("p1"), MatchId("m1"));
             s.bed.writer.reannounce(EntryId("p2"), MatchId("m1"));
             s.bed.writer.clearReannouncements(EntryId("p2"), MatchId("m1"));
             // Separates the preparation from the removal, so that announcing and calling do not
             // show in the expected kinds.
             s.bed.settle();
             s.bed.writer.removeActiveMatch(kTestTournament, CourtId("c1"));
         },
         {"CLEAR_REANNOUNCEMENTS", "REMOVE_ACTIVE_MATCHES"}},
        {"removeActiveMatchesFromDisciplines",
         [](WriterScenario& s) {
             // No match is active in either discipline, yet each given id gets a change of its
             // own.
             s.bed.writer.removeActiveMatchesFromDisciplines({s.singlesId(), s.doubles.id});
         },
         {"REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE", "REMOVE_ACTIVE_MATCHES_FROM_DISCIPLINE"}},
        {"markParticipant of an unknown entry",
         [](WriterScenario& s) { s.bed.writer.markParticipant(EntryId("eX"), std::string("red"), true, false); },
         {}},
        {"markParticipant",
         [](WriterScenario& s) { s.bed.writer.markParticipant(EntryId("p1"), std::string("red"), true, false); },
         {"MARK_ENTRY"}},
        {"addEntry of a known id", [](WriterScenario& s) { s.bed.writer.addEntry(playerEntry("p1")); }, {}},
        {"addEntries of known ids",
         [](WriterScenario& s) {
             // Both ids are already stored, so nothing remains to be added and no empty
             // ADD_ENTRIES is logged.
             s.bed.writer.addEntries({playerEntry("p1"), playerEntry("p2")});
         },
         {}},
        {"markDisciplinesAsPaid with the stored flags",
         [](WriterScenario& s) {
             // The first call stores the flag and its change is cut away; the second brings the
             // same value and must therefore record nothing.
             s.bed.writer.markDisciplinesAsPaid(kTestTournament, EntryId("p1"), {flag(s.singlesId(), true)});
             s.bed.settle();
             s.bed.writer.markDisciplinesAsPaid(kTestTournament, EntryId("p1"), {flag(s.singlesId(), true)});
         },
         {}},
    };
    for (const RecordingCase& recording : cases) {
        // A new scenario for each case keeps one operation's records and log from reaching the
        // next.
        WriterScenario scenario;
        recording.operation(scenario);
        EXPECT_EQ(scenario.bed.loggedKinds(), recording.kinds) << recording.name;
    }
}

// One row of the refusal table. The message is both the expected text and the label printed when a
// check fails.
struct RefusalCase {
    std::function<void(WriterScenario&)> operation;
    std::string message;
};

TEST(WriterOperationsTest, UnknownIdsAreRefusedBeforeAnythingIsRecorded) {
    // The lambda that captures this by reference is called further down in the same test, while it
    // still exists.
    const auto known = [](WriterScenario& s) { return s.singlesId(); };
    const std::vector<RefusalCase> cases = {
        {[](WriterScenario& s) {
             s.bed.writer.updateDiscipline(DisciplineId("dX"), {{"name", "x"}});
         },
         "ID Validation failed: disciplineId (dX) not found"},
        {[](WriterScenario& s) {
             // The expected text carries t1, the id the bed opens its database with, not the t2
             // passed here.
             s.bed.writer.updateTournament(TournamentId("t2"), {{"name", "x"}});
         },
         "Tournament not found (t1)"},
        {[&known](WriterScenario& s) {
             // Mixes a known id with an unknown one: the message must name only dX.
             s.bed.writer.addStage(kTestTournament, {known(s), DisciplineId("dX")}, testing::stageFields("Finals"));
         },
         "ID Validation failed: disciplineIds (dX) not found"},
        {[](WriterScenario& s) {
             s.bed.writer.removeMatches({MatchId("m1"), MatchId("mX")});
         },
         "ID Validation failed: matchIds (mX) not found"},
        {[](WriterScenario& s) {
             // The valid m1 comes first. As the log must stay empty, the ids of the whole list
             // have to be checked before the first update is recorded.
             s.bed.writer.updateMatches({{{"_id", "m1"}}, {{"_id", "mX"}}});
         },
         "ID Validation failed: matchId (mX) not found"},
        {[](WriterScenario& s) {
             s.bed.writer.assignEntries({EntryId("p1"), EntryId("eX")}, kTestTournament, s.singlesId(), s.stageId(),
                                        std::nullopt, false);
         },
         "ID Validation failed: entryIds (eX) not found"},
        {[](WriterScenario& s) {
             // Discipline and stage ids come in pairs here, so the message uses the parameter name
             // to tell which one is wrong.
             s.bed.writer.moveEntryToDiscipline(EntryId("p1"), s.singlesId(), s.stageId(), s.doubles.id, StageId("sX"),
                                                std::nullopt);
         },
         "ID Validation failed: toStageId (sX) not found"},
        {[](WriterScenario& s) { s.bed.writer.replaceEntryInDiscipline(s.singlesId(), EntryId("p1"), EntryId("eX")); },
         "ID Validation failed: newEntryId (eX) not found"},
        {[](WriterScenario& s) {
             CourtAssignment assignment;
             assignment.courtId = CourtId("cX");
             s.bed.writer.saveCourtAssignments({assignment});
         },
         "ID Validation failed: courtId (cX) not found"},
        {[](WriterScenario& s) { s.bed.writer.addActiveMatch(CourtId("c1"), MatchId("mX"), true); },
         "ID Validation failed: matchId (mX) not found"},
        {[](WriterScenario& s) { s.bed.writer.addActiveMatch(CourtId("c1"), MatchId(""), true); },
         "Match  not found"},
        {[](WriterScenario& s) {
             s.bed.writer.addRound(kTestTournament, s.stageId(), GroupId("gX"), 0, testing::roundFields(1));
         },
         "ID Validation failed: groupId (gX) not found"},
        {[](WriterScenario& s) {
             s.bed.writer.updateRound(RoundId("rX"), {{"index", 2}});
         },
         "ID Validation failed: roundId (rX) not found"},
        {[](WriterScenario& s) { s.bed.writer.pauseEntry(EntryId("eX")); },
         "ID Validation failed: entryId (eX) not found"},
        {[](WriterScenario& s) {
             // p9 is new and valid in itself; the unknown discipline must still keep it out of the
             // store, which the check at the end of the loop confirms.
             s.bed.writer.addEntriesToDiscipline({playerEntry("p9")}, kTestTournament, DisciplineId("dX"));
         },
         "ID Validation failed: disciplineId (dX) not found"},
        {[](WriterScenario& s) { s.bed.writer.reannounce(EntryId("p1"), MatchId("mX")); },
         "ID Validation failed: matchId (mX) not found"},
    };
    for (const RefusalCase& refusal : cases) {
        WriterScenario scenario;
        try {
            refusal.operation(scenario);
            // Reached only when the operation did not throw. Without it an accepted id would pass
            // unnoticed; being non-fatal, it lets the remaining cases run.
            ADD_FAILURE() << "accepted: " << refusal.message;
        } catch (const IdValidationError& error) {
            // One side is a std::string, so the texts are compared and not the pointers. An
            // exception of a type not caught here leaves the loop and ends the test as failed.
            EXPECT_EQ(error.what(), refusal.message);
        } catch (const store::NotFoundError& error) {
            EXPECT_EQ(error.what(), refusal.message);
        }
        EXPECT_TRUE(scenario.bed.handler.changeLog().empty()) << refusal.message;
        // Checked after each case, though only the one that adds p9 could break it.
        EXPECT_EQ(scenario.bed.database.entries.findById(EntryId("p9")), std::nullopt);
    }
}

TEST(WriterOperationsTest, EmptyIdsAndTheReplacedEntryAreNotChecked) {
    WriterScenario s;
    EXPECT_NO_THROW(s.bed.writer.unassignEntries({EntryId("")}, s.singlesId()));
    // "gone" was never stored. Only the new entry has to exist, which the newEntryId case in the
    // table above shows from the other side.
    EXPECT_NO_THROW(s.bed.writer.replaceEntryInDiscipline(s.singlesId(), EntryId("gone"), EntryId("p1")));
    // The call passes no stage; the writer fills in the stages of the discipline, here the single
    // one of the scenario.
    EXPECT_EQ(s.loggedFields(ChangeKind::ReplaceEntryInDiscipline)["stageIds"], Json::array({s.stageId().str()}));
}

TEST(WriterOperationsTest, NewRecordsTakeTheWritersMembersAfterTheirFields) {
    WriterScenario s;
    Json fields = testing::disciplineFields("Mixed", EntryType::Byp);
    // A wrong order on purpose. Singles and doubles hold 0 and 1, so the writer must replace 17
    // with 2.
    fields["order"] = 17;
    const Discipline mixed = s.bed.writer.addDiscipline(kTestTournament, fields);
    EXPECT_EQ(mixed.order, 2);
    // Compares text, so the sequence of members counts too: the replaced order keeps its place
    // after entryType, while the members the caller did not give, _id and tournamentId, follow at
    // the end.
    EXPECT_EQ(toJsonText(s.loggedFields(ChangeKind::AddDiscipline)),
              R"({"discipline":{"name":"Mixed","shortName":"M","entryType":"byp","order":2,"_id":")" + mixed.id.str() +
                  R"(","tournamentId":"t1"}})");
    EXPECT_EQ(s.bed.database.disciplines.findById(mixed.id)->name, "Mixed");

    Json stage = testing::stageFields("Finals");
    // The given state must lose as well: a new stage starts as planned.
    stage["state"] = "running";
    const Stage finals = s.bed.writer.addStage(kTestTournament, {s.singlesId()}, stage);
    // Singles already has its preliminary stage at 0, so the finals come next.
    EXPECT_EQ(finals.order, 1);
    EXPECT_EQ(finals.state, StageState::Planned);
    // Groups are counted within their stage: the first in the finals gets 0, the second in the
    // preliminary stage gets 1.
    EXPECT_EQ(s.bed.writer.addGroup(kTestTournament, {s.singlesId()}, finals.id, testing::groupFields()).order, 0);
    EXPECT_EQ(s.bed.writer.addGroup(kTestTournament, {s.singlesId()}, s.stageId(), testing::groupFields()).order, 1);
    // The 3 passed before the fields does not become the order. The group already holds one round,
    // so the new one gets 1.
    EXPECT_EQ(s.bed.writer.addRound(kTestTournament, s.stageId(), s.groupId(), 3, testing::roundFields(1)).order, 1);

    EXPECT_EQ(s.bed.writer.updateDiscipline(mixed.id, {{"name", "Open Mixed"}}).name, "Open Mixed");
}

TEST(WriterOperationsTest, NewMatchesCountOnInTheirRoundUnlessTheyBringTheirOrder) {
    WriterScenario s;
    Json own = testing::matchFields("m4", "p3", "p1");
    // matchFields leaves the order out, so setting it here makes m4 the only match that brings its
    // own.
    own["order"] = 9;
    const std::vector<Match> added = s.bed.writer.addMatches(kTestTournament, s.stageId(), s.groupId(), s.roundId(), 4,
                                                             {testing::matchFields("m3", "p1", "p4"), own});
    ASSERT_EQ(added.size(), 2u);
    // The round holds m1 and m2 at 0 and 1, so m3 continues with 2, while m4 keeps its 9. The
    // roundOrder is the 4 given to the call.
    EXPECT_EQ(added[0].order, 2);
    EXPECT_EQ(added[1].order, 9);
    EXPECT_EQ(added[0].roundOrder, 4);
    const std::string text = toJsonText(s.loggedFields(ChangeKind::AddMatches)["matches"][0]);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The writer's members must come first and the match's own fields, from _id on, after
    // them; the rest of the text is left open.
    EXPECT_EQ(
        text.rfind(R"({"tournamentId":"t1","stageId":")" + s.stageId().str() + R"(","groupId":")" + s.groupId().str() +
                       R"(","roundId":")" + s.roundId().str() + R"(","roundOrder":4,"order":2,"_id":"m3",)",
                   0),
        0u)
        << text;
}

TEST(WriterOperationsTest, UpdatingMatchesTakesTheIdOutOfEachPartial) {
    WriterScenario s;
    const std::vector<Match> updated = s.bed.writer.updateMatches({{{"_id", "m2"}, {"state", "planned"}}});
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].state, MatchState::Planned);
    // The id moves out of the partial to matchId beside it, so the recorded match holds only the
    // members that change.
    EXPECT_EQ(toJsonText(s.bed.handler.changeLog().at(0).toJson()),
              R"({"matchId":"m2","match":{"state":"planned"},"change":"UPDATE_MATCH"})");
}

TEST(WriterOperationsTest, AnnouncingAndCallingUseTheTimeOfNow) {
    WriterScenario s;
    // Moves the clock away from the time of the setup, so a time taken earlier would not match. It
    // then stands still, which lets nowIso be read after the calls.
    s.bed.scheduler.advanceBy(1234);
    s.bed.writer.addActiveMatch(CourtId("c1"), MatchId("m1"), true);
    s.bed.writer.reannounce(EntryId("p2"), MatchId("m1"));
    EXPECT_EQ(s.loggedFields(ChangeKind::AnnounceMatches)["startTime"], s.bed.nowIso());
    EXPECT_EQ(s.loggedFields(ChangeKind::AddReannouncement)["time"], s.bed.nowIso());
    EXPECT_EQ(s.bed.database.matches.findById(MatchId("m1"))->state, MatchState::Running);
    const auto activeMatch = s.bed.database.activeMatches.findByCourtId(kTestTournament, CourtId("c1"));
    ASSERT_TRUE(activeMatch.has_value());
    // The call named only a court and a match; group and entries must have been taken over from
    // the stored match.
    EXPECT_EQ(activeMatch->groupId, s.groupId());
    EXPECT_EQ(activeMatch->entryIds, (std::vector<EntryId>{EntryId("p1"), EntryId("p2")}));
    EXPECT_TRUE(activeMatch->announced);
}

TEST(WriterOperationsTest, MarkingPaidDisciplinesRecordsOnlyTheFlagsThatChange) {
    WriterScenario s;
    s.bed.writer.markDisciplinesAsPaid(kTestTournament, EntryId("p1"), {flag(s.singlesId(), true)});
    s.bed.settle();
    // The singles flag equals the stored one and is left out. Doubles has no stored flag yet, so
    // even an unpaid one counts as a change and is recorded.
    s.bed.writer.markDisciplinesAsPaid(kTestTournament, EntryId("p1"),
                                       {flag(s.singlesId(), true), flag(s.doubles.id, false)});
    EXPECT_EQ(toJsonText(s.loggedFields(ChangeKind::MarkDisciplinesPaid)),
              R"({"playerId":"p1","paymentFlags":[{"disciplineId":")" + s.doubles.id.str() + R"(","paid":false}]})");
}

// The id joins group and entry with an underscore; the standings test cuts that prefix off again
// to get back the entry.
StandingsRow row(const GroupId& groupId, const std::string& entryId, const std::string& hash) {
    StandingsRow standingsRow;
    standingsRow.id = groupId.str() + "_" + entryId;
    standingsRow.entryId = EntryId(entryId);
    standingsRow.groupId = groupId;
    standingsRow.hash = hash;
    return standingsRow;
}

// Starts each case from stored rows p1 with h1 and p2 with h2. A stored row missing from the given
// list is removed, a new row or one with another hash is saved, and an equal row is not mentioned.
TEST(WriterOperationsTest, StandingsRecordOnlyRowsThatLeftOrChanged) {
    struct StandingsCase {
        std::vector<std::string> given;  // entry:hash
        Texts removed;
        Texts saved;
    };
    // In the second case p2 is gone and p3 is new, so p2 is removed and p3 saved. In the last, the
    // empty list is not ignored, because the group has rows to lose.
    const std::vector<StandingsCase> cases = {
        {{"p1:h1", "p2:h2"}, {}, {}},
        {{"p1:h1", "p3:h3"}, {"p2"}, {"p3"}},
        {{"p1:h9", "p2:h2"}, {}, {"p1"}},
        {{"p2:h2"}, {"p1"}, {}},
        {{}, {"p1", "p2"}, {}},
    };
    for (const StandingsCase& standings : cases) {
        WriterScenario s;
        const GroupId& group = s.groupId();
        // Puts the rows in through the handler, so the starting state does not depend on the
        // writer method under test.
        s.bed.handler.applyChange(changes::updateStandings({row(group, "p1", "h1"), row(group, "p2", "h2")}));
        s.bed.settle();
        std::vector<StandingsRow> given;
        // Relies on two-character entry ids: "p1:h9" splits into p1 and, past the colon, h9.
        for (const std::string& item : standings.given) given.push_back(row(group, item.substr(0, 2), item.substr(3)));
        s.bed.writer.updateStandings(group, given);

        Texts kinds;
        Texts removed;
        Texts saved;
        for (const Change& change : s.bed.handler.changeLog()) {
            kinds.push_back(changeKindName(change.kind));
            // Skips the group id and the underscore, so the standing id of p2 in this group comes
            // back as p2.
            if (change.kind == ChangeKind::RemoveStandings)
                for (const Json& id : change.fields["standingIds"])
                    removed.push_back(id.get<std::string>().substr(group.str().size() + 1));
            if (change.kind == ChangeKind::UpdateStandings)
                for (const Json& saved_row : change.fields["standings"])
                    saved.push_back(saved_row["entryId"].get<std::string>());
        }
        EXPECT_EQ(removed, standings.removed);
        EXPECT_EQ(saved, standings.saved);
        // When rows both leave and change, the removal must be recorded first, with one change of
        // each kind.
        if (!removed.empty() && !saved.empty()) {
            EXPECT_EQ(kinds, (Texts{"REMOVE_STANDINGS", "UPDATE_STANDINGS"}));
        }
        // Applies also to the cases that did record changes: no transaction may have been
        // announced by this time.
        s.bed.scheduler.advanceBy(100);
        EXPECT_TRUE(s.bed.cut.empty());
    }
}

}  // namespace
}  // namespace qor
