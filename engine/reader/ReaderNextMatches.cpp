/*
 * Works out which matches should come next. Running groups are ordered by the start of their last
 * match, the longest waiting first, and their matches are fetched in that order and interleaved.
 * For a single court the list then loses matches whose entries are paused or playing, and matches
 * already on a court move to the front. nextMatchByGroup stays within one group and takes the
 * first match that can be played.
 */
#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/reader/Interleave.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

// A running group with its sort keys: the earlier lastStart goes first, and among equal ones the
// higher tieKey.
struct WaitingGroup {
    GroupId id;
    std::int64_t lastStart = 0;
    int tieKey = 0;
};

// The entries a court would call: side entries, and the players of a drawn team.
std::vector<EntryId> calledEntryIds(const Match& match) {
    // Empty ids and unfilled slots are left out, so the paused and playing checks never see them.
    std::vector<EntryId> ids;
    for (const auto& side : match.entries) {
        if (const auto* id = std::get_if<EntryId>(&side)) {
            if (!id->empty()) ids.push_back(*id);
        } else if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) {
            for (const auto& playerId : filledIds(*players)) ids.push_back(playerId);
        }
    }
    return ids;
}

}  // namespace

bool TournamentReader::checkIfMatchCanBePlayed(const Match& match) const {
    return !db_.entries.isPaused(match.entryIds) && !db_.activeMatches.hasSomeEntryAnActiveMatch(match.entryIds);
}

std::optional<Match> TournamentReader::nextMatchByGroup(const GroupId& groupId) const {
    for (auto& match : db_.matches.findOpenByGroup(groupId)) {
        if (checkIfMatchCanBePlayed(match)) return std::move(match);
    }
    return std::nullopt;
}

// Equal waiting times put the first listed group first, then the others from
// the last listed backwards, so that groups take turns at the courts.
std::vector<GroupId> TournamentReader::groupOrderByLastCourtAssignment(const std::vector<GroupId>& groupIds,
                                                                       int offset) const {
    std::vector<GroupId> running;
    for (const auto& groupId : groupIds) {
        const std::optional<Group> group = groupOrNullById(groupId);
        if (group && group->state == GroupState::Running) running.push_back(groupId);
    }
    // A single listed group needs no ordering, and returning here also keeps count from being 0 in
    // the remainder below.
    if (groupIds.size() < 2 || running.empty()) return running;
    const int count = static_cast<int>(running.size());
    std::vector<WaitingGroup> waiting;
    // With three running groups and offset 0 the keys are -3 % 3 = 0, -2 % 3 = -2 and -1 % 3 = -1,
    // so equal starts give first, third, second. No two positions share a key, so the sort need
    // not be stable.
    for (int position = 0; position < count; ++position) {
        const GroupId& id = running[static_cast<std::size_t>(position)];
        // C++ keeps the sign of the dividend, as the tie rule wants.
        waiting.push_back({id, lastMatchStartDateByGroup(id), (position - count - offset) % count});
    }
    std::sort(waiting.begin(), waiting.end(), [](const WaitingGroup& a, const WaitingGroup& b) {
        if (a.lastStart != b.lastStart) return a.lastStart < b.lastStart;
        return a.tieKey > b.tieKey;
    });
    std::vector<GroupId> ordered;
    for (const auto& group : waiting) ordered.push_back(group.id);
    return ordered;
}

std::vector<Match> TournamentReader::allNextMatches(const TournamentId& tournamentId,
                                                    const NextMatchesOptions& options) const {
    std::vector<GroupId> groupIds;
    for (const auto& group : groupsByTournament(tournamentId)) groupIds.push_back(group.id);
    const std::vector<GroupId> ordered = groupOrderByLastCourtAssignment(groupIds, 0);
    if (ordered.empty()) return {};
    // Rounds up so that the groups together can reach the limit: 5 matches from 2 groups ask for 3
    // each, and the 6 are cut to 5 below. A limit of 0 gives 0 per group, which again means no
    // limit. The return above keeps the divisor from being 0.
    const std::size_t perGroup = (options.limit + ordered.size() - 1) / ordered.size();
    std::vector<std::vector<Match>> perGroupMatches;
    for (const auto& groupId : ordered) {
        perGroupMatches.push_back(nextMatchesByGroup(groupId, {options.includePlanned, perGroup}));
    }
    std::vector<Match> matches = interleave(perGroupMatches);
    if (options.limit > 0 && matches.size() > options.limit) matches.resize(options.limit);
    return matches;
}

std::vector<Match> TournamentReader::nextMatchesByCourt(const TournamentId& tournamentId, const CourtId& courtId,
                                                        const CourtMatchesOptions& options) const {
    const std::optional<CourtAssignment> assignment = courtAssignmentById(tournamentId, courtId);
    if (!assignment) return {};
    std::vector<std::vector<Match>> perGroupMatches;
    for (const auto& groupId : groupOrderByLastCourtAssignment(assignment->groupIds, 0)) {
        perGroupMatches.push_back(options.includeBlocked ? db_.matches.findUnplayedByGroup(groupId)
                                                         : db_.matches.findOpenByGroup(groupId));
    }
    std::vector<Match> matches = interleave(perGroupMatches);
    // Checks the called entries rather than match.entryIds, so the players of a drawn team are
    // looked at themselves.
    std::erase_if(matches, [this](const Match& match) {
        const std::vector<EntryId> ids = calledEntryIds(match);
        return db_.entries.isPaused(ids) || db_.activeMatches.isSomeEntryPlaying(ids);
    });

    std::unordered_map<MatchId, int> courtNumberOfMatch;
    for (const auto& activeMatch : activeMatchesByTournament(tournamentId)) {
        const std::optional<Court> court = courtById(activeMatch.courtId);
        // A court that is not found gets the highest number and so sorts behind the known ones.
        courtNumberOfMatch.emplace(activeMatch.matchId, court ? court->number : std::numeric_limits<int>::max());
    }
    const auto onCourt = [&courtNumberOfMatch](const Match& match) { return courtNumberOfMatch.count(match.id) > 0; };
    // The stable partition keeps the interleaved order among matches not on a court. Only the
    // front part is sorted by court number, and each id in it is in the map, so at() cannot throw.
    const auto waitingFrom = std::stable_partition(matches.begin(), matches.end(), onCourt);
    std::stable_sort(matches.begin(), waitingFrom, [&courtNumberOfMatch](const Match& a, const Match& b) {
        return courtNumberOfMatch.at(a.id) < courtNumberOfMatch.at(b.id);
    });
    return matches;
}

}  // namespace qor
