#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qor {

struct GraphNode {
    std::string id;
    std::string label;
    double x = 0;
    double y = 0;
    double size = 0;
    std::string color;
};

struct GraphEdge {
    std::string id;
    std::string source;
    std::string target;
    double size = 0;
    std::string color;
    std::string label;
    double rating = 0;
};

class GraphNodeNotFoundError : public std::out_of_range {
public:
    explicit GraphNodeNotFoundError(const std::string& id)
        : std::out_of_range("[Graph] findNodeById called with id " + id + " but no node with this id was found") {}
};

// Nodes and the edges between them, as a graph view draws them.
struct Graph {
    std::vector<GraphNode> nodes;
    std::vector<GraphEdge> edges;

    // Fails with GraphNodeNotFoundError.
    GraphNode& findNodeById(const std::string& id);
    const GraphNode& findNodeById(const std::string& id) const;
    // The edge joining the two nodes in either direction, none when they are not joined.
    GraphEdge* findEdgeBetween(const std::string& a, const std::string& b);
};

}  // namespace qor
