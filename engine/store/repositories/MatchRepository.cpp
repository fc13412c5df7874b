/*
 * Stores matches and answers questions about them by round, group, stage, entry and state. Most
 * lookups build a query, sort it and decode the result; those about upcoming or active play sort
 * by round first and then by order within the round. Updates write to the store before announcing
 * a match, whereas removals announce first, so observers can still read the matches that are about
 * to go. Swapping one entry for another rewrites its id throughout the stored match, including
 * inside drawn teams.
 */
#include "engine/store/repositories/MatchRepository.h"

#include <algorithm>

#include "engine/store/IsoTime.h"
#include "engine/store/RecordAccess.h"

namespace qor {

namespace {

// Turns states into the text form they have in stored matches, so they can be compared in a query.
std::vector<Json> stateValues(const std::vector<MatchState>& states) {
    std::vector<Json> values;
    for (const MatchState state : states) values.emplace_back(toString(state));
    return values;
}

// Round first, then position in it: a match with roundOrder 1 and order 5 comes before one with
// roundOrder 2 and order 0.
const std::vector<store::SortKey> kComingOrder = {{"roundOrder"}, {"order"}};

// A missing or non-text start time gives no value instead of an error, so callers can skip or sort
// such matches.
std::optional<std::int64_t> startTimeOf(const Json& match) {
    const auto startTime = match.find("startTime");
    if (startTime == match.end() || !startTime->is_string()) return std::nullopt;
    return store::parseIsoTime(startTime->get_ref<const std::string&>());
}

// Anything that is not an array holds nothing, so a side that is a plain id gives false here and
// has to be compared by the caller.
bool holdsText(const Json& list, const std::string& text) {
    return list.is_array() && std::find(list.begin(), list.end(), Json(text)) != list.end();
}

// The stage's matches hold an entry as a side, inside a drawn team, or among entryIds.
bool holdsAnyEntry(const Json& match, const std::vector<EntryId>& entryIds) {
    // Stands in for a missing list, so the references below always have something to bind to. The
    // contains checks matter because reading an absent member of a const JSON object with [] is
    // not allowed.
    const Json none = Json::array();
    const Json& ids = match.contains("entryIds") ? match["entryIds"] : none;
    const Json& sides = match.contains("entries") ? match["entries"] : none;
    // With entries ["a", ["b", "c"]] and id "c", the two direct checks fail and the search inside
    // each side finds it in the second one.
    return std::any_of(entryIds.begin(), entryIds.end(), [&](const EntryId& id) {
        if (holdsText(ids, id.str()) || holdsText(sides, id.str())) return true;
        return sides.is_array() &&
               std::any_of(sides.begin(), sides.end(), [&](const Json& side) { return holdsText(side, id.str()); });
    });
}

// Replaces every occurrence, not just the first. The type check must come before get_ref, which
// throws on an element that is not a string.
void replaceInList(Json& list, const std::string& oldId, const std::string& newId) {
    if (!list.is_array()) return;
    for (Json& element : list)
        if (element.is_string() && element.get_ref<const std::string&>() == oldId) element = newId;
}

// Replacing "x" by "y" turns entries ["x", ["x", "z"]] into ["y", ["y", "z"]]. Each member is
// tested with contains first, since [] on a mutable object would add a missing one as null.
void replaceEntry(Json& match, const std::string& oldId, const std::string& newId) {
    if (match.contains("entryIds")) replaceInList(match["entryIds"], oldId, newId);
    if (match.contains("entries") && match["entries"].is_array()) {
        for (Json& side : match["entries"]) {
            if (side.is_string() && side.get_ref<const std::string&>() == oldId) side = newId;
            // Does nothing for a plain id, so both forms of side pass through the same two lines.
            replaceInList(side, oldId, newId);
        }
    }
    if (match.contains("confirmations") && match["confirmations"].is_array()) {
        // Confirmations are treated as a list of lists: ids are replaced inside the inner lists.
        for (Json& confirmation : match["confirmations"]) replaceInList(confirmation, oldId, newId);
    }
}

}  // namespace

MatchRepository::MatchRepository(store::DocumentStore& store, bool streamsEnabled)
    : IdRepository(store, "matches", {"stageId", "groupId", "roundId"}, streamsEnabled) {}

std::string MatchRepository::notFoundText(const MatchId& id) const {
    return "Match " + id.str() + " not found";
}

// Counts the round's matches in every state, skipped ones included.
int MatchRepository::getCurrentOrder(const RoundId& roundId) const {
    return static_cast<int>(query().whereEquals("roundId", roundId.str()).count());
}

// Returns the match as it was passed in, not a record read back from the store.
Match MatchRepository::add(const Match& match) {
    IdRepository::add(match);
    return match;
}

// All ids are resolved before anything is written, so one unknown id fails the call with no match
// changed. Results follow the order of ids, and an id given twice is updated and announced twice.
std::vector<Match> MatchRepository::updateAll(const std::vector<MatchId>& ids, const Json& partial) {
    std::vector<std::uint64_t> numbers;
    for (const MatchId& id : ids) {
        const store::Document* document = store::findDocumentByKey(records_, id.str());
        if (document == nullptr) throw store::NotFoundError(notFoundText(id));
        numbers.push_back(document->recordNumber);
    }
    std::vector<Match> updated;
    for (const auto number : numbers) {
        updated.push_back(store::mergeRecord<Match>(records_, number, partial));
        announce(changes, updated.back().id);
    }
    return updated;
}

// Sorted by order alone, so matches of different rounds are interleaved.
std::vector<Match> MatchRepository::findAll(const TournamentId& tournamentId) const {
    return recordsOf(query().whereEquals("tournamentId", tournamentId.str()).orderBy({{"order"}}));
}

std::vector<Match> MatchRepository::findByIds(const std::vector<MatchId>& ids) const {
    return recordsOf(query().whereIn("_id", store::idValues(ids)).orderBy({{"order"}}));
}

std::vector<Match> MatchRepository::findByRound(const RoundId& roundId) const {
    return recordsOf(query().whereEquals("roundId", roundId.str()).orderBy({{"order"}}));
}

std::vector<Match> MatchRepository::findByGroup(const GroupId& groupId) const {
    return recordsOf(query().whereEquals("groupId", groupId.str()).orderBy({{"order"}}));
}

std::vector<Match> MatchRepository::findByStage(const StageId& stageId) const {
    return recordsOf(query().whereEquals("stageId", stageId.str()).orderBy({{"order"}}));
}

std::vector<Match> MatchRepository::findByStages(const std::vector<StageId>& stageIds) const {
    return recordsOf(query().whereIn("stageId", store::idValues(stageIds)).orderBy({{"order"}}));
}

// The stage filter is a plain equality; the predicate then looks into the nested sides, which
// equality on one member would not cover.
std::vector<Match> MatchRepository::findByEntryAndStage(const std::vector<EntryId>& entryIds,
                                                        const StageId& stageId) const {
    return recordsOf(query()
                         .whereEquals("stageId", stageId.str())
                         .where([&entryIds](const Json& match) { return holdsAnyEntry(match, entryIds); })
                         .orderBy({{"order"}}));
}

std::vector<MatchId> MatchRepository::findIdsByRound(const RoundId& roundId, bool includeSkipped) const {
    auto found = query().whereEquals("roundId", roundId.str()).orderBy({{"order"}});
    if (!includeSkipped) {
        const Json skipped = toString(MatchState::Skipped);
        // A match without a state compares as null, which differs from the skipped text, so it
        // stays in the result.
        found.where([skipped](const Json& match) { return match.value("state", Json()) != skipped; });
    }
    return idsOf(found);
}

// Start times 100, none and 300 give 300. The result is 0 when no match of the group has a
// readable start time.
std::int64_t MatchRepository::lastMatchStartDateByGroup(const GroupId& groupId) const {
    std::int64_t latest = 0;
    bool started = false;
    for (const store::Document* document : query().whereEquals("groupId", groupId.str()).documents()) {
        const auto startTime = startTimeOf(document->value);
        if (!startTime) continue;
        // The first time found is taken as it is, not compared with the initial 0; otherwise a
        // lone negative time would be lost to 0.
        latest = started ? std::max(latest, *startTime) : *startTime;
        started = true;
    }
    return latest;
}

// Common base of the group lookups below, so they agree on which match comes first.
store::Query MatchRepository::ofGroupInStates(const GroupId& groupId, const std::vector<MatchState>& states) const {
    return query().whereEquals("groupId", groupId.str()).whereIn("state", stateValues(states)).orderBy(kComingOrder);
}

// The offset skips that many open matches: 0 asks for the first, 1 for the one after it.
std::optional<Match> MatchRepository::nextMatchByGroup(const GroupId& groupId, std::size_t offset) const {
    return firstOf(ofGroupInStates(groupId, {MatchState::Open}).offset(offset));
}

std::vector<Match> MatchRepository::nextMatchesByGroup(const GroupId& groupId, bool includePlanned,
                                                       std::size_t limit) const {
    std::vector<MatchState> states = {MatchState::Open};
    if (includePlanned) states.push_back(MatchState::Planned);
    auto found = ofGroupInStates(groupId, states);
    // A limit of 0 means no limit.
    if (limit > 0) found.limit(limit);
    return recordsOf(found);
}

std::vector<Match> MatchRepository::findOpenByGroup(const GroupId& groupId) const {
    return recordsOf(ofGroupInStates(groupId, {MatchState::Open}));
}

// Running matches are not included.
std::vector<Match> MatchRepository::findUnplayedByGroup(const GroupId& groupId) const {
    return recordsOf(ofGroupInStates(groupId, {MatchState::Open, MatchState::Planned}));
}

std::vector<Match> MatchRepository::findByEntry(const EntryId& entryId) const {
    return recordsOf(query().whereEquals("entryIds", entryId.str()).orderBy(kComingOrder));
}

std::vector<Match> MatchRepository::getRunningAndPlannedByEntryId(const EntryId& entryId) const {
    return recordsOf(query()
                         .whereEquals("entryIds", entryId.str())
                         .whereIn("state", stateValues({MatchState::Running, MatchState::Planned}))
                         .orderBy(kComingOrder));
}

// The round of the first match in coming order that is open, planned or running. If round 1 is
// fully played and round 2 has a planned match, that is round 2; with no such match there is no
// round.
std::optional<RoundId> MatchRepository::getRunningRoundIdByGroup(const GroupId& groupId) const {
    const auto match = ofGroupInStates(groupId, {MatchState::Open, MatchState::Planned, MatchState::Running}).first();
    if (!match) return std::nullopt;
    return RoundId(match->at("roundId").get<std::string>());
}

// Active means planned or running here; open matches are left out.
std::vector<Match> MatchRepository::getActiveByStageIds(const std::vector<StageId>& stageIds) const {
    return recordsOf(query()
                         .whereIn("stageId", store::idValues(stageIds))
                         .whereIn("state", stateValues({MatchState::Planned, MatchState::Running}))
                         .orderBy(kComingOrder));
}

// Latest start first. An empty optional compares less than any value, so times 100, none and 300
// come out as 300, 100, none.
std::vector<Match> MatchRepository::findPlayedByTournament(const TournamentId& tournamentId) const {
    // Matches without a readable start time come last.
    return recordsOf(query()
                         .whereEquals("tournamentId", tournamentId.str())
                         .whereEquals("state", toString(MatchState::Played))
                         .sortBy([](const Json& a, const Json& b) { return startTimeOf(a) > startTimeOf(b); }));
}

// Every match is announced before the first one is removed, so observers can still look up all of
// them.
void MatchRepository::announceThenRemove(const store::Query& query) {
    // Observers may look at the matches while they are announced, so the ids are taken first.
    const auto documents = query.documents();
    // Removal works from these numbers, so the document pointers are not needed again once
    // observers have run.
    const auto numbers = store::recordNumbers(documents);
    std::vector<MatchId> ids;
    for (const store::Document* document : documents) ids.push_back(idOf(document->value));
    for (const MatchId& id : ids) announce(changes, id);
    for (const auto number : numbers) records_.remove(number);
}

void MatchRepository::removeByGroupId(const GroupId& groupId) {
    announceThenRemove(query().whereEquals("groupId", groupId.str()));
}

// Unknown ids match nothing and are passed over, whereas updateAll fails on them.
void MatchRepository::removeByIds(const std::vector<MatchId>& ids) {
    announceThenRemove(query().whereIn("_id", store::idValues(ids)));
}

// Matches are chosen by entryIds, so one that names the old entry only in its sides is not
// touched.
void MatchRepository::replaceEntryInDiscipline(const std::vector<StageId>& stageIds, const EntryId& oldEntryId,
                                               const EntryId& newEntryId) {
    const auto found =
        query().whereIn("stageId", store::idValues(stageIds)).whereEquals("entryIds", oldEntryId.str()).documents();
    // The numbers are fixed before the first write, because a rewritten match no longer fits the
    // condition that found it.
    for (const auto number : store::recordNumbers(found)) {
        const Json& changed = records_.update(number, [&oldEntryId, &newEntryId](Json& match) {
            replaceEntry(match, oldEntryId.str(), newEntryId.str());
        });
        announce(changes, idOf(changed));
    }
}

}  // namespace qor
