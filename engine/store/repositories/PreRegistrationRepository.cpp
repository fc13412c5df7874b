/*
 * Keeps pre-registrations as JSON documents in one collection and hands them out as decoded
 * records. Reads narrow a query, mostly by discipline or tournament, and decode what it finds.
 * Writes change the collection first and announce the affected record on changes afterwards, so a
 * subscriber hears of a step that has already happened. Single edits go through change and
 * removals through removeFound, which keep those two steps together. Kinds and members of entries
 * come from the "entries" collection, which is looked up when needed because the store may not
 * have it.
 */
#include "engine/store/repositories/PreRegistrationRepository.h"

#include <set>
#include <unordered_map>
#include <utility>

#include "engine/records/Entry.h"
#include "engine/records/RecordIds.h"
#include "engine/store/NotFoundError.h"
#include "engine/store/RecordAccess.h"
#include "engine/store/repositories/StoredEntries.h"

namespace qor {

namespace {

// Shared by the lists by tournament and by discipline; the other record lists ask for no
// particular order.
const std::vector<store::SortKey> kByOrder = {{"order"}};

std::vector<PreRegistration> recordsOf(const store::Query& query) {
    return store::decodeAll<PreRegistration>(query);
}

std::optional<PreRegistration> firstOf(const store::Query& query) {
    return store::decodeFirst<PreRegistration>(query);
}

}  // namespace

// store_ and records_ are references, so the store has to outlive this repository. Documents are
// keyed by "_id", the field that findById and add look up.
PreRegistrationRepository::PreRegistrationRepository(store::DocumentStore& store, bool streamsEnabled)
    : Repository(streamsEnabled), store_(store), records_(store.addCollection("pre-registration", "_id")) {}

void PreRegistrationRepository::announceAll() {
    for (const store::Document* document : records_.documents())
        announce(changes, PreRegistration::fromJson(document->value));
}

// The name is compared before decoding, since a document of another collection is not a
// pre-registration.
void PreRegistrationRepository::announceStored(const std::string& collection, const Json& value) {
    if (collection == records_.name()) announce(changes, PreRegistration::fromJson(value));
}

void PreRegistrationRepository::clear() {
    records_.clear();
}

// add relies on this id to find an existing document: the same entry, tournament and discipline
// have to lead to the same key.
std::string PreRegistrationRepository::generateId(const EntryId& entryId, const TournamentId& tournamentId,
                                                  const DisciplineId& disciplineId) {
    return preRegistrationId(entryId, tournamentId, disciplineId);
}

store::Query PreRegistrationRepository::ofDiscipline(const DisciplineId& disciplineId) const {
    return query().whereEquals("disciplineId", disciplineId.str());
}

std::vector<PreRegistration> PreRegistrationRepository::findAll() const {
    return recordsOf(query());
}

std::vector<PreRegistration> PreRegistrationRepository::findByTournament(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy(kByOrder));
}

std::vector<PreRegistration> PreRegistrationRepository::findByDiscipline(const DisciplineId& disciplineId) const {
    return recordsOf(ofDiscipline(disciplineId).orderBy(kByOrder));
}

// Two pre-registrations can share a member, for example in two disciplines. The set lets an id
// through once and the vector keeps the order of first appearance: members [a, b] followed by [b,
// c] give a, b, c.
std::vector<EntryId> PreRegistrationRepository::findPlayerIdsByTournamentId(const TournamentId& tournamentId) const {
    std::vector<EntryId> ids;
    std::set<std::string> seen;
    for (const PreRegistration& preRegistration : findByTournament(tournamentId))
        for (const EntryId& id : preRegistration.playerIds)
            if (seen.insert(id.str()).second) ids.push_back(id);
    return ids;
}

// The ids arrive without repeats, so a player in several disciplines counts once. The placeholder
// partner is dropped here because the id list still contains it.
std::size_t PreRegistrationRepository::countPlayersByTournamentId(const TournamentId& tournamentId) const {
    std::size_t count = 0;
    for (const EntryId& id : findPlayerIdsByTournamentId(tournamentId))
        if (!isNoPartnerId(id)) ++count;
    return count;
}

std::optional<PreRegistration> PreRegistrationRepository::findById(const std::string& id) const {
    const Json* found = records_.findByKey(id);
    if (found == nullptr) return std::nullopt;
    return PreRegistration::fromJson(*found);
}

// Matches the pre-registered entry itself and not its members; findByPlayerId searches those.
std::vector<PreRegistration> PreRegistrationRepository::findByEntryId(const TournamentId& tournamentId,
                                                                      const EntryId& entryId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).whereEquals("entryId", entryId.str()));
}

