#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

#include "engine/ids/IdKinds.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Repository.h"
#include "engine/store/repositories/ActiveMatchRepository.h"
#include "engine/store/repositories/CourtRepository.h"
#include "engine/store/repositories/DisciplineRepository.h"
#include "engine/store/repositories/EntryFeePaymentRepository.h"
#include "engine/store/repositories/EntryRepository.h"
#include "engine/store/repositories/GroupRepository.h"
#include "engine/store/repositories/MatchRepository.h"
#include "engine/store/repositories/PreRegistrationRepository.h"
#include "engine/store/repositories/ReannouncementRepository.h"
#include "engine/store/repositories/RoundRepository.h"
#include "engine/store/repositories/StageRepository.h"
#include "engine/store/repositories/StandingsRepository.h"
#include "engine/store/repositories/TournamentRepository.h"

namespace qor {

class Clock;
struct TournamentDump;

// The whole state of one open tournament in memory: its tournament record and
// the repositories of its records, kept in one document store named after the
// tournament. Every repository shares the database's streams flag.
class TournamentDatabase {
public:
    TournamentDatabase(TournamentId tournamentId, bool streamsEnabled);
    TournamentDatabase(const TournamentDatabase&) = delete;
    TournamentDatabase& operator=(const TournamentDatabase&) = delete;

    const TournamentId tournamentId;

private:
    // Declared before the repositories, which add their collections to it.
    store::DocumentStore store_;
    bool streamsEnabled_;

public:
    TournamentRepository tournaments;
    DisciplineRepository disciplines;
    StageRepository stages;
    GroupRepository groups;
    EntryRepository entries;
    PreRegistrationRepository preRegistrations;
    RoundRepository rounds;
    MatchRepository matches;
    StandingsRepository standings;
    CourtRepository courts;
    ActiveMatchRepository activeMatches;
    ReannouncementRepository reannouncements;
    EntryFeePaymentRepository entryFeePayments;

    // An operation that fails puts the store back to a savepoint taken at its
    // start. Savepoints nest and are released or rolled back innermost first.
    class Savepoint {
    public:
        std::size_t depth() const { return depth_; }

    private:
        friend class TournamentDatabase;
        Savepoint(std::size_t depth, std::optional<Json> tournament)
            : depth_(depth), tournament_(std::move(tournament)) {}
        std::size_t depth_;
        std::optional<Json> tournament_;
    };
    Savepoint beginSavepoint();
    // Keeps the changes made since (an enclosing savepoint can still undo them).
    void releaseSavepoint(const Savepoint& savepoint);
    // Puts back every record changed since the savepoint (inner savepoints
    // included) and announces each one put back or dropped, so observers
    // never keep the undone state.
    void rollbackTo(const Savepoint& savepoint);

    // Every repository announces every record it holds, in the order above.
    void notifyAllChanged();
    void setStreamsEnabled(bool enabled);
    bool getStreamsEnabled() const { return streamsEnabled_; }
    // Empties every repository; the tournament's id is announced before it is forgotten.
    void clear();
    // The document store itself, for the store browser of the developer tools.
    const store::DocumentStore& getInternalStore() const { return store_; }

    // Dumps (engine/dump/TournamentDatabaseDump.cpp). All fail with
    // ForeignDumpError for a dump of another tournament.
    // A new database filled from the dump; it announces nothing.
    static std::unique_ptr<TournamentDatabase> createFromDump(const TournamentDump& dump, bool streamsEnabled);
    // Replaces the whole store with the dump, silently, then announces every
    // record when streams are on. A dump that cannot be filled in leaves the
    // store as it was.
    void loadFromDump(const TournamentDump& dump);
    // Adds the dump's records, list by list, in the order later records refer to earlier ones.
    void fillFromDump(const TournamentDump& dump);
    // Fails with NotFoundError "Tournament not found (<id>)" while the store holds no tournament.
    TournamentDump dump(const std::string& appVersion, const std::string& sport, std::int64_t transactionNumber,
                        std::int64_t transactionTimestamp, const std::string& transactionInternalId,
                        const Clock& clock) const;

private:
    std::vector<store::Repository*> repositories();
};

}  // namespace qor
