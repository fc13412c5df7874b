/*
 * Draws one round at a time for the entries it is given and decides which standings rows stay in
 * play. Both newRound and preDrawMatches go through drawRound, so a round drawn ahead follows the
 * same rules as one asked for. Only preDrawMatches checks that the last round is complete. The
 * draw does not filter the field itself; filterStandings does that on standings rows, separately.
 */
#include "competition/modes/LastOneStandingMode.h"

#include <algorithm>
#include <iterator>

#include "competition/helpers/PausedRow.h"
#include "competition/lastonestanding/LastOneStandingRounds.h"
#include "competition/lastonestanding/RowLives.h"
#include "competition/lastonestanding/TeamModeRounds.h"

namespace qor {

namespace {

// The entry type picks the algorithm: MonsterDyp has its own, and all other types share the team
// draw. Both take their random bytes from the same source.
ModeRound drawRound(RandomSource& random, const std::vector<EntryId>& entryIds, const Schedule& rounds,
                    EntryType entryType) {
    if (entryType == EntryType::MonsterDyp)
        return LastOneStandingRounds::calculateMonsterDypRound(random, entryIds, rounds);
    return TeamModeRounds::calculateTeamModeRound(random, entryIds, rounds);
}

// A row without a lives figure has not been counted yet and stays in the field.
bool isInTheField(const StandingsRow& row) {
    const std::optional<int> lives = livesOf(row);
    // A paused row is out whatever its lives. Otherwise 1 life keeps a row in, 0 or less takes it
    // out, and a missing figure keeps it in.
    return !isPausedRow(row) && (!lives || *lives > 0);
}

}  // namespace

bool LastOneStandingMode::lateCheckInEnabled(const std::vector<EntryId>&, const Schedule&, const StageOptions&) const {
    return true;
}

Json LastOneStandingMode::createLateCheckInMeta(const std::vector<StandingsRow>& standings,
                                                const StageOptions& options) const {
    // The argument of value_or is evaluated even when the stage sets its own maximum, so the
    // defaults must always hold a maxLostMatches value.
    const int maxLostMatches = options.maxLostMatches.value_or(*StageOptions::defaults().maxLostMatches);
    return Json{{"maxLostMatchesOffset", LastOneStandingRounds::calculateLivesOffset(standings, maxLostMatches)}};
}

Promise<std::optional<PreDrawProposal>> LastOneStandingMode::preDrawMatches(const DrawContext& context,
                                                                            const std::vector<EntryId>& entryIds,
                                                                            const Schedule& rounds,
                                                                            const Winners& winners, EntryType entryType,
                                                                            const StageOptions&) const {
    using Proposal = std::optional<PreDrawProposal>;
    return Promise<Proposal>::create(
        context.scheduler, [&context, &entryIds, &rounds, &winners, entryType](const Resolver<Proposal>& drawn) {
            // An empty optional means there is no proposal yet, which differs from a proposal
            // without matches.
            if (!LastOneStandingRounds::lastRoundComplete(rounds, winners)) return drawn.resolve(Proposal{});
            // The round count is the index of the round to come: with 3 stored rounds (0 to 2) the
            // proposal is for index 3.
            drawn.resolve(Proposal{PreDrawProposal{drawRound(context.random, entryIds, rounds, entryType),
                                                   static_cast<int>(rounds.size())}});
        });
}

std::vector<StandingsRow> LastOneStandingMode::filterStandings(const std::vector<StandingsRow>& rows) const {
    std::vector<StandingsRow> inTheField;
    // Copies the rows in their given order, so the ranking survives the filter.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(inTheField), isInTheField);
    return inTheField;
}

Promise<Schedule> LastOneStandingMode::newRound(const DrawContext& context, const std::vector<EntryId>& entryIds,
                                                const Schedule& rounds, const Winners&, const StageOptions&,
                                                EntryType entryType, const BucketMeta&) const {
    return Promise<Schedule>::create(context.scheduler,
                                     [&context, &entryIds, &rounds, entryType](const Resolver<Schedule>& drawn) {
                                         ModeRound round = drawRound(context.random, entryIds, rounds, entryType);
                                         // An empty draw becomes a schedule without rounds, not a
                                         // schedule holding one empty round.
                                         drawn.resolve(round.empty() ? Schedule{} : Schedule{std::move(round)});
                                     });
}

}  // namespace qor
