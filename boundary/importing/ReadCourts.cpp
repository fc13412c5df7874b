/*
 * Reads the court nodes of an export tree into planned courts in list order, each with its active
 * flag and, if known, its current match.
 */
#include "boundary/importing/ReadCourts.h"

namespace qor::importing {
namespace {

std::optional<CurrentMatch> currentMatch(const FileNode& node) {
    const std::optional<std::string> stageId = node.optionalText("currentStageId");
    const std::optional<std::string> groupId = node.optionalText("currentGroupId");
    const std::optional<std::string> matchId = node.optionalText("currentMatchId");
    // A match is located only by all three ids together, so a partial reference counts as no
    // match.
    if (!stageId || !groupId || !matchId) return std::nullopt;
    return CurrentMatch{StageId(*stageId), GroupId(*groupId), MatchId(*matchId)};
}

}  // namespace

std::vector<PlannedCourt> readCourts(const FileNode& root) {
    std::vector<PlannedCourt> courts;
    for (const FileNode& node : root.list("courts")) {
        node.requireRecord();
        const Json record = {
            {"_id", node.id("_id")}, {"number", node.member("number").wholeInt(1)}, {"name", node.text("name")}};
        // A court that does not say whether it is active is taken as inactive.
        courts.push_back({recordAt<Court>(node, record), node.flag("active", false), currentMatch(node)});
    }
    return courts;
}

}  // namespace qor::importing
