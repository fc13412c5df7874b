/*
 * Decides which groups each court serves and which match stands on it, reading and writing
 * everything through the flow context's reader and writer. A pass of assignMatches first clears
 * courts whose match is over, then walks the free courts one after another: each asks for its
 * groups in order, takes a waiting match or has the stage draw one ahead, and puts it on the
 * court. The courts of a pass share one set of groups found empty, so no group is drawn for in
 * vain twice. Manual moves and swaps use the same two steps for taking a match off and putting one
 * on.
 */
#include "competition/courts/CourtManager.h"

#include <algorithm>

#include "competition/lifecycle/StageManager.h"
#include "engine/ids/Ids.h"
#include "engine/log/LoggerFactory.h"
#include "engine/records/RecordIds.h"

namespace qor {

// An entry count other than two fails before the sides are looked at, and a single incomplete side
// is enough to keep the match off.
bool fitsOnCourt(const Match& match) {
    const bool waiting =
        match.state == MatchState::Open || match.state == MatchState::Planned || match.state == MatchState::Running;
    return waiting && match.entries.size() == 2 &&
           std::all_of(match.entries.begin(), match.entries.end(), isCompleteSide);
}

CourtManager::CourtManager(const FlowContext& context) : context_(context), log_(LoggerFactory::get("CourtManager")) {}

bool CourtManager::announces(const TournamentId& tournamentId) const {
    return context_.reader.tournamentById(tournamentId).options.matchAnnouncement() == "automatic";
}

// Builds the default assignment without storing it: active, with all disciplines of the tournament
// and the groups of each one's latest stage. A discipline without a stage is still listed, but
// adds no groups.
CourtAssignment CourtManager::freshAssignment(const TournamentId& tournamentId, const CourtId& courtId) const {
    CourtAssignment assignment;
    assignment.id = courtAssignmentId(courtId, tournamentId);
    assignment.tournamentId = tournamentId;
    assignment.courtId = courtId;
    assignment.active = true;
    for (const Discipline& discipline : context_.reader.disciplinesByTournament(tournamentId)) {
        assignment.disciplineIds.push_back(discipline.id);
        const std::optional<Stage> latest = context_.reader.latestStageOrNullByDiscipline(discipline.id);
        if (!latest) continue;
        for (const Group& group : context_.reader.groupsByStage(latest->id)) {
            // A stage can belong to several disciplines, so the same group may come up more than
            // once; it is listed a single time.
            if (std::find(assignment.groupIds.begin(), assignment.groupIds.end(), group.id) == assignment.groupIds.end())
                assignment.groupIds.push_back(group.id);
        }
    }
    return assignment;
}

std::vector<Court> CourtManager::addCourts(const TournamentId& tournamentId, int count, std::optional<int> startNumber) {
    // With startNumber 4 and count 2 the new courts are 5 and 6. Without a start number and with
    // three courts present, two new ones become 4 and 5.
    const int first = (startNumber ? *startNumber : static_cast<int>(context_.reader.courtsByTournament(tournamentId).size())) + 1;
    std::vector<Court> courts;
    std::vector<CourtAssignment> assignments;
    for (int number = first; number < first + count; ++number) {
        Court court;
        court.id = CourtId(createId(context_.draw.random));
        court.number = number;
        court.name = std::to_string(number);
        courts.push_back(court);
    }
    // A count of zero or less leaves the loop without courts, and nothing is written.
    if (courts.empty()) return courts;
    context_.writer.addCourts(courts);
    for (const Court& court : courts) assignments.push_back(freshAssignment(tournamentId, court.id));
    context_.writer.saveCourtAssignments(assignments);
    return courts;
}

void CourtManager::removeCourts(const std::vector<CourtId>& courtIds) {
    context_.writer.removeCourts(courtIds);
}

void CourtManager::saveCourts(const std::vector<Court>& courts) {
    context_.writer.saveCourts(courts);
}

// Tops up the number of courts and never removes surplus ones. With two courts and a count of
// four, courts 3 and 4 are added. The assignments of the courts that were already there are
// replaced too, so a hand-made choice of groups does not survive this call.
void CourtManager::ensureCourts(const TournamentId& tournamentId, int count) {
    const int existing = static_cast<int>(context_.reader.courtsByTournament(tournamentId).size());
    if (existing < count) {
        std::vector<Court> courts;
        for (int number = existing + 1; number <= count; ++number) {
            Court court;
            court.id = CourtId(createId(context_.draw.random));
            court.number = number;
            court.name = std::to_string(number);
            courts.push_back(court);
        }
        context_.writer.addCourts(courts);
    }
    std::vector<CourtAssignment> assignments;
    // The courts are read again after the write, so that those just added get their assignment in
    // the same loop.
    for (const Court& court : context_.reader.courtsByTournament(tournamentId))
        assignments.push_back(freshAssignment(tournamentId, court.id));
    if (!assignments.empty()) context_.writer.saveCourtAssignments(assignments);
}

// Swaps the groups of the stage's disciplines on every court and leaves other groups alone. If a
// court serves A1, A2 and B1, and A3 is the only group of the starting stage of discipline A, the
// court ends with B1 and A3.
void CourtManager::moveCourtsToStage(const StageId& stageId) {
    const Stage stage = context_.reader.stageById(stageId);
    // Holds the groups of all stages found for these disciplines. Should the starting stage be
    // among them, its groups are removed first and appended once below, so repeating the call does
    // not list them twice.
    std::set<GroupId> dropped;
    for (const Stage& other : context_.reader.stagesByDisciplines(stage.disciplineIds)) {
        for (const Group& group : context_.reader.groupsByStage(other.id)) dropped.insert(group.id);
    }
    const std::vector<Group> stageGroups = context_.reader.groupsByStage(stageId);
    const auto stored = context_.reader.courtAssignmentsByTournament(stage.tournamentId);
    std::vector<CourtAssignment> assignments;
    for (const Court& court : context_.reader.courtsByTournament(stage.tournamentId)) {
        CourtAssignment assignment;
        const auto found = stored.find(court.id);
        if (found != stored.end()) {
            // A stored assignment keeps its active flag, so a court that was switched off stays
            // off; only a court without one starts out active.
            assignment = found->second;
        } else {
            assignment.id = courtAssignmentId(court.id, stage.tournamentId);
            assignment.tournamentId = stage.tournamentId;
            assignment.courtId = court.id;
            assignment.active = true;
        }
        std::erase_if(assignment.groupIds, [&dropped](const GroupId& id) { return dropped.contains(id); });
        for (const Group& group : stageGroups) assignment.groupIds.push_back(group.id);
        for (const DisciplineId& disciplineId : stage.disciplineIds) {
            if (std::find(assignment.disciplineIds.begin(), assignment.disciplineIds.end(), disciplineId) ==
                assignment.disciplineIds.end())
                assignment.disciplineIds.push_back(disciplineId);
        }
        assignments.push_back(std::move(assignment));
    }
    // The matches these disciplines still have on courts are removed, as the courts now turn to
    // the new stage.
    context_.writer.removeActiveMatchesFromDisciplines(stage.disciplineIds);
    if (!assignments.empty()) context_.writer.saveCourtAssignments(assignments);
}

// Saves first and then checks the court behind each given assignment. A match comes off when its
// group is no longer listed or the assignment is inactive, but an announced match stays in both
// cases.
void CourtManager::applyCourtAssignments(const std::vector<CourtAssignment>& assignments) {
    context_.writer.saveCourtAssignments(assignments);
    for (const CourtAssignment& assignment : assignments) {
        const std::optional<ActiveMatch> active =
            context_.reader.activeMatchByCourt(assignment.tournamentId, assignment.courtId);
        if (!active || active->announced) continue;
        const bool served = std::find(assignment.groupIds.begin(), assignment.groupIds.end(), active->groupId) !=
                            assignment.groupIds.end();
        if (served && assignment.active) continue;
        takeOff(assignment.tournamentId, assignment.courtId);
        // Taking the match off only clears the court; it is also unplanned, as in assignMatch when
        // another match pushes it out.
        context_.writer.unplanMatches({active->matchId});
    }
}

void CourtManager::unassignMatchesFromDisciplines(const std::vector<DisciplineId>& disciplineIds) {
    context_.writer.removeActiveMatchesFromDisciplines(disciplineIds);
}

std::vector<Court> CourtManager::freeCourts(const TournamentId& tournamentId) const {
    std::vector<Court> free;
    for (const Court& court : context_.reader.courtsByTournament(tournamentId)) {
        if (!context_.reader.activeMatchByCourt(tournamentId, court.id)) free.push_back(court);
    }
    return free;
}

// An inactive court, one without an assignment and one without groups all give an empty list, so
// the search for a match ends at once and the court stays free.
std::vector<GroupId> CourtManager::getGroupIdsByCourt(const TournamentId& tournamentId, const CourtId& courtId,
                                                      int i) const {
    const std::optional<CourtAssignment> assignment = context_.reader.courtAssignmentById(tournamentId, courtId);
    if (!assignment || !assignment->active || assignment->groupIds.empty()) return {};
    return context_.reader.groupOrderByLastCourtAssignment(assignment->groupIds, i);
}

void CourtManager::putOnCourt(const TournamentId&, const CourtId& courtId, const MatchId& matchId, bool announced) {
    context_.writer.addActiveMatch(courtId, matchId, announced);
}

void CourtManager::takeOff(const TournamentId& tournamentId, const CourtId& courtId) {
    context_.writer.removeActiveMatch(tournamentId, courtId);
}

// Hands the draw to the manager of the group's stage and filters its result. An unknown group
// gives an empty list instead of a failure, which the search treats like a group with nothing to
// draw.
Promise<std::vector<Match>> CourtManager::preDrawMatch(const GroupId& groupId) {
    const std::optional<Group> group = context_.reader.groupOrNullById(groupId);
    if (!group) return Promise<std::vector<Match>>::resolved(context_.draw.scheduler, {});
    return StageManager(context_, group->stageId).preDrawMatch(groupId).then([](const std::vector<Match>& created) {
        std::vector<Match> open;
        std::copy_if(created.begin(), created.end(), std::back_inserter(open),
                     [](const Match& match) { return match.state == MatchState::Open; });
        return open;
    });
}

// Tries the groups from position next onwards and calls itself from the promise callback until a
// match is found or the list ends. A waiting match is preferred over a new draw; one that does not
// fit on a court leads to the pre-draw as well.
Promise<std::optional<Match>> CourtManager::searchGroups(std::vector<GroupId> groups, std::size_t next,
                                                         std::shared_ptr<std::set<GroupId>> exhausted) {
    Scheduler& scheduler = context_.draw.scheduler;
    while (next < groups.size() && exhausted->contains(groups[next])) ++next;
    if (next >= groups.size()) return Promise<std::optional<Match>>::resolved(scheduler, std::nullopt);
    const GroupId groupId = groups[next];
    if (std::optional<Match> waiting = context_.reader.nextMatchByGroup(groupId)) {
        if (fitsOnCourt(*waiting)) return Promise<std::optional<Match>>::resolved(scheduler, std::move(waiting));
    }
    // The callback works on a copy of this manager, so the draw may finish after this object is
    // gone.
    return preDrawMatch(groupId).then(
        [self = *this, groups, next, exhausted, groupId](const std::vector<Match>& created) mutable
        -> Promise<std::optional<Match>> {
            for (const Match& match : created) {
                // Each created match is looked up again by id, so the checks judge the stored
                // record and not the copy the draw returned.
                const std::optional<Match> stored = self.context_.reader.matchOrNullById(match.id);
                if (stored && fitsOnCourt(*stored) && self.context_.reader.checkIfMatchCanBePlayed(*stored))
                    return Promise<std::optional<Match>>::resolved(self.context_.draw.scheduler, stored);
            }
            // Marked only after the pre-draw gave nothing playable. Later courts of the same pass
            // then skip the group and do not start another draw for it.
            exhausted->insert(groupId);
            return self.searchGroups(std::move(groups), next + 1, exhausted);
        });
}

Promise<std::optional<Match>> CourtManager::findNextMatchForCourt(const TournamentId& tournamentId,
                                                                  const CourtId& courtId, int i,
                                                                  std::shared_ptr<std::set<GroupId>> exhausted) {
    std::vector<GroupId> groups = getGroupIdsByCourt(tournamentId, courtId, i);
    return searchGroups(std::move(groups), 0, std::move(exhausted))
        .then([self = *this, courtId](const std::optional<Match>& match) {
            if (!match) self.log_->debug("No match found for court", courtId.str());
            return match;
        });
}

// Works through the free courts in a chain of promises and never in parallel, so the search for a
// later court already sees the matches placed on the earlier ones.
Promise<std::vector<Court>> CourtManager::assignMatches(const TournamentId& tournamentId) {
    const bool announce = announces(tournamentId);
    // A court is released when its match no longer exists or is neither running nor planned, for
    // example because it has been finished.
    for (const ActiveMatch& active : context_.reader.activeMatchesByTournament(tournamentId)) {
        const std::optional<Match> match = context_.reader.matchOrNullById(active.matchId);
        if (!match || (match->state != MatchState::Running && match->state != MatchState::Planned))
            takeOff(tournamentId, active.courtId);
    }
    // Has to follow the clean-up above, or the courts just released would miss this pass.
    const std::vector<Court> free = freeCourts(tournamentId);
    auto exhausted = std::make_shared<std::set<GroupId>>();
    auto stayedFree = std::make_shared<std::vector<Court>>();
    Promise<void> pass = Promise<void>::resolved(context_.draw.scheduler);
    for (std::size_t i = 0; i < free.size(); ++i) {
        const Court court = free[i];
        pass = pass.then([self = *this, tournamentId, court, i, exhausted, stayedFree, announce]() mutable {
            // The position among the free courts, not the court's number, goes into the group
            // order: if courts 2 and 5 are free, they search with 0 and 1.
            return self.findNextMatchForCourt(tournamentId, court.id, static_cast<int>(i), exhausted)
                .then([self, tournamentId, court, stayedFree, announce](const std::optional<Match>& match) mutable {
                    if (!match) {
                        stayedFree->push_back(court);
                        return;
                    }
                    self.putOnCourt(tournamentId, court.id, match->id, announce);
                });
        });
    }
    return pass.then([stayedFree] { return *stayedFree; });
}

// Places a match by hand. Nothing happens when the match or the court is unknown or the match does
// not fit. Otherwise the outcome depends on where the match stands now and whether the target
// court is taken.
void CourtManager::assignMatch(const TournamentId& tournamentId, const MatchId& matchId, const CourtId& courtId) {
    const std::optional<Match> match = context_.reader.matchOrNullById(matchId);
    if (!match || !fitsOnCourt(*match) || !context_.reader.courtById(courtId)) return;
    const std::vector<ActiveMatch> onCourts = context_.reader.activeMatchByMatchId(matchId);
    const std::optional<ActiveMatch> occupying = context_.reader.activeMatchByCourt(tournamentId, courtId);
    const bool onAnotherCourt = std::any_of(onCourts.begin(), onCourts.end(),
                                            [&courtId](const ActiveMatch& active) { return active.courtId != courtId; });
    // Both courts are in use, so the matches trade places: with m on court 1 and n on court 2,
    // moving m to court 2 sends n to court 1. This must be checked before the next case, which
    // would unplan n.
    if (onAnotherCourt && occupying) {
        const auto other = std::find_if(onCourts.begin(), onCourts.end(),
                                        [&courtId](const ActiveMatch& active) { return active.courtId != courtId; });
        return swapMatches(tournamentId, other->courtId, courtId);
    }
    if (occupying) {
        takeOff(tournamentId, courtId);
        context_.writer.unplanMatches({occupying->matchId});
    }
    // A match coming from another court leaves it here, so that it does not stand on two courts.
    for (const ActiveMatch& active : onCourts) takeOff(tournamentId, active.courtId);
    putOnCourt(tournamentId, courtId, matchId, announces(tournamentId));
}

// Does nothing unless both courts hold a match, so it cannot be used to move a match to an empty
// court.
void CourtManager::swapMatches(const TournamentId& tournamentId, const CourtId& courtA, const CourtId& courtB) {
    const std::optional<ActiveMatch> a = context_.reader.activeMatchByCourt(tournamentId, courtA);
    const std::optional<ActiveMatch> b = context_.reader.activeMatchByCourt(tournamentId, courtB);
    if (!a || !b) return;
    // Both records were read above because this removes them. The two courts are cleared before
    // either is filled again.
    takeOff(tournamentId, courtA);
    takeOff(tournamentId, courtB);
    const bool announce = announces(tournamentId);
    // An announcement travels with its match: once announced it stays so, and an unannounced one
    // becomes announced only if the tournament announces automatically.
    putOnCourt(tournamentId, courtA, b->matchId, b->announced || announce);
    putOnCourt(tournamentId, courtB, a->matchId, a->announced || announce);
}

void CourtManager::removeRunningMatch(const TournamentId& tournamentId, const MatchId& matchId) {
    for (const ActiveMatch& active : context_.reader.activeMatchByMatchId(matchId)) takeOff(tournamentId, active.courtId);
}

}  // namespace qor
