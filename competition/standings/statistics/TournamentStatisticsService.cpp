/*
 * Publishes fresh statistics of the open tournament at construction and on each signalled change.
 * Which match, stage or group changed is ignored, because the figures are recomputed as a whole
 * from the reader. Failures end inside the update methods and do not reach the streams.
 */
#include "competition/standings/statistics/TournamentStatisticsService.h"

#include "competition/standings/statistics/StatisticsCalculation.h"

namespace qor {

TournamentStatisticsService::TournamentStatisticsService(const TournamentStreams& streams,
                                                         const TournamentReader& reader, const Clock& clock)
    : reader_(reader), clock_(clock) {
    updateOpenTournament();
    matchChanges_ = streams.anyMatchTrigger().subscribe([this](const MatchId&) { updateOpenTournament(); });
    stageChanges_ = streams.anyStageTrigger().subscribe([this](const StageId&) { updateOpenTournament(); });
    groupChanges_ = streams.anyGroupTrigger().subscribe([this](const GroupId&) { updateOpenTournament(); });
}

// The subscribed callbacks hold this object's pointer, so they have to be cut off before it goes.
TournamentStatisticsService::~TournamentStatisticsService() {
    destroy();
}

void TournamentStatisticsService::updateStatistics(const TournamentId& tournamentId) {
    try {
        statistics_.next(computeTournamentStatistics(reader_, tournamentId, clock_.nowMs()));
    } catch (...) {
        // The views keep showing the last figures.
    }
}

void TournamentStatisticsService::updateOpenTournament() {
    try {
        // The outer catch is for tournamentId(), as updateStatistics handles its own failures.
        updateStatistics(reader_.tournamentId());
    } catch (...) {
        // No tournament yet: nothing to show.
    }
}

void TournamentStatisticsService::destroy() {
    // Unsubscribing comes first so that no change publishes after completion. The destructor
    // repeats an explicit call.
    matchChanges_.unsubscribe();
    stageChanges_.unsubscribe();
    groupChanges_.unsubscribe();
    statistics_.complete();
}

}  // namespace qor
