/*
 * Looks up rounds and works out round numbers and planned round limits for groups. A round's
 * number is its index plus one, which leaves 0 free to mean that there is no round or no such
 * group. For elimination stages the rounds of all groups are also lined up in columns, counted
 * back from each group's last round.
 */
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/reader/FoundOrThrow.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

constexpr int kDefaultMinPlannedRounds = 1;
constexpr int kDefaultMaxPlannedRounds = 20;

struct KeyedRound {
    int key = 0;  // distance from the group's last round
    Round round;
};

}  // namespace

Round TournamentReader::roundById(const RoundId& id) const {
    return reader::foundOrThrow(db_.rounds.findById(id), "Round", id);
}

std::optional<Round> TournamentReader::roundOrNullById(const RoundId& id) const {
    return db_.rounds.findById(id);
}

std::vector<Round> TournamentReader::roundsByGroup(const GroupId& groupId) const {
    return db_.rounds.findByGroup(groupId);
}

// Groups of different length are aligned at their last rounds. With A at indexes 0 to 2 and B at 0
// to 1, the keys are 2, 1, 0 and 1, 0, so the columns are A0, then A1 with B0, then A2 with B1.
std::vector<std::vector<RoundId>> TournamentReader::roundIdsByStageForElimination(const StageId& stageId,
                                                                                  bool reverse) const {
    const std::vector<Round> rounds = db_.rounds.findByStage(stageId);
    std::unordered_map<GroupId, int> lastIndex;
    for (const auto& round : rounds) {
        const auto known = lastIndex.find(round.groupId);
        if (known == lastIndex.end() || known->second < round.index) lastIndex[round.groupId] = round.index;
    }
    std::vector<KeyedRound> keyed;
    for (const auto& round : rounds) keyed.push_back({lastIndex.at(round.groupId) - round.index, round});
    std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedRound& a, const KeyedRound& b) {
        if (a.key != b.key) return a.key > b.key;
        // Within a column the higher groupOrder comes first.
        return a.round.groupOrder > b.round.groupOrder;
    });
    std::vector<std::vector<RoundId>> columns;
    for (std::size_t at = 0; at < keyed.size(); ++at) {
        if (at == 0 || keyed[at].key != keyed[at - 1].key) columns.emplace_back();
        columns.back().push_back(keyed[at].round.id);
    }
    // Turns the order of the columns only; the rounds inside each column stay as sorted.
    if (reverse) std::reverse(columns.begin(), columns.end());
    return columns;
}

int TournamentReader::currentRoundNumberByGroup(const GroupId& groupId) const {
    if (const std::optional<RoundId> runningRoundId = db_.matches.getRunningRoundIdByGroup(groupId)) {
        // If the running round's record is not found, the group's last round is used below.
        if (const std::optional<Round> running = roundOrNullById(*runningRoundId)) return running->index + 1;
    }
    const std::optional<Round> last = db_.rounds.findLastByGroup(groupId);
    return last ? last->index + 1 : 0;
}

int TournamentReader::lastRoundNumberByGroup(const GroupId& groupId) const {
    const std::optional<Group> group = groupOrNullById(groupId);
    if (!group) return 0;
    const std::optional<Round> last = db_.rounds.findLastByGroup(groupId);
    const int played = last ? last->index + 1 : 0;
    const int planned = group->options ? group->options->numRoundsPlanned.value_or(0) : 0;
    // With 3 rounds present and 7 planned this gives 7; with 3 present and none planned, 3.
    return std::max(played, planned);
}

int TournamentReader::maxPlannedRoundsByGroup(const GroupId& groupId) const {
    const std::optional<Group> group = groupOrNullById(groupId);
    if (!group) return 0;
    // Only an unset maximum becomes the default; a stored 0 is returned as it is.
    if (!group->options || !group->options->maxPlannedRounds) return kDefaultMaxPlannedRounds;
    return *group->options->maxPlannedRounds;
}

int TournamentReader::minPlannedRoundsByGroup(const GroupId& groupId) const {
    const std::optional<Group> group = groupOrNullById(groupId);
    if (!group) return 0;
    const int minimum = group->options ? group->options->minPlannedRounds.value_or(0) : 0;
    // Unlike the maximum, a stored 0 counts as unset here and becomes 1.
    return minimum == 0 ? kDefaultMinPlannedRounds : minimum;
}

}  // namespace qor
