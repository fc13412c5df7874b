/*
 * Turns the computed figures into JSON and holds the arithmetic of the progress counters. The
 * result nests as the data does: a tournament lists its stages, a stage its groups and a group its
 * rounds, through the toJson of the level below. Shared helpers write the counters and the
 * expected end, so their keys read alike at every level.
 */
#include "competition/standings/statistics/TournamentStatistics.h"

#include <algorithm>

namespace qor {
namespace {

// numMatches, numMatchesFinished, numMatchesLeft ...
void writeProgress(Json& json, const std::string& noun, const Progress& progress) {
    // The noun becomes part of the key, so it must be a capitalised plural.
    json["num" + noun] = progress.total;
    json["num" + noun + "Finished"] = progress.finished;
    json["num" + noun + "Left"] = progress.left;
}

// Without an expected end the key is left out, not written as null, so consumers must test for its
// presence.
void writeExpectedEnd(Json& json, const std::optional<std::string>& expectedEndTime) {
    if (expectedEndTime) json["expectedEndTime"] = *expectedEndTime;
}

template <class Item>
Json listJson(const std::vector<Item>& items) {
    // Starting from an array makes an empty vector come out as an empty list.
    Json list = Json::array();
    for (const Item& item : items) list.push_back(item.toJson());
    return list;
}

}  // namespace

// With 5 in total and 7 finished, left is 0 while finished stays 7, so finished plus left can
// exceed the total.
Progress Progress::of(int total, int finished) {
    return {total, finished, std::max(0, total - finished)};
}

// Adds up left instead of deriving it anew: (5, 7, 0) plus (4, 1, 3) gives (9, 8, 3), where of(9,
// 8) would give 1 left.
Progress& Progress::operator+=(const Progress& other) {
    total += other.total;
    finished += other.finished;
    left += other.left;
    return *this;
}

Json RoundStatistics::toJson() const {
    Json json = {{"roundId", roundId.str()}};
    if (name) json["name"] = *name;
    if (nameParams) json["nameParams"] = *nameParams;
    json["index"] = index;
    writeProgress(json, "Matches", matches);
    json["averageMatchDuration"] = averageMatchDuration;
    writeExpectedEnd(json, expectedEndTime);
    json["duration"] = duration;
    return json;
}

Json GroupStatistics::toJson() const {
    Json json = {{"groupId", groupId.str()}, {"name", name}};
    writeProgress(json, "Matches", matches);
    writeProgress(json, "Rounds", rounds);
    json["averageMatchDuration"] = averageMatchDuration;
    json["averageRoundDuration"] = averageRoundDuration;
    writeExpectedEnd(json, expectedEndTime);
    json["rounds"] = listJson(roundStatistics);
    return json;
}

Json StageStatistics::toJson() const {
    Json json = {{"stageId", stageId.str()}, {"name", name}};
    writeProgress(json, "Groups", groups);
    writeProgress(json, "Rounds", rounds);
    writeProgress(json, "Matches", matches);
    json["averageMatchDuration"] = averageMatchDuration;
    json["averageRoundDuration"] = averageRoundDuration;
    writeExpectedEnd(json, expectedEndTime);
    json["groups"] = listJson(groupStatistics);
    // Disciplines have no toJson of their own, so listJson cannot serve them.
    Json list = Json::array();
    for (const StatisticsDiscipline& discipline : disciplines) {
        list.push_back({{"_id", discipline.id.str()}, {"name", discipline.name}, {"shortName", discipline.shortName}});
    }
    json["disciplines"] = list;
    return json;
}

Json TournamentStatistics::toJson() const {
    Json json = {{"tournamentId", tournamentId.str()}};
    writeProgress(json, "Stages", stages);
    writeProgress(json, "Groups", groups);
    writeProgress(json, "Rounds", rounds);
    writeProgress(json, "Matches", matches);
    json["averageMatchDuration"] = averageMatchDuration;
    json["averageRoundDuration"] = averageRoundDuration;
    writeExpectedEnd(json, expectedEndTime);
    json["stages"] = listJson(stageStatistics);
    return json;
}

}  // namespace qor
