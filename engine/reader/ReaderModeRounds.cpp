// The round queries that ask the mode configuration how a mode lists its rounds.
#include "engine/modes/ModeConfigs.h"
#include "engine/reader/TournamentReader.h"

namespace qor {
namespace {

// Without a mode the rounds keep their index order; an unknown mode fails.
bool listsNewestFirst(const std::optional<std::string>& modeId) {
    return modeId && !modeId->empty() && modeConfig(*modeId).reverseRoundOrder;
}

}  // namespace

std::vector<std::vector<RoundId>> TournamentReader::roundIdsByStage(const StageId& stageId) const {
    const std::optional<Stage> stage = stageOrNullById(stageId);
    if (!stage) return {};
    const bool reverse = listsNewestFirst(stage->tournamentMode);
    if (isEliminationMode(stage->tournamentMode)) return roundIdsByStageForElimination(stageId, reverse);
    return db_.rounds.findGroupedIdsByStage(stageId, reverse);
}

// A group's own mode overrides its stage's.
std::vector<RoundId> TournamentReader::roundIdsByGroup(const GroupId& groupId) const {
    const std::optional<Group> group = groupOrNullById(groupId);
    if (!group) return {};
    std::optional<std::string> modeId = group->tournamentMode;
    if (!modeId || modeId->empty()) {
        if (const std::optional<Stage> stage = stageOrNullById(group->stageId)) modeId = stage->tournamentMode;
    }
    return db_.rounds.findIdsByGroup(groupId, listsNewestFirst(modeId));
}

}  // namespace qor