std::optional<PreRegistration> PreRegistrationRepository::findByEntryIdAndDiscipline(
    const TournamentId& tournamentId, const EntryId& entryId, const DisciplineId& disciplineId) const {
    return firstOf(ofDiscipline(disciplineId)
                       .whereEquals("tournamentId", tournamentId.str())
                       .whereEquals("entryId", entryId.str()));
}

// playerIds is a list, and the equality condition holds when one of its elements is the player.
std::vector<PreRegistration> PreRegistrationRepository::findByPlayerId(const TournamentId& tournamentId,
                                                                       const EntryId& playerId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).whereEquals("playerIds", playerId.str()));
}

std::vector<PreRegistration> PreRegistrationRepository::findByDisciplineAndEntryId(const DisciplineId& disciplineId,
                                                                                   const EntryId& entryId) const {
    // The filter keeps a reference to this string, so it has to live until recordsOf has run the
    // query.
    const std::string id = entryId.str();
    return recordsOf(
        ofDiscipline(disciplineId).where([&id](const Json& record) { return isEntryOrMember(record, id); }));
}

std::size_t PreRegistrationRepository::countByDiscipline(const DisciplineId& disciplineId) const {
    return ofDiscipline(disciplineId).count();
}

// A pre-registration does not carry the kind of its entry, so the kind is read from the stored
// entry each time. Without an "entries" collection the result is 0.
std::size_t PreRegistrationRepository::countTeamsByDiscipline(const DisciplineId& disciplineId) const {
    const store::Collection* entries = store_.collection("entries");
    if (entries == nullptr) return 0;
    std::size_t count = 0;
    for (const PreRegistration& preRegistration : recordsOf(ofDiscipline(disciplineId)))
        if (isTeamKind(storedEntryKind(*entries, preRegistration.entryId))) ++count;
    return count;
}

std::size_t PreRegistrationRepository::countPlayersByDiscipline(const DisciplineId& disciplineId) const {
    const store::Collection* entries = store_.collection("entries");
    if (entries == nullptr) return 0;
    // Entry ids and member ids go into one set, so a player who is both, or who belongs to several
    // teams, counts once. A team t with members a and b gives {t, a, b}, and the kind check below
    // leaves t out, which makes 2.
    std::set<std::string> ids;
    for (const PreRegistration& preRegistration : recordsOf(ofDiscipline(disciplineId))) {
        ids.insert(preRegistration.entryId.str());
        for (const EntryId& playerId : preRegistration.playerIds) ids.insert(playerId.str());
    }
    std::size_t count = 0;
    for (const std::string& id : ids)
        if (isPlayerKind(storedEntryKind(*entries, EntryId(id)))) ++count;
    return count;
}

// update returns the document after the edit, so subscribers get the new state and not the one
// before it.
void PreRegistrationRepository::change(std::uint64_t recordNumber, const std::function<void(Json&)>& change) {
    announce(changes, PreRegistration::fromJson(records_.update(recordNumber, change)));
}

// All matches are removed before the first announcement. Each announcement carries the removed
// record, and a query that finds nothing announces nothing.
void PreRegistrationRepository::removeFound(const store::Query& query) {
    for (const Json& removed : store::removeDocuments(records_, query.documents()))
        announce(changes, PreRegistration::fromJson(removed));
}

void PreRegistrationRepository::addAll(const std::vector<PreRegistration>& preRegistrations) {
    std::vector<Json> values;
    values.reserve(preRegistrations.size());
    for (const PreRegistration& preRegistration : preRegistrations) values.push_back(preRegistration.toJson());
    // Has to come before the announcements: if the insert throws, nobody has been told of a record
    // that is not stored.
    records_.insertAll(std::move(values));
    for (const PreRegistration& preRegistration : preRegistrations) announce(changes, preRegistration);
}

void PreRegistrationRepository::add(const EntryId& entryId, const TournamentId& tournamentId,
                                    const DisciplineId& disciplineId, std::optional<int> order,
                                    const std::optional<EntryMeta>& meta) {
    // The entry is required even if its pre-registration already exists, so an unknown entry
    // throws before anything changes.
    const store::Collection* entries = store_.collection("entries");
    const Json* entry = entries == nullptr ? nullptr : entries->findByKey(entryId.str());
    if (entry == nullptr) throw store::NotFoundError("Entry not found");

    const std::string id = generateId(entryId, tournamentId, disciplineId);
    // A second add for the same three ids edits the stored document. Just the values that were
    // passed are written, the member ids stay as stored, and the record is announced even when
    // neither value was given.
    if (const store::Document* existing = store::findDocumentByKey(records_, id)) {
        change(existing->recordNumber, [order, &meta](Json& preRegistration) {
            if (order) preRegistration["order"] = *order;
            if (meta) preRegistration["entryMeta"] = meta->toJson();
        });
        return;
    }
    PreRegistration preRegistration;
    preRegistration.id = id;
    preRegistration.entryId = entryId;
    // The member ids are copied from the entry at this moment. Searches by player read this copy
    // and not the entry.
    preRegistration.playerIds = playerIdsOf(Entry::fromJson(*entry));
    preRegistration.tournamentId = tournamentId;
    preRegistration.disciplineId = disciplineId;
    // Orders count from 0, so the number of stored records is the next free place at the end:
    // after 0, 1 and 2 comes 3. The count is taken before the insert, or the new record would
    // count itself.
    preRegistration.order = order ? *order : static_cast<int>(countByDiscipline(disciplineId));
    preRegistration.entryMeta = meta;
    records_.insert(preRegistration.toJson());
    announce(changes, preRegistration);
}

