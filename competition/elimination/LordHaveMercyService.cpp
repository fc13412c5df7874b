/*
 * Plays a knockout whose advancing pairs are split up instead of staying together. The bracket
 * walk is left to EliminationBracket, which is handed updateMatch as its way of placing a pair.
 */
#include "competition/elimination/LordHaveMercyService.h"

#include <stdexcept>
#include <variant>
#include <vector>

#include "competition/elimination/EliminationBracket.h"

namespace qor {
namespace {

constexpr std::size_t kPairSize = 2;

// A side of a drawn team with room for both players; a team side keeps the
// players it has.
void makeTeamSide(MatchSide& side) {
    auto* players = std::get_if<std::vector<EntrySlot>>(&side);
    if (!players) {
        side = std::vector<EntrySlot>(kPairSize);
        return;
    }
    // Only ever grows the side, so a partner already placed by the other feeding match is kept.
    if (players->size() < kPairSize) players->resize(kPairSize);
}

}  // namespace

void LordHaveMercyService::updateMatch(ModeMatch& match, const MatchSide& winnerPair, bool firstSlot) {
    const auto* pair = std::get_if<std::vector<EntrySlot>>(&winnerPair);
    // Checked before the match is touched, so a refused winner leaves it unchanged.
    if (!pair || pair->size() != kPairSize)
        throw std::invalid_argument("LordHaveMercyService.updateMatch: winner must be an array");
    if (match.size() < 2) match.resize(2);
    const std::size_t place = firstSlot ? 0 : 1;
    for (std::size_t side = 0; side < 2; ++side) {
        makeTeamSide(match[side]);
        // Pair {A, B} with firstSlot and pair {C, D} without it give {A, C} against {B, D}.
        std::get<std::vector<EntrySlot>>(match[side])[place] = (*pair)[side];
    }
}

Schedule LordHaveMercyService::updateBracket(const Seed& seed, const std::optional<Winners>& winners) {
    return EliminationBracket::updateBracket(seed, winners, updateMatch);
}

}  // namespace qor
