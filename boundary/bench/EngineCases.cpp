/*
 * Times three basic operations: creating an id, hashing a JSON record, and filling and querying
 * the match store. Each case builds its input in the outer lambda and shares it with the returned
 * body through a shared_ptr, so only the body's work is timed. Every body passes a size or count
 * to keep, which is defined here for all benchmark cases.
 */
#include <memory>
#include <string>
#include <vector>

#include "boundary/bench/BenchCase.h"
#include "engine/hash/HashUtil.h"
#include "engine/ids/Ids.h"
#include "engine/ids/RandomSource.h"
#include "engine/json/Json.h"
#include "engine/records/Match.h"
#include "engine/store/TournamentDatabase.h"

namespace qor::bench {

// Reads and writes of a volatile object must happen, so the compiler has to compute the value
// passed in. The sum may wrap around, which is well defined for an unsigned type; its value is not
// used for anything else.
void keep(std::size_t value) {
    static volatile std::size_t sink = 0;
    sink = sink + value;
}

namespace {

constexpr int kMatchCount = 10000;
constexpr int kGroupCount = 100;
constexpr int kRoundsPerGroup = 10;

// A stored match of about 1 KB of JSON text, with the members a played match has.
Json kilobyteRecord() {
    Json record = {{"_id", "qor:0123456789abc"},       {"tournamentId", "qor:tournament0001"},
                   {"stageId", "qor:stage00000001"},   {"groupId", "qor:group00000001"},
                   {"roundId", "qor:round00000001"},   {"roundOrder", 3},
                   {"order", 7},                       {"entries", {"qor:entry00000001", "qor:entry00000002"}},
                   {"entryIds", {"qor:entry00000001", "qor:entry00000002"}},
                   {"state", "played"},                {"points", {2, 1}},
                   {"winner", 0},                      {"startTime", "2024-04-27T14:20:00.772Z"},
                   {"endTime", "2024-04-27T14:41:13.105Z"}, {"adminConfirmation", true}};
    // Five sets, 7:0 to 7:4, wrapped once more below as the only encounter.
    Json encounters = Json::array();
    for (int set = 0; set < 5; ++set) encounters.push_back({7, set});
    record["encounters"] = Json::array({encounters});
    // Filler that makes up about half of the record's size.
    record["note"] = std::string(560, 'x');
    return record;
}

std::vector<Match> generatedMatches() {
    std::vector<Match> matches;
    matches.reserve(kMatchCount);
    for (int i = 0; i < kMatchCount; ++i) {
        // Match 1234 goes to group 34, stage 34 % 4 = 2 and order 12, with entries 2468 and 2469.
        // All 100 groups get 100 matches each.
        const int group = i % kGroupCount;
        Match match;
        match.id = asMatchId("qor:m" + std::to_string(i));
        match.tournamentId = asTournamentId("qor:t");
        match.stageId = asStageId("qor:s" + std::to_string(group % 4));
        match.groupId = asGroupId("qor:g" + std::to_string(group));
        match.roundId = asRoundId("qor:r" + std::to_string(group) + "-" + std::to_string(i % kRoundsPerGroup));
        match.order = i / kGroupCount;
        match.entries = {asEntryId("qor:e" + std::to_string(2 * i)), asEntryId("qor:e" + std::to_string(2 * i + 1))};
        match.entryIds = {asEntryId("qor:e" + std::to_string(2 * i)), asEntryId("qor:e" + std::to_string(2 * i + 1))};
        matches.push_back(match);
    }
    return matches;
}

}  // namespace

std::vector<BenchCase> foundationBenchCases() {
    return {
        {"createId",
         [] {
             // The source is made once, so its construction is not timed.
             auto random = std::make_shared<SystemRandomSource>();
             return [random] {
                 const std::string id = createId(*random);
                 keep(id.size());
             };
         }},
        {"record hash of a 1 KB record",
         [] {
             auto record = std::make_shared<Json>(kilobyteRecord());
             return [record] {
                 const std::string hash = HashUtil::hashObject(*record);
                 keep(hash.size());
             };
         }},
        {"10,000 matches: bulk insert and index look-ups",
         [] {
             auto matches = std::make_shared<std::vector<Match>>(generatedMatches());
             return [matches] {
                 // A new database for each run, since inserting the same ids again would not start
                 // from empty indexes; building it is timed as well.
                 TournamentDatabase database(asTournamentId("qor:t"), false);
                 database.matches.addAll(*matches);
                 std::size_t found = 0;
                 for (int group = 0; group < kGroupCount; ++group)
                     found += database.matches.findByGroup(asGroupId("qor:g" + std::to_string(group))).size();
                 for (int round = 0; round < kRoundsPerGroup; ++round)
                     found += database.matches.findByRound(asRoundId("qor:r7-" + std::to_string(round))).size();
                 keep(found);
             };
         }},
    };
}

}  // namespace qor::bench
