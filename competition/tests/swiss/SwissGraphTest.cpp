#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/swiss/SwissGraph.h"
#include "competition/swiss/fairness/Graph.h"

namespace qor::swiss {
namespace {

TEST(SwissGraph, PairRatingsAddPointsAndPlacesAndLeanOnTheTopAndBottomScores) {
    struct Case {
        double pointsA;
        double pointsB;
        double placeGap;
        double expected;
    };
    // The top score is 3, the bottom one 0.
    const std::vector<Case> cases{
        {2, 1, 0.25, 1.25},  // neither at an edge
        {3, 2, 0.25, 1.75},  // next to the top
        {1, 0, 0.25, 0.75},  // next to the bottom
        {3, 0, 0.25, 3.25},  // both, which cancel
        {3, 3, 0.25, 0.25},  // equal scores get no lean
        {1, 1, 0, 0.0001},   // nothing apart still shows
    };
    for (const Case& each : cases) {
        EXPECT_DOUBLE_EQ(pairRating(each.pointsA, each.pointsB, each.placeGap, 3, 0), each.expected)
            << each.pointsA << " against " << each.pointsB;
    }
}

TEST(SwissGraph, AMissingNodeIsNamed) {
    Graph graph;
    graph.nodes.push_back({"a", "A", 0, 0, 24, "#e16f3d"});
    EXPECT_EQ(graph.findNodeById("a").label, "A");
    try {
        (void)graph.findNodeById("x1");
        FAIL() << "a missing node was found";
    } catch (const GraphNodeNotFoundError& error) {
        EXPECT_STREQ(error.what(), "[Graph] findNodeById called with id x1 but no node with this id was found");
    }
}

}  // namespace
}  // namespace qor::swiss
