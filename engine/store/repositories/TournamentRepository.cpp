/*
 * Holds one tournament as JSON and decodes a fresh Tournament for each read. The id comes from the
 * record itself, and held compares it with the id asked for before findById or update go on. Both
 * add and update store the record first and announce its id afterwards.
 */
#include "engine/store/repositories/TournamentRepository.h"

#include "engine/store/NotFoundError.h"
#include "engine/store/RecordAccess.h"

namespace qor {

void TournamentRepository::add(const Tournament& tournament) {
    record_ = tournament.toJson();
    announce(changes, tournament.id);
}

const Json& TournamentRepository::held(const TournamentId& id) const {
    const auto heldId = getTournamentId();
    // With nothing held, the message ends in empty brackets.
    if (!heldId || *heldId != id)
        throw store::NotFoundError("Tournament not found (" + (heldId ? heldId->str() : std::string()) + ")");
    return *record_;
}

Tournament TournamentRepository::findById(const TournamentId& id) const {
    return Tournament::fromJson(held(id));
}

std::vector<Tournament> TournamentRepository::findAll() const {
    if (!record_) return {};
    return {Tournament::fromJson(*record_)};
}

Tournament TournamentRepository::update(const TournamentId& id, const Json& partial) {
    Json merged = held(id);
    store::mergeMembers(merged, partial);
    // Decoding the merged copy first means that a partial which does not decode throws and leaves
    // the held record as it was.
    Tournament updated = Tournament::fromJson(merged);
    record_ = std::move(merged);
    announce(changes, updated.id);
    return updated;
}

std::optional<TournamentId> TournamentRepository::getTournamentId() const {
    if (!record_) return std::nullopt;
    return TournamentId(record_->at("_id").get<std::string>());
}

void TournamentRepository::announceAll() {
    if (const auto id = getTournamentId()) announce(changes, *id);
}

void TournamentRepository::announceStored(const std::string&, const Json&) {}

void TournamentRepository::clear() {
    // The id is read from the record, so this has to come before the reset.
    announceAll();
    record_.reset();
}

}  // namespace qor
