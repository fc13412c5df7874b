/*
 * Gathers what a group plays by into one value, read from the store anew on each call. The group
 * leads to its stage, and the two together give the mode, the options and the entry type.
 */
#include "competition/lifecycle/GroupSetting.h"

#include <optional>

#include "competition/lifecycle/LifecycleError.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/options/OverlayOptions.h"

namespace qor {

GroupSetting loadGroupSetting(const TournamentReader& reader, const GroupId& groupId) {
    std::optional<Group> group = reader.groupOrNullById(groupId);
    if (!group) throw LifecycleError("Group not found");
    std::optional<Stage> stage = reader.stageOrNullById(group->stageId);
    if (!stage) throw LifecycleError("Stage not found");
    // An empty mode name counts as none, so the stage's mode applies.
    const bool ownMode = group->tournamentMode && !group->tournamentMode->empty();
    std::unique_ptr<TournamentMode> mode = createMode(ownMode ? *group->tournamentMode : stage->tournamentMode);
    StageOptions options =
        group->options ? overlayOptions(stage->options, *group->options) : stage->options;
    // Single stays in force when the group has no discipline or its first one is not in the store.
    EntryType entryType = EntryType::Single;
    if (!group->disciplineIds.empty()) {
        if (const std::optional<Discipline> discipline = reader.disciplineOrNullById(group->disciplineIds.front()))
            entryType = discipline->entryType;
    }
    return {std::move(*group), std::move(*stage), std::move(mode), std::move(options), entryType};
}

}  // namespace qor
