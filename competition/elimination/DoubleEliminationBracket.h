#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "competition/modes/Schedule.h"

namespace qor {

// The two halves of a double elimination: the winner bracket (a single
// elimination whose third-place round stays unused) and the loser bracket,
// whose last column is the grand final. Column is a round of matches, or a
// round's winner values.
template <class Column>
struct DoubleBracket {
    std::vector<Column> winnerBracket;
    std::vector<Column> loserBracket;
};

// Double elimination: losers of the winner bracket drop into the loser
// bracket, an entry is out after its second loss, and the grand final meets
// the winners of both brackets.
class DoubleEliminationBracket {
public:
    DoubleEliminationBracket() = delete;

    // The loser bracket of the seed's size with two empty slots per match.
    static Schedule createLooserBracket(const Seed& seed);
    static Winners createLooserWinners(int bracketSize);

    // Both brackets recomputed from the seed and the winners of each;
    // winners must have one list per round, loser winners one per column.
    static DoubleBracket<ModeRound> updateBracket(const Seed& seed,
                                                  const std::optional<Winners>& loserWinners = std::nullopt,
                                                  const std::optional<Winners>& winners = std::nullopt);

    // The order in which the group stores the rounds: winner round 0, then
    // the loser columns with each winner round after the loser column that
    // precedes it in play, the winner final before the loser final.
    template <class Column>
    static std::vector<Column> bracketToRounds(const DoubleBracket<Column>& brackets);

    // The stored rounds split back into both brackets, with an empty
    // placeholder where the winner bracket's unused third-place round belongs.
    template <class Column>
    static DoubleBracket<Column> roundsToBrackets(const std::vector<Column>& rounds);
};

template <class Column>
std::vector<Column> DoubleEliminationBracket::bracketToRounds(const DoubleBracket<Column>& brackets) {
    const std::vector<Column>& winner = brackets.winnerBracket;
    const std::vector<Column>& loser = brackets.loserBracket;
    std::vector<Column> rounds;
    if (winner.empty() || loser.empty()) return rounds;
    rounds.push_back(winner.front());
    const std::size_t columns = loser.size();
    for (std::size_t column = 0; column + 2 < columns; ++column) {
        rounds.push_back(loser[column]);
        if (column % 2 != 0) continue;
        std::size_t winnerRound = column / 2 + 1;
        if (winnerRound + 2 == winner.size()) winnerRound = winner.size() - 1;
        if (winnerRound < winner.size()) rounds.push_back(winner[winnerRound]);
    }
    if (columns >= 2) rounds.push_back(loser[columns - 2]);
    rounds.push_back(loser.back());
    return rounds;
}

template <class Column>
DoubleBracket<Column> DoubleEliminationBracket::roundsToBrackets(const std::vector<Column>& rounds) {
    DoubleBracket<Column> brackets;
    if (rounds.empty()) return brackets;
    brackets.winnerBracket.push_back(rounds[0]);
    if (rounds.size() > 1) brackets.loserBracket.push_back(rounds[1]);
    for (std::size_t index = 2; index < rounds.size(); index += 3) {
        brackets.winnerBracket.push_back(rounds[index]);
        for (std::size_t column = index + 1; column < index + 3 && column < rounds.size(); ++column)
            brackets.loserBracket.push_back(rounds[column]);
    }
    std::vector<Column>& winner = brackets.winnerBracket;
    if (winner.size() >= 2) winner.insert(winner.end() - 1, Column{});
    return brackets;
}

}  // namespace qor
