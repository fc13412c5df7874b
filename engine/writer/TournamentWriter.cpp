/*
 * Creates, updates and removes a tournament's records by recording changes. Each public operation
 * runs inside the handler's runAtomically, so a failed check or change leaves neither store nor
 * change log altered. Where ids are given, they are checked first; then the change is built and
 * recorded. Adding returns the record that was built or given, while updating reads the record
 * back from the store, so the caller sees it with the partial applied. Removals that take
 * dependent data along record that first.
 */
#include "engine/writer/TournamentWriter.h"

#include "engine/changes/ChangeBuilders.h"
#include "engine/ids/Ids.h"
#include "engine/log/LoggerFactory.h"
#include "engine/writer/NewRecord.h"

namespace qor {

TournamentWriter::TournamentWriter(TournamentDatabase& database, ChangeHandler& handler, const Clock& clock,
                                   RandomSource& random)
    : database_(database),
      handler_(handler),
      clock_(clock),
      random_(random),
      check_(database),
      log_(LoggerFactory::get("TournamentWriter")) {}

std::string TournamentWriter::newRecordId() {
    // Each new record takes its id from the shared random source, so with a repeatable source the
    // order of the calls decides which record gets which id.
    return createId(random_);
}

std::string TournamentWriter::nowIso() const {
    // The time comes from the injected clock, not straight from the system, so it follows whatever
    // clock the writer was built with.
    return toIsoString(clock_.nowMs());
}

Tournament TournamentWriter::addTournament(const Tournament& tournament) {
    // There is no id to check, since the tournament itself is what is being added. The lambda
    // returns a copy, so the result is independent of the argument.
    return handler_.runAtomically([&] {
        record(changes::addTournament(tournament));
        return tournament;
    });
}

Tournament TournamentWriter::updateTournament(const TournamentId& tournamentId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        record(changes::updateTournament(tournamentId, partial));
        // Read after the change, inside the operation: if the lookup throws, the update is undone
        // too.
        return database_.tournaments.findById(tournamentId);
    });
}

Tournament TournamentWriter::updateTournamentOptions(const TournamentId& tournamentId, const Json& options) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        // Empty options, or ones that are not a record, record nothing, so no transaction comes of
        // them; the tournament is still returned as it stands.
        if (options.is_object() && !options.empty()) record(changes::updateTournamentOptions(tournamentId, options));
        return database_.tournaments.findById(tournamentId);
    });
}

Discipline TournamentWriter::addDiscipline(const TournamentId& tournamentId, const Json& fields) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        // The writer's members are laid over the fields, so an "_id" or "order" sent by the caller
        // is replaced. The record is built before anything is recorded, so fields in a wrong form
        // fail without a change.
        const Discipline discipline =
            Discipline::fromJson(writer::fieldsWith(fields, "Discipline",
                                                    {{"_id", newRecordId()},
                                                     {"tournamentId", tournamentId.str()},
                                                     {"order", database_.disciplines.getCurrentOrder(tournamentId)}}));
        record(changes::addDiscipline(discipline));
        return discipline;
    });
}

Discipline TournamentWriter::updateDiscipline(const DisciplineId& disciplineId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.discipline(disciplineId);
        record(changes::updateDiscipline(disciplineId, partial));
        // If the store holds no such record, value() throws std::bad_optional_access, which makes
        // the operation undo the change.
        return database_.disciplines.findById(disciplineId).value();
    });
}

void TournamentWriter::deleteDiscipline(const DisciplineId& disciplineId) {
    handler_.runAtomically([&] {
        check_.discipline(disciplineId);
        record(changes::removeDiscipline(disciplineId));
    });
}

Stage TournamentWriter::addStage(const TournamentId& tournamentId, const std::vector<DisciplineId>& disciplineIds,
                                 const Json& fields) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        check_.disciplines(disciplineIds);
        // The order comes from the first discipline alone, even when the stage spans several. With
        // none given it is 0, because front() on an empty list is undefined.
        const int order = disciplineIds.empty() ? 0 : database_.stages.getCurrentOrder(disciplineIds.front());
        // The state is among the writer's members, so a new stage starts as planned whatever state
        // the fields carry.
        const Stage stage = Stage::fromJson(writer::fieldsWith(fields, "Stage",
                                                               {{"_id", newRecordId()},
                                                                {"tournamentId", tournamentId.str()},
                                                                {"disciplineIds", disciplineIds},
                                                                {"order", order},
                                                                {"state", toString(StageState::Planned)}}));
        record(changes::addStage(stage));
        return stage;
    });
}

