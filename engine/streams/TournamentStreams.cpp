/*
 * Turns questions to the reader into streams: a method names the repositories whose changes matter
 * as triggers and hands over a query that is run again when they fire. Where a single id is asked
 * for, it is checked while the stream is being requested, so a missing one fails in the caller and
 * not in a subscriber. The queries keep copies of their arguments, because they run after the
 * request has returned.
 */
#include "engine/streams/TournamentStreams.h"

#include "engine/log/LoggerFactory.h"
#include "engine/streams/DeclaredStream.h"
#include "engine/streams/RequireId.h"
#include "engine/streams/StreamFilters.h"

namespace qor {

using streams::declare;
using streams::declareOptional;
using streams::on;
using streams::requireId;
using streams::sameId;

// Members are initialised in the order the class declares them, so context_ is ready when
// allEntries_ is built from it. The entry query holds a reference to the reader, which therefore
// has to outlive this object.
TournamentStreams::TournamentStreams(const TournamentDatabase& database, const TournamentReader& reader,
                                     Scheduler& scheduler, Subject<Transaction>& transactionStream)
    : db_(database),
      reader_(reader),
      transactionStream_(transactionStream),
      context_(std::make_shared<streams::StreamContext>(
          streams::StreamContext{database, scheduler, LoggerFactory::get("TournamentStreams")})),
      allEntries_(std::make_shared<streams::SharedStream<std::vector<Entry>>>(
          context_, on(database.entries.changes), [&reader] { return reader.allPlayersAndTeams(); })) {}

Stream<std::optional<Tournament>> TournamentStreams::tournament(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.tournaments.changes)}}, [this, tournamentId]() -> std::optional<Tournament> {
        // Comparing ids first means that a tournament other than the store's own answers nullopt
        // without a lookup, and that empty answer is emitted.
        if (db_.tournaments.getTournamentId() != tournamentId) return std::nullopt;
        return db_.tournaments.findById(tournamentId);
    });
}

Stream<TournamentState> TournamentStreams::tournamentState(const TournamentId& tournamentId) const {
    requireId(tournamentId, "Tournament id");
    return declareOptional<TournamentState>(context_, {{on(db_.tournaments.changes)}},
                                            [this, tournamentId]() -> std::optional<TournamentState> {
                                                // Unlike in tournament(), nullopt is no answer here:
                                                // declareOptional emits nothing for it.
                                                if (db_.tournaments.getTournamentId() != tournamentId)
                                                    return std::nullopt;
                                                return db_.tournaments.findById(tournamentId).state;
                                            });
}

Stream<std::vector<Discipline>> TournamentStreams::disciplines(const TournamentId& tournamentId) const {
    return answerFor({on(db_.disciplines.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::disciplinesByTournament);
}

Stream<std::vector<Discipline>> TournamentStreams::plannedDisciplines(const TournamentId& tournamentId) const {
    return answerFor({on(db_.disciplines.changes)}, tournamentId, "Tournament id",
                     &TournamentReader::plannedDisciplinesByTournament);
}

Stream<std::vector<Discipline>> TournamentStreams::runningDisciplines(const TournamentId& tournamentId) const {
    return answerFor({on(db_.disciplines.changes)}, tournamentId, "Tournament id",
                     [](const TournamentReader& reader, const TournamentId& id) {
                         return reader.runningDisciplinesByTournament(id);
                     });
}

Stream<Discipline> TournamentStreams::disciplineById(const DisciplineId& id) const {
    // The sameId filter keeps changes to other disciplines from asking the reader again.
    return foundFor<Discipline>({on(db_.disciplines.changes, sameId(id))}, id, "Discipline id",
                                &TournamentReader::disciplineOrNullById);
}

Stream<std::vector<Discipline>> TournamentStreams::disciplinesByIds(const std::vector<DisciplineId>& ids) const {
    // There is no id check here, so an empty list goes to the reader as it is. The trigger is
    // unfiltered: a change to a discipline outside the list also repeats the query.
    return declare(context_, {{on(db_.disciplines.changes)}}, [this, ids] { return reader_.disciplinesByIds(ids); });
}

Stream<std::vector<Stage>> TournamentStreams::activeStages(const TournamentId& tournamentId,
                                                           const RunningStagesOptions& options) const {
    requireId(tournamentId, "Tournament id");
    return declare(context_, {{on(db_.disciplines.changes), on(db_.stages.changes)}},
                   [this, tournamentId, options] { return reader_.runningStagesByTournament(tournamentId, options); });
}

}  // namespace qor
