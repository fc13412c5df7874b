/*
 * Builds one round by splitting the entries into two groups, rotating the larger one by the round
 * index and pairing the groups by position. Weights must run parallel to the entries.
 */
#include "competition/snakedraw/SnakeDrawService.h"

#include <iterator>
#include <stdexcept>

#include "engine/log/LoggerFactory.h"

namespace qor {
namespace {

constexpr int kFirstGroupWeight = 0;
constexpr int kSecondGroupWeight = 2;

struct Groups {
    std::vector<EntryId> first;
    std::vector<EntryId> second;
};

Groups groupsByWeight(const std::vector<EntryId>& entries, const std::vector<int>& weights) {
    Groups groups;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (weights[index] == kFirstGroupWeight) groups.first.push_back(entries[index]);
        if (weights[index] == kSecondGroupWeight) groups.second.push_back(entries[index]);
    }
    // A second pass, because the sizes to even out are known only once the fixed members are in.
    // On equal sizes the entry joins the second group: sizes 3 and 1 with two neutral entries
    // become 3 and 3.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (weights[index] == kFirstGroupWeight || weights[index] == kSecondGroupWeight) continue;
        auto& joined = groups.first.size() < groups.second.size() ? groups.first : groups.second;
        joined.push_back(entries[index]);
    }
    return groups;
}

// The best half meets the other half from its end: 1 against n, 2 against n - 1 ...
Groups halves(const std::vector<EntryId>& entries) {
    // With an odd count the second half gets the extra entry: 1 to 5 give {1, 2} and {5, 4, 3}.
    const auto middle = entries.begin() + static_cast<std::ptrdiff_t>(entries.size() / 2);
    return Groups{{entries.begin(), middle}, {entries.rbegin(), std::make_reverse_iterator(middle)}};
}

}  // namespace

ModeRound SnakeDrawService::calculateRound(const std::vector<EntryId>& entries, const std::vector<int>& weights,
                                           std::size_t roundIndex) {
    if (entries.size() < 2) return {};
    if (entries.size() != weights.size())
        throw std::invalid_argument("SnakeDraw: Entries and weights must have the same length");
    Groups groups = groupsByWeight(entries, weights);
    // Happens when all weights are 0 or all are 2, since a neutral entry would have filled the
    // empty group.
    if (groups.first.empty() || groups.second.empty()) {
        LoggerFactory::get("SnakeDrawService")->warn("SnakeDraw: Group 1 or 2 is empty - fallback to normal mode");
        groups = halves(entries);
    }
    // Keeps turned[index] below in range and makes the surplus fall in the rotated group. In round
    // 1, {a, b} and {x, y, z} give a-y, b-z and a bye for x.
    if (groups.second.size() < groups.first.size()) std::swap(groups.first, groups.second);
    const std::vector<EntryId> turned = rotateArray(groups.second, roundIndex);
    ModeRound round;
    for (std::size_t index = 0; index < groups.first.size(); ++index)
        round.push_back(ModeMatch{groups.first[index], turned[index]});
    for (std::size_t index = groups.first.size(); index < turned.size(); ++index)
        round.push_back(ModeMatch{turned[index]});
    return round;
}

}  // namespace qor
