/*
 * Lays the entries out on a circle and joins those that have not met, then rates each edge by how
 * far apart its two entries stand. buildGraph leaves ratings at 0 and labels empty;
 * updateGraphRatings fills them through pairRating, finding the entries by the id text stored in
 * the edges. Both need the same entries in the same order.
 */
#include "competition/swiss/SwissGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/json/JsonText.h"

namespace qor::swiss {
namespace {

constexpr double kRadius = 100;
constexpr double kNodeSize = 24;
constexpr double kEdgeSize = 3;
constexpr const char* kNodeColor = "#e16f3d";
constexpr const char* kEdgeColor = "#d6d6d6";
constexpr double kScoreEdgeAdjustment = 0.5;
constexpr double kLeastRating = 0.0001;

}  // namespace

Graph buildGraph(const std::vector<EntryId>& entries, const RoundHistory& history) {
    Graph graph;
    const double count = static_cast<double>(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The first entry sits at angle 0, so four entries land at 0, 90, 180 and 270 degrees.
        const double angle = 2 * std::numbers::pi * static_cast<double>(index) / count;
        graph.nodes.push_back({entries[index].str(), entries[index].str(), kRadius * std::cos(angle),
                               kRadius * std::sin(angle), kNodeSize, kNodeColor});
    }
    for (std::size_t a = 0; a < entries.size(); ++a) {
        for (std::size_t b = a + 1; b < entries.size(); ++b) {
            if (history.metBefore(entries[a], entries[b])) continue;
            const std::string& source = entries[a].str();
            const std::string& target = entries[b].str();
            graph.edges.push_back({source + "_" + target, source, target, kEdgeSize, kEdgeColor, "", 0});
        }
    }
    return graph;
}

double pairRating(double pointsA, double pointsB, double placeGap, double topPoints, double bottomPoints) {
    double rating = std::abs(pointsA - pointsB) + placeGap;
    // Only unequal points are adjusted, and a pair joining top and bottom gets both steps, which
    // cancel out. With a top of 3 and a bottom of 0, points 3 and 2 at a place gap of 0.25 rate 1
    // + 0.25 + 0.5 = 1.75.
    if (pointsA != pointsB) {
        if (pointsA == topPoints || pointsB == topPoints) rating += kScoreEdgeAdjustment;
        if (pointsA == bottomPoints || pointsB == bottomPoints) rating -= kScoreEdgeAdjustment;
    }
    return rating == 0 ? kLeastRating : rating;
}

void updateGraphRatings(Graph& graph, const std::vector<EntryId>& entries, const RoundHistory& history) {
    if (entries.empty()) return;
    std::unordered_map<std::string, std::size_t> places;
    double topPoints = history.pointsOf(entries.front());
    double bottomPoints = topPoints;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        places.emplace(entries[index].str(), index);
        topPoints = std::max(topPoints, history.pointsOf(entries[index]));
        bottomPoints = std::min(bottomPoints, history.pointsOf(entries[index]));
    }
    const double count = static_cast<double>(entries.size());
    for (GraphEdge& edge : graph.edges) {
        // at throws std::out_of_range when an edge names an id that is not among the entries.
        const std::size_t source = places.at(edge.source);
        const std::size_t target = places.at(edge.target);
        // The larger place comes first because an unsigned difference would wrap around; places 1
        // and 3 of 8 give 0.25.
        const double placeGap = static_cast<double>(source > target ? source - target : target - source) / count;
        edge.rating = pairRating(history.pointsOf(entries[source]), history.pointsOf(entries[target]), placeGap,
                                 topPoints, bottomPoints);
        edge.label = "Rating: " + numberToJsText(edge.rating);
    }
}

}  // namespace qor::swiss
