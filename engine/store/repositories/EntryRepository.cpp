/*
 * Keeps tournament entries as JSON documents, with their assignments in a second collection, and
 * reports changes to both through subjects. Reads use a key lookup or a query and decode the
 * stored JSON into Entry values. Writes to a single entry look its id up first, change the stored
 * JSON and announce the id last, so an observer that reads the entry back finds the new state.
 */
#include "engine/store/repositories/EntryRepository.h"

#include <algorithm>
#include <utility>

#include "engine/log/LoggerFactory.h"
#include "engine/store/AlreadyExistsError.h"
#include "engine/store/DuplicateKeyError.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {

// Both collections are held by reference, so the store has to outlive this repository.
EntryRepository::EntryRepository(store::DocumentStore& store, bool streamsEnabled)
    : Repository(streamsEnabled),
      entries_(store.addCollection("entries", "_id")),
      relations_(store.addCollection("entry-relations", "_id",
                                     {"disciplineId", "stageId", "groupId", "entryId", "playerIds"}, {"order"})),
      log_(LoggerFactory::get("EntryRepository")) {}

// Entries go out before assignments, so an observer has heard of the entries by the time their
// assignments arrive.
void EntryRepository::announceAll() {
    for (const store::Document* document : entries_.documents())
        announce(changes, EntryId(document->value.at("_id").get<std::string>()));
    for (const store::Document* document : relations_.documents())
        announce(assignmentChanges, EntryAssignment::fromJson(document->value));
}

// The collection name picks the subject; a name that belongs to neither collection is ignored.
// Entries are reported by id alone, assignments as decoded records.
void EntryRepository::announceStored(const std::string& collection, const Json& value) {
    if (collection == entries_.name()) announce(changes, EntryId(value.at("_id").get<std::string>()));
    if (collection == relations_.name()) announce(assignmentChanges, EntryAssignment::fromJson(value));
}

// Empties both collections without announcing anything from here.
void EntryRepository::clear() {
    entries_.clear();
    relations_.clear();
}

const Json* EntryRepository::storedEntry(const EntryId& id) const {
    return entries_.findByKey(id.str());
}

// Decodes a separate Entry, so changing the result does not touch the stored document.
Entry EntryRepository::requireEntry(const EntryId& id) const {
    const Json* entry = storedEntry(id);
    if (entry == nullptr) throw store::NotFoundError("Entry (" + id.str() + ") not found");
    return Entry::fromJson(*entry);
}

void EntryRepository::add(const Entry& entry) {
    // Checked up front so that a known id is reported with the entry's id in the message and
    // nothing is announced.
    if (storedEntry(entry.id) != nullptr)
        throw store::AlreadyExistsError("Entry (" + entry.id.str() + ") already exists");
    entries_.insert(entry.toJson());
    announce(changes, entry.id);
}

void EntryRepository::addAll(const std::vector<Entry>& entries) {
    std::vector<Json> values;
    values.reserve(entries.size());
    for (const Entry& entry : entries) values.push_back(entry.toJson());
    try {
        // The values are not moved here because the fallback below still needs them.
        entries_.insertAll(values);
    } catch (const store::DuplicateKeyError&) {
        log_->warn("Error adding entries, trying one by one");
        for (std::size_t index = 0; index < entries.size(); ++index) {
            try {
                // Each value is used once, so it can be moved. The log line therefore takes the id
                // from entries, not from the moved value.
                entries_.insert(std::move(values[index]));
            } catch (const store::DuplicateKeyError& error) {
                log_->error("Error adding entry " + entries[index].id.str(), error);
            }
        }
    }
    // Runs after either path and covers ids whose insert was refused as a duplicate, so observers
    // may hear of an entry that did not change.
    for (const Entry& entry : entries) announce(changes, entry.id);
}

// Shared by mark, pause and unpause. The missing-entry check comes before the callback runs, so an
// unknown id changes and announces nothing.
void EntryRepository::changeEntry(const EntryId& id, const std::function<void(Json&)>& change) {
    const store::Document* document = store::findDocumentByKey(entries_, id.str());
    if (document == nullptr) throw store::NotFoundError("Entry (" + id.str() + ") not found");
    entries_.update(document->recordNumber, change);
    announce(changes, id);
}

