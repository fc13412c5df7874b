/*
 * Rebuilds both halves of a double elimination from the seed and the stored results on each call,
 * keeping no state of its own. The winner bracket is computed first; its losers are then dropped
 * into an empty loser bracket, whose winners advance column by column. The grand final is filled
 * last, because it needs the outcome of both halves. Matches that are not decided yet simply leave
 * empty slots behind.
 */
#include "competition/elimination/DoubleEliminationBracket.h"

#include <string>

#include "competition/elimination/BracketSizeError.h"
#include "competition/elimination/BracketSizes.h"
#include "competition/elimination/EliminationBracket.h"
#include "competition/elimination/WinnerValue.h"

namespace qor {
namespace {

// Without a winners list every match counts as undecided, so only byes advance.
std::optional<int> winnerIn(const std::optional<Winners>& winners, std::size_t round, std::size_t match) {
    return winners ? winnerAt(*winners, round, match) : std::nullopt;
}

// Where the losers of winner round `round` (from round 1 on) enter their loser
// column: crossed over, so that entries who met in the winner bracket do not
// meet again at once.
std::size_t dropInMatchIndex(std::size_t round, std::size_t match, std::size_t matchesInRound) {
    const int r = static_cast<int>(matchesInRound);
    const int g = static_cast<int>(match);
    // The first drop-in reverses the order: of 4 matches, match 0 goes to 3 and match 1 to 2.
    if (round == 1) return static_cast<std::size_t>(r - g - 1);
    const int half = r / 2;
    // x is a place counted from 1 and mirrored within its own half: with r = 4, matches 0 to 3 get
    // 2, 1, 4, 3.
    int x = g >= half ? r + half - g : half - g;
    // From 8 matches on, neighbours are swapped too, so the first half 4, 3, 2, 1 becomes 3, 4, 1,
    // 2.
    if (half > 2) x = x % 2 == 0 ? x - 1 : x + 1;
    // Odd rounds count x from the far end and even rounds from the front; both yield an index from
    // 0 to r - 1.
    return static_cast<std::size_t>(round % 2 == 1 ? r - x : x - 1);
}

// Losers of the winner bracket into the loser bracket; a bye in the first
// round leaves its loser-bracket match one slot short.
void dropLosers(const Schedule& winnerBracket, const std::optional<Winners>& winners, Schedule& loserBracket) {
    const std::size_t roundCount = winnerBracket.size();
    // The caller returns early for a two-entry bracket, so there are at least three rounds here
    // and the subtraction cannot wrap.
    const std::size_t thirdPlace = roundCount - 2;
    for (std::size_t round = 0; round < roundCount; ++round) {
        if (round == thirdPlace) continue;
        // The winner final's loser enters where a third-place round's would.
        const std::size_t counted = round == roundCount - 1 ? thirdPlace : round;
        for (std::size_t index = 0; index < winnerBracket[round].size(); ++index) {
            const ModeMatch& match = winnerBracket[round][index];
            const std::optional<MatchSide> loser = EliminationBracket::getLoser(match, winnerIn(winners, round, index));
            if (round == 0) {
                ModeMatch& target = loserBracket[0][index / 2];
                if (match.size() == 1) {
                    // Two byes feeding the same match take both its slots, which leaves it empty
                    // for advanceLoserWinners to handle.
                    EliminationBracket::reduceMatchLength(target);
                } else if (loser) {
                    EliminationBracket::updateMatch(target, *loser, index % 2 == 0);
                }
                continue;
            }
            if (!loser) continue;
            // Loser columns alternate between matches among survivors and matches against
            // drop-ins, so round 1 enters column 1 and round 2 column 3.
            const std::size_t column = 2 * counted - 1;
            const std::size_t target = dropInMatchIndex(counted, index, winnerBracket[counted].size());
            EliminationBracket::updateMatch(loserBracket[column][target], *loser, false);
        }
    }
}

// Winners move on column by column; into an odd column they take the first
// slot, the second being the drop-in from the winner bracket.
void advanceLoserWinners(Schedule& loserBracket, const std::optional<Winners>& loserWinners) {
    const std::size_t columns = loserBracket.size();
    // Stops before the loser final, whose winner updateBracket puts into the grand final. Going in
    // ascending order lets a side that was just placed advance again in the next column.
    for (std::size_t column = 0; column + 2 < columns; ++column) {
        const bool intoOddColumn = column % 2 == 0;
        for (std::size_t index = 0; index < loserBracket[column].size(); ++index) {
            const ModeMatch& match = loserBracket[column][index];
            ModeMatch& target = loserBracket[column + 1][intoOddColumn ? index : index / 2];
            // Nobody can come out of a match without slots, so its target shrinks to one slot,
            // keeps the drop-in already placed there and becomes a bye.
            if (column == 0 && match.empty()) {
                EliminationBracket::reduceMatchLength(target);
                continue;
            }
            const auto winner = EliminationBracket::getWinner(match, winnerIn(loserWinners, column, index));
            if (winner) EliminationBracket::updateMatch(target, *winner, intoOddColumn || index % 2 == 0);
        }
    }
}

MatchSide sideOrEmpty(const std::optional<MatchSide>& side) {
    return side.value_or(MatchSide{});
}

}  // namespace

Schedule DoubleEliminationBracket::createLooserBracket(const Seed& seed) {
    // Each seed match stands for two places, byes included.
    const int columnCount = loserBracketColumnCount(2 * static_cast<int>(seed.size()));
    Schedule bracket;
    for (int column = 0; column < columnCount; ++column) {
        const auto matches = static_cast<std::size_t>(loserBracketMatchCount(column, columnCount));
        bracket.emplace_back(matches, ModeMatch{MatchSide{}, MatchSide{}});
    }
    return bracket;
}

Winners DoubleEliminationBracket::createLooserWinners(int bracketSize) {
    const int columnCount = loserBracketColumnCount(bracketSize);
    Winners winners;
    for (int column = 0; column < columnCount; ++column)
        winners.emplace_back(static_cast<std::size_t>(loserBracketMatchCount(column, columnCount)));
    return winners;
}

DoubleBracket<ModeRound> DoubleEliminationBracket::updateBracket(const Seed& seed,
                                                                 const std::optional<Winners>& loserWinners,
                                                                 const std::optional<Winners>& winners) {
    // The winner bracket is built first, so a seed or winners list of the wrong size throws before
    // any loser column is created.
    DoubleBracket<ModeRound> brackets{EliminationBracket::updateBracket(seed, winners), createLooserBracket(seed)};
    const Schedule& winnerBracket = brackets.winnerBracket;
    Schedule& loserBracket = brackets.loserBracket;
    const std::size_t columns = loserBracket.size();
    if (loserWinners && loserWinners->size() != columns) {
        throw BracketSizeError("Invalid number of entries in looserWinners (" + std::to_string(loserWinners->size()) +
                               ") for elimination of size " + std::to_string(columns));
    }
    const std::size_t winnerFinal = winnerBracket.size() - 1;
    const ModeMatch& finalMatch = winnerBracket[winnerFinal][0];
    const std::optional<int> finalWinner = winnerIn(winners, winnerFinal, 0);
    if (columns == 1) {
        // Two entries: the loser of their match has no loser bracket to win
        // and meets the winner again in the grand final.
        loserBracket[0][0] = ModeMatch{sideOrEmpty(EliminationBracket::getWinner(finalMatch, finalWinner)),
                                       sideOrEmpty(EliminationBracket::getLoser(finalMatch, finalWinner))};
        return brackets;
    }
    // Losers must be in place before anyone advances, since a loser-bracket match has no winner
    // until both its sides are filled.
    dropLosers(winnerBracket, winners, loserBracket);
    advanceLoserWinners(loserBracket, loserWinners);
    const std::size_t loserFinal = columns - 2;
    // Unknown finalists become empty sides, so the grand final keeps its two slots.
    loserBracket[columns - 1][0] = ModeMatch{
        sideOrEmpty(EliminationBracket::getWinner(finalMatch, finalWinner)),
        sideOrEmpty(EliminationBracket::getWinner(loserBracket[loserFinal][0], winnerIn(loserWinners, loserFinal, 0)))};
    return brackets;
}

}  // namespace qor
