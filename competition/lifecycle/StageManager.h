#pragma once

#include <optional>
#include <string>
#include <vector>

#include "competition/lifecycle/FlowContext.h"
#include "competition/lifecycle/GroupManager.h"
#include "competition/seeding/GroupSeed.h"
#include "engine/async/Promise.h"
#include "engine/records/Stage.h"

namespace qor {

struct StageStartOptions {
    bool skipGroupCreation = false;
    bool force = false;
};

// One stage: its groups and what they do together. Match operations go to
// the group of the match.
class StageManager {
public:
    StageManager(const FlowContext& context, StageId stageId) : context_(context), stageId_(std::move(stageId)) {}

    // A mode with groups first passes through group creation; a stage without
    // groups gets "COMMON-QUALIFICATION" with every entry not in a group.
    Promise<void> start(const StageStartOptions& options = {});
    void unprepare();
    void endStage();
    void resumeStage();
    Group addGroup(const std::string& name, const Json& options, const std::optional<std::string>& mode);
    // One group per seed, with its name, mode and options, built from its seed.
    void initializeFromSeeds(const std::vector<GroupSeed>& seeds);
    // Every group forced away, then the stage.
    void deleteStage();
    // Into the given group; the stage's only group; else only the discipline.
    void addEntries(const std::vector<Entry>& entries, const DisciplineId& disciplineId,
                    const std::optional<GroupId>& groupId = std::nullopt);

    Promise<Match> saveMatchResult(const MatchId& matchId, const ResultInput& result);
    Promise<Match> proposeEncounterResult(const EntryId& entryId, const MatchId& matchId,
                                          const std::optional<std::vector<CourtId>>& courts, std::size_t k,
                                          const EncounterResult& encounter);
    Promise<Match> resetMatch(const MatchId& matchId);
    Match pauseMatch(const MatchId& matchId);
    Match resumeMatch(const MatchId& matchId);
    // Every running group draws a round, one after the other.
    Promise<void> newRound();
    void removeLastRound();
    Promise<std::vector<Match>> preDrawMatch(const GroupId& groupId);

private:
    Stage requireStage() const;
    GroupManager groupOfMatch(const MatchId& matchId) const;

    FlowContext context_;
    StageId stageId_;
};

}  // namespace qor
