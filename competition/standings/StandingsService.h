#pragma once

#include "engine/ids/IdKinds.h"
#include "engine/reader/TournamentReader.h"
#include "engine/transactions/Transaction.h"
#include "engine/writer/TournamentWriter.h"

namespace qor {

// Recomputes standings rows from the matches and stores them through the
// writer (as transient changes, which no transaction carries). Groups are
// recomputed one after the other, stages by order, so that a stage reads the
// fresh results of the stage before it.
class StandingsService {
public:
    StandingsService() = delete;

    // The whole tournament when a change of the transaction can alter
    // standings; true when it recomputed.
    static bool recalculateFromTransaction(const TournamentReader& reader, TournamentWriter& writer,
                                           const Transaction& transaction);
    static void recalculateTournament(const TournamentReader& reader, TournamentWriter& writer,
                                      const TournamentId& tournamentId);
    static void recalculateDiscipline(const TournamentReader& reader, TournamentWriter& writer,
                                      const DisciplineId& disciplineId);
    // Fails with NotFoundError "Stage not found".
    static void recalculateStage(const TournamentReader& reader, TournamentWriter& writer, const StageId& stageId);
    // Fails with NotFoundError "Group not found" or "Stage not found".
    static void recalculateGroup(const TournamentReader& reader, TournamentWriter& writer, const GroupId& groupId);
};

}  // namespace qor
