/*
 * Stores the standings rows in one collection and tells observers which groups have changed. The
 * batch writers gather the touched groups while they change rows and announce each group once at
 * the end, so an observer that reads back finds the finished rows. Readers narrow a query by ids
 * and decode the matches into StandingsRow. Replacing an entry is the widest change: it checks the
 * new row ids, rewrites the entry's own rows, then the rows of its opponents.
 */
#include "engine/store/repositories/StandingsRepository.h"

#include <algorithm>
#include <set>

#include "engine/records/RecordIds.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {
namespace {

// Throws when groupId is absent or not a string, so callers must pass rows that carry a group.
GroupId groupIdOf(const Json& row) {
    return GroupId(row.at("groupId").get<std::string>());
}

// Keeps the groups in the order they are first touched.
void addGroup(std::vector<GroupId>& groups, const GroupId& groupId) {
    // Searching before adding keeps the list free of duplicates: rows of groups A, B, A give A, B.
    if (std::find(groups.begin(), groups.end(), groupId) == groups.end()) groups.push_back(groupId);
}

// A missing or non-object opponents member counts as no opponent, so replaceEntry renames keys
// only in rows where opponents is an object.
bool hasOpponent(const Json& row, const std::string& entryId) {
    const auto opponents = row.find("opponents");
    return opponents != row.end() && opponents->is_object() && opponents->contains(entryId);
}

// Head-to-head keys may be a drawn team's key, which holds the id among others.
Json renameOpponentKeys(const Json& opponents, const std::string& oldId, const std::string& newId) {
    // Keys cannot be changed in place, so the object is rebuilt. With old id p2 and new id p7, the
    // key p1-p2 has at = 3 and becomes p1-p7; a key without p2 is kept.
    Json renamed = Json::object();
    for (auto opponent = opponents.begin(); opponent != opponents.end(); ++opponent) {
        std::string key = opponent.key();
        const auto at = key.find(oldId);
        if (at != std::string::npos) key.replace(at, oldId.size(), newId);
        renamed[key] = opponent.value();
    }
    return renamed;
}

}  // namespace

StandingsRepository::StandingsRepository(store::DocumentStore& store, bool streamsEnabled)
    : Repository(streamsEnabled), rows_(store.addCollection("standings", "_id", {"entryId", "groupId", "hash"})) {}

void StandingsRepository::announceGroups(const std::vector<GroupId>& groupIds) const {
    for (const auto& groupId : groupIds) announce(changes, StandingsChange{groupId});
}

void StandingsRepository::addAll(const std::vector<StandingsRow>& rows) {
    std::vector<Json> values;
    std::vector<GroupId> groups;
    for (const auto& row : rows) {
        values.push_back(row.toJson());
        addGroup(groups, row.groupId);
    }
    rows_.insertAll(std::move(values));
    announceGroups(groups);
}

void StandingsRepository::saveAll(const std::vector<StandingsRow>& rows) {
    std::vector<GroupId> groups;
    for (const auto& row : rows) addGroup(groups, store::saveByKey(rows_, row.id, row).groupId);
    announceGroups(groups);
}

std::vector<StandingsRow> StandingsRepository::findAll(const TournamentId& tournamentId) const {
    return store::decodeAll<StandingsRow>(rows_.query().whereEquals("tournamentId", tournamentId.str()));
}

std::vector<StandingsRow> StandingsRepository::findByEntryAndStage(const EntryId& entryId,
                                                                   const StageId& stageId) const {
    return store::decodeAll<StandingsRow>(
        rows_.query().whereEquals("entryId", entryId.str()).whereEquals("stageId", stageId.str()));
}

std::vector<StandingsRow> StandingsRepository::findByGroup(const GroupId& groupId) const {
    return store::decodeAll<StandingsRow>(rows_.query().whereEquals("groupId", groupId.str()).orderBy({{"order"}}));
}

// The stage always limits the rows, while discipline and group narrow them only when set. The
// where calls change the query in place, which is why their results can be dropped.
std::vector<StandingsRow> StandingsRepository::getByQuery(const StandingsQuery& query) const {
    auto rows = rows_.query().whereEquals("stageId", query.stageId.str());
    if (query.disciplineId) rows.whereEquals("disciplineId", query.disciplineId->str());
    if (query.groupId) rows.whereEquals("groupId", query.groupId->str());
    // A row without the flag counts as active, since isFlagSet gives false for an absent member.
    if (!query.includeDeactivated) rows.where([](const Json& row) { return !isFlagSet(row, "deactivated"); });
    return store::decodeAll<StandingsRow>(rows.orderBy({{"order"}}));
}

