#pragma once

#include <span>
#include <vector>

#include "competition/dyp/DypRating.h"
#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"

namespace qor {

// Teams as places in a DypRating; consecutive teams play each other.
struct TeamCombination {
    std::vector<DrawnTeam> teams;
    DrawnTeam resting;
};

// Drawn partners: forms new teams from individual players every round,
// avoiding repeated partners and opponents, spreading the rests fairly.
class DypTeamBuilder {
public:
    static constexpr int kMaxSamples = 20000;
    static constexpr int kStagnantSamples = 2000;
    static constexpr int kMaxRepairPasses = 10;

    // Players in standings order. The matches of consecutive teams, then the
    // resting players together as one one-side match. With preventByes
    // everyone plays, where the player count allows it.
    static ModeRound calculateRound(RandomSource& random, const std::vector<EntryId>& players, const Schedule& rounds,
                                    int teamSize, bool preventByes);

    // No rounds yet: the teams of the list order, paired first with second
    // when nobody rests, else first with middle; an odd last team rests.
    static ModeRound firstRound(RandomSource& random, const std::vector<EntryId>& players, int teamSize,
                                bool preventByes);

    static std::vector<std::vector<EntryId>> createTeamsFromPlayerList(const std::vector<EntryId>& players,
                                                                       int teamSize, bool preventByes);

    // The best of many shuffled team combinations.
    static TeamCombination findBestRoundCombination(RandomSource& random, const DypRating& rating, bool preventByes);

    static double calculateByePenalty(const DypRating& rating, std::span<const int> resting,
                                      std::span<const int> playing);

    // Swaps players between teams while that removes repeated partners.
    static void repairRepeatedPartnerPairs(const DypRating& rating, std::vector<DrawnTeam>& teams);

    // Reorders the teams so that those who met least play each other.
    static void optimizeMatchPairings(const DypRating& rating, std::vector<DrawnTeam>& teams);

    static bool canDrawWithoutByes(int count, int teamSize);

    // Consecutive teams play; an odd last team rests with the resting players.
    static ModeRound createMatches(const std::vector<std::vector<EntryId>>& teams, const std::vector<EntryId>& resting);
};

}  // namespace qor
