/*
 * Lines up the levels or rounds of a group in playing order and converts each into a hashed round
 * node. Qualifying rounds keep the document's order, while tree levels are first arranged by the
 * single or double pattern. Both then go through the same step, which appends to one shared
 * result, so the order of the calls fixes the round indexes.
 */
#include "boundary/importing/LegacyRounds.h"

#include <optional>

#include "boundary/export/ExportNodes.h"

namespace qor::importing {
namespace {

// A level (or qualifying round) as the round at the given index.
void addRound(const FileNode& level, bool isTreeLevel, const NameType& nameType, ConvertedRounds& rounds) {
    level.requireRecord();
    // The index is the number of rounds added so far, giving 0, 1, 2 and so on, so it must be read
    // before this node is appended.
    Json node = {{"_id", level.id("_id")}, {"index", rounds.nodes.size()}};
    if (const std::optional<std::string> name = level.optionalText("name"))
        node["name"] = isTreeLevel ? levelNameOf(*name) : *name;
    Json matches = Json::array();
    for (const FileNode& match : level.optionalList("matches")) {
        ConvertedMatch converted = convertMatch(match, nameType);
        // The node is copied before converted is moved away on the next line; swapping the two
        // would read a moved-from match.
        matches.push_back(converted.node);
        rounds.matches.push_back(std::move(converted));
    }
    node["matches"] = std::move(matches);
    rounds.nodes.push_back(exporting::hashed(std::move(node)));
}

// Needs both the third level and the thirdPlace flag. [semi, final] becomes [semi, third, final];
// with no levels the third stands alone, and the check for empty keeps end() - 1 valid.
std::vector<FileNode> singleTreeLevels(const FileNode& tree) {
    std::vector<FileNode> levels = tree.optionalList("levels");
    const std::optional<FileNode> third = tree.optionalMember("third");
    if (third && tree.flag("thirdPlace", false))
        levels.insert(levels.empty() ? levels.end() : levels.end() - 1, *third);
    return levels;
}

// Loser levels are taken from the back of a local copy. Winners W0 to W2 with losers L0 to L3 give
// W0, L3, W1, L2, L1, L0, W2.
std::vector<FileNode> doubleTreeLevels(const FileNode& tree) {
    const std::vector<FileNode> winners = tree.optionalList("levels");
    std::vector<FileNode> losers = tree.optionalList("leftLevels");
    std::vector<FileNode> levels;
    const auto takeLoser = [&losers, &levels] {
        // Lets the pattern ask for more loser levels than there are.
        if (losers.empty()) return;
        levels.push_back(losers.back());
        losers.pop_back();
    };
    for (std::size_t position = 0; position < winners.size(); ++position) {
        const bool last = position + 1 == winners.size();
        if (!last) levels.push_back(winners[position]);
        takeLoser();
        if (position % 2 == 1) takeLoser();
        if (!last) continue;
        // No loser level is dropped: any the pattern leaves is played before the final.
        while (!losers.empty()) takeLoser();
        levels.push_back(winners[position]);
    }
    while (!losers.empty()) takeLoser();
    // Loser levels are still left at this point only when there are no winner levels, and then
    // they make up the whole tree.
    return levels;
}

}  // namespace

ConvertedRounds qualifyingRounds(const FileNode& group, const NameType& nameType) {
    ConvertedRounds rounds;
    for (const FileNode& round : group.optionalList("rounds")) addRound(round, false, nameType, rounds);
    return rounds;
}

ConvertedRounds treeRounds(const FileNode& tree, const NameType& nameType) {
    ConvertedRounds rounds;
    const bool isDouble = tree.flag("double", false);
    // The flag picks the arrangement; an absent one means a single tree. Passing true lets
    // addRound translate level names, which qualifying rounds keep unchanged.
    for (const FileNode& level : isDouble ? doubleTreeLevels(tree) : singleTreeLevels(tree))
        addRound(level, true, nameType, rounds);
    return rounds;
}

}  // namespace qor::importing
