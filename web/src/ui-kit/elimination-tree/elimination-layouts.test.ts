import { beforeAll, describe, expect, it } from 'vitest';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { CenteredEliminationLayout } from './centered-elimination-layout';
import { DoubleEliminationLayout } from './double-elimination-layout';
import { DISCIPLINE_TREE_OPTION_SET, eliminationBoxHeight, EliminationTreeOptions } from './elimination-tree-options';
import { buildEliminationTree } from './elimination-tree-view';
import { elbowPath, linePath } from './line-paths';
import { treeMatch, treeRounds } from './testing/tree-rounds';
import { TreePoint } from './tree-geometry';

const discipline = (changes: Partial<ConstructorParameters<typeof EliminationTreeOptions>[0]> = {}) =>
  new EliminationTreeOptions({ ...DISCIPLINE_TREE_OPTION_SET, boxHeight: eliminationBoxHeight(1), ...changes });

/** Each box's match id with its top-left corner. */
const placed = (boxes: readonly { match: { _id: string }; position: TreePoint }[]) =>
  Object.fromEntries(boxes.map((box) => [box.match._id, [box.position.x, box.position.y]]));

// Double elimination rounds in the order the group stores them.
function doubleElimination(entries: 8 | 16) {
  return entries === 8
    ? treeRounds([4, 2, 2, 2, 1, 1, 1, 1], ['W0', 'L0', 'W1', 'L1', 'L2', 'W3', 'L3', 'L4'])
    : treeRounds([8, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1], ['W0', 'L0', 'W1', 'L1', 'L2', 'W2', 'L3', 'L4', 'W4', 'L5', 'L6']);
}

