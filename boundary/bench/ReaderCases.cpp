/*
 * Times four reader queries on one kind of fixture, a running stage of 256 entries. readerCase
 * does the common work: preparation fills a RunningTournament, and the timed body runs just the
 * query on its reader and keeps the size of the answer. Each case builds its own tournament, and
 * the queries get a const reader, so repeated runs see the same records.
 */
#include <memory>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "engine/reader/TournamentReader.h"
#include "engine/records/Stage.h"
#include "engine/store/TournamentDatabase.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor::bench {
namespace {

// 256 / 16 gives 16 entries per group. The count must divide evenly, and the group size must be
// even, or pairing by tables leaves players out.
constexpr int kEntryCount = 256;
constexpr int kGroupCount = 16;
constexpr int kEntriesPerGroup = kEntryCount / kGroupCount;

const TournamentId kTournament("qor:t");
const DisciplineId kDiscipline("qor:d");
const StageId kStage("qor:s");

// Numbers entries across groups: group 3, place 5 is qor:e53.
std::string entryName(int group, int place) {
    return "qor:e" + std::to_string(group * kEntriesPerGroup + place);
}

// A running group stage: 256 players checked in across 16 groups, each group
// with a played first round (started at different times), an open second
// round and a standings row per player.
struct RunningTournament {
    // The reader works on the database, so the database must be declared, and thus built, first.
    TournamentDatabase database{kTournament, true};
    TournamentReader reader{database};

    RunningTournament() {
        testing::TournamentBuilder build(database);
        build.tournament().discipline(kDiscipline.str()).stage(kStage.str(), {kDiscipline.str()}, StageState::Running);
        for (int group = 0; group < kGroupCount; ++group) addGroup(build, group);
    }

private:
    void addGroup(testing::TournamentBuilder& build, int group) {
        const std::string groupId = "qor:g" + std::to_string(group);
        build.group(groupId, kStage.str(), GroupState::Running);
        for (int place = 0; place < kEntriesPerGroup; ++place) {
            const std::string entryId = entryName(group, place);
            build.entry(testing::playerEntry(entryId)).checkIn(entryId, kDiscipline.str(), kStage.str(), groupId);
            // Points fall from 16 at place 0 to 1 at place 15, so no two rows of a group tie on
            // points.
            build.standingsRow(groupId, entryId, {{"points", kEntriesPerGroup - place}});
        }
        // Minutes run from 10 for group 0 to 25 for group 15, which keeps them at two digits
        // without padding.
        const std::string startTime = "2024-04-27T14:" + std::to_string(10 + group) + ":00.000Z";
        for (int index = 0; index < 2; ++index) {
            const std::string roundId = groupId + "-r" + std::to_string(index);
            build.round(roundId, groupId, index);
            for (int table = 0; table < kEntriesPerGroup / 2; ++table) {
                const std::string matchId = roundId + "-m" + std::to_string(table);
                // The second round pairs each player with the neighbour it has not met.
                const EntryId left(entryName(group, 2 * table + index));
                // The modulus closes the ring: at table 7, the first round pairs places 14 and 15,
                // the second 15 and 0.
                const EntryId right(entryName(group, (2 * table + 1 + index) % kEntriesPerGroup));
                const std::vector<MatchSide> sides = {left, right};
                if (index == 0) {
                    build.match(matchId, roundId, sides, MatchState::Played,
                                [&startTime](Match& match) { match.startTime = startTime; });
                } else {
                    build.match(matchId, roundId, sides, MatchState::Open);
                }
            }
        }
    }
};

// Gives qor:e0 to qor:e255, the ids the fixture checks in, as both use entryName.
std::vector<EntryId> everyEntryId() {
    std::vector<EntryId> ids;
    for (int group = 0; group < kGroupCount; ++group)
        for (int place = 0; place < kEntriesPerGroup; ++place) ids.emplace_back(entryName(group, place));
    return ids;
}

template <class Query>
BenchCase readerCase(const char* name, Query query) {
    return {name, [query] {
                auto tournament = std::make_shared<RunningTournament>();
                return [tournament, query] { keep(query(tournament->reader)); };
            }};
}

}  // namespace

std::vector<BenchCase> readerBenchCases() {
    return {
        readerCase("reader, 256 entries: entriesByDiscipline",
                   [](const TournamentReader& reader) { return reader.entriesByDiscipline(kDiscipline).size(); }),
        readerCase("reader, 256 entries: allNextMatches",
                   [](const TournamentReader& reader) { return reader.allNextMatches(kTournament).size(); }),
        readerCase("reader, 256 entries: standingsByStage",
                   [](const TournamentReader& reader) { return reader.standingsByStage(kStage).size(); }),
        // An entry list follows the assignments of all its rows at once.
        readerCase("reader, 256 entries: assignmentsByEntryIds of all",
                   [ids = everyEntryId()](const TournamentReader& reader) {
                       // The ids were captured when the case was made, so building them is not
                       // timed.
                       return reader.assignmentsByEntryIds(kTournament, ids).size();
                   }),
    };
}

}  // namespace qor::bench
