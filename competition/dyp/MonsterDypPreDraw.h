#pragma once

#include <optional>
#include <vector>

#include "competition/dyp/DypDrawOptions.h"
#include "competition/dyp/DypRating.h"
#include "competition/modes/Schedule.h"
#include "engine/ids/IdKinds.h"
#include "engine/ids/RandomSource.h"
#include "engine/records/StageOptions.h"

namespace qor {

// Where a drawn-partner group stands. While `running` plays, matches of the
// next round may already be drawn: that round is `partial` until everyone is in.
struct DypRoundState {
    int running = -1;  // -1 before the first round
    std::optional<int> partial;
    int next = 0;  // the round new matches go to
};

// Drawing ahead while a round runs, completing a partly drawn round, and
// placing players who join a running round. Players are the group's active
// players in standings order: paused players neither play nor decide whether
// a round is partial.
class MonsterDypPreDraw {
public:
    static constexpr int kMaxMatchSamples = 2000;
    static constexpr int kStagnantMatchSamples = 300;

    // Nothing, the rest of the next round once the running one is finished,
    // or a single match drawn ahead.
    static std::optional<PreDrawProposal> preDraw(RandomSource& random, const std::vector<EntryId>& players,
                                                  const Schedule& rounds, const Winners& winners,
                                                  const StageOptions& options);

    // One match of the next round among the players who are free now.
    static std::optional<PreDrawProposal> predrawMatch(RandomSource& random, const std::vector<EntryId>& players,
                                                       const Schedule& rounds, const Winners& winners,
                                                       const DypRoundState& state, const DypDrawOptions& options);

    // The players not yet in the next round, drawn against the rounds up to the running one.
    static ModeRound drawRest(RandomSource& random, const std::vector<EntryId>& players, const Schedule& rounds,
                              const DypRoundState& state, const DypDrawOptions& options);

    // Places in `rating`; none when no candidate repeats no partner pair and
    // differs from every match of the running round.
    static std::optional<ModeMatch> findBestMatch(RandomSource& random, const DypRating& rating,
                                                  const std::vector<int>& freePlayers,
                                                  const std::vector<DrawnTeam>& runningMatches);

    // The `count` free players whose rest costs least, random among equals.
    static std::vector<int> selectByeCandidates(RandomSource& random, const DypRating& rating,
                                                const std::vector<int>& freePlayers, int count);

    // Whether drawn rest matches add anything: a new round needs a match, the
    // last players of a partly drawn round may all rest.
    static bool addsToRound(const ModeRound& rest, const DypRoundState& state);

    static DypRoundState getRoundState(const std::vector<EntryId>& players, const Schedule& rounds);
    // Every two-sided match has a winner.
    static bool roundComplete(const ModeRound& round, const std::vector<std::optional<int>>& winners);
    static bool isPartialRound(const std::vector<EntryId>& players, const Schedule& rounds);
    // Neither in the partial round nor in an unfinished match of the running round.
    static std::vector<EntryId> getFreeEntries(const std::vector<EntryId>& players, const Schedule& rounds,
                                               const Winners& winners, const DypRoundState& state);
    static std::vector<EntryId> getEntriesNotInRound(const std::vector<EntryId>& players, const ModeRound& round);
    static std::vector<EntryId> playersInRound(const ModeRound& round);

    // Late check-in: the rounds with the new players drawn into the running
    // round together with its resting players, when enough of them are free.
    static Schedule fillRunningRound(RandomSource& random, const std::vector<EntryId>& players,
                                     const Schedule& rounds, const std::vector<EntryId>& newPlayers,
                                     const Winners& winners, const DypDrawOptions& options);
};

}  // namespace qor
