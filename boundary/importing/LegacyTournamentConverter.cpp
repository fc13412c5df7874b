/*
 * Converts a legacy tournament document into an export tree with a single discipline, a qualifying
 * stage and, if the document has elimination trees, a second stage. Conversion reads the shared
 * members once in its constructor, and tree() then assembles the nodes from them. Building a group
 * also collects its running matches in running_, which the courts need afterwards, so the stages
 * have to be built before the courts. The caller's overrides are written over the finished root at
 * the very end.
 */
#include "boundary/importing/LegacyTournamentConverter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boundary/export/ExportNodes.h"
#include "boundary/importing/FileNode.h"
#include "boundary/importing/LegacyCourts.h"
#include "boundary/importing/LegacyEntries.h"
#include "boundary/importing/LegacyMappings.h"
#include "boundary/importing/LegacyOptions.h"
#include "boundary/importing/LegacyRounds.h"
#include "boundary/importing/LegacyStandings.h"
#include "boundary/importing/TournamentFileError.h"

namespace qor {

using exporting::hashed;
using importing::FileNode;

namespace {

// Stands in when the document has no sport text.
constexpr char kDefaultSport[] = "table_soccer";

// The settings of a converted tournament: everything the older program did not have is off.
Json tournamentOptions() {
    return hashed({{"appCheckInAllowed", false},
                   {"fairPlayRating", false},
                   {"disableSingleDisciplineCheckInMode", false},
                   {"tvxAppEnabled", false},
                   {"activeMatchSize", "normal"},
                   {"matchAnnouncement", "automatic"},
                   {"shareOnResultPage", false},
                   {"multiDisciplineTournament", false},
                   {"preRegistration", false}});
}

// An empty round list has no match in any state, so the answer is then false.
bool anyMatchIn(const importing::ConvertedRounds& rounds, MatchState state) {
    for (const importing::ConvertedMatch& match : rounds.matches) {
        if (match.state == state) return true;
    }
    return false;
}

class Conversion {
public:
    // The mode is kept twice: stageMode_ is the mapped mode written to the qualifying nodes,
    // documentMode_ the raw text from which the stage options are derived.
    explicit Conversion(const FileNode& document)
        : document_(document),
          documentId_(document.id("_id")),
          nameType_(importing::nameTypeOf(document.member("nameType"))),
          stageMode_(importing::stageModeOf(document.member("mode"))),
          documentMode_(document.text("mode")),
          options_(document.optionalMember("options")),
          groups_(document.list("qualifying")),
          trees_(document.list("eliminations")) {}

    // Meant to be called once per object: running_ is never cleared, so a second call would pass
    // each running match to the courts twice.
    TournamentExportTree tree() {
        // The qualifying stage is built even when the document has no qualifying groups; the
        // elimination stage needs at least one tree.
        Json stages = Json::array({qualifyingStage()});
        if (!trees_.empty()) stages.push_back(eliminationStage());
        // allTreesFinished() is true for an empty list, so the check for trees keeps a tournament
        // without eliminations from counting as finished.
        Json discipline = {{"_id", documentId_ + "_d1"},
                           {"name", "Discipline 1"},
                           {"shortName", "D1"},
                           {"entryType", toString(nameType_.entryType)},
                           {"finished", !trees_.empty() && allTreesFinished()},
                           {"stages", std::move(stages)},
                           {"entryIds", importing::participantIds(groups_)}};

        Json tree = {{"_id", documentId_}};
        // Optional texts are copied only when present, so the tree carries no empty or null member
        // in their place.
        if (const std::optional<std::string> name = document_.optionalText("name")) tree["name"] = *name;
        tree["sport"] = document_.optionalText("sport").value_or(kDefaultSport);
        tree["entryFee"] = false;
        tree["options"] = tournamentOptions();
        tree["state"] = "running";
        tree["adminIds"] = Json::array();
        for (const char* time : {"createdAt", "updatedAt"}) {
            if (const std::optional<std::string> text = document_.optionalText(time)) tree[time] = *text;
        }
        // The version is passed on as raw JSON, whatever its type.
        if (const std::optional<FileNode> version = document_.optionalMember("version"))
            tree["version"] = version->json();
        tree["disciplines"] = Json::array({hashed(std::move(discipline))});
        tree["entries"] = importing::convertedEntries(groups_, nameType_);
        // Has to come after both stages are built, because groupNode() fills running_ on the way.
        tree["courts"] = importing::convertedCourts(options_, running_);
        tree["reannouncements"] = Json::array();
        return tree;
    }

private:
    Json qualifyingStage() {
        const std::string stageId = documentId_ + "_s1";
        // Computed once for the stage and shared by its groups, so all qualifying groups carry the
        // same options as the stage.
        const Json options = hashed(importing::convertedStageOptions(options_, documentMode_));
        const Json standingsConfig = importing::qualifyingStandingsConfig(options_);
        Json groups = Json::array();
        for (std::size_t position = 0; position < groups_.size(); ++position) {
            const FileNode& group = groups_[position];
            group.requireRecord();
            const importing::ConvertedRounds rounds = importing::qualifyingRounds(group, nameType_);
            // A running match decides before a played one: one running and four played matches
            // make the group Running. With neither, as in a group without matches, it is Planned.
            const GroupState state = anyMatchIn(rounds, MatchState::Running)  ? GroupState::Running
                                     : anyMatchIn(rounds, MatchState::Played) ? GroupState::Finished
                                                                              : GroupState::Planned;
            groups.push_back(groupNode(stageId, group, position, state, stageMode_, options, standingsConfig, rounds));
        }
        // The existence of any elimination tree marks the qualifying stage as finished, whatever
        // the states of its groups.
        return stageNode(stageId, "Qualifying", trees_.empty() ? StageState::Running : StageState::Finished, options,
                         stageMode_, std::move(groups));
    }

