/*
 * Builds a single-elimination bracket and carries results through it. An update starts from a
 * fresh bracket with the seed as its first round, then walks the rounds in order, so each match
 * already holds the sides its feeders sent when its own result is read. Nothing is patched in
 * place: a changed or removed result takes effect by recomputing from the seed. The helpers for
 * winner, loser and slots also serve the loser bracket of a double elimination.
 */
#include "competition/elimination/EliminationBracket.h"

#include <cstddef>
#include <string>
#include <variant>

#include "competition/elimination/BracketSizeError.h"
#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/WinnerValue.h"

namespace qor {
namespace {

// A side that names somebody: an entry id, or a drawn team with a player.
bool hasEntrant(const MatchSide& side) {
    if (const auto* id = std::get_if<EntryId>(&side)) return !id->empty();
    // A drawn team whose slots are all unfilled counts as nobody.
    if (const auto* players = std::get_if<std::vector<EntrySlot>>(&side)) return !filledIds(*players).empty();
    return false;
}

std::optional<MatchSide> entrantOf(const MatchSide& side) {
    if (!hasEntrant(side)) return std::nullopt;
    return side;
}

// The winning side of a two-slot match: only once both sides are there, so a
// result kept from before a feeder was reset moves nobody.
std::optional<std::size_t> decidedSide(const ModeMatch& match, std::optional<int> winner) {
    if (match.size() != 2 || !hasEntrant(match[0]) || !hasEntrant(match[1])) return std::nullopt;
    return winningSideIndex(winner);
}

}  // namespace

Schedule EliminationBracket::createWinnerBracket(int bracketSize) {
    const int roundCount = eliminationRoundCount(bracketSize);
    Schedule bracket;
    for (int round = 0; round < roundCount; ++round) {
        const auto matches = static_cast<std::size_t>(eliminationMatchCount(round, roundCount));
        // Size 8 gives rounds of 4, 2, 1 and 1 matches.
        bracket.emplace_back(matches, ModeMatch{MatchSide{}, MatchSide{}});
    }
    return bracket;
}

Winners EliminationBracket::createEmptyWinners(int bracketSize) {
    Winners winners;
    // Taking the lengths from the bracket itself keeps one undecided value per match.
    for (const ModeRound& round : createWinnerBracket(bracketSize)) winners.emplace_back(round.size());
    return winners;
}

Schedule EliminationBracket::seedElimination(const Seed& seed) {
    const int matches = static_cast<int>(seed.size());
    const int bracketSize = 2 * matches;
    // Three matches make size 6, which rounds up to 8 and is refused; an empty seed fails too, as
    // 0 rounds up to 1.
    if (bracketSize != nextPowerOfTwo(bracketSize)) {
        throw BracketSizeError("Invalid number of entries in seed (" + std::to_string(matches) +
                               ") for elimination of size " + std::to_string(bracketSize));
    }
    Schedule bracket = createWinnerBracket(bracketSize);
    // Replacing the whole round keeps the one-slot byes of the seed.
    bracket.front() = seed;
    return bracket;
}

Schedule EliminationBracket::updateBracket(const Seed& seed, const std::optional<Winners>& winners,
                                           const BracketPlacement& place) {
    Schedule bracket = seedElimination(seed);
    const std::size_t roundCount = bracket.size();
    if (winners && winners->size() != roundCount) {
        throw BracketSizeError("Invalid number of winners (" + std::to_string(winners->size()) +
                               ") for bracket of size " + std::to_string(roundCount));
    }
    // A bracket of two entries has only its final, so nothing advances, and the unsigned
    // subtractions below would wrap.
    if (roundCount < 3) return bracket;
    const std::size_t semiFinal = roundCount - 3;
    const std::size_t thirdPlace = roundCount - 2;
    const std::size_t finalRound = roundCount - 1;
    for (std::size_t round = 0; round <= semiFinal; ++round) {
        for (std::size_t index = 0; index < bracket[round].size(); ++index) {
            const ModeMatch& match = bracket[round][index];
            const std::optional<int> winner = winners ? winnerAt(*winners, round, index) : std::nullopt;
            const bool firstSlot = index % 2 == 0;
            if (const auto advancing = getWinner(match, winner)) {
                // Semi-final winners skip the third-place round. Elsewhere matches 2 and 3 feed
                // match 1, the even one into its first slot.
                ModeMatch& target = round == semiFinal ? bracket[finalRound][0] : bracket[round + 1][index / 2];
                place(target, *advancing, firstSlot);
            }
            if (round != semiFinal) continue;
            // A semi-final won by a bye has no loser, so that third-place slot stays empty.
            if (const auto losing = getLoser(match, winner)) place(bracket[thirdPlace][0], *losing, firstSlot);
        }
    }
    return bracket;
}

std::optional<MatchSide> EliminationBracket::getWinner(const ModeMatch& match, std::optional<int> winner) {
    // A bye needs no result, and any winner value stored for it is ignored.
    if (match.size() == 1) return entrantOf(match.front());
    const auto side = decidedSide(match, winner);
    if (!side) return std::nullopt;
    return match[*side];
}

std::optional<MatchSide> EliminationBracket::getLoser(const ModeMatch& match, std::optional<int> winner) {
    const auto side = decidedSide(match, winner);
    if (!side) return std::nullopt;
    // Relies on the side index being 0 or 1.
    return match[1 - *side];
}

void EliminationBracket::updateMatch(ModeMatch& match, const MatchSide& side, bool firstSlot) {
    if (match.empty()) return;
    if (match.size() == 1) {
        match.front() = side;
        return;
    }
    match[firstSlot ? 0 : 1] = side;
}

void EliminationBracket::reduceMatchLength(ModeMatch& match) {
    if (match.empty()) return;
    if (match.size() == 1) {
        match.clear();
        return;
    }
    // Copied before the match is overwritten. With both slots empty the remaining one is empty as
    // well, ready for a side that arrives later.
    const MatchSide kept = hasEntrant(match[0]) ? match[0] : match[1];
    match = ModeMatch{kept};
}

Seed EliminationBracket::getSeedFromBracket(const Schedule& bracket) {
    if (bracket.empty()) return {};
    // Advancing sides only land in later rounds, so the first round still equals the seed.
    return bracket.front();
}

}  // namespace qor
