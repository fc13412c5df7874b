#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competition/lifecycle/FlowContext.h"
#include "competition/modes/Schedule.h"
#include "competition/seeding/GroupSeed.h"
#include "engine/async/Promise.h"
#include "engine/records/Stage.h"
#include "engine/records/StandingsConfig.h"

namespace qor {

// One discipline: its stages in order, its entries, its end.
class DisciplineManager {
public:
    DisciplineManager(const FlowContext& context, TournamentId tournamentId, DisciplineId disciplineId)
        : context_(context), tournamentId_(std::move(tournamentId)), disciplineId_(std::move(disciplineId)) {}

    // Ends the discipline's running stage unless it is the given one.
    void endRunningStage(const std::optional<StageId>& exceptStageId = std::nullopt);
    // The first stage back to planned, every later one deleted.
    void unprepareAllStages();
    // The bracket a seed gives, nothing stored; bracket modes only.
    Schedule createSeededRounds(const GroupSeed& seed) const;
    // A planned stage with one group per seed.
    Stage createStageFromSeeds(const std::string& name, const StandingsConfig& standingsConfig,
                               const std::vector<GroupSeed>& seeds);
    // To the given stage, else the latest one, else only the discipline.
    void addEntries(const std::vector<Entry>& entries, const std::optional<StageId>& stageId = std::nullopt,
                    const std::optional<GroupId>& groupId = std::nullopt);
    void deactivateEntry(const EntryId& entryId);
    void reactivateEntry(const EntryId& entryId);
    // Every stage ended, the discipline finished.
    void endTournament();
    void resumeTournament();
    void endAllStages(bool skipSharedStagesWithUnfinishedSiblings = false);
    void resumeLatestStage(bool skipSharedStageWithFinishedSiblings = false);
    // Stages of this discipline alone go; shared ones only lose it.
    void deleteDiscipline();

private:
    Discipline requireDiscipline() const;
    bool sharedWith(const Stage& stage, bool finished) const;

    FlowContext context_;
    TournamentId tournamentId_;
    DisciplineId disciplineId_;
};

}  // namespace qor
