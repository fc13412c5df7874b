/*
 * Turns one group's input into finished standings rows. A draft pairs an assignment with its
 * computed stats, which the bracket and corrected-points steps then receive through pointers. Once
 * the stats are complete, the drafts become JSON rows and are sorted by the stage's columns.
 * Order, rank, an open result and the hash depend on the sorted position, so they are written
 * last.
 */
#include "competition/standings/GroupStandings.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "competition/standings/BracketPlaces.h"
#include "competition/standings/CorrectedPoints.h"
#include "competition/standings/GroupStats.h"
#include "competition/standings/StandingsColumns.h"
#include "competition/standings/StandingsSort.h"
#include "engine/hash/HashUtil.h"
#include "engine/records/RecordIds.h"

namespace qor::standings {
namespace {

// Drawn entries keep their draw order; the others follow in entry order.
std::vector<int> startIndexes(const std::vector<EntryAssignment>& assignments) {
    // The counter starts one past the highest draw order, so an undrawn entry cannot take a drawn
    // one's index: draw orders 2, none, 0 give 2, 3, 0.
    int next = 0;
    for (const EntryAssignment& assignment : assignments) {
        if (assignment.drawOrder) next = std::max(next, *assignment.drawOrder + 1);
    }
    std::vector<int> indexes;
    for (const EntryAssignment& assignment : assignments) {
        indexes.push_back(assignment.drawOrder ? *assignment.drawOrder : next++);
    }
    return indexes;
}

Json entryMetaMembers(const EntryAssignment& assignment) {
    return assignment.entryMeta ? assignment.entryMeta->toJson() : Json::object();
}

// Lives left in last_one_standing, with the offset a late entry was given.
int livesLeft(const StandingStats& stats, const Json& meta, int maxLostMatches) {
    const auto offset = meta.find("maxLostMatchesOffset");
    // A missing or non-numeric offset counts as 0. With 3 allowed losses, 2 lost and an offset of
    // 1, 2 lives are left.
    const int extra = offset != meta.end() && offset->is_number() ? offset->get<int>() : 0;
    return maxLostMatches - stats.matchesLost + extra;
}

struct RowDraft {
    // Points into the input's assignments, so a draft must not outlive the input.
    const EntryAssignment* assignment;
    int startIndex;
    StandingStats stats;
    Json meta;
};

Json rowJson(const GroupStandingsInput& input, const RowDraft& draft) {
    const EntryAssignment& assignment = *draft.assignment;
    Json row = {{"_id", standingsRowId(input.group.id, assignment.entryId)},
                {"entryId", assignment.entryId.str()},
                {"tournamentId", input.group.tournamentId.str()},
                {"stageId", input.group.stageId.str()},
                {"disciplineId", assignment.disciplineId.str()},
                {"groupId", input.group.id.str()},
                {"startIndex", draft.startIndex},
                {"order", 0},
                {"deactivated", input.deactivated.contains(assignment.entryId)},
                {"paused", input.paused.contains(assignment.entryId)}};
    // Meta members fill gaps and cannot replace an id or flag set above; the stats written
    // afterwards do overwrite a meta member of the same name.
    for (const auto& member : draft.meta.items()) {
        if (!row.contains(member.key())) row[member.key()] = member.value();
    }
    draft.stats.writeTo(row);
    return row;
}

std::vector<RowDraft> rowDrafts(const GroupStandingsInput& input, const StandingsRules& rules) {
    std::vector<EntryId> entryIds;
    for (const EntryAssignment& assignment : input.assignments) entryIds.push_back(assignment.entryId);
    StatsTable table = computeGroupStats(input.rounds, entryIds, rules);
    const std::vector<int> indexes = startIndexes(input.assignments);
    std::vector<RowDraft> drafts;
    for (std::size_t i = 0; i < input.assignments.size(); ++i) {
        const EntryAssignment& assignment = input.assignments[i];
        RowDraft draft{&assignment, indexes[i], table[assignment.entryId.str()], entryMetaMembers(assignment)};
        const auto previous = input.previousResults.find(assignment.entryId);
        if (previous != input.previousResults.end()) draft.stats.prelimResult = previous->second;
        drafts.push_back(std::move(draft));
    }
    return drafts;
}

}  // namespace

std::vector<StandingsRow> computeGroupStandings(const GroupStandingsInput& input) {
    const StandingsRules rules = StandingsRules::of(input.options);
    std::vector<RowDraft> drafts = rowDrafts(input, rules);

    // Both lists hold pointers to the stats inside drafts, so drafts must not grow or be reordered
    // until the steps using them are done.
    std::vector<PlacedRow> placed;
    std::vector<CorrectedPointsRow> corrected;
    for (RowDraft& draft : drafts) {
        placed.push_back({draft.assignment->entryId.str(), &draft.stats});
        corrected.push_back({&draft.stats, draft.assignment->deactivated.value_or(false)});
    }
    applyBracketPlaces(input.mode, input.rounds, rules, placed);
    applyCorrectedPoints(corrected);
    if (input.mode == "last_one_standing") {
        // Replaces the count that rating lowered by one per loss, and must precede the row
        // building, which copies lives into the JSON.
        for (RowDraft& draft : drafts) draft.stats.lives = livesLeft(draft.stats, draft.meta, rules.maxLostMatches);
    }

    std::vector<StandingsRow> rows;
    for (const RowDraft& draft : drafts) rows.push_back(StandingsRow::fromJson(rowJson(input, draft)));
    const StandingsConfig& config = input.stage.standingsConfig;
    sortStandings(rows, config, getSelectedColumns(input.mode, input.options, config.columns));
    for (std::size_t position = 0; position < rows.size(); ++position) {
        Json& row = rows[position].source;
        const int place = static_cast<int>(position) + 1;
        row["order"] = static_cast<int>(position);
        row["rank"] = place;
        // Any result other than -1 stays, so result and rank may differ, while rank runs 1, 2, 3
        // without gaps or ties.
        if (row["result"] == -1) row["result"] = place;
        // Comes after order, rank and result are set, so that the hash is taken from the finished
        // row.
        rows[position].hash = HashUtil::assignHash(row).at("hash").get<std::string>();
    }
    return rows;
}

}  // namespace qor::standings
