/*
 * Holds the engine objects of one tournament and passes named calls on to them. A call is first
 * refused if the session is closed, then looked up in the table for its target, and it answers
 * through done. Managers and the statistics service are made on first use and kept for later
 * calls. Stream subscriptions are kept under a number until they are unsubscribed or the session
 * closes.
 */
#include "boundary/binding/EngineSession.h"

#include <utility>

#include "boundary/binding/ManagerCalls.h"
#include "boundary/binding/PersistenceCalls.h"
#include "boundary/binding/ReaderCalls.h"
#include "boundary/binding/SeedingCalls.h"
#include "boundary/binding/StreamCalls.h"
#include "engine/json/JsonText.h"
#include "engine/records/JsonFields.h"

namespace qor::binding {

namespace {

// Not a CoreError, so failureText sends it with a message but no key or details.
class SessionClosedError : public std::runtime_error {
public:
    SessionClosedError() : std::runtime_error("The tournament's engine objects were destroyed") {}
};

// The result keeps the clock's address, so the clock must outlive whatever uses these options. It
// is set before the null check, so a session without options has it too.
PersistenceOptions persistenceOptions(const Json& options, const Clock& clock) {
    PersistenceOptions result;
    result.timestampGenerator = &clock;
    if (options.is_null()) return result;
    requireRecord(options, FieldPath("PersistenceOptions", "options"));
    const FieldReader reader(options, "PersistenceOptions");
    result.manualMode = reader.getOptional<bool>("manualMode").value_or(false);
    // Uses the argument reader, so 12.0 is taken as 12; an absent or null member keeps the default
    // in PersistenceOptions.
    const auto wholeNumber = [&options](const char* key, std::int64_t& member) {
        const auto found = options.find(key);
        if (found != options.end() && !found->is_null())
            member = Argument<std::int64_t>::read(*found, FieldPath("PersistenceOptions", key));
    };
    wholeNumber("transactionNumber", result.transactionNumber);
    wholeNumber("transactionTimestamp", result.transactionTimestamp);
    result.internalId = reader.getOptional<std::string>("internalId");
    return result;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// persistence_ is built from database_ and standings_, so both must be declared ahead of it.
EngineSession::EngineSession(const PageServices& page, const TournamentId& tournamentId, bool streamsEnabled,
                             const Json& options, const Clock& clock)
    : page_(page),
      clock_(clock),
      database_(tournamentId, streamsEnabled),
      standings_(page.scheduler),
      persistence_(database_, persistenceOptions(options, clock), page.scheduler, page.random, page.lock, standings_) {}

EngineSession::~EngineSession() {
    close();
}

// The throwing form of the check, for subscribe, whose catch turns it into a failure text.
void EngineSession::requireOpen() const {
    if (closed_) throw SessionClosedError();
}

// On true, done has already been given the failure, so the caller must return without calling it
// again.
bool EngineSession::refusedWhenClosed(const Done& done) const {
    if (closed_) done(failureText(std::make_exception_ptr(SessionClosedError())));
    return closed_;
}

void EngineSession::persistence(const std::string& name, const Json& arguments, const Done& done) {
    if (refusedWhenClosed(done)) return;
    runCall(persistenceCalls(), persistence_, name, arguments, done);
}

void EngineSession::reader(const std::string& name, const Json& arguments, const Done& done) {
    if (refusedWhenClosed(done)) return;
    // The const reference makes runCall deduce a const target, which has to match the target type
    // of the reader table.
    const TournamentReader& reader = persistence_.reader;
    runCall(readerCalls(), reader, name, arguments, done);
}

void EngineSession::manager(const std::string& tournamentId, const std::string& name, const Json& arguments,
                            const Done& done) {
    if (refusedWhenClosed(done)) return;
    // The lookup inserts an empty pointer for a new id, filled just below; later calls with the
    // same id text reach the same manager. This comes before the call name is looked up, so an
    // unknown call also leaves a manager behind.
    auto& manager = managers_[tournamentId];
    if (!manager)
        manager = std::make_unique<TournamentManager>(TournamentId(tournamentId), persistence_, page_.lock, page_.random);
    runCall(managerCalls(), *manager, name, arguments, done);
}

// Calls and the "statistics" stream share this one service, so a subscriber listens to the object
// that updateStatistics runs on. Both callers check for a closed session first, which keeps it
// from being made anew after close().
TournamentStatisticsService& EngineSession::statisticsService() {
    if (!statistics_)
        statistics_ = std::make_unique<TournamentStatisticsService>(persistence_.streams, persistence_.reader, clock_);
    return *statistics_;
}

void EngineSession::statistics(const std::string& name, const Json& arguments, const Done& done) {
    if (refusedWhenClosed(done)) return;
    // Built once and shared by all sessions, which works because the target is passed in with each
    // call.
    static const CallTable<TournamentStatisticsService> calls{
        {"updateStatistics",
         method<TournamentStatisticsService>("updateStatistics", &TournamentStatisticsService::updateStatistics)},
    };
    runCall(calls, statisticsService(), name, arguments, done);
}

void EngineSession::seeding(const std::string& name, const Json& arguments, const Done& done) {
    if (refusedWhenClosed(done)) return;
    // This local is gone when the method returns, so a seeding call must not keep a reference to
    // it for later.
    SeedingSource source{persistence_.reader, page_.random};
    runCall(seedingCalls(), source, name, arguments, done);
}

// Returns the number to unsubscribe with, or 0 after the listener has been told of the failure.
int EngineSession::subscribe(const std::string& name, const Json& arguments, const Done& listener) {
    try {
        requireOpen();
        std::optional<Stream<Json>> stream;
        if (name == "statistics") {
            // Comes from the service and not from the stream table, whose entries are given
            // persistence_.streams; the arguments are not read for it.
            stream = statisticsService().statistics().asJson();
        } else {
            const auto found = streamCalls().find(name);
            if (found == streamCalls().end()) throw CallError("Unknown stream " + name);
            stream = found->second(persistence_.streams, arguments);
        }
        // The listener gets one text per event. A stream error arrives as plain text and is
        // wrapped to get the usual failure form; the end is marked by "complete" in place of
        // "value".
        Subscription subscription = stream->subscribe(StreamObserver<Json>{
            [listener](const Json& value) { listener(answerText(value)); },
            [listener](const std::string& message) {
                listener(failureText(std::make_exception_ptr(std::runtime_error(message))));
            },
            [listener] { listener(toJsonText(Json{{"ok", true}, {"complete", true}})); }});
        const int id = ++lastSubscription_;
        subscriptions_.emplace(id, std::move(subscription));
        return id;
    } catch (...) {
        listener(failureText(std::current_exception()));
        return 0;
    }
}

void EngineSession::unsubscribe(int subscription) {
    // Ending the subscription is left to the destructor of the erased object. An unknown number
    // erases nothing.
    subscriptions_.erase(subscription);
}

// May be called again, as the destructor does after an explicit close. The flag goes up first, so
// a call arriving during the teardown is refused, and the subscriptions go before the statistics
// service that may feed them. Managers and persistence_ stay until the session itself is
// destroyed.
void EngineSession::close() {
    if (closed_) return;
    closed_ = true;
    subscriptions_.clear();
    if (statistics_) statistics_->destroy();
}

}  // namespace qor::binding
