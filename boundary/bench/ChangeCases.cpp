/*
 * Times the change handler on a fixed list of 10,000 changes. Preparation builds the list once:
 * 5,000 matches to add, then one result for each. Every timed run applies it in order to a new
 * handler over a new database holding just the tournament, so runs do not build on one another.
 */
#include <memory>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "engine/changes/ChangeBuilders.h"
#include "engine/records/EnumTexts.h"
#include "engine/records/Match.h"
#include "engine/records/Tournament.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/transactions/ChangeHandler.h"

namespace qor::bench {
namespace {

constexpr int kChangeCount = 10000;
constexpr int kGroupCount = 10;
constexpr int kMatchesPerRound = 50;

const TournamentId kTournament("qor:t");

// Spreads matches over groups first, then tables, then rounds. Match 1234 lands in group 4, round
// 1234 / 500 = 2, at order 123 % 50 = 23, with entries 2468 and 2469, so no entry appears in two
// matches.
Match drawnMatch(int number) {
    const int group = number % kGroupCount;
    const int round = number / (kGroupCount * kMatchesPerRound);
    Match match;
    match.id = MatchId("qor:m" + std::to_string(number));
    match.tournamentId = kTournament;
    match.stageId = StageId("qor:s0");
    match.groupId = GroupId("qor:g" + std::to_string(group));
    match.roundId = RoundId("qor:r" + std::to_string(group) + "-" + std::to_string(round));
    match.roundOrder = round;
    match.order = (number / kGroupCount) % kMatchesPerRound;
    const EntryId left("qor:e" + std::to_string(2 * number));
    const EntryId right("qor:e" + std::to_string(2 * number + 1));
    match.entries = {left, right};
    match.entryIds = {left, right};
    return match;
}

// The result a score sheet enters for a match.
Json playedResult() {
    // The points 2:1 and winner 0 agree with the three sets 7:5, 4:7 and 7:3.
    return {{"state", toString(MatchState::Played)},
            {"points", {2, 1}},
            {"winner", 0},
            {"encounters", Json::array({Json::array({{7, 5}, {4, 7}, {7, 3}})})},
            {"endTime", "2024-04-27T14:41:13.105Z"}};
}

// Half the changes draw matches one by one, the other half enter their results,
// as a running tournament records them.
std::vector<Change> drawAndResultChanges() {
    std::vector<Change> changes;
    changes.reserve(kChangeCount);
    const int matchCount = kChangeCount / 2;
    for (int number = 0; number < matchCount; ++number) changes.push_back(changes::addMatches({drawnMatch(number)}));
    const Json result = playedResult();
    // Results come only after all matches are added and rebuild the same ids as drawnMatch, so
    // each update has its match.
    for (int number = 0; number < matchCount; ++number)
        changes.push_back(changes::updateMatch(MatchId("qor:m" + std::to_string(number)), result));
    return changes;
}

}  // namespace

std::vector<BenchCase> changeBenchCases() {
    return {
        {"applying 10,000 changes",
         [] {
             auto changes = std::make_shared<std::vector<Change>>(drawAndResultChanges());
             return [changes] {
                 // Every change restarts the batch window; virtual time never lets it end.
                 testing::FakeScheduler scheduler;
                 testing::SequenceRandomSource random({7});
                 // A run needs an empty store, because the same match ids are added every time;
                 // this set-up is timed too.
                 TournamentDatabase database(kTournament, true);
                 database.tournaments.add(Tournament::create(kTournament, "table_soccer", "2024-04-27T14:20:00.772Z"));
                 ChangeHandler handler(database, scheduler, scheduler, random);
                 for (const Change& change : *changes) handler.applyChange(change);
                 keep(handler.changeLog().size());
             };
         }},
    };
}

}  // namespace qor::bench
