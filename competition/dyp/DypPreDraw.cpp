/*
 * Proposes matches for the next round while the current one may still be running. If the running
 * round is complete, the whole remainder is drawn; otherwise a single match is sought among the
 * free players, provided enough others are left. That search works on places, the integer
 * positions DypRating gives to players, and turns them back into ids only for the result.
 * Randomness decides among equals, and the rating decides the rest.
 */
#include <algorithm>
#include <tuple>

#include "competition/dyp/BufferedRandomSource.h"
#include "competition/dyp/DrawnSides.h"
#include "competition/dyp/DypTeamBuilder.h"
#include "competition/dyp/MonsterDypPreDraw.h"
#include "competition/dyp/RoundSlices.h"
#include "competition/helpers/IdSets.h"
#include "competition/helpers/Shuffle.h"

namespace qor {
namespace {

// Resting sides are left out, so only matches really being played are compared with a new one.
std::vector<DrawnTeam> twoSidedMatchPlaces(const DypRating& rating, const ModeRound& round) {
    std::vector<DrawnTeam> matches;
    for (const ModeMatch& match : round) {
        if (isTwoSidedMatch(match)) matches.push_back(rating.placesOf(matchPlayers(match)));
    }
    return matches;
}

// A sampled match with its scores, where lower is better. Rating comes first and fairness only
// breaks ties: 0 and 5 beat 1 and 0.
struct MatchCandidate {
    int rating = 0;
    int fairness = 0;
    std::vector<int> places;