Entry EntryRepository::update(const EntryId& id, const Json& partial) {
    const store::Document* document = store::findDocumentByKey(entries_, id.str());
    if (document == nullptr) throw store::NotFoundError("Entry (" + id.str() + ") not found");
    Entry updated = store::mergeRecord<Entry>(entries_, document->recordNumber, partial);
    announce(changes, id);
    return updated;
}

// Only assignments whose entryId is this entry go with it; those that merely list it as a member
// are not selected. The id is announced once the entry is gone, so a lookup by an observer finds
// nothing.
void EntryRepository::removeById(const EntryId& entryId) {
    if (storedEntry(entryId) == nullptr) return;
    removeAssignments(relations().whereEquals("entryId", entryId.str()).documents());
    entries_.removeByKey(entryId.str());
    announce(changes, entryId);
}

// With colour "red", isPublic true and glow false, the entry gets color "red" and colorPublic
// true, and loses colorGlow. Without a colour all three members are erased, whatever the flags
// say.
void EntryRepository::mark(const EntryId& entryId, const std::optional<std::string>& color, bool isPublic, bool glow) {
    changeEntry(entryId, [&color, isPublic, glow](Json& entry) {
        // A flag that is off is stored as a missing member, not as false.
        const auto setOrErase = [&entry](const char* member, bool set) {
            if (set)
                entry[member] = true;
            else
                entry.erase(member);
        };
        if (color)
            entry["color"] = *color;
        else
            entry.erase("color");
        setOrErase("colorPublic", color && isPublic);
        setOrErase("colorGlow", color && glow);
    });
}

void EntryRepository::pause(const EntryId& entryId) {
    changeEntry(entryId, [](Json& entry) { entry["paused"] = true; });
}

void EntryRepository::unpause(const EntryId& entryId) {
    changeEntry(entryId, [](Json& entry) { entry["paused"] = false; });
}

std::vector<Entry> EntryRepository::findAll() const {
    return store::decodeAll<Entry>(entries_.query());
}

std::optional<Entry> EntryRepository::findById(const EntryId& id) const {
    const Json* entry = storedEntry(id);
    if (entry == nullptr) return std::nullopt;
    return Entry::fromJson(*entry);
}

// Unknown ids are left out of the result, so it can be shorter than ids and its positions need not
// match.
std::vector<Entry> EntryRepository::findByIds(const std::vector<EntryId>& ids) const {
    return store::decodeAll<Entry>(entries_.query().whereIn("_id", store::idValues(ids)));
}

std::vector<Entry> EntryRepository::findPlayersByIds(const std::vector<EntryId>& ids) const {
    std::vector<Entry> players;
    for (Entry& entry : findByIds(ids))
        if (isPlayerKind(entry.kind)) players.push_back(std::move(entry));
    return players;
}

std::vector<Entry> EntryRepository::findPausedByTournament() const {
    return store::decodeAll<Entry>(
        entries_.query().where([](const Json& entry) { return isFlagSet(entry, "paused"); }));
}

// The kind is not checked: the match on the players member alone decides.
std::vector<Entry> EntryRepository::findTeamsByPlayerId(const EntryId& playerId) const {
    return store::decodeAll<Entry>(entries_.query().whereEquals("players", playerId.str()));
}

// Counts positions in ids, not distinct entries: a team id given twice counts as 2.
std::size_t EntryRepository::countEntriesOfKinds(const std::vector<EntryId>& ids, bool teams) const {
    return static_cast<std::size_t>(std::count_if(ids.begin(), ids.end(), [this, teams](const EntryId& id) {
        const auto kind = storedEntryKind(entries_, id);
        return teams ? isTeamKind(kind) : isPlayerKind(kind);
    }));
}

std::size_t EntryRepository::countOnlyTeams(const std::vector<EntryId>& ids) const {
    return countEntriesOfKinds(ids, true);
}

std::size_t EntryRepository::countOnlyPlayers(const std::vector<EntryId>& ids) const {
    return countEntriesOfKinds(ids, false);
}

// Empty ids are skipped before the lookup and unknown ids count as not paused, so an empty list
// gives false.
bool EntryRepository::isPaused(const std::vector<EntryId>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](const EntryId& id) {
        if (id.empty()) return false;
        const Json* entry = storedEntry(id);
        return entry != nullptr && isFlagSet(*entry, "paused");
    });
}

}  // namespace qor
