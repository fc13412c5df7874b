// Tournament-wide operations, the frame and the closing court assignment.
#include "competition/manager/TournamentManager.h"

#include "competition/lifecycle/DisciplineManager.h"
#include "competition/lifecycle/LifecycleError.h"
#include "competition/manager/RunOperation.h"
#include "engine/errors/CoreErrors.h"
#include "engine/log/LoggerFactory.h"
#include "engine/store/NotFoundError.h"

namespace qor {

// The persistence, lock and random source are held by reference and must outlive the manager.
TournamentManager::TournamentManager(TournamentId id, PersistenceService& persistence, ResourceLock& lock,
                                     RandomSource& random)
    : tournamentId(std::move(id)),
      persistence_(persistence),
      lock_(lock),
      random_(random),
      log_(LoggerFactory::get("TournamentManager")) {}

// Built anew for each use, so it carries the list of exhausted groups that belongs to the current
// run. The pointer is not owning and stays good only while exhausted_ holds that list.
FlowContext TournamentManager::context() {
    return {persistence_.reader, persistence_.writer, {lock_.scheduler(), random_}, persistence_.clock(),
            exhausted_.get()};
}

// Returns quietly if the current state is among those allowed. The error names the state the
// tournament is in, not the ones wanted, and an empty list refuses every state.
void TournamentManager::assertTournamentState(std::initializer_list<TournamentState> allowed) const {
    const TournamentState state = persistence_.reader.tournamentState(tournamentId);
    for (TournamentState candidate : allowed) {
        if (candidate == state) return;
    }
    throw InvalidTournamentStateError(toString(state));
}

void TournamentManager::requireTournament() const {
    try {
        // Just the lookup matters here, and its result is dropped. The store's own error becomes a
        // LifecycleError, so callers get the same kind of refusal as for a missing stage or group.
        persistence_.reader.tournamentById(tournamentId);
    } catch (const store::NotFoundError&) {
        throw LifecycleError("Tournament not found");
    }
}

// The closing step of run() when assign is set. A failed assignment ends in the log, so a result
// that was entered correctly is not refused because no match could be put on a court.
Promise<void> TournamentManager::fillCourts() {
    return persistence_.changeHandler
        .runAtomicallyAsync([this] {
            return CourtManager(context()).assignMatches(tournamentId).then([this](const std::vector<Court>& free) {
                if (free.empty()) return;
                std::string names;
                // The separator is added before every name but the first: courts "1" and "2" give
                // "1, 2".
                for (const Court& court : free) names += (names.empty() ? "" : ", ") + court.name;
                log_->debug("Still free courts: " + names + ". Try to pre-draw matches");
            });
        })
        .catchError([this](std::exception_ptr error) { log_->error("Court assignment failed:", errorToMessage(error)); });
}

Promise<std::vector<Court>> TournamentManager::assignMatches() {
    // Called directly, without run(), so errors reach the caller here instead of ending in the
    // log.
    return CourtManager(context()).assignMatches(tournamentId);
}

// Has its own frame instead of run(), because init() has to come before the atomic change. There
// are no groups yet, so it needs neither the exhausted list nor a court assignment.
Promise<Tournament> TournamentManager::createTournament(const std::string& sport, const Json& data,
                                                        const Json& options) {
    return lockedByTournament(*this, [this, sport, data, options] {
        log_->info("CREATE_TOURNAMENT", tournamentId.str());
        persistence_.init();
        return persistence_.changeHandler.runAtomicallyAsync([this, sport, data, options] {
            persistence_.prepareTransaction("CREATE_TOURNAMENT");
            const std::string now = toIsoString(persistence_.clock().nowMs());
            // Anything but a whole number gives 1, and so does a number below 1 in the call to
            // create: 8 stays 8, while "8", 0 and -3 become 1.
            const int tables = data.contains("numTablesPlanned") && data["numTablesPlanned"].is_number_integer()
                                   ? data["numTablesPlanned"].get<int>()
                                   : 1;
            Tournament tournament = Tournament::create(tournamentId, sport, now, tables > 0 ? tables : 1);
            Json record = tournament.toJson();
            // The given data is laid over the defaults from create. The id stays that of this
            // manager, and the table count is left out so that the raw value cannot replace the
            // checked one.
            for (const auto& member : data.items()) {
                if (member.key() != "_id" && member.key() != "numTablesPlanned" && member.key() != "options")
                    record[member.key()] = member.value();
            }
            // Options are set key by key, so defaults that the caller does not mention survive. An
            // options member inside data was passed over above and has no effect.
            for (const auto& option : options.items()) record["options"][option.key()] = option.value();
            return Promise<Tournament>::resolved(lock_.scheduler(),
                                                 persistence_.writer.addTournament(Tournament::fromJson(record)));
        });
    });
}

// Passes false for assign, as do the settings and check-in operations, so no courts are filled
// afterwards.
Promise<Tournament> TournamentManager::updateTournament(const Json& changes) {
    return run("UPDATE_TOURNAMENT", false,
               [this, changes] { return persistence_.writer.updateTournament(tournamentId, changes); });
}

Promise<void> TournamentManager::updateTournamentSettings(const Json& options) {
    return run("UPDATE_TOURNAMENT_SETTINGS", false,
               [this, options] { persistence_.writer.updateTournamentOptions(tournamentId, options); });
}

Promise<void> TournamentManager::prepareForCheckIn(int courts) {
    return run("PREPARE_FOR_CHECK_IN", false, [this, courts] {
        const TournamentState state = persistence_.reader.tournamentState(tournamentId);
        // A tournament under way or over keeps its state.
        if (state != TournamentState::Running && state != TournamentState::Finished) {
            const bool preRegistration = persistence_.reader.tournamentById(tournamentId).options.preRegistration();
            persistence_.writer.updateTournament(tournamentId,
                                                 {{"state", preRegistration ? "pre-registration" : "check-in"}});
        }
        // Outside the state test, so a running tournament can get more courts too. Zero or less
        // leaves the courts alone.
        if (courts > 0) CourtManager(context()).ensureCourts(tournamentId, courts);
    });
}

Promise<void> TournamentManager::switchToPreRegistration() {
    return run("SWITCH_TO_PRE_REGISTRATION", false, [this] {
        // Moves only from check-in; in other states the call succeeds and writes nothing.
        // switchToCheckIn mirrors this in the other direction.
        if (persistence_.reader.tournamentState(tournamentId) == TournamentState::CheckIn)
            persistence_.writer.updateTournament(tournamentId, {{"state", "pre-registration"}});
    });
}

Promise<void> TournamentManager::switchToCheckIn() {
    return run("SWITCH_TO_CHECK_IN", false, [this] {
        if (persistence_.reader.tournamentState(tournamentId) == TournamentState::PreRegistration)
            persistence_.writer.updateTournament(tournamentId, {{"state", "check-in"}});
    });
}

Promise<void> TournamentManager::endTournament() {
    return run("END_TOURNAMENT", false, [this] {
        requireTournament();
        // Ending twice is harmless: the second call stops before the disciplines are touched.
        if (persistence_.reader.tournamentState(tournamentId) == TournamentState::Finished) return;
        for (const Discipline& discipline : persistence_.reader.disciplinesByTournament(tournamentId))
            DisciplineManager(context(), tournamentId, discipline.id).endTournament();
        // The tournament is marked finished after its disciplines have ended, so they still see
        // the earlier state while they close.
        persistence_.writer.updateTournament(tournamentId, {{"state", "finished"}});
    });
}

// Passes true for assign, so free courts are filled in the same atomic change once the tournament
// is running again.
Promise<void> TournamentManager::resumeTournament() {
    return run("RESUME_TOURNAMENT", true, [this] {
        // Refuses by throwing instead of returning quietly as endTournament does, so the caller
        // learns that nothing was resumed.
        if (persistence_.reader.tournamentState(tournamentId) != TournamentState::Finished)
            throw LifecycleError("Cannot Resume: Tournament is not finished");
        for (const Discipline& discipline : persistence_.reader.disciplinesByTournament(tournamentId))
            DisciplineManager(context(), tournamentId, discipline.id).resumeTournament();
        persistence_.writer.updateTournament(tournamentId, {{"state", "running"}});
    });
}

}  // namespace qor
