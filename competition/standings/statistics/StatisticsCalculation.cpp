/*
 * Computes progress, average durations and expected end times for a tournament, from its rounds up
 * through groups and stages. Each level asks the level below for its statistics, adds up the match
 * progress and collects the raw durations in a list of its own. It takes its averages from that
 * list and then adds the list to the caller's. The current time is passed down unchanged, so all
 * estimates start from the same instant.
 */
#include "competition/standings/statistics/StatisticsCalculation.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "competition/options/OverlayOptions.h"
#include "engine/async/Clock.h"
#include "engine/store/IsoTime.h"

namespace qor {
namespace {

// The durations that averages are taken over, collected upwards.
struct Durations {
    // In the same unit as nowMs, to which expectedEnd adds their average.
    std::vector<std::int64_t> matches;
    std::vector<std::int64_t> rounds;

    // Passing on durations instead of averages gives each match the same weight. Groups with {10}
    // and {20, 30} average 20 together, where the mean of their averages would be 17.5.
    void add(const Durations& other) {
        matches.insert(matches.end(), other.matches.begin(), other.matches.end());
        rounds.insert(rounds.end(), other.rounds.begin(), other.rounds.end());
    }
};

double average(const std::vector<std::int64_t>& values) {
    if (values.empty()) return 0;
    // The 0.0 start makes the sum a double; an integer 0 would make accumulate add up in int.
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Reckons as if the open matches were played one after another. With 4 of 10 finished and an
// average of 600000 ms, the end is 6 * 600000 ms, one hour, from now. There is no estimate before
// the first finished match, with nothing open, or without timed matches, where the average is 0.
std::optional<std::string> expectedEnd(std::int64_t nowMs, const Progress& matches, double averageDuration) {
    const int open = matches.total - matches.finished;
    if (matches.finished == 0 || open <= 0 || averageDuration == 0) return std::nullopt;
    return toIsoString(nowMs + static_cast<std::int64_t>(open * averageDuration));
}

// What the group's options tell about rounds not drawn yet.
struct RoundPlan {
    // Empty means that the round's own matches are counted; a set 0 is a real total and replaces
    // that count.
    std::optional<int> matchesPerRound{};
    // 0 means that no number is planned and the existing rounds are counted.
    int plannedRounds = 0;
};

// A plan exists only when preDrawMatches is on. The mode is the group's own if it has a non-empty
// one, otherwise the stage's.
RoundPlan roundPlan(const TournamentReader& reader, const Stage& stage, const Group& group) {
    const StageOptions options = overlayOptions(stage.options, group.options.value_or(StageOptions{}));
    if (!options.preDrawMatches.value_or(false)) return {};
    const std::string mode =
        group.tournamentMode && !group.tournamentMode->empty() ? *group.tournamentMode : stage.tournamentMode;
    const int active = static_cast<int>(reader.entryIdsByGroup(group.id).size());
    const bool drawnTeams = mode == "monster_dyp" || mode == "whist";
    // In the two drawn-team modes a match takes two teams of numPlayersPerTeam entries, elsewhere
    // two entries.
    const int perMatch = drawnTeams ? options.numPlayersPerTeam.value_or(1) * 2 : 2;
    // Integer division leaves out entries that fill no match: 9 entries make 4 matches of two, or
    // 2 matches with teams of two. The check prevents a division by zero when the team size is 0.
    return {perMatch > 0 ? active / perMatch : 0, options.numRoundsPlanned.value_or(0)};
}

struct PlayedTimes {
    std::int64_t start;
    std::int64_t end;
};

// A played match with a missing or unreadable time still counts as progress; it only adds no
// duration.
std::optional<PlayedTimes> playedTimes(const Match& match) {
    if (match.state != MatchState::Played || !match.startTime || !match.endTime) return std::nullopt;
    const auto start = store::parseIsoTime(*match.startTime);
    const auto end = store::parseIsoTime(*match.endTime);
    if (!start || !end) return std::nullopt;
    return PlayedTimes{*start, *end};
}

RoundStatistics roundStatistics(const TournamentReader& reader, const Round& round, const RoundPlan& plan,
                                std::int64_t nowMs, Durations& durations) {
    int counted = 0;
    int played = 0;
    std::optional<PlayedTimes> span;
    Durations own;
    for (const Match& match : reader.matchesByRound(round.id)) {
        // Byes and skipped matches are not playing work, so they stay out of the total.
        if (match.state != MatchState::Bye && match.state != MatchState::Skipped) ++counted;
        if (match.state == MatchState::Played) ++played;
        const std::optional<PlayedTimes> times = playedTimes(match);
        if (!times) continue;
        own.matches.push_back(times->end - times->start);
        // The span runs from the earliest start to the latest end, so parallel matches are not
        // added up: matches from 0 to 10 and from 5 to 20 give a round of 20, not 25.
        span = span ? PlayedTimes{std::min(span->start, times->start), std::max(span->end, times->end)} : *times;
    }
    RoundStatistics statistics;
    statistics.roundId = round.id;
    if (round.name) statistics.name = std::string(toString(*round.name));
    statistics.nameParams = round.nameParams;
    statistics.index = round.index;
    // The planned number, when there is one, replaces the count, so a partly drawn round does not
    // look finished too early.
    statistics.matches = Progress::of(plan.matchesPerRound.value_or(counted), played);
    statistics.averageMatchDuration = average(own.matches);
    statistics.expectedEndTime = expectedEnd(nowMs, statistics.matches, statistics.averageMatchDuration);
    statistics.duration = span ? span->end - span->start : 0;
    // A round without timed matches has no duration to average.
    if (span && statistics.matches.left == 0) own.rounds.push_back(statistics.duration);
    // Merged only after the round's own averages are taken, because the caller's list already
    // holds earlier rounds.
    durations.add(own);
    return statistics;
}

GroupStatistics groupStatistics(const TournamentReader& reader, const Stage& stage, const Group& group,
                                std::int64_t nowMs, Durations& durations) {
    const RoundPlan plan = roundPlan(reader, stage, group);
    GroupStatistics statistics;
    statistics.groupId = group.id;
    // The order starts at 0, so the first unnamed group is called "Group 1".
    statistics.name = group.name && !group.name->empty() ? *group.name : "Group " + std::to_string(group.order + 1);
    Durations own;
    int roundsFinished = 0;
    for (const Round& round : reader.roundsByGroup(group.id)) {
        RoundStatistics roundStats = roundStatistics(reader, round, plan, nowMs, own);
        // Only existing rounds add matches. Planned rounds still to come raise the round total
        // below, but not the match total or the expected end.
        statistics.matches += roundStats.matches;
        if (roundStats.matches.left == 0) ++roundsFinished;
        statistics.roundStatistics.push_back(std::move(roundStats));
    }
    // With 7 rounds planned and 3 drawn, the total is 7.
    const int rounds =
        plan.plannedRounds > 0 ? plan.plannedRounds : static_cast<int>(statistics.roundStatistics.size());
    statistics.rounds = Progress::of(rounds, roundsFinished);
    statistics.averageMatchDuration = average(own.matches);
    statistics.averageRoundDuration = average(own.rounds);
    statistics.expectedEndTime = expectedEnd(nowMs, statistics.matches, statistics.averageMatchDuration);
    durations.add(own);
    return statistics;
}

StageStatistics stageStatistics(const TournamentReader& reader, const Stage& stage, std::int64_t nowMs,
                                Durations& durations) {
    StageStatistics statistics;
    statistics.stageId = stage.id;
    statistics.name = stage.name;
    Durations own;
    int groupsFinished = 0;
    int mostRounds = 0;
    // Empty until the first group sets it; a start value of 0 would hold the minimum at 0.
    std::optional<int> fewestRoundsFinished;
    for (const Group& group : reader.groupsByStage(stage.id)) {
        GroupStatistics groupStats = groupStatistics(reader, stage, group, nowMs, own);
        statistics.matches += groupStats.matches;
        if (groupStats.matches.left == 0) ++groupsFinished;
        mostRounds = std::max(mostRounds, groupStats.rounds.total);
        fewestRoundsFinished =
            std::min(fewestRoundsFinished.value_or(groupStats.rounds.finished), groupStats.rounds.finished);
        statistics.groupStatistics.push_back(std::move(groupStats));
    }
    statistics.groups = Progress::of(static_cast<int>(statistics.groupStatistics.size()), groupsFinished);
    // Groups count as running side by side: the longest one sets the total and the one furthest
    // behind sets the progress. Groups at 3 of 5 and 4 of 7 make the stage 3 of 7. A stage without
    // groups gives 0 of 0.
    statistics.rounds = Progress::of(mostRounds, fewestRoundsFinished.value_or(0));
    statistics.averageMatchDuration = average(own.matches);
    statistics.averageRoundDuration = average(own.rounds);
    statistics.expectedEndTime = expectedEnd(nowMs, statistics.matches, statistics.averageMatchDuration);
    for (const Discipline& discipline : reader.disciplinesByIds(stage.disciplineIds)) {
        statistics.disciplines.push_back({discipline.id, discipline.name, discipline.shortName});
    }
    durations.add(own);
    return statistics;
}

}  // namespace

// The caller supplies the current time, so the same data and nowMs give the same estimates.
TournamentStatistics computeTournamentStatistics(const TournamentReader& reader, const TournamentId& tournamentId,
                                                 std::int64_t nowMs) {
    TournamentStatistics statistics;
    statistics.tournamentId = tournamentId;
    Durations all;
    int stagesFinished = 0;
    for (const Stage& stage : reader.stagesByTournament(tournamentId)) {
        StageStatistics stageStats = stageStatistics(reader, stage, nowMs, all);
        statistics.groups += stageStats.groups;
        // Rounds are added across stages, unlike across the groups of a stage: stages of 5 and 3
        // rounds make 8.
        statistics.rounds += stageStats.rounds;
        statistics.matches += stageStats.matches;
        // A stage counts as finished when none of its matches is left, whatever its round progress
        // says.
        if (stageStats.matches.left == 0) ++stagesFinished;
        statistics.stageStatistics.push_back(std::move(stageStats));
    }
    statistics.stages = Progress::of(static_cast<int>(statistics.stageStatistics.size()), stagesFinished);
    statistics.averageMatchDuration = average(all.matches);
    statistics.averageRoundDuration = average(all.rounds);
    // Uses the average over all timed matches of the tournament, so it need not equal the latest
    // of the stage estimates.
    statistics.expectedEndTime = expectedEnd(nowMs, statistics.matches, statistics.averageMatchDuration);
    return statistics;
}

}  // namespace qor
