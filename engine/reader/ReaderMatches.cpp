/*
 * Looks up matches for the reader, handing the queries to db_.matches. Two lookups add work of
 * their own: the one by discipline first collects stage ids, and the one by entry and stage can
 * turn matches so that the asked entries stand on a chosen side. For that, the helpers test the
 * far side of each match and mirror the match if an asked entry is found there.
 */
#include <algorithm>

#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

// A side is either one entry or a list of player slots; any other kind of side holds nobody and
// gives false. isFilled has to run first, because an empty slot has no id to read.
bool sideHoldsAny(const MatchSide& side, const std::vector<EntryId>& ids) {
    const auto listed = [&ids](const EntryId& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    if (const auto* id = std::get_if<EntryId>(&side)) return listed(*id);
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
        return std::any_of(players->begin(), players->end(),
                           [&listed](const EntrySlot& slot) { return isFilled(slot) && listed(*slot); });
    }
    return false;
}

// A match with one side has no other side to move the entries away from.
bool holdsOnOtherSide(const Match& match, const std::vector<EntryId>& ids, NormalizedSide side) {
    if (match.entries.size() < 2) return false;
    // The side tested is the far one: asking for Left looks at the last entry, so a match is
    // turned only when an asked entry stands on the right.
    return sideHoldsAny(side == NormalizedSide::Left ? match.entries.back() : match.entries.front(), ids);
}

// The match as seen from its other side; the stored match is not changed.
Match mirrored(Match match) {
    // These fields follow the order of the sides and have to turn together; with only the entries
    // turned, a set of 21:15 would be credited to the wrong side instead of becoming 15:21.
    std::reverse(match.entries.begin(), match.entries.end());
    std::reverse(match.entryIds.begin(), match.entryIds.end());
    std::reverse(match.confirmations.begin(), match.confirmations.end());
    if (match.points) std::swap((*match.points)[0], (*match.points)[1]);
    for (auto& encounter : match.encounters) {
        for (auto& set : encounter) std::swap(set[0], set[1]);
    }
    return match;
}

}  // namespace

Match TournamentReader::matchById(const MatchId& id) const {
    return reader::foundOrThrow(db_.matches.findById(id), "Match", id);
}

std::optional<Match> TournamentReader::matchOrNullById(const MatchId& id) const {
    return db_.matches.findById(id);
}

std::vector<Match> TournamentReader::matchesByRound(const RoundId& roundId) const {
    return db_.matches.findByRound(roundId);
}

std::vector<Match> TournamentReader::matchesByGroup(const GroupId& groupId) const {
    return db_.matches.findByGroup(groupId);
}

std::vector<Match> TournamentReader::matchesByStage(const StageId& stageId) const {
    return db_.matches.findByStage(stageId);
}

// Goes through the discipline's stages, since the match query takes stage ids; a discipline
// without stages asks with an empty list.
std::vector<Match> TournamentReader::matchesByDiscipline(const DisciplineId& disciplineId) const {
    std::vector<StageId> stageIds;
    for (const auto& stage : stagesByDiscipline(disciplineId)) stageIds.push_back(stage.id);
    return db_.matches.findByStages(stageIds);
}

std::vector<Match> TournamentReader::matchesByIds(const std::vector<MatchId>& ids) const {
    return db_.matches.findByIds(ids);
}

std::vector<Match> TournamentReader::matchesByEntry(const EntryId& entryId) const {
    return db_.matches.findByEntry(entryId);
}

std::vector<Match> TournamentReader::matchesByEntryAndStage(const std::vector<EntryId>& entryIds,
                                                            const StageId& stageId,
                                                            const EntryMatchesOptions& options) const {
    std::vector<Match> matches = db_.matches.findByEntryAndStage(entryIds, stageId);
    // Without a chosen side the matches keep the side order they were stored with.
    if (!options.normalizeEntries) return matches;
    for (auto& match : matches) {
        if (holdsOnOtherSide(match, entryIds, *options.normalizeEntries)) match = mirrored(std::move(match));
    }
    return matches;
}

std::vector<Match> TournamentReader::runningAndPlannedMatchesByEntry(const EntryId& entryId) const {
    return db_.matches.getRunningAndPlannedByEntryId(entryId);
}

std::int64_t TournamentReader::lastMatchStartDateByGroup(const GroupId& groupId) const {
    return db_.matches.lastMatchStartDateByGroup(groupId);
}

std::vector<Match> TournamentReader::allPreviousMatches(const TournamentId& tournamentId) const {
    return db_.matches.findPlayedByTournament(tournamentId);
}

std::vector<Match> TournamentReader::nextMatchesByGroup(const GroupId& groupId,
                                                        const NextMatchesOptions& options) const {
    return db_.matches.nextMatchesByGroup(groupId, options.includePlanned, options.limit);
}

}  // namespace qor
