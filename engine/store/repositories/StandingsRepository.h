#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/ids/IdKinds.h"
#include "engine/records/StandingsRow.h"
#include "engine/store/Collection.h"
#include "engine/store/DocumentStore.h"
#include "engine/store/Query.h"
#include "engine/store/Repository.h"

namespace qor {

// Standings change per group: observers recompute the group's whole table.
struct StandingsChange {
    GroupId groupId{};
};

// Which rows getByQuery gives.
struct StandingsQuery {
    StageId stageId{};
    std::optional<DisciplineId> disciplineId{};
    std::optional<GroupId> groupId{};
    bool includeDeactivated = false;
};

class StandingsRepository : public store::Repository {
public:
    StandingsRepository(store::DocumentStore& store, bool streamsEnabled);

    Subject<StandingsChange> changes;

    // All or nothing: a known id inserts none.
    void addAll(const std::vector<StandingsRow>& rows);
    // Each row is merged over the stored one of its id, or inserted; then each
    // group touched is announced once.
    void saveAll(const std::vector<StandingsRow>& rows);

    std::vector<StandingsRow> findAll(const TournamentId& tournamentId) const;
    std::vector<StandingsRow> findByEntryAndStage(const EntryId& entryId, const StageId& stageId) const;
    // By order.
    std::vector<StandingsRow> findByGroup(const GroupId& groupId) const;
    std::vector<StandingsRow> getByQuery(const StandingsQuery& query) const;

    // Each group that lost a row is announced once, so its table never shows a removed row.
    void removeByIds(const std::vector<std::string>& ids);
    void removeByGroupId(const GroupId& groupId);
    // Only when a group is given: the entry's rows of the from-discipline and
    // from-stage take the new discipline, stage and group, without announcement.
    void moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId, const StageId& fromStageId,
                               const DisciplineId& toDisciplineId, const StageId& toStageId,
                               const std::optional<GroupId>& groupId);
    // The old entry's rows in the stages become the new entry's (with their ids
    // rebuilt), and head-to-head keys naming the old entry name the new one.
    // Fails with DuplicateKeyError before it changes anything when the new
    // entry already has a row in one of those groups.
    void replaceEntry(const std::vector<StageId>& stageIds, const EntryId& oldEntryId, const EntryId& newEntryId);

    void announceAll() override;
    void clear() override;
    void announceStored(const std::string& collection, const Json& value) override;

private:
    store::Query inStages(const std::vector<StageId>& stageIds) const;
    void announceGroups(const std::vector<GroupId>& groupIds) const;

    store::Collection& rows_;
};

}  // namespace qor
