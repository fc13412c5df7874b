/*
 * Times one recalculation of the standings of a group with 256 entries and five played rounds.
 * Preparation writes the group into a database with the TournamentBuilder, and the timed body
 * calls StandingsService with the fixture's reader and writer. Both work on the same database, and
 * the writer is tied to the handler whose log size is kept.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "competition/standings/StandingsService.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Stage.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/FakeScheduler.h"
#include "engine/testing/SequenceRandomSource.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"
#include "engine/transactions/ChangeHandler.h"
#include "engine/writer/TournamentWriter.h"

namespace qor::bench {
namespace {

constexpr int kEntryCount = 256;
constexpr int kPlayedRounds = 5;

const TournamentId kTournament("qor:t");
const GroupId kGroup("qor:g");

std::string entryName(int place) {
    return "qor:e" + std::to_string(place);
}

// One swiss group of 256 players after five played rounds, each player
// meeting a different opponent every round, with its standings writer.
struct PlayedGroup {
    // Order matters: the handler is built from the three members above it, and the writer needs
    // the handler.
    testing::FakeScheduler scheduler;
    testing::SequenceRandomSource random{{7}};
    TournamentDatabase database{kTournament, true};
    ChangeHandler handler{database, scheduler, scheduler, random, true};
    TournamentWriter writer{database, handler, scheduler, random};
    TournamentReader reader{database};

    PlayedGroup() {
        testing::TournamentBuilder build(database);
        build.tournament().discipline("qor:d").stage("qor:s", {"qor:d"}, StageState::Running, "swiss",
                                                     [](Stage& stage) { stage.options = StageOptions::defaults(); });
        build.group(kGroup.str(), "qor:s", GroupState::Running);
        for (int place = 0; place < kEntryCount; ++place) {
            build.entry(testing::playerEntry(entryName(place)))
                .checkIn(entryName(place), "qor:d", "qor:s", kGroup.str());
        }
        for (int index = 0; index < kPlayedRounds; ++index) addRound(build, index);
    }

private:
    void addRound(testing::TournamentBuilder& build, int index) {
        const std::string roundId = "qor:r" + std::to_string(index);
        build.round(roundId, kGroup.str(), index);
        for (int table = 0; table < kEntryCount / 2; ++table) {
            const EntryId left(entryName(2 * table));
            // The shift of 2 per round gives place 0 the opponents 1, 3, 5, 7 and 9. The modulus
            // brings the last table back to the start: 254 meets 255 in round 0 and 1 in round 1.
            const EntryId right(entryName((2 * table + 1 + 2 * index) % kEntryCount));
            const int winner = (table + index) % 3 == 0 ? 1 : 0;
            build.match(roundId + "-m" + std::to_string(table), roundId, {left, right}, MatchState::Played,
                        [winner, table](Match& match) {
                            // The loser gets 0 to 6, always below the winner's 7. Table 9 in round
                            // 0 has (9 + 0) % 3 = 0, so the right side wins 7 to 9 % 7 = 2.
                            const int loserScore = table % 7;
                            const std::array<int, 2> points =
                                winner == 0 ? std::array<int, 2>{7, loserScore} : std::array<int, 2>{loserScore, 7};
                            match.encounters = {{{points[0], points[1]}}};
                            match.points = points;
                            match.winner = winner;
                        });
        }
    }
};

}  // namespace

std::vector<BenchCase> standingsBenchCases() {
    return {
        {"standings of a 256-entry group",
         [] {
             // Built once and shared by all runs of the body, so a later run starts from whatever
             // standings an earlier one wrote.
             auto group = std::make_shared<PlayedGroup>();
             return [group] {
                 StandingsService::recalculateGroup(group->reader, group->writer, kGroup);
                 keep(group->handler.changeLog().size());
             };
         }},
    };
}

}  // namespace qor::bench
