/*
 * Searches for the next round's teams by random sampling: the places are shuffled again and again,
 * and the order with the best score is kept. A fixed layout says which positions of the order form
 * which team, and the positions past the playing count are the resting players. Each sample is
 * scored step by step against the best so far, so a clearly worse one is dropped before the later
 * ratings run. The result holds places, not ids, and is the best order sampled rather than a
 * proven optimum.
 */
#include <cmath>
#include <numeric>
#include <optional>
#include <tuple>

#include "competition/dyp/BufferedRandomSource.h"
#include "competition/dyp/ByeFreeTeams.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/helpers/Shuffle.h"

namespace qor {
namespace {

// One surplus rest costs as much as 400 earlier meetings at 25 each.
constexpr double kExtraByeWeight = 10000;
constexpr double kRestedLastRound = 1000;
constexpr double kRestedTwoRoundsAgo = 10;
constexpr double kRestedThreeRoundsAgo = 5;
constexpr double kMissedMatchWeight = 3;
constexpr double kLongRunWeight = 50;

// The criteria in the order they decide; each counts only when the ones before are equal.
struct SampleScore {
    int restingAgain = 0;
    // Resting players whose byes already exceed the smallest count among the players.
    int restingAboveFewestByes = 0;
    int repeatedPartnerPairs = 0;
    double cost = 0;  // round rating and bye penalty
    int fairness = 0;

