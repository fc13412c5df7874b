import type { SwissGraph } from '../../engine/records/debug-views';

export const GRAPH_SIZE = 600;
const MARGIN = 40;

/** The graph's nodes moved into a square drawing of GRAPH_SIZE, keeping the analysis's positions. */
export function fittedGraph(graph: SwissGraph): SwissGraph {
  if (graph.nodes.length === 0) return graph;
  const xs = graph.nodes.map((node) => node.x);
  const ys = graph.nodes.map((node) => node.y);
  const [minX, minY] = [Math.min(...xs), Math.min(...ys)];
  const span = Math.max(Math.max(...xs) - minX, Math.max(...ys) - minY) || 1;
  const scale = (GRAPH_SIZE - 2 * MARGIN) / span;
  return {
    nodes: graph.nodes.map((node) => ({ ...node, x: MARGIN + (node.x - minX) * scale, y: MARGIN + (node.y - minY) * scale })),
    edges: graph.edges,
  };
}
