#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "boundary/binding/CallTable.h"
#include "boundary/binding/PageServices.h"
#include "competition/manager/TournamentManager.h"
#include "competition/standings/StandingsServiceRecalculation.h"
#include "competition/standings/statistics/TournamentStatisticsService.h"
#include "engine/persistence/PersistenceService.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::binding {

// One open tournament as the web side holds it: its store, persistence
// service, statistics and managers, reached by call names with JSON
// arguments and answers. Every answer goes to done as the text of
// CallAnswer.h; stream listeners get the same texts, one per emission, and
// {"ok":true,"complete":true} when the stream ends.
class EngineSession {
public:
    // options: the persistence options (manualMode, transactionNumber,
    // transactionTimestamp, internalId). clock stamps the records.
    EngineSession(const PageServices& page, const TournamentId& tournamentId, bool streamsEnabled, const Json& options,
                  const Clock& clock);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    void persistence(const std::string& name, const Json& arguments, const Done& done);
    void reader(const std::string& name, const Json& arguments, const Done& done);
    // The manager of the tournament id, made on first use.
    void manager(const std::string& tournamentId, const std::string& name, const Json& arguments, const Done& done);
    void statistics(const std::string& name, const Json& arguments, const Done& done);
    // Questions of the seeding service about a source stage.
    void seeding(const std::string& name, const Json& arguments, const Done& done);

    // A number for unsubscribe; a stream that cannot start tells the listener
    // its failure and gives 0.
    int subscribe(const std::string& name, const Json& arguments, const Done& listener);
    void unsubscribe(int subscription);
    // Ends every subscription and the statistics; later calls fail.
    void close();

private:
    void requireOpen() const;
    // Tells done that the session is closed; true when it was.
    bool refusedWhenClosed(const Done& done) const;
    TournamentStatisticsService& statisticsService();

    const PageServices page_;
    const Clock& clock_;
    TournamentDatabase database_;
    StandingsServiceRecalculation standings_;
    PersistenceService persistence_;
    std::map<std::string, std::unique_ptr<TournamentManager>> managers_;
    std::unique_ptr<TournamentStatisticsService> statistics_;
    std::map<int, Subscription> subscriptions_;
    int lastSubscription_ = 0;
    bool closed_ = false;
};

}  // namespace qor::binding