Stage TournamentWriter::updateStage(const StageId& stageId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.stage(stageId);
        record(changes::updateStage(stageId, partial));
        // Reading back gives the whole stage, including the members the partial did not name.
        return database_.stages.findById(stageId).value();
    });
}

void TournamentWriter::removeStage(const StageId& stageId) {
    handler_.runAtomically([&] {
        check_.stage(stageId);
        record(changes::removeStage(stageId));
    });
}

Group TournamentWriter::addGroup(const TournamentId& tournamentId, const std::vector<DisciplineId>& disciplineIds,
                                 const StageId& stageId, const Json& fields) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        check_.disciplines(disciplineIds);
        check_.stage(stageId);
        // The order is taken per stage, not per discipline, and read before the new group is
        // recorded.
        const Group group = Group::fromJson(writer::fieldsWith(fields, "Group",
                                                               {{"_id", newRecordId()},
                                                                {"tournamentId", tournamentId.str()},
                                                                {"disciplineIds", disciplineIds},
                                                                {"stageId", stageId.str()},
                                                                {"order", database_.groups.getCurrentOrder(stageId)}}));
        record(changes::addGroup(group));
        return group;
    });
}

Group TournamentWriter::updateGroup(const GroupId& groupId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.group(groupId);
        record(changes::updateGroup(groupId, partial));
        return database_.groups.findById(groupId).value();
    });
}

void TournamentWriter::removeGroup(const GroupId& groupId) {
    handler_.runAtomically([&] {
        check_.group(groupId);
        // The group's data goes first, while the group still exists. Both changes share one
        // operation, so if the second fails, the first is undone and the group keeps its data.
        record(changes::removeGroupData(groupId));
        record(changes::removeGroup(groupId));
    });
}

void TournamentWriter::removeGroupData(const GroupId& groupId) {
    handler_.runAtomically([&] {
        check_.group(groupId);
        // The same data change as in removeGroup, but the group itself stays.
        record(changes::removeGroupData(groupId));
    });
}

Round TournamentWriter::addRound(const TournamentId& tournamentId, const StageId& stageId, const GroupId& groupId,
                                 int groupOrder, const Json& fields) {
    return handler_.runAtomically([&] {
        check_.tournament(tournamentId);
        check_.stage(stageId);
        check_.group(groupId);
        // The caller supplies groupOrder, while order is worked out from the rounds of the group.
        // Both replace members of the same name in the fields.
        const Round round = Round::fromJson(writer::fieldsWith(fields, "Round",
                                                               {{"_id", newRecordId()},
                                                                {"tournamentId", tournamentId.str()},
                                                                {"stageId", stageId.str()},
                                                                {"groupId", groupId.str()},
                                                                {"groupOrder", groupOrder},
                                                                {"order", database_.rounds.getCurrentOrder(groupId)}}));
        record(changes::addRound(round));
        return round;
    });
}

Round TournamentWriter::updateRound(const RoundId& roundId, const Json& partial) {
    return handler_.runAtomically([&] {
        check_.round(roundId);
        record(changes::updateRound(roundId, partial));
        return database_.rounds.findById(roundId).value();
    });
}

void TournamentWriter::removeRound(const RoundId& roundId) {
    handler_.runAtomically([&] {
        check_.round(roundId);
        // The match ids are collected before the round is removed, while the store can still find
        // them by it.
        const std::vector<MatchId> matchIds = database_.matches.findIdsByRound(roundId);
        // A round without matches gets no change for them, which keeps an empty removal out of the
        // log. Otherwise the matches go before the round, so none is left pointing to a removed
        // one between the two changes.
        if (!matchIds.empty()) record(changes::removeMatches(matchIds));
        record(changes::removeRound(roundId));
    });
}

}  // namespace qor
