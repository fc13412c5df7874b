#pragma once

#include "competition/standings/statistics/LatestValue.h"
#include "competition/standings/statistics/TournamentStatistics.h"
#include "engine/async/Clock.h"
#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/reader/TournamentReader.h"
#include "engine/streams/Stream.h"
#include "engine/streams/TournamentStreams.h"

namespace qor {

// The tournament's progress for the views: computed when made and again
// after every match, stage or group change the streams signal. A computation
// that fails keeps the previous value.
class TournamentStatisticsService {
public:
    TournamentStatisticsService(const TournamentStreams& streams, const TournamentReader& reader, const Clock& clock);
    ~TournamentStatisticsService();
    TournamentStatisticsService(const TournamentStatisticsService&) = delete;
    TournamentStatisticsService& operator=(const TournamentStatisticsService&) = delete;

    // Empty until the first computation.
    Stream<TournamentStatistics> statistics() const { return statistics_.stream(); }
    void updateStatistics(const TournamentId& tournamentId);
    // Stops following the streams and completes statistics().
    void destroy();

private:
    void updateOpenTournament();

    const TournamentReader& reader_;
    const Clock& clock_;
    LatestValue<TournamentStatistics> statistics_;
    Subscription matchChanges_;
    Subscription stageChanges_;
    Subscription groupChanges_;
};

}  // namespace qor
