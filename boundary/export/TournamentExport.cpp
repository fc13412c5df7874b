/*
 * Reads a tournament through the reader and nests it into one JSON tree: disciplines hold stages,
 * stages hold groups, groups hold rounds and standings, and rounds hold matches. Courts, entries
 * and reannouncements are lists beside the disciplines and are tied to them by ids. Each node
 * method copies the chosen members of its record, adds its children, and hashes the node as its
 * last step. That order matters, since a parent's hash is to cover the hashes of its children.
 * Options are passed down from stage to group, so a group's node carries the complete set.
 */
#include "boundary/export/TournamentExport.h"

#include <string>
#include <utility>

#include "boundary/export/ExportNodes.h"
#include "boundary/export/RoundKey.h"
#include "competition/options/OverlayOptions.h"
#include "competition/standings/StandingsColumns.h"

namespace qor {

using exporting::copyMembers;
using exporting::hashed;

namespace {

// A stored options record as a hashed copy; none stored is an empty one.
Json hashedOptions(const Json& record) {
    // A stored value that is not an object, null included, is treated like none.
    const auto found = record.find("options");
    return hashed(found != record.end() && found->is_object() ? *found : Json::object());
}

// The stage's hashed options with every member the group sets taken from the
// group, hashed anew as the group's.
Json groupOptions(const Json& stageOptions, const Json& groupRecord) {
    Json options = stageOptions;
    const auto own = groupRecord.find("options");
    if (own != groupRecord.end() && own->is_object()) {
        // A null in the group leaves the stage's value in place: {a: 1, b: 2} with the group's {a:
        // null, b: 3} gives {a: 1, b: 3}. The group's stored hash is passed over because it
        // belongs to the group's own options, not to the merged ones.
        for (const auto& [key, value] : own->items())
            if (!value.is_null() && key != "hash") options[key] = value;
    }
    return hashed(std::move(options));
}

}  // namespace

// The tournament is read first, so an unknown id fails before any other reading is done. The root
// is returned without a hash of its own, unlike the nodes below it.
TournamentExportTree TournamentExport::createExport(const TournamentId& tournamentId) const {
    const Json tournament = reader_.tournamentById(tournamentId).toJson();
    Json tree = copyMembers(tournament, {"_id", "code", "sport", "name", "description", "startTime", "endTime",
                                         "locationId", "seriesId", "entryFee", "entryFeeCurrency"});
    tree["options"] = hashedOptions(tournament);
    // A member the record lacks stays absent from the tree instead of appearing as null.
    for (const char* member : {"state", "stateDetail", "ownerId", "adminIds", "createdAt", "updatedAt"}) {
        const auto found = tournament.find(member);
        if (found != tournament.end()) tree[member] = *found;
    }

    Json disciplines = Json::array();
    for (const auto& discipline : reader_.disciplinesByTournament(tournamentId))
        disciplines.push_back(disciplineNode(discipline));
    tree["disciplines"] = std::move(disciplines);
    tree["version"] = kVersion;

    Json courts = Json::array();
    for (const auto& court : reader_.courtsByTournament(tournamentId)) courts.push_back(courtNode(tournamentId, court));
    tree["courts"] = std::move(courts);

    Json entries = Json::array();
    for (const auto& entry : reader_.allPlayersAndTeams()) entries.push_back(exporting::entryNode(entry, reader_));
    tree["entries"] = std::move(entries);

    Json reannouncements = Json::array();
    for (const auto& reannouncement : reader_.reannouncementsByTournament(tournamentId))
        reannouncements.push_back(hashed(reannouncement.toJson()));
    tree["reannouncements"] = std::move(reannouncements);
    return tree;
}

Json TournamentExport::disciplineNode(const Discipline& discipline) const {
    Json node = copyMembers(discipline.toJson(), {"_id", "name", "shortName", "entryType"});
    // An unset flag is exported as false, so the member is present in every discipline node.
    node["finished"] = discipline.finished.value_or(false);
    Json stages = Json::array();
    for (const auto& stage : reader_.stagesByDiscipline(discipline.id)) stages.push_back(stageNode(stage));
    node["stages"] = std::move(stages);
    Json entryIds = Json::array();
    for (const auto& id : reader_.entryIdsByDiscipline(discipline.id, true)) entryIds.push_back(id.str());
    node["entryIds"] = std::move(entryIds);
    return hashed(std::move(node));
}

Json TournamentExport::stageNode(const Stage& stage) const {
    const Json record = stage.toJson();
    Json node = copyMembers(record, {"_id", "name", "state"});
    // Must be set before the groups are built, because each group node starts from these options.
    node["options"] = hashedOptions(record);
    node["tournamentMode"] = stage.tournamentMode;
    Json groups = Json::array();
    for (const auto& group : reader_.groupsByStage(stage.id))
        groups.push_back(groupNode(group, stage, node["options"]));
    node["groups"] = std::move(groups);
    return hashed(std::move(node));
}

Json TournamentExport::groupNode(const Group& group, const Stage& stage, const Json& stageOptions) const {
    const Json record = group.toJson();
    // A group without a mode of its own takes the stage's. The result is used both for the node
    // and for choosing the columns below.
    const std::string mode = group.tournamentMode.value_or(stage.tournamentMode);
    Json node = copyMembers(record, {"_id", "name", "order", "state"});
    node["tournamentMode"] = mode;
    node["options"] = groupOptions(stageOptions, record);

    // The same overlay of group on stage as in the node's options, but on the typed records that
    // the column selection takes. The merged JSON above is only for the export.
    const StageOptions options = overlayOptions(stage.options, group.options.value_or(StageOptions{}));
    Json config = stage.standingsConfig.toJson();
    Json columns = Json::array();
    // The columns exported are the selected ones, not the configured list as it is stored. Each is
    // hashed before it replaces that list, and only then is the config hashed.
    for (const auto& column : getSelectedColumns(mode, options, stage.standingsConfig.columns))
        columns.push_back(hashed(column.toJson()));
    config["columns"] = std::move(columns);
    node["standingsConfig"] = hashed(std::move(config));

    Json rounds = Json::array();
    for (const auto& round : reader_.roundsByGroup(group.id)) rounds.push_back(roundNode(round));
    node["rounds"] = std::move(rounds);
    Json standings = Json::array();
    // Deactivated and paused entries are asked for too, so their rows are part of the export.
    for (const auto& row : reader_.standingsByGroup(group.id, {.includeDeactivated = true, .includePaused = true}))
        standings.push_back(hashed(row.toJson()));
    node["standings"] = std::move(standings);
    return hashed(std::move(node));
}

Json TournamentExport::roundNode(const Round& round) const {
    // The name is the round key, so an unnamed round still gets a text here, its number counted
    // from 1.
    Json node = {{"_id", round.id.str()}, {"index", round.index}, {"name", roundKey(round)}};
    Json matches = Json::array();
    for (const auto& match : reader_.matchesByRound(round.id))
        matches.push_back(hashed(
            copyMembers(match.toJson(), {"_id", "entries", "entryIds", "state", "encounters", "startTime", "endTime",
                                         "winner", "draw", "points", "adminConfirmation", "confirmations"})));
    node["matches"] = std::move(matches);
    return hashed(std::move(node));
}

Json TournamentExport::courtNode(const TournamentId& tournamentId, const Court& court) const {
    Json node = copyMembers(court.toJson(), {"_id", "name", "number"});
    const std::optional<CourtAssignment> assignment = reader_.courtAssignmentById(tournamentId, court.id);
    // A court without an assignment counts as not active.
    node["active"] = assignment && assignment->active;
    const std::optional<ActiveMatch> active = reader_.activeMatchByCourt(tournamentId, court.id);
    // A match on the court that is not yet announced leaves all three members out.
    // PlayedMatchCollector reads currentMatchId as optional and ties the court to its match by it.
    if (active && active->announced) {
        node["currentStageId"] = active->stageId.str();
        node["currentGroupId"] = active->groupId.str();
        node["currentMatchId"] = active->matchId.str();
    }
    return hashed(std::move(node));
}

TournamentExportTree exportTournament(const TournamentReader& reader, const TournamentId& tournamentId) {
    return TournamentExport(reader).createExport(tournamentId);
}

}  // namespace qor