    bool betterThan(const MatchCandidate& other) const {
        return std::tie(rating, fairness) < std::tie(other.rating, other.fairness);
    }
};

}  // namespace

std::optional<PreDrawProposal> MonsterDypPreDraw::preDraw(RandomSource& random, const std::vector<EntryId>& players,
                                                          const Schedule& rounds, const Winners& winners,
                                                          const StageOptions& options) {
    // An empty schedule has no running round to look at below.
    if (rounds.empty()) return std::nullopt;
    const DypDrawOptions draw = DypDrawOptions::from(options);
    const DypRoundState state = getRoundState(players, rounds);
    // A missing or zero plan sets no limit. Rounds are indexed from 0, so with five planned, a
    // next index of 5 is refused.
    if (options.numRoundsPlanned && *options.numRoundsPlanned > 0 && state.next >= *options.numRoundsPlanned) {
        return std::nullopt;
    }
    if (static_cast<int>(players.size()) < 2 * draw.teamSize) return std::nullopt;
    if (!roundComplete(rounds[static_cast<std::size_t>(state.running)], roundWinners(winners, state.running))) {
        return predrawMatch(random, players, rounds, winners, state, draw);
    }
    ModeRound rest = drawRest(random, players, rounds, state, draw);
    if (!addsToRound(rest, state)) return std::nullopt;
    return PreDrawProposal{std::move(rest), state.next};
}

// In a partly drawn round even a lone resting side counts, as it accounts for the players still
// missing. A new round is worth proposing only with a real match in it.
bool MonsterDypPreDraw::addsToRound(const ModeRound& rest, const DypRoundState& state) {
    if (state.partial) return !rest.empty();
    return std::any_of(rest.begin(), rest.end(), isTwoSidedMatch);
}

ModeRound MonsterDypPreDraw::drawRest(RandomSource& random, const std::vector<EntryId>& players,
                                      const Schedule& rounds, const DypRoundState& state,
                                      const DypDrawOptions& options) {
    // Without a partial round nobody has been drawn yet, so all players take part.
    const std::vector<EntryId> missing =
        state.partial ? getEntriesNotInRound(players, rounds[static_cast<std::size_t>(*state.partial)]) : players;
    return DypTeamBuilder::calculateRound(random, missing, roundsUpTo(rounds, state.running), options.teamSize,
                                          options.preventByes);
}

// Draws one match early, or none if that would spoil what is left for the round. The missing
// players include those still playing, so the free ones can be too few even when the counts here
// are sufficient; findBestMatch checks that again.
std::optional<PreDrawProposal> MonsterDypPreDraw::predrawMatch(RandomSource& random,
                                                               const std::vector<EntryId>& players,
                                                               const Schedule& rounds, const Winners& winners,
                                                               const DypRoundState& state,
                                                               const DypDrawOptions& options) {
    const int matchSize = 2 * options.teamSize;
    const std::vector<EntryId> missing =
        state.partial ? getEntriesNotInRound(players, rounds[static_cast<std::size_t>(*state.partial)]) : players;
    const int missingCount = static_cast<int>(missing.size());
    // Enough players must stay for the rest of the round to be drawn well.
    const int left = missingCount - matchSize;
    // Two more matches must remain possible. With teams of two a match takes four players, so at
    // least twelve must be missing.
    if (left < 2 * matchSize) return std::nullopt;
    // Bye prevention binds only if the current count allows it, and then the count left after this
    // match must allow it too. Otherwise the draw goes on with resting players.
    const bool withoutByes = options.preventByes && DypTeamBuilder::canDrawWithoutByes(missingCount, options.teamSize);
    if (withoutByes && !DypTeamBuilder::canDrawWithoutByes(left, options.teamSize)) return std::nullopt;

    const DypRating rating(players, roundsUpTo(rounds, state.running), options.teamSize);
    std::vector<int> free = rating.placesOf(getFreeEntries(players, rounds, winners, state));
    if (!withoutByes) {
        // Reserves those who will have to rest, so that this match does not use them up: 14
        // missing players in teams of two leave 14 mod 4, so two are held back.
        const std::vector<int> resting = selectByeCandidates(random, rating, free, missingCount % matchSize);
        free = difference(free, resting);
    }
    const std::vector<DrawnTeam> running =
        twoSidedMatchPlaces(rating, rounds[static_cast<std::size_t>(state.running)]);
    std::optional<ModeMatch> match = findBestMatch(random, rating, free, running);
    if (!match) return std::nullopt;
    return PreDrawProposal{{std::move(*match)}, state.next};
}

// Scores each free player as if that player alone rested and all other rated players played, then
// takes the lowest penalties. If fewer than count are free, all of them are chosen.
std::vector<int> MonsterDypPreDraw::selectByeCandidates(RandomSource& random, const DypRating& rating,
                                                        const std::vector<int>& freePlayers, int count) {
    std::vector<std::pair<int, double>> candidates;
    for (const int player : shuffle(freePlayers, random)) {
        std::vector<int> playing;
        for (int other = 0; other < rating.playerCount(); ++other) {
            if (other != player) playing.push_back(other);
        }
        const int resting[] = {player};
        candidates.emplace_back(player, DypTeamBuilder::calculateByePenalty(rating, resting, playing));
    }
    // The sort is stable, so players with equal penalties keep the shuffled order and chance
    // decides between them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<int> chosen;
    for (std::size_t index = 0; index < candidates.size() && static_cast<int>(chosen.size()) < count; ++index) {
        chosen.push_back(candidates[index].first);
    }
    return chosen;
}

// Samples random line-ups and keeps the best. The result is empty when the free players do not
// fill two teams or when no sample passes the two exclusions in the loop.
std::optional<ModeMatch> MonsterDypPreDraw::findBestMatch(RandomSource& random, const DypRating& rating,
                                                          const std::vector<int>& freePlayers,
                                                          const std::vector<DrawnTeam>& runningMatches) {
    const std::size_t teamSize = static_cast<std::size_t>(rating.teamSize());
    const std::size_t matchSize = 2 * teamSize;
    if (freePlayers.size() < matchSize) return std::nullopt;
    std::vector<int> order = freePlayers;
    DrawnTeam left(teamSize);
    DrawnTeam right(teamSize);
    std::optional<MatchCandidate> best;
    // Lives for this call only; it takes blocks of 1024 bytes from the source, and bytes not used
    // by the end are dropped.
    BufferedRandomSource buffered(random);
    int stagnant = 0;
    for (int sample = 0; sample < kMaxMatchSamples; ++sample) {
        // Stops early only with a rating of 0 and a long run without improvement. Rejected samples
        // count towards that run, and a best match with any other rating is challenged until the
        // sample limit.
        if (best && best->rating == 0 && stagnant >= kStagnantMatchSamples) break;
        ++stagnant;
        shuffleInPlace(order, buffered);
        std::copy(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(teamSize), left.begin());
        std::copy(order.begin() + static_cast<std::ptrdiff_t>(teamSize),
                  order.begin() + static_cast<std::ptrdiff_t>(matchSize), right.begin());
        // Repeated partners are excluded outright, not just rated worse, so a group where every
        // team would repeat gives no match.
        if (rating.repeatedPartnerPairs(left) > 0 || rating.repeatedPartnerPairs(right) > 0) continue;
        const std::span<const int> players = std::span<const int>(order).first(matchSize);
        // Compares all players of the match regardless of sides: with teams of two, a similarity
        // of 4 rejects the sample even if the partners differ.
        const bool replaysRunningMatch =
            std::any_of(runningMatches.begin(), runningMatches.end(), [&players, matchSize](const DrawnTeam& match) {
                return DypRating::similarity(players, match) == static_cast<int>(matchSize);
            });
        if (replaysRunningMatch) continue;
        MatchCandidate candidate{rating.matchRating(left, right), DypRating::fairness(players), {}};
        if (best && !candidate.betterThan(*best)) continue;
        // The span looks into order, which the next shuffle rearranges, so the places must be
        // copied.
        candidate.places.assign(players.begin(), players.end());
        best = std::move(candidate);
        stagnant = 0;
    }
    if (!best) return std::nullopt;
    const std::span<const int> places(best->places);
    // The first teamSize places are the left team and the others the right, the same split the
    // sample was rated with.
    return ModeMatch{drawnSide(rating.idsAt(places.first(teamSize))), drawnSide(rating.idsAt(places.subspan(teamSize)))};
}

}  // namespace qor
