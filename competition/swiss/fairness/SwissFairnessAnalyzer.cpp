/*
 * Measures how far apart in points the opponents of a Swiss group's rounds were, and builds a
 * graph of its pairs with the next draw coloured in. Both public methods read the group afresh
 * through readGroupPlay and keep nothing between calls. The fairness figures rebuild the history
 * before each round, so points are those held when that round began. The graph uses the whole
 * history and runs the draw itself to learn the coming pairs.
 */
#include "competition/swiss/fairness/SwissFairnessAnalyzer.h"

#include <algorithm>
#include <cmath>

#include "competition/standings/GroupStandingsInput.h"
#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/SwissGraph.h"
#include "competition/swiss/SwissStyle.h"
#include "competition/swiss/SwissSystem.h"
#include "competition/modes/StoredSchedule.h"

namespace qor {
namespace {

constexpr const char* kNextDrawColor = "#8dbd6b";

// A group as its next draw would see it: entries in standings order and the stored rounds.
struct GroupPlay {
    std::vector<EntryId> entries;
    StoredSchedule schedule;
    swiss::SwissStyle style = swiss::SwissStyle::Monrad;
};

GroupPlay readGroupPlay(const TournamentReader& reader, const GroupId& groupId) {
    const standings::GroupStandingsInput input = standings::readGroupStandingsInput(reader, groupId);
    GroupPlay play;
    for (const StandingsRow& row : reader.standingsByGroup(groupId)) play.entries.push_back(row.entryId);
    play.schedule = storedSchedule(input.rounds);
    play.style = swiss::resolveStyle(input.options);
    return play;
}

// Null for a side that holds something other than an entry id, and for an empty id, so callers can
// treat both as an absent opponent.
const EntryId* entryOf(const MatchSide& side) {
    const EntryId* entry = std::get_if<EntryId>(&side);
    return entry && !entry->empty() ? entry : nullptr;
}

// Expects a round whose figures are still zero, because maxDiff and numUnequal only build on what
// is there. Differences of 2, 0 and 1 beside a bye give a maximum of 2, an average of 1 and 2
// unequal matches.
void summarise(FairnessRound& round) {
    // Stable, so matches with the same difference stay in drawn order. A bye has difference 0 and
    // therefore sorts among the level matches.
    std::stable_sort(round.matches.begin(), round.matches.end(),
                     [](const FairnessMatch& a, const FairnessMatch& b) { return a.pointsDiff > b.pointsDiff; });
    int twoSided = 0;
    double total = 0;
    for (const FairnessMatch& match : round.matches) {
        if (match.isBye) continue;
        ++twoSided;
        total += match.pointsDiff;
        round.maxDiff = std::max(round.maxDiff, match.pointsDiff);
        if (match.pointsDiff > 0) ++round.numUnequal;
    }
    // A round of byes alone has no match to divide by; without the check the average would be NaN.
    round.avgDiff = twoSided > 0 ? total / twoSided : 0;
}

}  // namespace

std::vector<FairnessRound> SwissFairnessAnalyzer::getSwissFairnessRounds(const GroupId& groupId) const {
    const GroupPlay play = readGroupPlay(reader_, groupId);
    const Schedule& rounds = play.schedule.rounds;
    std::vector<FairnessRound> fairness;
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const auto roundsBefore = static_cast<std::ptrdiff_t>(index);
        // Only rounds before `index` count: round index 2 sees rounds 0 and 1, and round 0 sees
        // none. The winners are cut at the same place, so they must cover at least as many rounds
        // as the schedule.
        const swiss::RoundHistory before(
            play.entries, Schedule(rounds.begin(), rounds.begin() + roundsBefore),
            Winners(play.schedule.winners.begin(), play.schedule.winners.begin() + roundsBefore));
        FairnessRound& round = fairness.emplace_back();
        round.roundIndex = static_cast<int>(index);
        for (const ModeMatch& match : rounds[index]) {
            FairnessMatch& entry = round.matches.emplace_back();
            for (const MatchSide& side : match) {
                if (const EntryId* id = entryOf(side))
                    entry.entries.push_back({*id, nameOf(*id), before.pointsOf(*id)});
            }
            // Counts the sides that name an entry, so a two-sided match with one unfilled place is
            // also treated as a bye.
            entry.isBye = entry.entries.size() < 2;
            if (!entry.isBye) entry.pointsDiff = std::abs(entry.entries[0].points - entry.entries[1].points);
        }
        summarise(round);
    }
    return fairness;
}

Graph SwissFairnessAnalyzer::getSwissSigmaData(const GroupId& groupId) const {
    const GroupPlay play = readGroupPlay(reader_, groupId);
    const swiss::RoundHistory history(play.entries, play.schedule.rounds, play.schedule.winners);
    Graph graph = swiss::buildGraph(play.entries, history);
    swiss::updateGraphRatings(graph, play.entries, history);
    // Needs a node under the id text of each entry, since findNodeById throws when one is absent.
    for (const EntryId& entry : play.entries) graph.findNodeById(entry.str()).label = nameOf(entry);

    // Comes back empty when no round without rematches exists; the loop below then colours nothing
    // and the graph is still returned.
    const ModeRound next = swiss::calculateSwissSystem(play.entries, play.schedule.rounds, play.schedule.winners,
                                                       {play.style, play.entries, true});
    for (const ModeMatch& match : next) {
        if (match.size() != 2) continue;
        const EntryId* left = entryOf(match[0]);
        const EntryId* right = entryOf(match[1]);
        if (!left || !right) continue;
        // A pair without an edge is passed over, so the draw can recolour edges but not add them.
        if (GraphEdge* edge = graph.findEdgeBetween(left->str(), right->str())) edge->color = kNextDrawColor;
    }
    return graph;
}

std::string SwissFairnessAnalyzer::nameOf(const EntryId& entryId) const {
    return entryDisplayName(reader_.entryOrNullById(entryId), reader_);
}

}  // namespace qor
