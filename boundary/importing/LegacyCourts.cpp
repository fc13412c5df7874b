/*
 * Turns the document's tables into hashed court nodes and joins them with matches that are already
 * converted. Each table's name and position give its number, and its id is looked up among the
 * running matches to find what the court shows. The running list must therefore be complete before
 * this conversion starts.
 */
#include "boundary/importing/LegacyCourts.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "boundary/export/ExportNodes.h"

namespace qor::importing {
namespace {

// More digits than this would not fit a court number.
constexpr std::size_t kMaxNumberDigits = 9;

// The digit limit keeps stoi within int: "999999999" still fits. "07" gives 7, while "0", "-3" and
// "A1" give none, so the caller falls back to the position.
std::optional<int> courtNumberOf(const std::string& name) {
    if (name.empty() || name.size() > kMaxNumberDigits) return std::nullopt;
    if (!std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const int number = std::stoi(name);
    if (number < 1) return std::nullopt;
    return number;
}

// Points into running, so the result holds only while that vector is alive and unchanged; null
// when no match lists the table.
const RunningMatch* matchOn(const std::string& tableId, const std::vector<RunningMatch>& running) {
    for (const RunningMatch& match : running) {
        if (std::find(match.tableIds.begin(), match.tableIds.end(), tableId) != match.tableIds.end()) return &match;
    }
    return nullptr;
}

}  // namespace

Json convertedCourts(const std::optional<FileNode>& options, const std::vector<RunningMatch>& running) {
    Json courts = Json::array();
    const std::vector<FileNode> tables = options ? options->optionalList("tables") : std::vector<FileNode>{};
    for (std::size_t position = 0; position < tables.size(); ++position) {
        const FileNode& table = tables[position];
        table.requireRecord();
        const std::string id = table.id("_id");
        const std::string name = table.text("name");
        // At position 2, a table named "12" gets number 12 and one named "Main" gets 3.
        Json node = {{"_id", id},
                     {"name", name},
                     {"number", courtNumberOf(name).value_or(static_cast<int>(position) + 1)},
                     {"active", !table.flag("deactivated", false)}};
        // A court with no running match lacks the three current members altogether; they are not
        // written as null.
        if (const RunningMatch* match = matchOn(id, running)) {
            node["currentStageId"] = match->stageId;
            node["currentGroupId"] = match->groupId;
            node["currentMatchId"] = match->matchId;
        }
        courts.push_back(exporting::hashed(std::move(node)));
    }
    return courts;
}

}  // namespace qor::importing
