#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "engine/ids/IdKinds.h"
#include "engine/lock/ResourceLock.h"
#include "engine/lock/RunLocked.h"

namespace qor {

// An object whose operations lock its tournament: a `tournamentId` member and
// the page's shared ResourceLock.
template <class Self>
concept TournamentLocking = requires(Self& self) {
    { self.tournamentId } -> std::convertible_to<const TournamentId&>;
    { self.resourceLock() } -> std::same_as<ResourceLock&>;
};

// Runs one operation of `self` under the lock of its tournament (key: the
// tournament id's text), first come first served; releases on success and on
// failure. The id is read when the call is made. Written at the top of each
// locking operation:
//
//     Promise<void> TournamentManager::startStage(StageId stageId) {
//         return lockedByTournament(*this, [this, stageId] { return startStageUnlocked(stageId); });
//     }
//
// Not re-entrant: an operation that calls another locking operation of the
// same tournament waits for itself and fails after the time-out.
template <TournamentLocking Self, class Operation>
auto lockedByTournament(Self& self, Operation operation, std::int64_t timeoutMs = 5000) {
    const TournamentId& tournamentId = self.tournamentId;
    return runLocked(self.resourceLock(), tournamentId.str(), std::move(operation), timeoutMs);
}

}  // namespace qor