    bool operator<(const SampleScore& other) const {
        return std::tie(restingAgain, restingAboveFewestByes, repeatedPartnerPairs, cost, fairness) <
               std::tie(other.restingAgain, other.restingAboveFewestByes, other.repeatedPartnerPairs, other.cost,
                        other.fairness);
    }
};

// Which shuffled positions form which team; the same for every sample.
std::vector<DrawnTeam> teamLayout(int playing, int teamSize, bool preventByes) {
    std::vector<int> positions(static_cast<std::size_t>(playing));
    std::iota(positions.begin(), positions.end(), 0);
    if (preventByes) return byeFreeTeams(positions, teamSize);
    // Here playing is a multiple of 2 x teamSize, so the division leaves nobody over and gives an
    // even number of teams.
    return dealRoundRobin(positions, static_cast<std::size_t>(playing / teamSize));
}

// Teams already have their layout's sizes.
void fillTeams(const std::vector<DrawnTeam>& layout, const std::vector<int>& order, std::vector<DrawnTeam>& teams) {
    const int* shuffled = order.data();
    for (std::size_t team = 0; team < layout.size(); ++team) {
        const int* positions = layout[team].data();
        int* members = teams[team].data();
        // Overwrites the seats in place, so no sample has to build new teams; a team smaller than
        // its layout would be written past its end.
        for (std::size_t seat = 0; seat < layout[team].size(); ++seat) members[seat] = shuffled[positions[seat]];
    }
}

// Against the standings order, the shuffled players cut into matches of 2 x teamSize.
int orderFairness(std::span<const int> playing, std::size_t matchSize) {
    int fairness = 0;
    for (std::size_t first = 0; first < playing.size(); first += matchSize) {
        // The last slice can be short when nobody rests: 10 players with teams of two are cut into
        // 4, 4 and 2, and subspan must not reach past the end.
        fairness += DypRating::fairness(playing.subspan(first, std::min(matchSize, playing.size() - first)));
    }
    return fairness;
}

// The criteria one by one, stopping as soon as the sample is worse than the best.
std::optional<SampleScore> betterSample(const DypRating& rating, const std::vector<DrawnTeam>& teams,
                                        const std::vector<int>& order, std::size_t playing,
                                        const std::optional<SampleScore>& best) {
    const std::span<const int> all(order);
    const std::span<const int> resting = all.subspan(playing);
    SampleScore score;
    for (const int player : resting) {
        if (rating.restedInPreviousRound(player)) ++score.restingAgain;
        if (rating.statsAt(player).byeCount > rating.smallestByeCount()) ++score.restingAboveFewestByes;
    }
    // Only a strictly worse sample leaves here; a tie still has to be decided by the later
    // criteria.
    if (best && std::tie(score.restingAgain, score.restingAboveFewestByes) >
                    std::tie(best->restingAgain, best->restingAboveFewestByes)) {
        return std::nullopt;
    }
    score.repeatedPartnerPairs = rating.repeatedPartnerPairs(teams);
    if (best && std::tie(score.restingAgain, score.restingAboveFewestByes, score.repeatedPartnerPairs) >
                    std::tie(best->restingAgain, best->restingAboveFewestByes, best->repeatedPartnerPairs)) {
        return std::nullopt;
    }
    score.cost = rating.roundRating(teams) + DypTeamBuilder::calculateByePenalty(rating, resting, all.first(playing));
    score.fairness = orderFairness(all.first(playing), 2 * static_cast<std::size_t>(rating.teamSize()));
    // A full tie is no improvement, so the earlier sample stays and the search counts this one as
    // stagnant.
    if (best && !(score < *best)) return std::nullopt;
    return score;
}

}  // namespace

double DypTeamBuilder::calculateByePenalty(const DypRating& rating, std::span<const int> resting,
                                           std::span<const int> playing) {
    double penalty = 0;
    const double averageMatches = rating.averageMatches();
    for (const int player : resting) {
        const swiss::EntryRoundStats& stats = rating.statsAt(player);
        penalty += kExtraByeWeight * std::max(0, stats.byeCount - rating.smallestByeCount());
        if (stats.lastBye >= 0) {
            // lastBye counts rounds from 0 and roundNumber from 1, hence the 2. When round 5 is
            // drawn, a rest in round 4 is lastBye 3 and gives 0, and a rest in round 3 gives 1.
            const int roundsBetween = rating.roundNumber() - stats.lastBye - 2;
            if (roundsBetween == 0) penalty += kRestedLastRound;
            if (roundsBetween == 1) penalty += kRestedTwoRoundsAgo;
            if (roundsBetween == 2) penalty += kRestedThreeRoundsAgo;
        }
        // Resting someone costs more the further they are behind the average: 2 matches against an
        // average of 3.5 add 3 * 1.5 = 4.5.
        if (stats.numMatches < averageMatches) penalty += kMissedMatchWeight * (averageMatches - stats.numMatches);
    }
    const int matchSize = 2 * rating.teamSize();
    // The matches needed to hold all players, rounded up, plus one. Ten players with teams of two
    // may have a run of (10 + 3) / 4 + 1 = 4, so playing someone with 6 consecutive matches adds
    // 50 * 2 = 100.
    const int longestRun = (rating.playerCount() + matchSize - 1) / matchSize + 1;
    for (const int player : playing) {
        penalty += kLongRunWeight * std::max(0, rating.statsAt(player).consecutiveMatches - longestRun);
    }
    return penalty;
}

TeamCombination DypTeamBuilder::findBestRoundCombination(RandomSource& random, const DypRating& rating,
                                                         bool preventByes) {
    const int count = rating.playerCount();
    const int matchSize = 2 * rating.teamSize();
    // Without preventByes only whole matches are filled: 11 players with teams of two give 8
    // playing and 3 resting. With preventByes the caller must know that a split exists, which
    // calculateRound checks first.
    const int playing = preventByes ? count : count / matchSize * matchSize;
    const std::vector<DrawnTeam> layout = teamLayout(playing, rating.teamSize(), preventByes);

    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::vector<DrawnTeam> teams = layout;
    BufferedRandomSource buffered(random);
    // Empty until the first sample, which is therefore always accepted.
    std::optional<SampleScore> best;
    std::vector<int> bestOrder = order;
    int stagnant = 0;
    for (int sample = 0; sample < kMaxSamples; ++sample) {
        // While the best draw still repeats partners, the search goes on to the last sample;
        // without repeats it ends after 2000 samples in a row that brought no improvement.
        if (best && best->repeatedPartnerPairs == 0 && stagnant >= kStagnantSamples) break;
        // Each shuffle starts from the previous order, which still holds every place once, so
        // there is no need to reset it.
        shuffleInPlace(order, buffered);
        fillTeams(layout, order, teams);
        const std::optional<SampleScore> score =
            betterSample(rating, teams, order, static_cast<std::size_t>(playing), best);
        if (score) {
            best = score;
            bestOrder = order;
            stagnant = 0;
        } else {
            ++stagnant;
        }
    }
    TeamCombination combination;
    combination.teams = layout;
    fillTeams(layout, bestOrder, combination.teams);
    // The same tail of the order that was scored as resting; with preventByes it is empty.
    combination.resting.assign(bestOrder.begin() + playing, bestOrder.end());
    return combination;
}

}  // namespace qor
