/*
 * Supplies plain records and a filled database for tests that apply changes. The record functions
 * take just the values that tests vary and tie each record to one fixed tournament. The sample
 * links such records into a list of changes, which is applied in order through applyChange, the
 * same way a test applies its own changes afterwards. storeContents then turns a database into one
 * JSON value, so two states can be compared as a whole. Ids are not checked against each other
 * here, so callers must pass ones that belong together.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/changes/ApplyChange.h"
#include "engine/changes/Change.h"
#include "engine/changes/ChangeBuilders.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/records/RecordIds.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/StoreFixtures.h"

// Small records of tournament "t1" for the change tests, and a sample
// tournament made of changes.
namespace qor::testing {

// Inline, so several test sources can include this header and share one definition.
inline const TournamentId kTournament("t1");

inline Tournament tournamentRecord() {
    // The creation time is a fixed text, which keeps the written record the same on each run.
    return Tournament::create(kTournament, "foosball", "2024-05-01T10:00:00.000Z");
}

// Both names come from the id: d1 is called "Discipline d1", with d1 as its short name. Fields not
// set here keep their defaults.
inline Discipline disciplineRecord(const std::string& id, int order) {
    Discipline discipline;
    discipline.id = DisciplineId(id);
    discipline.tournamentId = kTournament;
    discipline.order = order;
    discipline.name = "Discipline " + id;
    discipline.shortName = id;
    return discipline;
}

inline Stage stageRecord(const std::string& id, const std::string& disciplineId, int order) {
    Stage stage;
    stage.id = StageId(id);
    stage.tournamentId = kTournament;
    // The field is a list, but a stage made here belongs to a single discipline.
    stage.disciplineIds = {DisciplineId(disciplineId)};
    stage.order = order;
    stage.name = "Stage " + id;
    stage.tournamentMode = "swiss";
    stage.options = StageOptions::defaults();
    return stage;
}

// The discipline is passed in and not looked up from the stage, so it has to be the one the stage
// was made with.
inline Group groupRecord(const std::string& id, const std::string& stageId, const std::string& disciplineId,
                         int order) {
    Group group;
    group.id = GroupId(id);
    group.tournamentId = kTournament;
    group.disciplineIds = {DisciplineId(disciplineId)};
    group.stageId = StageId(stageId);
    group.order = order;
    return group;
}

inline Round roundRecord(const std::string& id, const std::string& stageId, const std::string& groupId) {
    Round round;
    round.id = RoundId(id);
    round.tournamentId = kTournament;
    round.stageId = StageId(stageId);
    round.groupId = GroupId(groupId);
    return round;
}

// Takes the whole round instead of its id, so the match cannot name a stage or group other than
// its round's. The order defaults to 0, which suits the first match of a round; later ones must
// pass their own.
inline Match matchRecord(const std::string& id, const Round& round, const std::string& left, const std::string& right,
                         MatchState state, int order = 0) {
    Match match;
    match.id = MatchId(id);
    match.tournamentId = kTournament;
    match.stageId = round.stageId;
    match.groupId = round.groupId;
    match.roundId = round.id;
    match.order = order;
    // The two sides are stored both as entries and as entryIds. A test that changes one has to
    // change the other to keep the match consistent.
    match.entries = {EntryId(left), EntryId(right)};
    match.entryIds = {EntryId(left), EntryId(right)};
    match.state = state;
    return match;
}

// The name is the number as text, so court number 1 is named "1".
inline Court courtRecord(const std::string& id, int number) {
    return Court{.id = CourtId(id), .number = number, .name = std::to_string(number)};
}

// The id is derived from court and tournament, so two assignments made for the same court share
// one id.
inline CourtAssignment courtAssignmentRecord(const std::string& courtId, std::vector<DisciplineId> disciplineIds,
                                             std::vector<GroupId> groupIds) {
    return CourtAssignment{.id = courtAssignmentId(CourtId(courtId), kTournament),
                           .tournamentId = kTournament,
                           .courtId = CourtId(courtId),
                           .active = true,
                           .disciplineIds = std::move(disciplineIds),
                           .groupIds = std::move(groupIds)};
}

// Copies the ids from the match so that they cannot disagree with it. The match state is not
// looked at: whoever calls this decides whether announced fits it.
inline ActiveMatch activeMatchRecord(const std::string& courtId, const Match& match, bool announced) {
    return ActiveMatch{.courtId = CourtId(courtId),
                       .matchId = match.id,
                       .tournamentId = kTournament,
                       .stageId = match.stageId,
                       .groupId = match.groupId,
                       .entryIds = match.entryIds,
                       .announced = announced};
}

// Rows carry their tournament, stage and discipline among the statistics.
inline StandingsRow standingsRowRecord(const std::string& groupId, const std::string& entryId,
                                       const std::string& stageId, const std::string& disciplineId,
                                       const std::string& hash) {
    // Built by reading JSON, so the members kept among the statistics take the same way in as
    // those of a stored row.
    return StandingsRow::fromJson(Json{{"_id", standingsRowId(GroupId(groupId), EntryId(entryId))},
                                       {"entryId", entryId},
                                       {"tournamentId", kTournament.str()},
                                       {"groupId", groupId},
                                       {"stageId", stageId},
                                       {"disciplineId", disciplineId},
                                       {"hash", hash}});
}

// Keeps the given order and any duplicates, which matters for changes whose meaning is the order
// itself.
inline std::vector<EntryId> entryIds(const std::vector<std::string>& texts) {
    std::vector<EntryId> ids;
    for (const auto& text : texts) ids.emplace_back(text);
    return ids;
}

// Tournament t1. Discipline d1: stage s1 with groups g1 (entries a, b, c, d)
// and g2; round r1 of g1 with m1 (a-b, running on court c1, announced), m2
// (c-d, planned on court c2) and m3 (a-c, played). Discipline d2: stage s2,
// group g3 (entries e, f), round r3 with m4 (e-f, planned on court c3).
// Courts c1, c2 take g1's matches, c3 takes d2's.
inline std::vector<Change> sampleTournamentChanges() {
    const Round r1 = roundRecord("r1", "s1", "g1");
    const Round r3 = roundRecord("r3", "s2", "g3");
    const Match m1 = matchRecord("m1", r1, "a", "b", MatchState::Running);
    // m2 and m3 follow m1, which has the default order 0. m4 keeps 0 as the first match of its own
    // round.
    const Match m2 = matchRecord("m2", r1, "c", "d", MatchState::Planned, 1);
    const Match m3 = matchRecord("m3", r1, "a", "c", MatchState::Played, 2);
    const Match m4 = matchRecord("m4", r3, "e", "f", MatchState::Planned);
    std::vector<Entry> players;
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) players.push_back(playerEntry(id));
    // The order is part of the sample: a record comes before those that refer to it, entries are
    // added before they are assigned, and active matches come last because they need both matches
    // and courts. m3 is already played and so occupies no court. Group g2 stays without entries
    // and rounds, which gives tests an empty group beside a full one.
    return {
        changes::addTournament(tournamentRecord()),
        changes::addDiscipline(disciplineRecord("d1", 0)),
        changes::addDiscipline(disciplineRecord("d2", 1)),
        changes::addStage(stageRecord("s1", "d1", 0)),
        changes::addStage(stageRecord("s2", "d2", 0)),
        changes::addGroup(groupRecord("g1", "s1", "d1", 0)),
        changes::addGroup(groupRecord("g2", "s1", "d1", 1)),
        changes::addGroup(groupRecord("g3", "s2", "d2", 0)),
        changes::addEntries(players),
        changes::assignEntries(entryIds({"a", "b", "c", "d"}), kTournament, DisciplineId("d1"), StageId("s1"),
                               GroupId("g1"), true, std::nullopt),
        changes::assignEntries(entryIds({"e", "f"}), kTournament, DisciplineId("d2"), StageId("s2"), GroupId("g3"),
                               true, std::nullopt),
        changes::addRound(r1),
        changes::addRound(r3),
        changes::addMatches({m1, m2, m3}),
        changes::addMatches({m4}),
        changes::addCourts({courtRecord("c1", 1), courtRecord("c2", 2), courtRecord("c3", 3)}),
        changes::saveCourtAssignments({courtAssignmentRecord("c1", {DisciplineId("d1")}, {GroupId("g1")}),
                                       courtAssignmentRecord("c2", {DisciplineId("d1")}, {GroupId("g1")}),
                                       courtAssignmentRecord("c3", {DisciplineId("d2")}, {GroupId("g3")})}),
        changes::addActiveMatches({activeMatchRecord("c1", m1, true), activeMatchRecord("c2", m2, false),
                                   activeMatchRecord("c3", m4, false)}),
    };
}

// Applies the changes one by one in list order. There is no rollback here: if one throws, those
// before it stay applied.
inline void applyAll(TournamentDatabase& database, const std::vector<Change>& changes) {
    for (const Change& change : changes) applyChange(database, change);
}

// A database holding the sample tournament, with streams on.
struct SampleDatabase {
    TournamentDatabase database{kTournament, true};

    // The database member is initialised before this body runs, so the changes meet an empty
    // store. Each instance has its own database, and tests do not affect one another.
    SampleDatabase() { applyAll(database, sampleTournamentChanges()); }
    void apply(const Change& change) { applyChange(database, change); }
};

// Everything the database holds, as one JSON value: the tournament, then each
// collection's records in their stored order.
inline Json storeContents(const TournamentDatabase& database) {
    Json contents = Json::object();
    contents["tournaments"] = Json::array();
    for (const Tournament& tournament : database.tournaments.findAll())
        contents["tournaments"].push_back(tournament.toJson());
    for (const store::Collection* collection : database.getInternalStore().collections()) {
        // The empty list is set first, so a collection without records still appears as []. The
        // reference is used only within this turn of the loop, as adding the next collection to
        // contents may move the earlier values.
        Json& records = contents[collection->name()] = Json::array();
        // Values are copied as they are stored, without passing through a record type, so a member
        // that a record type might drop still counts in a comparison. Order counts too: the same
        // records stored in another order give a different result.
        for (const store::Document* document : collection->documents()) records.push_back(document->value);
    }
    return contents;
}

}  // namespace qor::testing
