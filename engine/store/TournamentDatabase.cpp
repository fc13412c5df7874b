#include "engine/store/TournamentDatabase.h"

#include <utility>

namespace qor {

TournamentDatabase::TournamentDatabase(TournamentId id, bool streamsEnabled)
    : tournamentId(std::move(id)),
      store_(tournamentId.str() + ".db"),
      streamsEnabled_(streamsEnabled),
      tournaments(streamsEnabled),
      disciplines(store_, streamsEnabled),
      stages(store_, streamsEnabled),
      groups(store_, streamsEnabled),
      entries(store_, streamsEnabled),
      preRegistrations(store_, streamsEnabled),
      rounds(store_, streamsEnabled),
      matches(store_, streamsEnabled),
      standings(store_, streamsEnabled),
      courts(store_, streamsEnabled),
      activeMatches(store_, streamsEnabled),
      reannouncements(store_, streamsEnabled),
      entryFeePayments(store_, streamsEnabled) {}

std::vector<store::Repository*> TournamentDatabase::repositories() {
    return {&tournaments, &disciplines, &stages, &groups,        &entries,         &preRegistrations, &rounds,
            &matches,     &standings,   &courts, &activeMatches, &reannouncements, &entryFeePayments};
}

void TournamentDatabase::notifyAllChanged() {
    for (auto* repository : repositories()) repository->announceAll();
}

void TournamentDatabase::setStreamsEnabled(bool enabled) {
    streamsEnabled_ = enabled;
    for (auto* repository : repositories()) repository->setStreamsEnabled(enabled);
}

void TournamentDatabase::clear() {
    for (auto* repository : repositories()) repository->clear();
}

}  // namespace qor
