import type { TimelineNode } from './transaction-timeline-layout';

export const MULTIPLE_CHILDREN = 'Branch has multiple children';
export const NOT_FROM_ZERO = 'Branch does not start with transaction 0';

/** The path from transaction 0 through the node to the end of its branch, root first. */
export function pathThrough(node: TimelineNode): TimelineNode[] {
  const below: TimelineNode[] = [];
  for (let current = node; current.children.length > 0; ) {
    if (current.children.length > 1) throw new Error(MULTIPLE_CHILDREN);
    current = current.children[0];
    below.push(current);
  }
  const above: TimelineNode[] = [];
  let root = node;
  for (let parent = node.parent; parent; parent = parent.parent) {
    above.unshift(parent);
    root = parent;
  }
  if (root.transaction.number !== 0) throw new Error(NOT_FROM_ZERO);
  return [...above, node, ...below];
}
