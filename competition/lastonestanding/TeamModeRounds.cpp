/*
 * Plans one round at a time, favouring pairs that have met least. With no earlier rounds, the
 * first half of the list meets the second. Later on, entries are sorted by their claim to play, an
 * odd one out rests, and a randomised search looks for the best order of the others, in which
 * neighbours form the pairs. One history, built per call, feeds the sorting, the rating and the
 * tie-break.
 */
#include "competition/lastonestanding/TeamModeRounds.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "competition/helpers/Shuffle.h"
#include "competition/roundrobin/PermutationIterator.h"

namespace qor {
namespace {

constexpr int kMeetingWeight = 5;
constexpr int kMaxEnumerations = 1000;
constexpr int kStagnationLimit = 100;

// How far apart in the standings the pairs of the order are.
int fairnessOf(const std::vector<EntryId>& order, const swiss::RoundHistory& history) {
    // Lower is fairer: pairing places 1-2 and 3-4 gives 2, while 1-4 and 2-3 gives 4.
    int fairness = 0;
    for (std::size_t index = 0; index + 1 < order.size(); index += 2)
        fairness += std::abs(history.place(order[index]) - history.place(order[index + 1]));
    return fairness;
}

// The score of one candidate order, where lower is better. Fairness decides only between equal
// ratings, so a close pairing never outweighs a repeated meeting.
struct RatedOrder {
    int rating;
    int fairness;

    bool betterThan(const RatedOrder& other) const {
        return rating != other.rating ? rating < other.rating : fairness < other.fairness;
    }
};

// Whether a should play before b.
bool playsBefore(const swiss::EntryRoundStats& a, const swiss::EntryRoundStats& b) {
    // The criteria apply in turn: entries without a match come first, then those with more byes,
    // then those with the later bye, then those with fewer matches. Whoever has rested is thus
    // less likely to rest again.
    if ((a.numMatches == 0) != (b.numMatches == 0)) return a.numMatches == 0;
    if (a.byeCount != b.byeCount) return a.byeCount > b.byeCount;
    if (a.lastBye != b.lastBye) return a.lastBye > b.lastBye;
    return a.numMatches < b.numMatches;
}

}  // namespace

ModeRound TeamModeRounds::createFirstRound(const std::vector<EntryId>& entries) {
    // A lone entry gets no round at all, not even a bye.
    if (entries.size() < 2) return {};
    const std::size_t half = entries.size() / 2;
    ModeRound round;
    // Five entries give 1-3 and 2-4, and the fifth rests in a match of its own.
    for (std::size_t index = 0; index < half; ++index)
        round.push_back(ModeMatch{entries[index], entries[half + index]});
    if (entries.size() % 2 == 1) round.push_back(ModeMatch{entries.back()});
    return round;
}

ModeRound TeamModeRounds::calculateTeamModeRound(RandomSource& random, const std::vector<EntryId>& entries,
                                                 const Schedule& rounds) {
    if (rounds.empty()) return createFirstRound(entries);
    const swiss::RoundHistory history(entries, rounds, {});
    const RoundTeams teams = getTeamsForRound(entries, history);
    // Nobody can be paired, so the resting entry gets no bye round either.
    if (teams.playing.size() < 2) return {};
    return createMatches(findBestRoundCombination(random, teams.playing, history), teams.resting);
}

RoundTeams TeamModeRounds::getTeamsForRound(const std::vector<EntryId>& entries, const swiss::RoundHistory& history) {
    std::vector<EntryId> ordered = entries;
    // The stable sort leaves equal claims in the order of entries, so among equals the one listed
    // last rests.
    std::stable_sort(ordered.begin(), ordered.end(), [&history](const EntryId& a, const EntryId& b) {
        return playsBefore(history.statsOf(a), history.statsOf(b));
    });
    // Cuts off the last entry when the number is odd: of 5 sorted entries, 4 play and 1 rests.
    const auto playingEnd = ordered.begin() + static_cast<std::ptrdiff_t>(ordered.size() - ordered.size() % 2);
    return RoundTeams{{ordered.begin(), playingEnd}, {playingEnd, ordered.end()}};
}

// Each pass starts from a fresh shuffle and steps through permutations from there, keeping the
// best order seen. The random start keeps a large field from being searched only around its given
// order.
std::vector<EntryId> TeamModeRounds::findBestRoundCombination(RandomSource& random, const std::vector<EntryId>& playing,
                                                              const swiss::RoundHistory& history) {
    std::vector<EntryId> best;
    std::optional<RatedOrder> bestRating;
    int sinceImprovement = 0;
    for (int enumeration = 0; enumeration < kMaxEnumerations; ++enumeration) {
        PermutationIterator<EntryId> orders(shuffle(playing, random));
        do {
            const RatedOrder rating{getRoundRating(orders.current(), history), fairnessOf(orders.current(), history)};
            // The first order rated is always taken, so best is filled from then on.
            if (!bestRating || rating.betterThan(*bestRating)) {
                best = orders.current();
                bestRating = rating;
                sinceImprovement = 0;
            } else if (++sinceImprovement > kStagnationLimit) {
                break;
            }
            // Every order of this field has been rated.
            if (!orders.next()) return best;
        } while (true);
    }
    return best;
}

ModeRound TeamModeRounds::createMatches(const std::vector<EntryId>& order, const std::vector<EntryId>& resting) {
    ModeRound round;
    for (std::size_t index = 0; index + 1 < order.size(); index += 2)
        round.push_back(ModeMatch{order[index], order[index + 1]});
    // A match with one side marks a bye; these follow the real pairs.
    for (const EntryId& entry : resting) round.push_back(ModeMatch{entry});
    return round;
}

int TeamModeRounds::getRoundRating(const std::vector<EntryId>& order, const swiss::RoundHistory& history) {
    // Adds up the earlier meetings of each neighbouring pair, so an order made only of new
    // pairings rates 0.
    int meetings = 0;
    for (std::size_t index = 0; index + 1 < order.size(); index += 2)
        meetings += history.againstMatrix.get(order[index], order[index + 1]);
    // The constant factor scales all ratings alike and does not change which order is better.
    return kMeetingWeight * meetings;
}

}  // namespace qor