void StandingsRepository::removeByIds(const std::vector<std::string>& ids) {
    std::vector<GroupId> groups;
    for (const auto& id : ids) {
        // The group has to be read before the row is removed. An unknown id adds no group, so ids
        // that match nothing cause no announcement.
        if (const Json* row = rows_.findByKey(id)) addGroup(groups, groupIdOf(*row));
        rows_.removeByKey(id);
    }
    announceGroups(groups);
}

void StandingsRepository::removeByGroupId(const GroupId& groupId) {
    const auto removed = store::removeDocuments(rows_, rows_.query().whereEquals("groupId", groupId.str()).documents());
    if (!removed.empty()) announceGroups({groupId});
}

void StandingsRepository::moveEntryToDiscipline(const EntryId& entryId, const DisciplineId& fromDisciplineId,
                                                const StageId& fromStageId, const DisciplineId& toDisciplineId,
                                                const StageId& toStageId, const std::optional<GroupId>& groupId) {
    if (!groupId) return;
    const auto rows = rows_.query()
                          .whereEquals("entryId", entryId.str())
                          .whereEquals("disciplineId", fromDisciplineId.str())
                          .whereEquals("stageId", fromStageId.str())
                          .documents();
    // The matches are fixed before the first update, so writing the very fields the query filtered
    // on cannot change which rows are visited.
    for (const auto number : store::recordNumbers(rows)) {
        rows_.update(number, [&](Json& row) {
            row["disciplineId"] = toDisciplineId.str();
            row["stageId"] = toStageId.str();
            row["groupId"] = groupId->str();
        });
    }
}

store::Query StandingsRepository::inStages(const std::vector<StageId>& stageIds) const {
    return rows_.query().whereIn("stageId", store::idValues(stageIds));
}

void StandingsRepository::replaceEntry(const std::vector<StageId>& stageIds, const EntryId& oldEntryId,
                                       const EntryId& newEntryId) {
    const auto own = inStages(stageIds).whereEquals("entryId", oldEntryId.str()).documents();
    std::set<std::string> newIds;
    // Checks every new id before any write. A holder other than the row itself means that the new
    // entry already has a row in that group; the row itself is found when old and new entry are
    // the same. newIds catches two old rows that would get the same id.
    for (const auto* row : own) {
        const auto newId = standingsRowId(groupIdOf(row->value), newEntryId);
        const Json* holder = rows_.findByKey(newId);
        if ((holder != nullptr && holder != &row->value) || !newIds.insert(newId).second)
            throw store::DuplicateKeyError(rows_.name(), "_id", newId);
    }
    std::vector<GroupId> groups;
    for (const auto number : store::recordNumbers(own)) {
        const Json& changed = rows_.update(number, [&newEntryId](Json& row) {
            row["entryId"] = newEntryId.str();
            // The row id is built from group and entry, so it has to follow the changed entry.
            row["_id"] = standingsRowId(groupIdOf(row), newEntryId);
        });
        addGroup(groups, groupIdOf(changed));
    }
    const auto& oldId = oldEntryId.str();
    const auto facing = inStages(stageIds).where([&oldId](const Json& row) { return hasOpponent(row, oldId); });
    for (const auto number : store::recordNumbers(facing.documents())) {
        rows_.update(number, [&oldId, &newEntryId](Json& row) {
            row["opponents"] = renameOpponentKeys(row["opponents"], oldId, newEntryId.str());
        });
    }
    announceGroups(groups);
}

// The groups come from the stored rows, so a group without rows is not announced.
void StandingsRepository::announceAll() {
    std::vector<GroupId> groups;
    for (const auto* row : rows_.documents()) addGroup(groups, groupIdOf(row->value));
    announceGroups(groups);
}

void StandingsRepository::announceStored(const std::string& collection, const Json& value) {
    // Values of other collections are ignored before their groupId is read.
    if (collection == rows_.name()) announceGroups({groupIdOf(value)});
}

// Unlike the remove methods, this announces no group.
void StandingsRepository::clear() {
    rows_.clear();
}

}  // namespace qor
