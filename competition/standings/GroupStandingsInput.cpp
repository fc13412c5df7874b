/*
 * Collects from the reader what a group's standings need, so that the computation itself works on
 * plain data. The group leads to its stage, and the stage together with the assignments leads to
 * the earlier results. Group and stage are required, while a missing previous stage just leaves
 * its results empty.
 */
#include "competition/standings/GroupStandingsInput.h"

#include <algorithm>

#include "competition/options/OverlayOptions.h"
#include "engine/store/NotFoundError.h"

namespace qor::standings {
namespace {

GroupRounds roundsByIndex(const TournamentReader& reader, const GroupId& groupId) {
    GroupRounds rounds;
    for (Round& round : reader.roundsByGroup(groupId)) {
        // Fetched before the round is moved into the list, because the query needs its id.
        std::vector<Match> matches = reader.matchesByRound(round.id);
        rounds.push_back({std::move(round), std::move(matches)});
    }
    // Makes list position follow the round index, which counting matches across rounds relies on;
    // rounds with equal index keep the reader's order.
    std::stable_sort(rounds.begin(), rounds.end(),
                     [](const GroupRound& a, const GroupRound& b) { return a.round.index < b.round.index; });
    return rounds;
}

std::map<EntryId, int> previousResults(const TournamentReader& reader, const Stage& stage,
                                       const std::vector<EntryAssignment>& assignments) {
    std::map<EntryId, int> results;
    const std::optional<Stage> previous = reader.previousStageOrNull(stage.id);
    if (!previous) return results;
    for (const EntryAssignment& assignment : assignments) {
        for (const StandingsRow& row : reader.standingsEntryInStage(assignment.entryId, previous->id)) {
            const auto result = row.source.find("result");
            if (result == row.source.end() || !result->is_number()) continue;
            results[assignment.entryId] = result->get<int>();
            // The first row with a numeric result counts for the entry; an entry without such a
            // row gets no member in the map.
            break;
        }
    }
    return results;
}

}  // namespace

GroupStandingsInput readGroupStandingsInput(const TournamentReader& reader, const GroupId& groupId) {
    std::optional<Group> group = reader.groupOrNullById(groupId);
    if (!group) throw store::NotFoundError("Group not found");
    std::optional<Stage> stage = reader.stageOrNullById(group->stageId);
    if (!stage) throw store::NotFoundError("Stage not found");

    GroupStandingsInput input{.group = std::move(*group), .stage = std::move(*stage)};
    // An empty mode on the group counts as not set and falls back to the stage's.
    const bool ownMode = input.group.tournamentMode && !input.group.tournamentMode->empty();
    input.mode = ownMode ? *input.group.tournamentMode : input.stage.tournamentMode;
    input.options = overlayOptions(input.stage.options, input.group.options.value_or(StageOptions{}));
    input.assignments = reader.entryAssignmentsByGroup(groupId, true);
    input.rounds = roundsByIndex(reader, groupId);
    input.previousResults = previousResults(reader, input.stage, input.assignments);
    for (const EntryId& id : reader.pausedEntryIdsByGroup(groupId)) input.paused.insert(id);
    for (const EntryId& id : reader.deactivatedEntryIdsByDiscipline(input.group.disciplineIds)) {
        input.deactivated.insert(id);
    }
    return input;
}

}  // namespace qor::standings
