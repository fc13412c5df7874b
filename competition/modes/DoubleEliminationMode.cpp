/*
 * Names double elimination rounds and carries results through the bracket. Other code sees one
 * flat list of rounds, while DoubleEliminationBracket works on winner and loser brackets, so
 * newRound converts, updates and converts back. The names rely on the order of that flat list.
 */
#include "competition/modes/DoubleEliminationMode.h"

#include "competition/elimination/DoubleEliminationBracket.h"

namespace qor {

namespace {

// Rounds are numbered from 1 here; a loser-bracket round is numbered among the
// loser rounds by its place in the stored order.
int loserBracketIndex(int roundNumber) {
    // Integer division skips the winner rounds at multiples of 3: rounds 2, 4, 5, 7 and 8 become
    // 1, 2, 3, 4 and 5.
    return (2 * (roundNumber - 2) + 1) / 3 + 1;
}

}  // namespace

std::optional<RoundTitle> DoubleEliminationMode::generateRoundName(int roundIndex, int roundCount) const {
    const int number = roundIndex + 1;
    // The last two rounds are tested first, since their numbers can also fit the patterns below:
    // of 6 rounds, number 6 is the final, not a winner round.
    if (number == roundCount) return RoundTitle{RoundName::Finals, Json{{"denominator", 1}}};
    if (number == roundCount - 1) return RoundTitle{RoundName::ThirdPlace, std::nullopt};
    if (number == 1) return RoundTitle{RoundName::BaseRound, std::nullopt};
    if (number % 3 == 0) return RoundTitle{RoundName::WinnerBracket, Json{{"index", number / 3}}};
    return RoundTitle{RoundName::LoserBracket, Json{{"index", loserBracketIndex(number)}}};
}

Schedule DoubleEliminationMode::initializeFromSeed(const Seed& seed, const StageOptions&) const {
    return DoubleEliminationBracket::bracketToRounds(DoubleEliminationBracket::updateBracket(seed));
}

Promise<Schedule> DoubleEliminationMode::newRound(const DrawContext& context, const std::vector<EntryId>&,
                                                  const Schedule& rounds, const Winners& winners, const StageOptions&,
                                                  EntryType, const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler, [&rounds, &winners](const Resolver<Schedule>& drawn) {
        // Without rounds there is no first winner round for front() to return.
        if (rounds.empty()) return drawn.resolve(Schedule{});
        const auto stored = DoubleEliminationBracket::roundsToBrackets(rounds);
        const auto played = DoubleEliminationBracket::roundsToBrackets(winners);
        // The opening pairings come from the stored rounds and the results from winners; the full
        // schedule is then rebuilt from both.
        drawn.resolve(DoubleEliminationBracket::bracketToRounds(DoubleEliminationBracket::updateBracket(
            stored.winnerBracket.front(), played.loserBracket, played.winnerBracket)));
    });
}

}  // namespace qor
