#pragma once

#include <vector>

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

    // Every repository announces every record it holds, in the order above.
    void notifyAllChanged();
    void setStreamsEnabled(bool enabled);
    bool getStreamsEnabled() const { return streamsEnabled_; }
    // Empties every repository; the tournament's id is announced before it is forgotten.
    void clear();
    // The document store itself, for the store browser of the developer tools.
    const store::DocumentStore& getInternalStore() const { return store_; }

private:
    std::vector<store::Repository*> repositories();
};

}  // namespace qor