void PreRegistrationRepository::addMany(const std::vector<EntryId>& entryIds, const TournamentId& tournamentId,
                                        const DisciplineId& disciplineId, std::optional<int> order,
                                        const std::optional<EntryMeta>& meta) {
    // Worked out once before the loop, because each insert raises the count. With 4 records stored
    // and three new entries the orders are 4, 5 and 6.
    const int first = order ? *order : static_cast<int>(countByDiscipline(disciplineId));
    // Each entry is added on its own: an unknown one throws after those before it have been stored
    // and announced. An entry that is already registered moves to its place in this sequence.
    for (std::size_t index = 0; index < entryIds.size(); ++index)
        add(entryIds[index], tournamentId, disciplineId, first + static_cast<int>(index), meta);
}

// Goes through the discipline's documents and not through the ids, so an id without a
// pre-registration here is passed over, and a document that is not listed is neither rewritten nor
// announced.
void PreRegistrationRepository::updateOrder(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    std::unordered_map<std::string, int> positions;
    // emplace keeps the first position of an id that is listed twice: [a, b, a] gives a order 0
    // and b order 1.
    for (std::size_t index = 0; index < entryIds.size(); ++index)
        positions.emplace(entryIds[index].str(), static_cast<int>(index));
    for (const store::Document* document : ofDiscipline(disciplineId).documents()) {
        const auto position = positions.find(document->value.value("entryId", std::string()));
        if (position == positions.end()) continue;
        const int order = position->second;
        change(document->recordNumber, [order](Json& preRegistration) { preRegistration["order"] = order; });
    }
}

void PreRegistrationRepository::updateBuckets(const EntryId& entryId, const DisciplineId& disciplineId,
                                              const std::vector<BucketAssignment>& bucketAssignments) {
    // One match is enough. When there is none, the call returns without a change or an
    // announcement.
    const auto found = ofDiscipline(disciplineId).whereEquals("entryId", entryId.str()).limit(1).documents();
    if (found.empty()) return;
    change(found.front()->recordNumber,
           [&bucketAssignments](Json& preRegistration) { replaceBuckets(preRegistration, bucketAssignments); });
}

// The id of a member takes out the whole team's pre-registration: removing b also removes that of
// a team with members a and b.
void PreRegistrationRepository::remove(const EntryId& entryId, const DisciplineId& disciplineId) {
    const std::string id = entryId.str();
    removeFound(ofDiscipline(disciplineId).where([&id](const Json& record) { return isEntryOrMember(record, id); }));
}

// If an earlier id already took a shared team along, a later member of it finds nothing left
// there, which is no error.
void PreRegistrationRepository::removeMany(const std::vector<EntryId>& entryIds, const DisciplineId& disciplineId) {
    for (const EntryId& entryId : entryIds) remove(entryId, disciplineId);
}

void PreRegistrationRepository::removeByDisciplineId(const DisciplineId& disciplineId) {
    removeFound(ofDiscipline(disciplineId));
}

void PreRegistrationRepository::replaceInDiscipline(const DisciplineId& disciplineId, const EntryId& oldEntryId,
                                                    const EntryId& newEntryId) {
    // Looks for the old entry as the entry itself, so teams that merely have it as a member stay
    // untouched. The decoded records remain usable after their documents are removed below.
    const auto own = recordsOf(ofDiscipline(disciplineId).whereEquals("entryId", oldEntryId.str()));
    if (own.empty()) return;
    // Checked first, so that a missing new entry changes nothing.
    const store::Collection* entries = store_.collection("entries");
    if (entries == nullptr || entries->findByKey(newEntryId.str()) == nullptr)
        throw store::NotFoundError("Entry not found");
    for (const PreRegistration& preRegistration : own) {
        // Removed by key and not through remove, which would also take the pre-registrations that
        // have the old entry as a member.
        removeFound(query().whereEquals("_id", preRegistration.id));
        // If the new entry is already registered here, add gives that record this order and
        // inserts no second one.
        add(newEntryId, preRegistration.tournamentId, disciplineId, preRegistration.order);
    }
}

}  // namespace qor
