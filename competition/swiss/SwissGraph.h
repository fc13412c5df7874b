#pragma once

#include <vector>

#include "competition/swiss/RoundHistory.h"
#include "competition/swiss/fairness/Graph.h"

namespace qor::swiss {

// The entries (standings order) on a circle, labelled by id, with an edge for
// every pair that has not met yet.
Graph buildGraph(const std::vector<EntryId>& entries, const RoundHistory& history);

// How unlikely a pairing is: apart in points and places, dearer next to the
// top score, cheaper next to the bottom one; never 0, so that every edge shows.
double pairRating(double pointsA, double pointsB, double placeGap, double topPoints, double bottomPoints);

// Rates and labels every edge of a graph built from the same entries.
void updateGraphRatings(Graph& graph, const std::vector<EntryId>& entries, const RoundHistory& history);

}  // namespace qor::swiss