describe('the elimination layouts', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each([
    {
      case: '8 entries with the discipline page options',
      rounds: treeRounds([4, 2, 1, 1], ['q', 's', 'third', 'final']),
      options: discipline({ thirdPlaceMatch: true }),
      width: 970,
      height: 460,
      levelCount: 3,
      boxes: {
        'q-0': [32, 39],
        'q-1': [32, 141],
        'q-2': [32, 259],
        'q-3': [32, 361],
        's-0': [361, 90],
        's-1': [361, 310],
        'final-0': [690, 200],
        'third-0': [690, 353],
      },
      lines: 6,
      labels: [
        ['FINALS-1-4', 32, 0],
        ['FINALS-1-2', 361, 0],
        ['FINALS-1-1', 690, 0],
        ['THIRD_PLACE', 690, 319],
      ],
    },
    {
      case: 'a first level of two with the third place',
      rounds: treeRounds([2, 1, 1], ['s', 'third', 'final']),
      options: discipline({ thirdPlaceMatch: true }),
      width: 641,
      height: 342,
      levelCount: 2,
      boxes: { 's-0': [32, 39], 's-1': [32, 141], 'final-0': [361, 90], 'third-0': [361, 243] },
      lines: 2,
      labels: [
        ['FINALS-1-2', 32, 0],
        ['FINALS-1-1', 361, 0],
        ['THIRD_PLACE', 361, 209],
      ],
    },
    {
      case: 'a first level of two without the third place',
      rounds: treeRounds([2, 1, 1], ['s', 'third', 'final']),
      options: discipline(),
      width: 641,
      height: 240,
      levelCount: 2,
      boxes: { 's-0': [32, 39], 's-1': [32, 141], 'final-0': [361, 90] },
      lines: 2,
      labels: [
        ['FINALS-1-2', 32, 0],
        ['FINALS-1-1', 361, 0],
      ],
    },
    {
      case: 'one round',
      rounds: treeRounds([1], ['final']),
      options: discipline({ thirdPlaceMatch: true }),
      width: 312,
      height: 138,
      levelCount: 1,
      boxes: { 'final-0': [32, 39] },
      lines: 0,
      labels: [['FINALS-1-1', 32, 0]],
    },
    {
      case: 'direct play-offs of 5',
      rounds: [
        [treeMatch('p1', 'r1', ['a', 'b'])],
        [treeMatch('p2', 'r2', ['c', 'd'])],
        [treeMatch('p3', 'r3', ['e'], 'bye')],
      ],
      options: discipline({ directPlayoffs: true }),
      width: 312,
      height: 410,
      levelCount: 1,
      boxes: { p1: [32, 39], p2: [32, 175], p3: [32, 311] },
      lines: 0,
      labels: [
        ['DIRECT_PLAYOFFS_PLACE', 32, 5, { winner: 1, loser: 2 }],
        ['DIRECT_PLAYOFFS_PLACE', 32, 141, { winner: 3, loser: 4 }],
        ['DIRECT_PLAYOFFS_BYE', 32, 277, { place: 5 }],
      ],
    },
  ])('draws $case', ({ rounds, options, width, height, levelCount, boxes, lines, labels }) => {
    const view = buildEliminationTree(rounds, options);
    expect([view.layout.totalWidth, view.layout.totalHeight, view.layout.levelCount]).toEqual([width, height, levelCount]);
    expect(placed(view.layout.boxes)).toEqual(boxes);
    expect(view.lines).toHaveLength(lines);
    expect(view.labels.map((label) => [label.name, label.position.x, label.position.y, ...(label.params ? [label.params] : [])])).toEqual(
      labels,
    );
  });

  it('labels a double elimination of 8 by its brackets and keeps the final label by its box', () => {
    const view = buildEliminationTree(doubleElimination(8), discipline({ doubleElimination: true }));
    const layout = view.layout as DoubleEliminationLayout;
    const final = view.labels.find((label) => label.name === 'FINALS-1-1');
    expect(view.labels.map((label) => label.name)).toEqual([
      '4. Looser',
      '3. Looser',
      '2. Looser',
      '1. Looser',
      'BASE_ROUND',
      '1. Winner',
      '2. Winner',
      'FINALS-1-1',
    ]);
    expect(view.labels.filter((label) => label !== final).every((label) => label.position.y === 0)).toBe(true);
    expect(final?.position).toEqual(layout.winnerLayout.finalTopLeft.translate(0, -34));
    expect(final?.position.y).toBeGreaterThan(0);
    // The winner bracket's first round stands where loser column 5 would, right of the loser bracket.
    expect(layout.getTopLeft(5, 3)).toEqual(layout.winnerLayout.getTopLeft(0, 3));
    expect(layout.baseRoundPosition).toBe(layout.loserWidth);
  });

  it.each([8, 16] as const)('places every match of a double elimination of %i once, inside the canvas and apart', (entries) => {
    const rounds = doubleElimination(entries);
    const options = discipline({ doubleElimination: true });
    const { layout } = buildEliminationTree(rounds, options);
    const ids = layout.boxes.map((box) => box.match._id).sort();
    expect(ids).toEqual(rounds.flat().map((match) => match._id).sort());
    for (const [index, box] of layout.boxes.entries()) {
      const { x, y } = box.position;
      expect(x >= 0 && y >= 0, box.match._id).toBe(true);
      expect(x + options.boxWidth <= layout.totalWidth && y + options.boxHeight <= layout.totalHeight, box.match._id).toBe(true);
      for (const other of layout.boxes.slice(index + 1)) {
        const apart =
          Math.abs(other.position.x - x) >= options.boxWidth || Math.abs(other.position.y - y) >= options.boxHeight;
        expect(apart, `${box.match._id} and ${other.match._id}`).toBe(true);
      }
    }
  });

  it('centres a tree around its final and refuses a column beyond the levels', () => {
    const rounds = treeRounds([8, 4, 2, 1, 1], ['r16', 'q', 's', 'third', 'final']);
    const layout = new CenteredEliminationLayout(rounds, discipline({ centered: true, thirdPlaceMatch: true }));
    expect(layout.boxes.filter((box) => box.mirrored).map((box) => box.match._id)).toEqual([
      'r16-4',
      'r16-5',
      'r16-6',
      'r16-7',
      'q-2',
      'q-3',
      's-1',
    ]);
    // Both halves mirror each other around the final's column.
    const final = layout.getTopLeft(3, 0);
    expect(layout.getTopLeft(0, 0).y).toBe(layout.getTopLeft(0, 4).y);
    expect(layout.getTopLeft(0, 0).x + layout.getTopLeft(0, 4).x).toBe(2 * final.x);
    expect(() => layout.getTopLeft(5, 0)).toThrow('Invalid column index 5, Max is 4');
  });

  it.each([
    { case: 'a straight segment below 1', from: [0, 10], to: [80, 11], direct: true, path: 'M 0 10 L 80 11' },
    {
      case: 'a direct line down, radius 8',
      from: [0, 0],
      to: [80, 100],
      direct: true,
      path: 'M 0 0 H 32 A 8 8 0 0 1 40 8 V 92 A 8 8 0 0 0 48 100 H 80',
    },
    {
      case: 'a direct line down, radius half the height',
      from: [0, 0],
      to: [80, 10],
      direct: true,
      path: 'M 0 0 H 35 A 5 5 0 0 1 40 5 V 5 A 5 5 0 0 0 45 10 H 80',
    },
    { case: 'the upper feeder', from: [0, 0], to: [80, 50], direct: false, path: 'M 0 0 H 32 A 8 8 0 0 1 40 8 V 50 H 80' },
    { case: 'the lower feeder', from: [0, 100], to: [80, 50], direct: false, path: 'M 0 100 H 32 A 8 8 0 0 0 40 92 V 50' },
    {
      case: 'a line running left',
      from: [100, 0],
      to: [20, 50],
      direct: false,
      path: 'M 100 0 H 68 A 8 8 0 0 0 60 8 V 50 H 20',
    },
  ])('draws $case', ({ from, to, direct, path }) => {
    expect(linePath(new TreePoint(from[0], from[1]), new TreePoint(to[0], to[1]), direct)).toBe(path);
  });

  it('bends a semi-final into the final with the corner radius', () => {
    expect(elbowPath(new TreePoint(50, 300), new TreePoint(120, 100))).toBe('M 50 300 V 108 A 8 8 0 0 1 58 100 H 120');
    expect(elbowPath(new TreePoint(500, 300), new TreePoint(400, 100))).toBe('M 500 300 V 108 A 8 8 0 0 0 492 100 H 400');
  });
});
