/*
 * Turns the rounds played so far into flat tables indexed by place, then rates candidate teams and
 * matches against them. The constructor does all the reading of the history and the later methods
 * only read its tables, so a rating holds for one player list and one schedule. The rating methods
 * use places as plain indexes without a range check, so the places must come from the same object.
 */
#include "competition/dyp/DypRating.h"

#include <algorithm>
#include <cstdlib>

#include "competition/dyp/DrawnSides.h"

namespace qor {

DypRating::DypRating(const std::vector<EntryId>& players, const Schedule& rounds, int teamSize)
    : teamSize_(teamSize), roundNumber_(static_cast<int>(rounds.size()) + 1) {
    const swiss::RoundHistory history(players, rounds, {});
    ids_.resize(history.entryStats.size());
    // Each id is written at its own place, because the iteration order need not be place order.
    // This relies on the places running from 0 to size - 1 without gaps.
    for (const auto& [id, stats] : history.entryStats) ids_[static_cast<std::size_t>(history.place(id))] = id;
    for (std::size_t place = 0; place < ids_.size(); ++place) places_.emplace(ids_[place], static_cast<int>(place));
    // The history places the players first, a player given twice once.
    for (const EntryId& player : players) playerCount_ = std::max(playerCount_, places_.at(player) + 1);

    const std::size_t size = ids_.size();
    opponents_.assign(size * size, 0);
    partners_.assign(size * size, 0);
    for (std::size_t place = 0; place < size; ++place) {
        stats_.push_back(history.statsOf(ids_[place]));
        // Rows are copied whole, so their columns have to be in place order too. With 5 ids, the
        // cell for places 2 and 3 ends up at 2 * 5 + 3 = 13.
        const std::span<const int> against = history.againstMatrix.getRow(ids_[place]);
        const std::span<const int> with = history.withMatrix.getRow(ids_[place]);
        std::copy(against.begin(), against.end(), opponents_.begin() + static_cast<std::ptrdiff_t>(place * size));
        std::copy(with.begin(), with.end(), partners_.begin() + static_cast<std::ptrdiff_t>(place * size));
    }

    lastSide_.assign(size, -1);
    if (!rounds.empty()) {
        for (const ModeMatch& match : rounds.back()) {
            // Players of a one-side match get no side number and keep -1.
            if (!isTwoSidedMatch(match)) continue;
            for (const MatchSide& side : match) {
                const std::vector<EntryId> members = sidePlayers(side);
                // The size list has not grown yet, so its length is the number of this side: two
                // matches give sides 0 to 3.
                for (const EntryId& member : members) lastSide_[static_cast<std::size_t>(places_.at(member))] =
                    static_cast<int>(lastSideSize_.size());
                lastSideSize_.push_back(static_cast<int>(members.size()));
            }
        }
    }

    // Without players there is no player to start the minimum from and nothing to divide by, so
    // both figures stay 0.
    if (playerCount_ > 0) {
        int matches = 0;
        smallestByeCount_ = stats_.front().byeCount;
        for (int place = 0; place < playerCount_; ++place) {
            smallestByeCount_ = std::min(smallestByeCount_, statsAt(place).byeCount);
            matches += statsAt(place).numMatches;
        }
        averageMatches_ = static_cast<double>(matches) / playerCount_;
    }
}

std::optional<int> DypRating::placeOf(const EntryId& id) const {
    const auto found = places_.find(id);
    if (found == places_.end()) return std::nullopt;
    return found->second;
}

// An id outside the players and rounds throws std::out_of_range here, while placeOf returns
// nothing for it.
DrawnTeam DypRating::placesOf(const std::vector<EntryId>& ids) const {
    DrawnTeam places;
    places.reserve(ids.size());
    for (const EntryId& id : ids) places.push_back(places_.at(id));
    return places;
}

std::vector<EntryId> DypRating::idsAt(std::span<const int> places) const {
    std::vector<EntryId> ids;
    ids.reserve(places.size());
    for (const int place : places) ids.push_back(idAt(place));
    return ids;
}

// Sums the meetings over every pair of a left and a right player: if one pair met once and another
// twice, the result is 3 * 25 = 75.
int DypRating::opponentRating(const DrawnTeam& left, const DrawnTeam& right) const {
    // Plain pointers: this runs for every sample of a draw, also in unoptimised builds.
    const int* table = opponents_.data();
    const std::size_t size = ids_.size();
    const int* rightPlaces = right.data();
    int meetings = 0;
    for (const int* a = left.data(); a != left.data() + left.size(); ++a) {
        const int* row = table + static_cast<std::size_t>(*a) * size;
        for (std::size_t b = 0; b < right.size(); ++b) meetings += row[rightPlaces[b]];
    }
    return kOpponentWeight * meetings;
}

int DypRating::partnerRating(const DrawnTeam& team) const {
    // The empty check also guards the read of places[0] below.
    if (teamSize_ <= 1 || team.empty()) return 0;
    const int* sides = lastSide_.data();
    const int* places = team.data();
    const int side = sides[places[0]];
    // The sizes must match as well, so two players out of a former side of three do not count as a
    // repeated side.
    if (side < 0 || lastSideSize_[static_cast<std::size_t>(side)] != static_cast<int>(team.size())) return 0;
    for (std::size_t member = 1; member < team.size(); ++member) {
        if (sides[places[member]] != side) return 0;
    }
    return kRepeatedSideRating;
}

int DypRating::matchRating(const DrawnTeam& left, const DrawnTeam& right) const {
    return opponentRating(left, right) + partnerRating(left) + partnerRating(right);
}

int DypRating::roundRating(const std::vector<DrawnTeam>& teams) const {
    int rating = 0;
    // An odd last team has no opponent and adds nothing, not even for a repeated side.
    for (std::size_t left = 0; left + 1 < teams.size(); left += 2) rating += matchRating(teams[left], teams[left + 1]);
    return rating;
}

int DypRating::repeatedPartnerPairs(const DrawnTeam& team) const {
    const int* table = partners_.data();
    const std::size_t size = ids_.size();
    const int* places = team.data();
    int pairs = 0;
    for (std::size_t a = 0; a < team.size(); ++a) {
        const int* row = table + static_cast<std::size_t>(places[a]) * size;
        // Starting at a + 1 visits each pair once, and a pair counts 1 however often the two
        // partnered.
        for (std::size_t b = a + 1; b < team.size(); ++b) pairs += row[places[b]] > 0 ? 1 : 0;
    }
    return pairs;
}

int DypRating::repeatedPartnerPairs(const std::vector<DrawnTeam>& teams) const {
    int pairs = 0;
    for (const DrawnTeam& team : teams) pairs += repeatedPartnerPairs(team);
    return pairs;
}

// Places 0, 3 against 1, 2 give |3 - 3| = 0, while 0, 1 against 2, 3 give |1 - 5| = 4. With an odd
// number of places the second half is the larger one.
int DypRating::fairness(std::span<const int> matchPlaces) {
    const std::size_t half = matchPlaces.size() / 2;
    int difference = 0;
    for (std::size_t index = 0; index < matchPlaces.size(); ++index) {
        difference += index < half ? matchPlaces[index] : -matchPlaces[index];
    }
    return std::abs(difference);
}

// Compares every place of one match with every place of the other, which assumes that neither list
// repeats a place: 1, 2, 3, 4 and 3, 4, 5, 6 share 2.
int DypRating::similarity(std::span<const int> a, std::span<const int> b) {
    int shared = 0;
    for (const int place : a) shared += static_cast<int>(std::count(b.begin(), b.end(), place));
    return shared;
}

}  // namespace qor
