/*
 * Answers lookups by linear scan, nodes by id and edges by their two end ids in either order.
 */
#include "competition/swiss/fairness/Graph.h"

#include <algorithm>

namespace qor {

GraphNode& Graph::findNodeById(const std::string& id) {
    // The const overload does the search; dropping const again is sound because this object was
    // reached as non-const.
    return const_cast<GraphNode&>(static_cast<const Graph&>(*this).findNodeById(id));
}

const GraphNode& Graph::findNodeById(const std::string& id) const {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&id](const GraphNode& node) { return node.id == id; });
    if (found == nodes.end()) throw GraphNodeNotFoundError(id);
    return *found;
}

// The pointer aims into `edges`, so adding or removing edges can invalidate it.
GraphEdge* Graph::findEdgeBetween(const std::string& a, const std::string& b) {
    const auto found = std::find_if(edges.begin(), edges.end(), [&a, &b](const GraphEdge& edge) {
        return (edge.source == a && edge.target == b) || (edge.source == b && edge.target == a);
    });
    return found == edges.end() ? nullptr : &*found;
}

}  // namespace qor
