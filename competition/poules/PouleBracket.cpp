/*
 * Derives all three rounds of a poule from its two seed matches and the winners known so far.
 * Nothing is updated in place: each call rebuilds the bracket, carrying winners and losers from
 * round to round. Sides not yet known stay as empty places, so the shape is the same before and
 * after results arrive.
 */
#include "competition/poules/PouleBracket.h"

#include <cstddef>
#include <string>

#include "competition/elimination/EliminationBracket.h"
#include "competition/elimination/WinnerValue.h"
#include "competition/poules/PouleShapeError.h"

namespace qor {
namespace {

constexpr std::size_t kSeedMatches = 2;
constexpr std::size_t kFirstRound = 0;
constexpr std::size_t kSecondRound = 1;
constexpr std::size_t kWinnersMatch = 0;
constexpr std::size_t kLosersMatch = 1;

MatchSide orEmpty(const std::optional<MatchSide>& side) {
    return side.value_or(MatchSide{});
}

bool isBye(const ModeMatch& match) {
    return match.size() < 2;
}

}  // namespace

Seed PouleBracket::getSeedFromRounds(const Schedule& rounds) {
    // An empty seed is refused by updateBracket, which needs two matches.
    if (rounds.empty()) return {};
    return rounds.front();
}

Schedule PouleBracket::updateBracket(const Seed& seed, const std::optional<Winners>& winners) {
    if (seed.size() != kSeedMatches) {
        throw PouleShapeError("Invalid poule seed: expected 2 matches, got " + std::to_string(seed.size()));
    }
    const Winners results = winners.value_or(Winners{});
    ModeMatch winnersMatch;
    ModeMatch losersMatch;
    for (std::size_t index = 0; index < kSeedMatches; ++index) {
        const ModeMatch& match = seed[index];
        const std::optional<int> winner = winnerAt(results, kFirstRound, index);
        // With seed matches 1-4 and 3-2 won by 1 and 2, the winners' match is 1-2 and the losers'
        // match 4-3. If 1 and 3 then win, the barrage is 2-3.
        winnersMatch.push_back(orEmpty(EliminationBracket::getWinner(match, winner)));
        if (!isBye(match)) losersMatch.push_back(orEmpty(EliminationBracket::getLoser(match, winner)));
    }
    const auto barrageLeft = EliminationBracket::getLoser(winnersMatch, winnerAt(results, kSecondRound, kWinnersMatch));
    const auto barrageRight = EliminationBracket::getWinner(losersMatch, winnerAt(results, kSecondRound, kLosersMatch));
    ModeMatch barrage{MatchSide{}, MatchSide{}};
    // Both sides are filled together or not at all, so a half-known barrage is never shown.
    if (barrageLeft && barrageRight) barrage = ModeMatch{*barrageLeft, *barrageRight};
    return Schedule{seed, ModeRound{winnersMatch, losersMatch}, ModeRound{barrage}};
}

}  // namespace qor
