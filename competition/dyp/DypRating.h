#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "competition/modes/Schedule.h"
#include "competition/swiss/RoundHistory.h"
#include "engine/ids/IdKinds.h"

namespace qor {

// A drawn team as places in a rating's id list (the players first, in
// standings order, so a place is also a ranking position).
using DrawnTeam = std::vector<int>;

// What the previous rounds say about drawn teams; lower is better. The
// history is copied into flat tables by place once, so that the draws can
// rate many thousands of candidate rounds cheaply.
class DypRating {
public:
    static constexpr int kOpponentWeight = 25;
    static constexpr int kRepeatedSideRating = 50;

    // Winners play no part: only who played with and against whom, and the rests.
    DypRating(const std::vector<EntryId>& players, const Schedule& rounds, int teamSize);

    int playerCount() const { return playerCount_; }
    int teamSize() const { return teamSize_; }
    // 1-based number of the round being drawn.
    int roundNumber() const { return roundNumber_; }

    const EntryId& idAt(int place) const { return ids_[static_cast<std::size_t>(place)]; }
    // Any id of the players or of the rounds.
    std::optional<int> placeOf(const EntryId& id) const;
    DrawnTeam placesOf(const std::vector<EntryId>& ids) const;
    std::vector<EntryId> idsAt(std::span<const int> places) const;

    const swiss::EntryRoundStats& statsAt(int place) const { return stats_[static_cast<std::size_t>(place)]; }
    // Over the players.
    int smallestByeCount() const { return smallestByeCount_; }
    double averageMatches() const { return averageMatches_; }
    bool restedInPreviousRound(int place) const { return statsAt(place).lastBye == roundNumber_ - 2; }

    int timesOpponents(int a, int b) const { return opponents_[cell(a, b)]; }
    int timesPartners(int a, int b) const { return partners_[cell(a, b)]; }

    // 25 for every time two opposing players met before.
    int opponentRating(const DrawnTeam& left, const DrawnTeam& right) const;
    // 50 when these players formed a side of the last round, with teams of more than one.
    int partnerRating(const DrawnTeam& team) const;
    int matchRating(const DrawnTeam& left, const DrawnTeam& right) const;
    // Over the matches of consecutive teams (1-2, 3-4, ...).
    int roundRating(const std::vector<DrawnTeam>& teams) const;

    // Pairs of players in a team who partnered before.
    int repeatedPartnerPairs(const DrawnTeam& team) const;
    int repeatedPartnerPairs(const std::vector<DrawnTeam>& teams) const;

    // |sum of the first half's ranking positions - sum of the second half's|.
    static int fairness(std::span<const int> matchPlaces);
    // Players two matches share.
    static int similarity(std::span<const int> a, std::span<const int> b);

private:
    std::size_t cell(int a, int b) const {
        return static_cast<std::size_t>(a) * ids_.size() + static_cast<std::size_t>(b);
    }

    int playerCount_ = 0;
    int teamSize_ = 1;
    int roundNumber_ = 1;
    std::vector<EntryId> ids_;
    std::unordered_map<EntryId, int> places_;
    std::vector<swiss::EntryRoundStats> stats_;
    std::vector<int> opponents_;
    std::vector<int> partners_;
    std::vector<int> lastSide_;      // per place: its side of the last round, -1 none
    std::vector<int> lastSideSize_;  // per side of the last round
    int smallestByeCount_ = 0;
    double averageMatches_ = 0;
};

}  // namespace qor
