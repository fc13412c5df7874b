/*
 * Checks the fairness figures and the pair graph computed for one stored Swiss group. The fixture
 * writes five entries and three rounds into a database, which the analyzer reads back through a
 * TournamentReader. The expected values are worked out by hand from those matches, except for the
 * next draw, which calculateSwissSystem computes from the same stored rounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competition/standings/GroupStandingsInput.h"
#include "competition/swiss/SwissSystem.h"
#include "competition/modes/StoredSchedule.h"
#include "competition/swiss/fairness/SwissFairnessAnalyzer.h"
#include "engine/reader/TournamentReader.h"
#include "engine/store/NotFoundError.h"
#include "engine/testing/StoreFixtures.h"
#include "engine/testing/TournamentBuilder.h"

namespace qor {
namespace {

using PairTexts = std::set<std::pair<std::string, std::string>>;

// Puts the smaller id first, so p5 with p1 and p1 with p5 give the same key; edges can then be
// compared without regard to direction.
std::pair<std::string, std::string> pairOf(const std::string& a, const std::string& b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Five entries p1 .. p5 in standings order, three rounds of Swiss g1, the
// third not played yet (p2 rests). Points after them: p1 2, p2 1.5, p5 1.5, p3 1, p4 1.
class SwissFairnessAnalyzerTest : public ::testing::Test {
protected:
    void SetUp() override {
        build.tournament().discipline("d1").stage("s1", {"d1"}, StageState::Running);
        build.group("g1", "s1", GroupState::Running);
        for (int n = 1; n <= 5; ++n) {
            const std::string id = "p" + std::to_string(n);
            build.entry(testing::playerEntry(id)).checkIn(id, "d1", "s1", "g1").standingsRow("g1", id);
        }
        build.round("r0", "g1", 0).round("r1", "g1", 1).round("r2", "g1", 2);
        // Round 0 leaves p1, p3 and p5 with 1 point, p5 for its bye, and p2 and p4 with 0.
        playedMatch("m1", "r0", "p1", "p2", 0).playedMatch("m2", "r0", "p3", "p4", 0);
        build.match("m3", "r0", {side("p5")});
        // p1 beats p3 and p2 draws with p5, so before the third round the points are p1 2, p5 1.5,
        // p3 1, p4 1 and p2 0.5; the bye in that round lifts p2 to 1.5.
        playedMatch("m4", "r1", "p1", "p3", 0).playedMatch("m5", "r1", "p2", "p5", -1);
        build.match("m6", "r1", {side("p4")});
        build.match("m7", "r2", {side("p1"), side("p4")});
        build.match("m8", "r2", {side("p3"), side("p5")});
        build.match("m9", "r2", {side("p2")});
    }

    static MatchSide side(const std::string& id) { return MatchSide{EntryId(id)}; }

    SwissFairnessAnalyzerTest& playedMatch(const std::string& id, const std::string& roundId, const std::string& left,
                                           const std::string& right, int winner) {
        build.match(id, roundId, {side(left), side(right)}, MatchState::Played,
                    [winner](Match& match) { match.winner = winner; });
        return *this;
    }

    const TournamentId t1{"t1"};
    // This member and those below are each constructed from one declared above, so the declaration
    // order must stay.
    TournamentDatabase db{t1, true};
    testing::TournamentBuilder build{db};
    TournamentReader reader{db};
    SwissFairnessAnalyzer analyzer{reader};
};

TEST_F(SwissFairnessAnalyzerTest, RoundsListTheirMatchesByPointsDifferenceWithTheirFigures) {
    const std::vector<FairnessRound> rounds = analyzer.getSwissFairnessRounds(GroupId("g1"));
    ASSERT_EQ(rounds.size(), 3u);
    struct Expected {
        std::vector<std::string> firstEntries;
        std::vector<double> differences;
        double maxDiff;
        double avgDiff;
        int numUnequal;
    };
    // Byes are left out of the average, and the largest difference comes first. Round 1 has p2
    // against p5 at 0 to 1 and p1 against p3 at 1 to 1, so the average is 1 / 2; round 2 has 2 to
    // 1 and 1 to 1.5, giving 1.5 / 2 = 0.75.
    const std::vector<Expected> expected{
        {{"p1", "p3", "p5"}, {0, 0, 0}, 0, 0, 0},
        {{"p2", "p1", "p4"}, {1, 0, 0}, 1, 0.5, 1},
        {{"p1", "p3", "p2"}, {1, 0.5, 0}, 1, 0.75, 2},
    };
    for (std::size_t index = 0; index < rounds.size(); ++index) {
        const FairnessRound& round = rounds[index];
        EXPECT_EQ(round.roundIndex, static_cast<int>(index));
        std::vector<std::string> firstEntries;
        std::vector<double> differences;
        for (const FairnessMatch& match : round.matches) {
            firstEntries.push_back(match.entries.front().id.str());
            differences.push_back(match.pointsDiff);
            EXPECT_EQ(match.isBye, match.entries.size() == 1);
        }
        EXPECT_EQ(firstEntries, expected[index].firstEntries) << "round " << index;
        // Exact comparison works because the points are multiples of one half, which doubles hold
        // without rounding.
        EXPECT_EQ(differences, expected[index].differences) << "round " << index;
        EXPECT_DOUBLE_EQ(round.maxDiff, expected[index].maxDiff) << "round " << index;
        EXPECT_DOUBLE_EQ(round.avgDiff, expected[index].avgDiff) << "round " << index;
        EXPECT_EQ(round.numUnequal, expected[index].numUnequal) << "round " << index;
    }
    // Points are those before the round; names come from the entries.
    const FairnessMatch& drawAgainstBye = rounds[1].matches.front();
    ASSERT_EQ(drawAgainstBye.entries.size(), 2u);
    EXPECT_EQ(drawAgainstBye.entries[0].name, "First p2 Last p2");
    EXPECT_DOUBLE_EQ(drawAgainstBye.entries[0].points, 0);
    EXPECT_DOUBLE_EQ(drawAgainstBye.entries[1].points, 1);
    EXPECT_DOUBLE_EQ(rounds[2].matches[1].entries[1].points, 1.5);
}

TEST_F(SwissFairnessAnalyzerTest, TheGraphJoinsThePairsThatNeverMetRatedByTheirDistance) {
    const Graph graph = analyzer.getSwissSigmaData(GroupId("g1"));
    ASSERT_EQ(graph.nodes.size(), 5u);
    for (std::size_t index = 0; index < graph.nodes.size(); ++index) {
        const GraphNode& node = graph.nodes[index];
        const std::string id = "p" + std::to_string(index + 1);
        EXPECT_EQ(node.id, id);
        EXPECT_EQ(node.label, "First " + id + " Last " + id);
        EXPECT_NEAR(std::hypot(node.x, node.y), 100, 1e-9);
        EXPECT_EQ(node.size, 24);
        EXPECT_EQ(node.color, "#e16f3d");
    }
    EXPECT_DOUBLE_EQ(graph.nodes[0].x, 100);
    // Nodes go round a circle of radius 100 from angle 0, a fifth of a turn apart, so p2 sits at
    // 72 degrees.
    EXPECT_NEAR(graph.nodes[1].y, 100 * std::sin(2 * 3.141592653589793 / 5), 1e-9);

    // Points p1 2 (top), p2 1.5, p3 1 and p4 1 (bottom), p5 1.5; places 0 .. 4 of 5.
    struct Expected {
        double rating;
        const char* label;
    };
    // Of the ten possible pairs six have met, counting the unplayed third round, which leaves
    // these four. Each rating is the points gap plus the places gap over 5, then 0.5 more next to
    // the top score or 0.5 less next to the bottom one: p1 and p5 give 0.5 + 4/5 + 0.5 = 1.8. The
    // labels print the unrounded double, hence 0.19999999999999996.
    const std::map<std::pair<std::string, std::string>, Expected> expected{
        {{"p1", "p5"}, {0.5 + 0.8 + 0.5, "Rating: 1.8"}},
        {{"p2", "p3"}, {0.5 + 0.2 - 0.5, "Rating: 0.19999999999999996"}},
        {{"p2", "p4"}, {0.5 + 0.4 - 0.5, "Rating: 0.4"}},
        {{"p4", "p5"}, {0.5 + 0.2 - 0.5, "Rating: 0.19999999999999996"}},
    };
    ASSERT_EQ(graph.edges.size(), expected.size());
    for (const GraphEdge& edge : graph.edges) {
        const auto found = expected.find(pairOf(edge.source, edge.target));
        ASSERT_NE(found, expected.end()) << edge.source << " and " << edge.target << " have met";
        EXPECT_DOUBLE_EQ(edge.rating, found->second.rating) << edge.id;
        EXPECT_EQ(edge.label, found->second.label) << edge.id;
        EXPECT_EQ(edge.size, 3);
    }
}

TEST_F(SwissFairnessAnalyzerTest, GreenEdgesAreThePairsOfTheNextDraw) {
    const standings::GroupStandingsInput input = standings::readGroupStandingsInput(reader, GroupId("g1"));
    const StoredSchedule stored = storedSchedule(input.rounds);
    // Standings order rather than points order: p5 comes last although it has more points than p3
    // and p4.
    const std::vector<EntryId> entries{EntryId("p1"), EntryId("p2"), EntryId("p3"), EntryId("p4"), EntryId("p5")};
    PairTexts next;
    for (const ModeMatch& match : swiss::calculateSwissSystem(entries, stored.rounds, stored.winners,
                                                              {swiss::SwissStyle::Monrad, entries, true})) {
        if (match.size() == 2)
            next.insert(pairOf(std::get<EntryId>(match[0]).str(), std::get<EntryId>(match[1]).str()));
    }
    // Five entries make two pairs and a bye; the check also prevents two empty sets from comparing
    // equal below.
    ASSERT_EQ(next.size(), 2u);

    PairTexts green;
    for (const GraphEdge& edge : analyzer.getSwissSigmaData(GroupId("g1")).edges) {
        if (edge.color == "#8dbd6b") {
            green.insert(pairOf(edge.source, edge.target));
        } else {
            EXPECT_EQ(edge.color, "#d6d6d6");
        }
    }
    EXPECT_EQ(green, next);
}

TEST_F(SwissFairnessAnalyzerTest, AnUnknownGroupIsNotFound) {
    // Both calls must report a missing group instead of returning an empty result.
    EXPECT_THROW((void)analyzer.getSwissFairnessRounds(GroupId("nope")), store::NotFoundError);
    EXPECT_THROW((void)analyzer.getSwissSigmaData(GroupId("nope")), store::NotFoundError);
}

}  // namespace
}  // namespace qor
