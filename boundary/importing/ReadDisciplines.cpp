/*
 * Reads the discipline nodes of an export tree from the top down into planned records. Each level
 * builds its own record first and passes it to its children, which copy the parent ids from there,
 * so ownership follows from the nesting in the file. Disciplines, stages and matches are ordered
 * by list position, while groups and rounds bring their own number. What a group shares with its
 * stage is left out of the group's record.
 */
#include "boundary/importing/ReadDisciplines.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "boundary/export/ExportNodes.h"
#include "boundary/importing/NodeOptions.h"
#include "boundary/importing/RoundKeyName.h"
#include "engine/modes/ModeConfigs.h"
#include "engine/modes/UnknownModeError.h"
#include "engine/writer/NewRecord.h"

namespace qor::importing {
namespace {

// The members a round gives each of its matches; a match node cannot change them.
constexpr const char* kMatchOwnerMembers[] = {"tournamentId", "stageId", "groupId", "roundId", "roundOrder", "order"};

// Looks the mode up only to see whether it is known and discards the configuration. The lookup's
// error is turned into a failure of the node, so that the message concerns the file.
std::string knownMode(const FileNode& node) {
    const std::string mode = node.text();
    try {
        static_cast<void>(modeConfig(mode));
    } catch (const UnknownModeError&) {
        node.fail("names no tournament mode");
    }
    return mode;
}

// The keys of a group's options whose value differs from the stage's.
std::optional<Json> ownOptions(const Json& groupOptions, const Json& stageOptions) {
    Json own = Json::object();
    // With stage options {a: 1, b: 2} and group options {a: 1, b: 3, c: 4} the result is {b: 3, c:
    // 4}. A key that only the stage has is not recorded.
    for (const auto& [key, value] : groupOptions.items()) {
        const auto stageValue = stageOptions.find(key);
        if (stageValue == stageOptions.end() || *stageValue != value) own[key] = value;
    }
    if (own.empty()) return std::nullopt;
    return own;
}

// The stage keeps its first group's columns by id, sort and visibility.
Json stageStandingsConfig(const std::vector<FileNode>& groups) {
    // Without a group there is no configuration to take over, so the stage gets one with no
    // columns.
    if (groups.empty())
        return {{"columns", Json::array()}, {"direction", "rtl"}, {"hidePaused", false}, {"hideRemoved", false}};
    const FileNode node = groups.front().member("standingsConfig");
    node.requireRecord();
    Json columns = Json::array();
    for (const FileNode& column : node.list("columns")) {
        column.requireRecord();
        // Copying just these members leaves out the others that an exported column carries, such
        // as its renderer and hash.
        columns.push_back(exporting::copyMembers(column.json(), {"_id", "sort", "visible"}));
    }
    Json config = {{"columns", std::move(columns)}};
    config.update(exporting::copyMembers(node.json(), {"direction", "hidePaused", "hideRemoved"}));
    // The configuration passes through its record type and back, so the stage stores the form
    // which that type writes.
    return recordAt<StandingsConfig>(node, config).toJson();
}

// Starts from the members the round dictates and lays the node's own members over them. The node's
// hash and its copies of the dictated members are removed first, so a match node that names
// another groupId still ends up in the group it is nested in.
Match matchRecord(const FileNode& node, const Round& round, int order) {
    node.requireRecord();
    Json record = {{"tournamentId", round.tournamentId.str()},
                   {"stageId", round.stageId.str()},
                   {"groupId", round.groupId.str()},
                   {"roundId", round.id.str()},
                   {"roundOrder", round.order},
                   {"order", order}};
    Json own = node.json();
    own.erase("hash");
    for (const char* member : kMatchOwnerMembers) own.erase(member);
    // Absent and null confirmations both become an empty list before the overlay.
    if (!own.contains("confirmations") || own["confirmations"].is_null()) own["confirmations"] = Json::array();
    return recordAt<Match>(node, writer::overlaid(std::move(record), own, "Match"));
}

PlannedRound plannedRound(const FileNode& node, const Group& group) {
    node.requireRecord();
    // The index serves as the round's order too, and the round's name is worked out from its key
    // together with this index. The position in the list plays no part.
    const int index = node.member("index").wholeInt();
    const RoundNaming naming = roundNamingFromKey(node.optionalText("name"), index);
    Json record = {{"_id", node.id("_id")},
                   {"tournamentId", group.tournamentId.str()},
                   {"stageId", group.stageId.str()},
                   {"groupId", group.id.str()},
                   {"groupOrder", group.order},
                   {"order", index},
                   {"index", index}};
    if (naming.name) record["name"] = toString(*naming.name);
    if (naming.nameParams) record["nameParams"] = *naming.nameParams;
    // The round record has to exist before its matches, which take their ids and round order from
    // it.
    PlannedRound planned{recordAt<Round>(node, record), {}};
    const std::vector<FileNode> matches = node.list("matches");
    // List position becomes the match order: the third match gets order 2.
    for (std::size_t position = 0; position < matches.size(); ++position)
        planned.matches.push_back(matchRecord(matches[position], planned.round, static_cast<int>(position)));
    return planned;
}

// Rows name their entries; a start index below 0 (or none) leaves the draw order as it is.
void readStandings(const FileNode& node, PlannedGroup& planned) {
    std::vector<std::pair<std::int64_t, EntryId>> starts;
    bool allStarted = true;
    for (const FileNode& row : node.list("standings")) {
        row.requireRecord();
        const EntryId entryId(row.id("entryId"));
        planned.rowEntryIds.push_back(entryId);
        const std::optional<FileNode> startIndex = row.optionalMember("startIndex");
        // A missing start index becomes -1, so a single row without one is enough to leave the
        // draw order unset.
        const std::int64_t start =
            startIndex ? startIndex->wholeNumber(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) : -1;
        allStarted = allStarted && start >= 0;
        starts.emplace_back(start, entryId);
    }
    if (starts.empty() || !allStarted) return;
    // Start indexes 2, 0, 1 for entries A, B, C give the draw order B, C, A. The sort is stable,
    // so rows with equal indexes keep their order in the file.
    std::stable_sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The draw order is optional: it is created only here, which keeps "no order known" apart from
    // an order that was read.
    planned.drawOrder.emplace();
    for (const auto& start : starts) planned.drawOrder->push_back(start.second);
}

// The stage options have to come without their hash, as the group's own do, or the comparison
// would report differences that are none.
PlannedGroup plannedGroup(const FileNode& node, const Stage& stage, const Json& stageOptions) {
    node.requireRecord();
    // Taking the first discipline id is valid because plannedStage() gives each stage exactly one.
    Json record = {{"_id", node.id("_id")},
                   {"tournamentId", stage.tournamentId.str()},
                   {"disciplineIds", Json::array({stage.disciplineIds.front().str()})},
                   {"stageId", stage.id.str()},
                   {"order", node.member("order").wholeInt()}};
    if (const std::optional<std::string> name = node.optionalText("name")) record["name"] = *name;
    record["state"] = node.member("state").json();
    if (const std::optional<FileNode> mode = node.optionalMember("tournamentMode")) {
        const std::string own = knownMode(*mode);
        // A mode equal to the stage's is not stored, but it still has to be a known one.
        if (own != stage.tournamentMode) record["tournamentMode"] = own;
    }
    // A group without options is compared as an empty record and so keeps none of its own.
    if (const std::optional<Json> options = ownOptions(nodeOptions(node).value_or(Json::object()), stageOptions))
        record["options"] = *options;
    // The group record comes first because the rounds copy its ids and order; readStandings() then
    // fills the remaining members.
    PlannedGroup planned{recordAt<Group>(node, record), {}, {}, {}};
    for (const FileNode& round : node.list("rounds")) planned.rounds.push_back(plannedRound(round, planned.group));
    readStandings(node, planned);
    return planned;
}

PlannedStage plannedStage(const FileNode& node, const Discipline& discipline, int order) {
    node.requireRecord();
    // The groups are read before the stage record is built, because the stage takes its standings
    // configuration from the first of them.
    const std::vector<FileNode> groups = node.list("groups");
    const Json options = nodeOptions(node).value_or(Json::object());
    const Json record = {{"_id", node.id("_id")},
                         {"tournamentId", discipline.tournamentId.str()},
                         {"disciplineIds", Json::array({discipline.id.str()})},
                         {"order", order},
                         {"name", node.text("name")},
                         {"options", options},
                         {"standingsConfig", stageStandingsConfig(groups)},
                         {"tournamentMode", knownMode(node.member("tournamentMode"))},
                         {"state", node.member("state").json()}};
    PlannedStage planned{recordAt<Stage>(node, record), {}};
    // The groups get the same options that went into the stage record, as the base for finding
    // their differences.
    for (const FileNode& group : groups) planned.groups.push_back(plannedGroup(group, planned.stage, options));
    return planned;
}

PlannedDiscipline plannedDiscipline(const FileNode& node, const TournamentId& tournamentId, int order,
                                    const std::set<EntryId>& entryIds) {
    node.requireRecord();
    Json record = {{"_id", node.id("_id")},
                   {"tournamentId", tournamentId.str()},
                   {"order", order},
                   {"name", node.text("name")},
                   {"shortName", node.text("shortName")},
                   {"entryType", node.member("entryType").json()}};
    // The flag is written only when true; false and absent look the same in the record.
    if (node.flag("finished", false)) record["finished"] = true;
    PlannedDiscipline planned{recordAt<Discipline>(node, record), {}, {}};
    const std::vector<FileNode> stages = node.list("stages");
    for (std::size_t position = 0; position < stages.size(); ++position)
        planned.stages.push_back(plannedStage(stages[position], planned.discipline, static_cast<int>(position)));
    for (const FileNode& entryId : node.list("entryIds")) {
        planned.entryIds.emplace_back(entryId.id());
        // The set covers the whole file, so an entry has to be in the tree's entry list before a
        // discipline can name it. The failure is raised on the id itself, not on the discipline.
        if (!entryIds.contains(planned.entryIds.back())) entryId.fail("names no entry of the file");
    }
    return planned;
}

}  // namespace

std::vector<PlannedDiscipline> readDisciplines(const FileNode& root, const TournamentId& tournamentId,
                                               const std::set<EntryId>& entryIds) {
    std::vector<PlannedDiscipline> disciplines;
    const std::vector<FileNode> nodes = root.list("disciplines");
    for (std::size_t position = 0; position < nodes.size(); ++position)
        disciplines.push_back(plannedDiscipline(nodes[position], tournamentId, static_cast<int>(position), entryIds));
    return disciplines;
}

}  // namespace qor::importing
