import type { StoredTransaction } from '../tournament-store/stored-transaction';

export const NODE_RADIUS = 8;
export const BRANCH_SPACING = 60;
export const NODE_SPACING = 60;
export const PADDING = 20;
export const BRANCH_COLOR_NAMES = ['blue', 'lila', 'green', 'petrol', 'orange', 'grey', 'red', 'yellow'] as const;

export const THIS_COMPUTER = 'This Computer';
export const SERVER = 'Server';
export const SERVER_MACHINE_ID = '<server>';

export interface TimelineNode {
  transaction: StoredTransaction;
  x: number;
  y: number;
  branchIndex: number;
  machineId: string;
  machineName: string;
  children: TimelineNode[];
  parent?: TimelineNode;
  deleted: boolean;
  isSelected: boolean;
  branchColor: string;
  branchColorName: string;
}

export interface TimelineBranch {
  nodes: TimelineNode[];
  startNode: TimelineNode;
  endNode: TimelineNode;
  branchIndex: number;
  machineId: string;
  machineName: string;
  color: string;
  colorName: string;
}

export interface ViewBox {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface TimelineLayout {
  branches: TimelineBranch[];
  nodes: TimelineNode[];
  viewBox: ViewBox;
}

/** The style value that draws a palette colour. */
export function colorValue(colorName: string): string {
  return `var(--modi-${colorName})`;
}

/**
 * Lays the stored transactions out as branches: one row per branch, one column
 * per transaction number, one colour per machine.
 */
export function layoutTimeline(transactions: readonly StoredTransaction[], ownMachineId: string): TimelineLayout {
  if (transactions.length === 0) return { branches: [], nodes: [], viewBox: { x: 0, y: 0, width: 100, height: 100 } };
  const nodes = linkedNodes(transactions);
  const branches = mergedBranches(sortedBranches(markedBranches(nodes)));
  nameAndColour(branches, nodes, ownMachineId);
  for (const node of nodes) {
    node.x = PADDING + node.transaction.number * NODE_SPACING;
    node.y = PADDING + node.branchIndex * BRANCH_SPACING;
  }
  return { branches, nodes, viewBox: viewBoxOf(nodes) };
}

function linkedNodes(transactions: readonly StoredTransaction[]): TimelineNode[] {
  const nodes = [...transactions]
    .sort((first, second) => first.number - second.number)
    .map(
      (transaction): TimelineNode => ({
        transaction,
        x: 0,
        y: 0,
        branchIndex: 0,
        machineId: transaction.sync.machineId,
        machineName: '',
        children: [],
        deleted: transaction.sync.deleted === 1,
        isSelected: false,
        branchColor: '',
        branchColorName: '',
      }),
    );
  const byInternalId = new Map(nodes.map((node) => [node.transaction.internalId, node]));
  for (const node of nodes) {
    const basedOn = node.transaction.basedOn;
    const parent = basedOn ? byInternalId.get(basedOn) : undefined;
    if (parent && parent !== node) {
      node.parent = parent;
      parent.children.push(node);
    }
  }
  return nodes;
}

/** From the newest node down, each walk to the root marks what no earlier walk marked. */
function markedBranches(nodes: readonly TimelineNode[]): TimelineNode[][] {
  const marks = new Map<TimelineNode, number>();
  let counter = 1;
  for (let index = nodes.length - 1; index >= 0; --index, ++counter) {
    for (let node: TimelineNode | undefined = nodes[index]; node && !marks.has(node); node = node.parent) {
      marks.set(node, counter);
    }
  }
  const groups = new Map<number, TimelineNode[]>();
  for (const node of nodes) {
    const mark = marks.get(node) ?? 0;
    groups.set(mark, [...(groups.get(mark) ?? []), node]);
  }
  return [...groups.values()];
}

function sortedBranches(groups: TimelineNode[][]): TimelineNode[][] {
  const number = (node: TimelineNode) => node.transaction.number;
  return groups.sort(
    (first, second) => number(first[0]) - number(second[0]) || number(second.at(-1)!) - number(first.at(-1)!),
  );
}

/** A later branch of the same machine that overlaps no number of an earlier one shares its row. */
function mergedBranches(groups: TimelineNode[][]): TimelineBranch[] {
  const merged: TimelineNode[][] = [];
  const endMachine = (group: TimelineNode[]) => group.at(-1)!.machineId;
  for (const group of groups) {
    const numbers = new Set(group.map((node) => node.transaction.number));
    const host = merged.find(
      (earlier) =>
        endMachine(earlier) === endMachine(group) && earlier.every((node) => !numbers.has(node.transaction.number)),
    );
    if (host) {
      host.push(...group);
      host.sort((first, second) => first.transaction.number - second.transaction.number);
    } else merged.push([...group]);
  }
  return merged.map((group, branchIndex) => {
    for (const node of group) node.branchIndex = branchIndex;
    const endNode = group.at(-1)!;
    return {
      nodes: group,
      startNode: group[0],
      endNode,
      branchIndex,
      machineId: endNode.machineId,
      machineName: '',
      color: '',
      colorName: '',
    };
  });
}

function nameAndColour(branches: readonly TimelineBranch[], nodes: readonly TimelineNode[], ownMachineId: string): void {
  const names = new Map<string, string>();
  const colours = new Map<string, string>();
  let otherComputers = 0;
  for (const branch of branches) {
    const machine = branch.machineId;
    if (!names.has(machine)) {
      const name =
        machine === ownMachineId ? THIS_COMPUTER : machine === SERVER_MACHINE_ID ? SERVER : `Computer ${++otherComputers}`;
      names.set(machine, name);
      colours.set(machine, BRANCH_COLOR_NAMES[colours.size % BRANCH_COLOR_NAMES.length]);
    }
    branch.machineName = names.get(machine)!;
    branch.colorName = colours.get(machine)!;
    branch.color = colorValue(branch.colorName);
    for (const node of branch.nodes) {
      node.branchColorName = branch.colorName;
      node.branchColor = branch.color;
    }
  }
  for (const node of nodes) node.machineName = names.get(node.machineId) ?? '';
}

function viewBoxOf(nodes: readonly TimelineNode[]): ViewBox {
  const margin = NODE_RADIUS + PADDING;
  const xs = nodes.map((node) => node.x);
  const ys = nodes.map((node) => node.y);
  const x = Math.min(...xs) - margin;
  const y = Math.min(...ys) - margin;
  return { x, y, width: Math.max(...xs) + margin - x, height: Math.max(...ys) + margin - y };
}
