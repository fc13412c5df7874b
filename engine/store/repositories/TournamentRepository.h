#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/json/Json.h"
#include "engine/records/Tournament.h"
#include "engine/store/Repository.h"

namespace qor {

// The one tournament record of a database. It is held here rather than in the
// document store: a store belongs to a single tournament.
class TournamentRepository : public store::Repository {
public:
    explicit TournamentRepository(bool streamsEnabled) : Repository(streamsEnabled) {}

    Subject<TournamentId> changes;

    // Replaces any tournament held before.
    void add(const Tournament& tournament);
    // Fails with NotFoundError "Tournament not found (<held id>)" unless id is the held one.
    Tournament findById(const TournamentId& id) const;
    std::vector<Tournament> findAll() const;
    // Merges partial over the held record; fails as findById does.
    Tournament update(const TournamentId& id, const Json& partial);
    std::optional<TournamentId> getTournamentId() const;

    void announceAll() override;
    // Announces the held id, then forgets the record.
    void clear() override;
    // The record is held outside the document store: savepoints of the
    // database take and put back the held record through these two.
    void announceStored(const std::string& collection, const Json& value) override;
    const std::optional<Json>& heldRecord() const { return record_; }
    // Puts a held record back without announcing it.
    void restoreHeldRecord(std::optional<Json> record) { record_ = std::move(record); }

private:
    const Json& held(const TournamentId& id) const;

    std::optional<Json> record_;
};

}  // namespace qor
