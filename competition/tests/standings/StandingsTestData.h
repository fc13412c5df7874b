/*
 * Builds matches, rounds and group input for standings tests from short literals. The match
 * builders set the state along with the sides, and the results of played matches nest as sets,
 * then encounters, then the match. Finished matches go into a round, and rounds go either straight
 * to the calculation under test or into a whole group input. The ids t1, d1, s1 and g1 are fixed,
 * so assignments, group and stage refer to one another without further setup.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "competition/standings/GroupRounds.h"
#include "competition/standings/GroupStandingsInput.h"
#include "engine/records/Match.h"

namespace qor::standings::testing {

// Keeps the players in the order given, one slot each. A side of a single entry needs no team, as
// an EntryId converts to a MatchSide by itself.
inline MatchSide team(std::initializer_list<const char*> players) {
    std::vector<EntrySlot> slots;
    for (const char* player : players) slots.emplace_back(EntryId(player));
    return slots;
}

inline EncounterResult sets(std::initializer_list<std::pair<int, int>> scores) {
    EncounterResult encounter;
    for (const auto& score : scores) encounter.push_back(SetScore{score.first, score.second});
    return encounter;
}

// A played match; points are the encounters won, as the result entry stores them.
inline Match played(MatchSide left, MatchSide right, std::vector<EncounterResult> encounters) {
    Match match;
    match.entries = {std::move(left), std::move(right)};
    match.state = MatchState::Played;
    match.encounters = std::move(encounters);
    return match;
}

// A one-set match left:right, with its points.
inline Match played(MatchSide left, MatchSide right, int leftScore, int rightScore) {
    Match match = played(std::move(left), std::move(right), {sets({{leftScore, rightScore}})});
    // The points repeat the set score, so 7:2 is stored as points 7 and 2.
    match.points = std::array<int, 2>{leftScore, rightScore};
    return match;
}

inline Match open(std::vector<MatchSide> sides) {
    Match match;
    match.entries = std::move(sides);
    match.state = MatchState::Open;
    return match;
}

inline Match bye(MatchSide side) {
    Match match;
    match.entries = {std::move(side)};
    match.state = MatchState::Bye;
    return match;
}

inline Match skipped(std::vector<MatchSide> sides) {
    // Built as an open match first, so it carries sides but no encounters; only the state differs.
    Match match = open(std::move(sides));
    match.state = MatchState::Skipped;
    return match;
}

// The id follows from the index, so index 0 gives r0, and two rounds of one group need different
// indexes to have different ids.
inline GroupRound round(int index, std::vector<Match> matches) {
    GroupRound groupRound;
    groupRound.round.id = RoundId("r" + std::to_string(index));
    groupRound.round.index = index;
    groupRound.matches = std::move(matches);
    return groupRound;
}

inline EntryAssignment assignment(const std::string& entryId) {
    EntryAssignment assigned;
    assigned.entryId = EntryId(entryId);
    assigned.tournamentId = TournamentId("t1");
    assigned.disciplineId = DisciplineId("d1");
    assigned.stageId = StageId("s1");
    assigned.groupId = GroupId("g1");
    return assigned;
}

// A group g1 of stage s1 in the mode, with the entries assigned in order and
// the stage's standings sorted by points.
inline GroupStandingsInput groupInput(const std::string& mode, std::initializer_list<const char*> entryIds,
                                      GroupRounds rounds = {}) {
    GroupStandingsInput input;
    input.group.id = GroupId("g1");
    input.group.tournamentId = TournamentId("t1");
    input.group.disciplineIds = {DisciplineId("d1")};
    input.group.stageId = StageId("s1");
    input.stage.id = StageId("s1");
    input.stage.tournamentMode = mode;
    input.stage.standingsConfig.columns = {StandingsColumn{.id = "points", .sort = true, .visible = true}};
    // The mode is held by both the stage and the input, and the two must agree.
    input.mode = mode;
    input.options = StageOptions::defaults();
    for (const char* entryId : entryIds) input.assignments.push_back(assignment(entryId));
    input.rounds = std::move(rounds);
    return input;
}

}  // namespace qor::standings::testing
