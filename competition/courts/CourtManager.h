#pragma once

#include <optional>
#include <set>
#include <vector>

#include "competition/lifecycle/FlowContext.h"
#include "engine/async/Promise.h"
#include "engine/log/Logger.h"
#include "engine/records/Court.h"
#include "engine/records/Match.h"

namespace qor {

// Keeps the venue's courts busy: numbers courts, keeps which groups each one
// serves, and puts waiting matches on free courts, drawing ahead through the
// modes' pre-draw when a group has none waiting.
class CourtManager {
public:
    explicit CourtManager(const FlowContext& context);

    // Numbered from startNumber + 1, else after the existing courts; each
    // serves every discipline's latest stage.
    std::vector<Court> addCourts(const TournamentId& tournamentId, int count, std::optional<int> startNumber = {});
    void removeCourts(const std::vector<CourtId>& courtIds);
    void saveCourts(const std::vector<Court>& courts);
    // At least count courts, each with a fresh assignment.
    void ensureCourts(const TournamentId& tournamentId, int count);
    // Every court serves the starting stage besides what it serves for other disciplines.
    void moveCourtsToStage(const StageId& stageId);
    // Stores them; unannounced matches on courts that no longer serve their group come off.
    void applyCourtAssignments(const std::vector<CourtAssignment>& assignments);
    void unassignMatchesFromDisciplines(const std::vector<DisciplineId>& disciplineIds);

    // Fills the free courts; gives those that stayed free.
    Promise<std::vector<Court>> assignMatches(const TournamentId& tournamentId);
    void assignMatch(const TournamentId& tournamentId, const MatchId& matchId, const CourtId& courtId);
    void swapMatches(const TournamentId& tournamentId, const CourtId& courtA, const CourtId& courtB);
    std::vector<Court> freeCourts(const TournamentId& tournamentId) const;
    // The groups a court serves, in the order it serves them for the court at position i.
    std::vector<GroupId> getGroupIdsByCourt(const TournamentId& tournamentId, const CourtId& courtId, int i) const;
    // The next match for the court; exhausted collects groups found empty during a pass.
    Promise<std::optional<Match>> findNextMatchForCourt(const TournamentId& tournamentId, const CourtId& courtId,
                                                        int i, std::shared_ptr<std::set<GroupId>> exhausted);
    // The open matches the group's pre-draw created.
    Promise<std::vector<Match>> preDrawMatch(const GroupId& groupId);
    void removeRunningMatch(const TournamentId& tournamentId, const MatchId& matchId);

private:
    bool announces(const TournamentId& tournamentId) const;
    CourtAssignment freshAssignment(const TournamentId& tournamentId, const CourtId& courtId) const;
    void putOnCourt(const TournamentId& tournamentId, const CourtId& courtId, const MatchId& matchId, bool announced);
    void takeOff(const TournamentId& tournamentId, const CourtId& courtId);
    Promise<std::optional<Match>> searchGroups(std::vector<GroupId> groups, std::size_t next,
                                               std::shared_ptr<std::set<GroupId>> exhausted);

    FlowContext context_;
    std::shared_ptr<Logger> log_;
};

// Only complete, two-sided matches that are open, planned or running go on a court.
bool fitsOnCourt(const Match& match);

}  // namespace qor
