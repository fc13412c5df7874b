/*
 * Checks the search that pairs all vertices of a graph, with one resting when their number is odd.
 * The tests cover who may rest, the order in which partners are tried, barred pairs, the hook that
 * may refuse a finished round, and the step limit. The outcome tells a found round from an
 * impossible one and from a search that was cut short, and pairs and bye are looked at only after
 * Found.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "competition/swiss/PerfectMatching.h"
#include "competition/tests/swiss/MatchingGraphs.h"

namespace qor::swiss {
namespace {

using testing::adjacencyOf;
using testing::completeEdges;
using testing::graphOf;

// Checks that the pairs use allowed edges and cover every vertex once.
void expectCompleteRound(const std::vector<std::vector<int>>& adjacency, const MatchingResult& result) {
    // Inserting a vertex a second time fails, so a double booking is caught at once; the size
    // check at the end then catches a vertex left out.
    std::set<int> placed;
    for (const Pair& pair : result.pairs) {
        // Looking from one end is enough, as adjacencyOf enters each edge in both lists.
        const auto& partners = adjacency[pair.first];
        EXPECT_NE(std::find(partners.begin(), partners.end(), pair.second), partners.end());
        EXPECT_TRUE(placed.insert(pair.first).second);
        EXPECT_TRUE(placed.insert(pair.second).second);
    }
    if (result.bye >= 0) {
        EXPECT_TRUE(placed.insert(result.bye).second);
    }
    EXPECT_EQ(placed.size(), adjacency.size());
}

// A bye of -1 means that nobody rests. It is compared only for rounds that were found.
struct ByeCase {
    std::string name;
    int size;
    std::vector<Pair> edges;
    std::optional<std::vector<int>> byeCandidates;
    bool strictBye;
    MatchingOutcome outcome;
    int bye;
};

TEST(PerfectMatching, ByeRulesAndFeasibility) {
    // A path 0-1-2-3-4: only the ends or the middle can rest.
    const std::vector<Pair> path{{0, 1}, {1, 2}, {2, 3}, {3, 4}};
    // If 1 rests, 0 has no partner, so 1 can never take the bye. Without strictBye the search then
    // opens the bye to anyone and settles on 4, leaving 0-1 and 2-3. In the two odd components,
    // three vertices each cannot pair up among themselves although the total is even. In the last
    // case 1, 2 and 3 all need vertex 0.
    const std::vector<ByeCase> cases{
        {"even count has no bye", 4, completeEdges(4), std::nullopt, false, MatchingOutcome::Found, -1},
        {"anyone may rest", 5, path, std::nullopt, false, MatchingOutcome::Found, 4},
        {"candidate takes the bye", 5, path, std::vector<int>{2}, false, MatchingOutcome::Found, 2},
        {"impossible candidate falls back to anyone", 5, path, std::vector<int>{1}, false, MatchingOutcome::Found, 4},
        {"impossible candidate under strict bye", 5, path, std::vector<int>{1}, true, MatchingOutcome::Infeasible, -1},
        {"strict bye without candidates", 5, path, std::vector<int>{}, true, MatchingOutcome::Infeasible, -1},
        {"no candidates given means anyone", 5, path, std::vector<int>{}, false, MatchingOutcome::Found, 4},
        {"two odd components",
         6,
         {{0, 1}, {1, 2}, {3, 4}, {4, 5}},
         std::nullopt,
         false,
         MatchingOutcome::Infeasible,
         -1},
        {"isolated vertex in an even graph", 4, {{0, 1}, {1, 2}}, std::nullopt, false, MatchingOutcome::Infeasible, -1},
        {"parity holds but no matching",
         6,
         {{0, 1}, {0, 2}, {0, 3}, {4, 5}, {0, 4}},
         std::nullopt,
         false,
         MatchingOutcome::Infeasible,
         -1},
    };
    for (const ByeCase& test : cases) {
        SCOPED_TRACE(test.name);
        const auto adjacency = adjacencyOf(test.size, test.edges);
        MatchingOptions options;
        options.byeCandidates = test.byeCandidates;
        options.strictBye = test.strictBye;
        const MatchingResult result = findPerfectMatching(graphOf(adjacency), options);
        EXPECT_EQ(result.outcome, test.outcome);
        if (result.outcome != MatchingOutcome::Found) continue;
        EXPECT_EQ(result.bye, test.bye);
        expectCompleteRound(adjacency, result);
    }
}

TEST(PerfectMatching, TriesPartnersInTheirListOrder) {
    // Four who may all meet: 0 prefers 2, and 1 then prefers 3.
    const std::vector<std::vector<int>> preferences{{2, 1, 3}, {3, 0, 2}, {0, 1, 3}, {1, 0, 2}};
    // 0 takes 2, the head of its list, and 1 is left with 3, which is also its own first choice.
    const MatchingResult preferred = findPerfectMatching(graphOf(preferences), {});
    ASSERT_EQ(preferred.outcome, MatchingOutcome::Found);
    EXPECT_EQ(preferred.pairs, (std::vector<Pair>{{0, 2}, {1, 3}}));

    // The entry with the fewest partners is placed first.
    const std::vector<std::vector<int>> constrained{{1, 2, 3}, {0, 2}, {0, 1}, {0}};
    const MatchingResult forced = findPerfectMatching(graphOf(constrained), {});
    ASSERT_EQ(forced.outcome, MatchingOutcome::Found);
    // 3 can only meet 0, so it goes first and stands first in its pair. Had 0 been placed first
    // with its favourite 1, vertex 3 would have been stranded.
    EXPECT_EQ(forced.pairs, (std::vector<Pair>{{3, 0}, {1, 2}}));
}

TEST(PerfectMatching, ExcludedPartnersAreNotPaired) {
    const auto adjacency = adjacencyOf(4, completeEdges(4));
    MatchingGraph graph = graphOf(adjacency);
    // Holds one barred partner for each vertex: 0 and 1 may not meet, nor may 2 and 3. The entries
    // mirror each other, so checking from one end of a pair is enough.
    graph.excluded = {1, 0, 3, 2};
    const MatchingResult result = findPerfectMatching(graph, {});
    ASSERT_EQ(result.outcome, MatchingOutcome::Found);
    for (const Pair& pair : result.pairs) EXPECT_NE(graph.excluded[pair.first], pair.second);
}

TEST(PerfectMatching, TheHookCanRejectRoundsUntilTheOneItWants) {
    const auto adjacency = adjacencyOf(4, completeEdges(4));
    MatchingOptions options;
    int asked = 0;
    options.accept = [&asked](const std::vector<Pair>& pairs, int) {
        ++asked;
        return std::find(pairs.begin(), pairs.end(), Pair{0, 3}) != pairs.end();
    };
    const MatchingResult result = findPerfectMatching(graphOf(adjacency), options);
    ASSERT_EQ(result.outcome, MatchingOutcome::Found);
    EXPECT_EQ(result.pairs, (std::vector<Pair>{{0, 3}, {1, 2}}));
    // Four vertices allow three complete rounds, found by 0's partner in list order: 1, then 2,
    // then 3. The hook turns down the first two and accepts the third.
    EXPECT_EQ(asked, 3);

    options.accept = [](const std::vector<Pair>&, int) { return false; };
    // A round that the hook refuses does not count as found, even though the graph itself can be
    // paired.
    EXPECT_EQ(findPerfectMatching(graphOf(adjacency), options).outcome, MatchingOutcome::Infeasible);
}

TEST(PerfectMatching, StopsAtTheStepCap) {
    // A hook that refuses every round sends the search through all of K16.
    const auto adjacency = adjacencyOf(16, completeEdges(16));
    MatchingOptions options;
    options.maxSteps = 50;
    options.accept = [](const std::vector<Pair>&, int) { return false; };
    const MatchingResult capped = findPerfectMatching(graphOf(adjacency), options);
    EXPECT_EQ(capped.outcome, MatchingOutcome::CapExceeded);
    // The step that passes the limit is counted too, hence 50 + 1.
    EXPECT_EQ(capped.steps, 51);
}

}  // namespace
}  // namespace qor::swiss
