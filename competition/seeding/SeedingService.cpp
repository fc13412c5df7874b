/*
 * Turns the standings of one source stage into match pairings. getSeed reads the rows, rejects
 * combinations it cannot place, forms the sides, places them by entry seeding mode and finally
 * keeps just the formed teams that were placed. getPouleSeeds shares the row selection but deals
 * the entries into several poules, while poulesFinished checks the same stage's groups against
 * their standings. The random source is handed on only when teams are to be formed. Reader and
 * random source are held by reference, so both must outlive the service.
 */
#include "competition/seeding/SeedingService.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "competition/elimination/DirectPlayoffsSeeder.h"
#include "competition/elimination/EliminationSeeder.h"
#include "competition/modes/ModeRegistry.h"
#include "competition/poules/PouleLayout.h"
#include "competition/seeding/PouleFinalsSeed.h"
#include "competition/seeding/SeedingErrors.h"
#include "competition/standings/StandingsColumns.h"
#include "engine/json/Json.h"
#include "engine/reader/Interleave.h"
#include "engine/records/UnreachableCaseError.h"

namespace qor {
namespace {

constexpr char kPoulesMode[] = "poules";

bool isPouleFinals(EntrySeedingMode mode) {
    return mode == EntrySeedingMode::PoulesPrincipale || mode == EntrySeedingMode::PoulesComplementaire;
}

// Groups without rows count for nothing: two empty groups give false, just like no groups at all.
bool hasRows(const RankedGroups& groups) {
    return std::any_of(groups.begin(), groups.end(), [](const auto& rows) { return !rows.empty(); });
}

std::vector<EntryId> entryIdsOf(const std::vector<StandingsRow>& rows) {
    std::vector<EntryId> ids;
    for (const StandingsRow& row : rows) ids.push_back(row.entryId);
    return ids;
}

std::vector<std::vector<EntryId>> entryIdsOf(const RankedGroups& groups) {
    std::vector<std::vector<EntryId>> ids;
    for (const auto& rows : groups) ids.push_back(entryIdsOf(rows));
    return ids;
}

// Checked before any team is drawn.
void rejectUnsupported(const SeedRequest& request, const RankedGroups& rows) {
    if (isPouleFinals(request.entrySeedingMode)) {
        // The rows are already cut to the place range here. This check comes before the team
        // check, so a request with no rows and createTeams set fails with PouleNotFinishedError.
        if (!hasRows(rows)) throw PouleNotFinishedError("no standings available");
        if (request.createTeams) {
            throw SeedingNotSupportedError("Poules finals seeding not supported in combination with team seeding");
        }
    }
    if (request.entrySeedingMode == EntrySeedingMode::CrossGroupElimination && request.createTeams) {
        throw SeedingNotSupportedError("Cross group elimination not supported in combination with team seeding");
    }
}

SeedSides sidesOf(const SeedRequest& request, const RankedGroups& rows, RandomSource& random) {
    if (!request.createTeams) return entriesAsSides(entryIdsOf(rows));
    // A missing size means 1. A negative size is raised to 0 before the cast, because -1 as
    // std::size_t would become a huge team size.
    const auto teamSize = static_cast<std::size_t>(std::max(request.options.numPlayersPerTeam.value_or(1), 0));
    return formTeams(entryIdsOf(rows), request.teamSeedingMode, teamSize, modeConfig(request.mode).transientTeams,
                     random);
}

// First with second; a lone last side has no opponent and is left out.
Seed pairsOf(const std::vector<MatchSide>& table, const std::vector<Entry>& newEntries, std::vector<EntryId>& leftOut) {
    Seed seed;
    // Comparing index + 1 with the size keeps an empty table from wrapping round, as size() - 1
    // would. Five sides give the pairs 0-1 and 2-3, and side 4 remains.
    for (std::size_t index = 0; index + 1 < table.size(); index += 2) seed.push_back({table[index], table[index + 1]});
    if (table.size() % 2 == 1) {
        // What goes into leftOut is the members, not the side itself. newEntries is passed along
        // because the side may be a team formed for this very seed.
        const std::vector<EntryId> dropped = memberIdsOf(table.back(), newEntries);
        leftOut.insert(leftOut.end(), dropped.begin(), dropped.end());
    }
    return seed;
}

std::vector<MatchSide> sidesOfRows(const std::vector<StandingsRow>& rows) {
    const std::vector<EntryId> ids = entryIdsOf(rows);
    return {ids.begin(), ids.end()};
}

// The formed teams that made it into the seed.
std::vector<Entry> teamsInSeed(const Seed& seed, const std::vector<Entry>& newEntries) {
    std::unordered_set<EntryId> seeded;
    for (const ModeMatch& match : seed) {
        for (const MatchSide& side : match) {
            // Sides that hold something other than an entry id are skipped, since formed teams are
            // looked up by id.
            if (const auto* id = std::get_if<EntryId>(&side)) seeded.insert(*id);
        }
    }
    std::vector<Entry> teams;
    // Copying from newEntries rather than from the set keeps the order in which the teams were
    // formed.
    std::copy_if(newEntries.begin(), newEntries.end(), std::back_inserter(teams),
                 [&seeded](const Entry& team) { return seeded.contains(team.id); });
    return teams;
}

}  // namespace

SeedingService::SeedingService(const TournamentReader& reader, RandomSource& random, StageId sourceStageId)
    : reader_(reader), random_(random), sourceStageId_(std::move(sourceStageId)) {}

SeedResult SeedingService::getSeed(const SeedRequest& request) const {
    const RankedGroups rows = selectedRows(request);
    // Must run before sidesOf, so that a rejected request uses up no random numbers.
    rejectUnsupported(request, rows);
    const SeedSides sides = sidesOf(request, rows, random_);
    SeedResult result;
    // Copied before placing, because placedSeed appends to this list: the result holds those left
    // out while forming sides, then those left out while pairing.
    result.leftOut = sides.leftOut;
    result.seed = placedSeed(request, rows, sides, result.leftOut);
    // A formed team without an opponent is missing here, while its members stand in leftOut.
    result.newEntries = teamsInSeed(result.seed, sides.newEntries);
    return result;
}

std::vector<GroupSeed> SeedingService::getPouleSeeds(const SeedRequest& request) const {
    if (request.createTeams) {
        throw SeedingNotSupportedError("Poules seeding not supported in combination with team creation");
    }
    std::vector<EntryId> ranked;
    // Groups are joined one after the other, not merged by rank: rows a1, a2 and b1, b2 are dealt
    // in the order a1, a2, b1, b2.
    for (const auto& ids : entryIdsOf(selectedRows(request))) ranked.insert(ranked.end(), ids.begin(), ids.end());
    std::vector<GroupSeed> poules;
    const std::vector<std::vector<EntryId>> dealt = PouleLayout::snakeDistribution(ranked);
    for (std::size_t index = 0; index < dealt.size(); ++index) {
        poules.push_back({.name = PouleLayout::pouleName(index),
                          .tournamentMode = kPoulesMode,
                          .options = request.options,
                          .seed = PouleLayout::createPouleSeed(dealt[index]),
                          .newEntries = {}});
    }
    return poules;
}

bool SeedingService::poulesFinished(const StageStandingsFilter& source) const {
    std::vector<Group> poules = reader_.groupsByStage(sourceStageId_);
    // Drops the poules outside the filter. An unset group or discipline excludes nothing; when
    // both are set, a poule has to match both.
    std::erase_if(poules, [&source](const Group& group) {
        const bool otherGroup = source.groupId && group.id != *source.groupId;
        const bool otherDiscipline =
            source.disciplineId && std::find(group.disciplineIds.begin(), group.disciplineIds.end(),
                                             *source.disciplineId) == group.disciplineIds.end();
        return otherGroup || otherDiscipline;
    });
    // Without this, all_of over no poules would be true and a stage with nothing to play would
    // pass as finished.
    if (poules.empty()) return false;
    const std::vector<GroupStandings> standings = reader_.standingsByStageGrouped(sourceStageId_, source);
    // Walks the poules rather than the standings, so that a poule with no standings at all counts
    // as unfinished instead of going unnoticed.
    return std::all_of(poules.begin(), poules.end(), [&standings](const Group& poule) {
        const auto rows = std::find_if(standings.begin(), standings.end(),
                                       [&poule](const GroupStandings& each) { return each.groupId == poule.id; });
        // The empty test is needed because all_of is also true for a poule without rows.
        return rows != standings.end() && !rows->rows.empty() &&
               std::all_of(rows->rows.begin(), rows->rows.end(), hasFinalPoulePlace);
    });
}

RankedGroups SeedingService::selectedRows(const SeedRequest& request) const {
    RankedGroups groups;
    for (GroupStandings& group : reader_.standingsByStageGrouped(sourceStageId_, request.source)) {
        groups.push_back(std::move(group.rows));
    }
    // With neither bound set the groups go back as read, and the stage is not loaded for its
    // columns. One bound alone is enough to apply the range.
    if (!request.fromPlace && !request.toPlace) return groups;
    return keepPlaceRange(groups, sortColumns(), request.fromPlace, request.toPlace);
}

// Takes mode, options and column choice from the source stage and not from the request, because
// the rows being ranked were produced there.
std::vector<StandingsColumnInfo> SeedingService::sortColumns() const {
    const Stage stage = reader_.stageById(sourceStageId_);
    return getSelectedColumns(stage.tournamentMode, stage.options, stage.standingsConfig.columns);
}

Seed SeedingService::placedSeed(const SeedRequest& request, const RankedGroups& rows, const SeedSides& sides,
                                std::vector<EntryId>& leftOut) const {
    const auto& groups = sides.groups;
    switch (request.entrySeedingMode) {
        case EntrySeedingMode::Normal:
            // Zero groups also take the interleave branch, so front() is not called on an empty
            // list. This is the one mode that adds to leftOut.
            return pairsOf(groups.size() == 1 ? groups.front() : interleave(groups), sides.newEntries, leftOut);
        case EntrySeedingMode::CrossGroupElimination:
            // Ranks the rows themselves, since comparing entries of different groups needs their
            // statistics, which the sides do not carry. Teams cannot get lost by this:
            // rejectUnsupported has refused createTeams for this mode.
            return EliminationSeeder::createFromTable(sidesOfRows(rankAcrossGroups(rows, sortColumns())));
        case EntrySeedingMode::Elimination:
            return groups.size() == 1 ? EliminationSeeder::createFromTable(groups.front())
                                      : EliminationSeeder::createFromGroups(groups);
        case EntrySeedingMode::DirectPlayoffs:
            return groups.size() == 1 ? DirectPlayoffsSeeder::createMatchesFromTable(groups.front())
                                      : DirectPlayoffsSeeder::createSeedFromGroups(groups);
        case EntrySeedingMode::PoulesPrincipale:
            // Both poule finals modes work from the rows, not the sides, and are likewise refused
            // with createTeams.
            return pouleFinalsSeed(rows, PouleFinals::Principale);
        case EntrySeedingMode::PoulesComplementaire:
            return pouleFinalsSeed(rows, PouleFinals::Complementaire);
    }
    // Reached when the enum holds a value outside the cases above, for instance one cast from an
    // integer.
    throw UnreachableCaseError(Json(static_cast<int>(request.entrySeedingMode)));
}

}  // namespace qor