    Json eliminationStage() {
        const std::string stageId = documentId_ + "_s2";
        Json groups = Json::array();
        for (std::size_t position = 0; position < trees_.size(); ++position) {
            const FileNode& tree = trees_[position];
            tree.requireRecord();
            const importing::ConvertedRounds rounds = importing::treeRounds(tree, nameType_);
            // The tree's own flag decides before its matches do, so a flagged tree is Finished
            // even if one of its matches is in the running state.
            const GroupState state = tree.flag("finished", false)              ? GroupState::Finished
                                     : anyMatchIn(rounds, MatchState::Running) ? GroupState::Running
                                                                               : GroupState::Planned;
            groups.push_back(groupNode(stageId, tree, position, state, treeMode(tree), treeOptions(tree),
                                       importing::eliminationStandingsConfig(), rounds));
        }
        // front() needs a non-empty list, which tree() ensures before it calls this method. The
        // stage takes options and mode from the first tree, while each group node keeps those of
        // its own tree, so trees that differ lose nothing.
        const FileNode& first = trees_.front();
        return stageNode(stageId, "Elimination", allTreesFinished() ? StageState::Finished : StageState::Running,
                         treeOptions(first), treeMode(first), std::move(groups));
    }

    // Builds the node for a qualifying group or an elimination tree alike; the callers supply what
    // differs between them. As a side effect it records the running matches for the courts.
    Json groupNode(const std::string& stageId, const FileNode& group, std::size_t position, GroupState state,
                   const std::string& mode, const Json& options, const Json& standingsConfig,
                   const importing::ConvertedRounds& rounds) {
        const std::string groupId = group.id("_id");
        // Stage and group id are stored with each match because the match lists are local to the
        // stage methods and gone when the courts are converted.
        for (const importing::ConvertedMatch& match : rounds.matches) {
            if (match.state == MatchState::Running)
                running_.push_back({stageId, groupId, match.node["_id"].get<std::string>(), match.tableIds});
        }
        Json node = {{"_id", groupId}};
        if (const std::optional<std::string> name = group.optionalText("name")) node["name"] = *name;
        // The order is the position in the document's list, starting at 0.
        node["order"] = position;
        node["state"] = toString(state);
        node["tournamentMode"] = mode;
        node["options"] = options;
        node["standingsConfig"] = standingsConfig;
        node["rounds"] = rounds.nodes;
        node["standings"] = importing::convertedStandings(group, groupId);
        return hashed(std::move(node));
    }

    // The options arrive already hashed from both callers; only the stage node itself is hashed
    // here.
    static Json stageNode(const std::string& stageId, const char* name, StageState state, const Json& options,
                          const std::string& mode, Json groups) {
        return hashed({{"_id", stageId},
                       {"name", name},
                       {"state", toString(state)},
                       {"options", options},
                       {"tournamentMode", mode},
                       {"groups", std::move(groups)}});
    }

    Json treeOptions(const FileNode& tree) const {
        Json options = importing::convertedStageOptions(tree.optionalMember("options"), documentMode_);
        // Added before hashing, so that the third place setting is part of the hashed options.
        // Without the flag there is no third place match.
        options["eliminationThirdPlace"] = tree.flag("thirdPlace", false);
        return hashed(std::move(options));
    }

    std::string treeMode(const FileNode& tree) const {
        return importing::treeModeOf(tree.flag("double", false), nameType_);
    }

    // One tree without the flag is enough for false; an empty list gives true, which callers have
    // to rule out themselves.
    bool allTreesFinished() const {
        for (const FileNode& tree : trees_) {
            if (!tree.flag("finished", false)) return false;
        }
        return true;
    }

    // Held by reference, so the document node must outlive the conversion; convert() keeps it as a
    // local variable.
    const FileNode& document_;
    const std::string documentId_;
    const importing::NameType nameType_;
    const std::string stageMode_;
    const std::string documentMode_;
    const std::optional<FileNode> options_;
    const std::vector<FileNode> groups_;
    const std::vector<FileNode> trees_;
    // Filled by groupNode() in stage order and read once by tree() for the courts.
    std::vector<importing::RunningMatch> running_;
};

}  // namespace

// Overrides replace whole root members and are not merged: {"options": {...}} discards all
// converted options, and the given value is written as it is, without hashing. Unknown keys are
// added to the root, and anything but an object, such as null, is ignored.
TournamentExportTree LegacyTournamentConverter::convert(const Json& document, const Json& overrides) {
    const FileNode root(document);
    root.requireRecord();
    TournamentExportTree tree = Conversion(root).tree();
    if (overrides.is_object()) {
        for (const auto& [key, value] : overrides.items()) tree[key] = value;
    }
    return tree;
}

}  // namespace qor
