/*
 * Replays a checked import plan as a sequence of changes on a persistence service. The order
 * follows what later steps look up: disciplines, stages and groups come before the entries
 * assigned to them, and matches before the courts that show them. While writing, the writer
 * collects the discipline and group ids and an index of the matches, which the court and entry
 * steps then use. An error stops the sequence where it stands, and the changes already applied are
 * not undone here.
 */
#include "boundary/importing/WriteImportPlan.h"

#include <map>
#include <set>
#include <string>

#include "boundary/importing/TournamentFileError.h"
#include "engine/changes/ChangeBuilders.h"
#include "engine/records/RecordIds.h"

namespace qor::importing {
namespace {

// Serves a single write: the collected ids and matches are never reset, so a second call would add
// to them. It refers to the plan and the service, and both must outlive it.
class PlanWriter {
public:
    PlanWriter(const ImportPlan& plan, PersistenceService& persistence)
        : plan_(plan), persistence_(persistence), handler_(persistence.changeHandler) {}

    // The three passes over the disciplines are separate on purpose: the whole structure exists
    // before the first entry is assigned, and the assignments are done before rounds and matches
    // are added. Courts need the ids from the first pass and the matches from the third.
    void write() {
        record(changes::addTournament(plan_.tournament));
        addEntries();
        for (const PlannedDiscipline& discipline : plan_.disciplines) addDiscipline(discipline);
        for (const PlannedDiscipline& discipline : plan_.disciplines) assignEntries(discipline);
        for (const PlannedDiscipline& discipline : plan_.disciplines)
            for (const PlannedStage& stage : discipline.stages)
                for (const PlannedGroup& group : stage.groups) addGroupContent(group);
        addCourts();
        markEntries();
    }

private:
    void record(const Change& change) { handler_.applyChange(change); }

    const TournamentId& tournamentId() const { return plan_.tournament.id; }

    void addEntries() {
        std::vector<Entry> entries;
        for (const PlannedEntry& planned : plan_.entries) entries.push_back(planned.entry);
        persistence_.writer.addEntries(entries);
    }

    void addDiscipline(const PlannedDiscipline& discipline) {
        record(changes::addDiscipline(discipline.discipline));
        for (const PlannedStage& stage : discipline.stages) {
            record(changes::addStage(stage.stage));
            for (const PlannedGroup& group : stage.groups) {
                record(changes::addGroup(group.group));
                // Gathered over all disciplines, since a court assignment lists the groups of the
                // whole tournament.
                groupIds_.push_back(group.group.id);
            }
        }
        disciplineIds_.push_back(discipline.discipline.id);
    }

    // The first stage takes every entry of the discipline, a later one those
    // with a standings row in one of its groups; each goes to the group of its row.
    void assignEntries(const PlannedDiscipline& discipline) {
        for (std::size_t position = 0; position < discipline.stages.size(); ++position) {
            const PlannedStage& stage = discipline.stages[position];
            // emplace keeps the first group if an entry has rows in two groups of the stage, so an
            // entry is assigned once per stage for each time the discipline lists it.
            std::map<EntryId, GroupId> groupOfRow;
            for (const PlannedGroup& group : stage.groups)
                for (const EntryId& entryId : group.rowEntryIds) groupOfRow.emplace(entryId, group.group.id);
            for (const EntryId& entryId : discipline.entryIds) {
                const auto row = groupOfRow.find(entryId);
                const bool hasRow = row != groupOfRow.end();
                // An entry without a row did not reach this later stage. With rows for a and b in
                // stage 1 and entries a, b and c, stage 0 takes all three and stage 1 skips c. In
                // stage 0, an entry without a row is assigned with no group.
                if (position > 0 && !hasRow) continue;
                record(changes::assignEntries({entryId}, tournamentId(), discipline.discipline.id, stage.stage.id,
                                              hasRow ? std::optional<GroupId>(row->second) : std::nullopt, false,
                                              std::nullopt));
            }
        }
    }

    void addGroupContent(const PlannedGroup& group) {
        if (group.drawOrder) record(changes::updateDrawOrder(group.group.id, *group.drawOrder));
        for (const PlannedRound& round : group.rounds) {
            record(changes::addRound(round.round));
            if (!round.matches.empty()) record(changes::addMatches(round.matches));
            // Stores pointers into the plan rather than copies, which holds because the plan is
            // constant and outlives the writer. For a repeated match id the first match stays.
            for (const Match& match : round.matches) matches_.emplace(match.id, &match);
        }
    }

    void addCourts() {
        std::vector<Court> courts;
        std::vector<CourtAssignment> assignments;
        std::vector<ActiveMatch> shown;
        for (const PlannedCourt& planned : plan_.courts) {
            courts.push_back(planned.court);
            // Each court is assigned to all disciplines and groups of the plan, so this must run
            // after addDiscipline has collected their ids.
            assignments.push_back(CourtAssignment{.id = courtAssignmentId(planned.court.id, tournamentId()),
                                                  .tournamentId = tournamentId(),
                                                  .courtId = planned.court.id,
                                                  .active = planned.active,
                                                  .disciplineIds = disciplineIds_,
                                                  .groupIds = groupIds_});
            if (planned.current) shown.push_back(shownMatch(planned.court.id, *planned.current));
        }
        record(changes::addCourts(courts));
        record(changes::saveCourtAssignments(assignments));
        if (!shown.empty()) record(changes::addActiveMatches(shown));
    }

    ActiveMatch shownMatch(const CourtId& courtId, const CurrentMatch& current) const {
        // The entries of a shown match are taken from the match itself, while its stage and group
        // come from the court's own data.
        const auto match = matches_.find(current.matchId);
        if (match == matches_.end()) throw TournamentFileError("Match not found: " + current.matchId.str());
        return ActiveMatch{.courtId = courtId,
                           .matchId = current.matchId,
                           .tournamentId = tournamentId(),
                           .stageId = current.stageId,
                           .groupId = current.groupId,
                           .entryIds = match->second->entryIds,
                           .announced = true};
    }

    // A repeated entry node counts as the entry's first one, as for the entries themselves.
    void markEntries() {
        std::vector<std::set<EntryId>> entered;
        for (const DisciplineId& disciplineId : disciplineIds_) {
            // The sets are read from the store before any entry is deactivated, and entered[i]
            // belongs to disciplineIds_[i].
            const std::vector<EntryId> ids = persistence_.reader.entryIdsByDiscipline(disciplineId, true);
            entered.emplace_back(ids.begin(), ids.end());
        }
        std::set<EntryId> seen;
        for (const PlannedEntry& planned : plan_.entries) {
            if (!seen.insert(planned.entry.id).second) continue;
            if (planned.paused) record(changes::pauseEntry(planned.entry.id));
            if (!planned.removed) continue;
            // A removed entry is deactivated in each discipline it was entered in: one found in
            // the sets at 0 and 2 gets two changes. One that is in no discipline gets none.
            for (std::size_t index = 0; index < disciplineIds_.size(); ++index) {
                if (entered[index].contains(planned.entry.id))
                    record(changes::deactivateEntry(planned.entry.id, disciplineIds_[index]));
            }
        }
    }

    const ImportPlan& plan_;
    PersistenceService& persistence_;
    ChangeHandler& handler_;
    std::vector<DisciplineId> disciplineIds_;
    std::vector<GroupId> groupIds_;
    std::map<MatchId, const Match*> matches_;
};

}  // namespace

void writeImportPlan(const ImportPlan& plan, PersistenceService& persistence) {
    PlanWriter(plan, persistence).write();
}

}  // namespace qor::importing
