/*
 * Reduces a result to one number per side, at the level that suits its size: scores, sets or
 * encounters. shownMatchPoints does the work, and matchPoints only turns missing numbers into 0.
 */
#include "competition/results/MatchPoints.h"

#include "competition/results/Scores.h"

namespace qor {
namespace {

struct SetsWon {
    int left = 0;
    int right = 0;
    bool anyReadable = false;
};

SetsWon setsWon(const EncounterResult& encounter) {
    SetsWon won;
    for (const SetScore& set : encounter) {
        const std::optional<int> left = readScore(set[0]);
        const std::optional<int> right = readScore(set[1]);
        if (!left || !right) continue;
        won.anyReadable = true;
        // A level set counts for neither side, unlike a level encounter below.
        if (*left > *right) ++won.left;
        if (*right > *left) ++won.right;
    }
    return won;
}

}  // namespace

std::optional<std::array<std::optional<int>, 2>> shownMatchPoints(const std::vector<EncounterResult>& encounters) {
    using Shown = std::array<std::optional<int>, 2>;
    if (encounters.empty()) return std::nullopt;
    if (encounters.size() == 1) {
        const EncounterResult& sets = encounters.front();
        if (sets.size() == 1) return Shown{readScore(sets[0][0]), readScore(sets[0][1])};
        const SetsWon won = setsWon(sets);
        return Shown{won.left, won.right};
    }
    Shown points{0, 0};
    for (const EncounterResult& encounter : encounters) {
        const SetsWon won = setsWon(encounter);
        // Without this an unreadable encounter would be level at 0-0 and give both sides a point.
        if (!won.anyReadable) continue;
        // Two separate tests let a level encounter score twice: encounters of 2-0 and 1-1 in sets
        // give 2-1.
        if (won.left >= won.right) points[0] = *points[0] + 1;
        if (won.right >= won.left) points[1] = *points[1] + 1;
    }
    return points;
}

std::optional<std::array<int, 2>> matchPoints(const std::vector<EncounterResult>& encounters) {
    const auto shown = shownMatchPoints(encounters);
    if (!shown) return std::nullopt;
    return std::array<int, 2>{(*shown)[0].value_or(0), (*shown)[1].value_or(0)};
}

}  // namespace qor
