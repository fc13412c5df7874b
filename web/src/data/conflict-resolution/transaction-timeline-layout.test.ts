import { storedChain as chain, storedRow as row } from '../testing/stored-rows';
import type { StoredTransaction } from '../tournament-store/stored-transaction';
import { MULTIPLE_CHILDREN, NOT_FROM_ZERO, pathThrough } from './timeline-path';
import { layoutTimeline, type TimelineLayout } from './transaction-timeline-layout';

const OWN = 'machineOwn';

const rows = (layout: TimelineLayout) =>
  layout.branches.map((branch) => ({
    ids: branch.nodes.map((node) => node.transaction.internalId).join(' '),
    name: branch.machineName,
    color: branch.colorName,
  }));

describe('layoutTimeline', () => {
  it('draws nothing in a 100 by 100 box without transactions', () => {
    expect(layoutTimeline([], OWN)).toEqual({ branches: [], nodes: [], viewBox: { x: 0, y: 0, width: 100, height: 100 } });
  });

  it.each<[string, StoredTransaction[], { ids: string; name: string; color: string }[]]>([
    ['a clean log of this computer', chain(OWN, 'a', 0, 5), [{ ids: 'a0 a1 a2 a3 a4 a5', name: 'This Computer', color: 'blue' }]],
    [
      'a fork after 3, the longer branch first',
      [...chain(OWN, 'a', 0, 3), ...chain('m2', 'b', 4, 5, 'a3'), row(4, 'c4@machineOwn', 'a3')],
      [
        { ids: 'a0 a1 a2 a3 b4 b5', name: 'Computer 1', color: 'blue' },
        { ids: 'c4', name: 'This Computer', color: 'lila' },
      ],
    ],
    [
      'two branches of one machine that share no number, on one row',
      [...chain('m2', 'a', 0, 5), row(2, 'x2@machineOwn', 'a1'), row(4, 'y4@machineOwn', 'a3')],
      [
        { ids: 'a0 a1 a2 a3 a4 a5', name: 'Computer 1', color: 'blue' },
        { ids: 'x2 y4', name: 'This Computer', color: 'lila' },
      ],
    ],
    [
      'the server and other computers',
      // Among equal numbers the later row is walked first, so the server's 3 comes last.
      [...chain('<server>', 'a', 0, 2), row(2, 'b2@m3', 'a1'), row(3, 'c3@m4', 'a2'), row(3, 'a3@<server>', 'a2')],
      [
        { ids: 'a0 a1 a2 a3', name: 'Server', color: 'blue' },
        { ids: 'b2', name: 'Computer 1', color: 'lila' },
        { ids: 'c3', name: 'Computer 2', color: 'green' },
      ],
    ],
  ])('%s', (_name, transactions, expected) => {
    expect(rows(layoutTimeline(transactions, OWN))).toEqual(expected);
  });

  it('places the fork by number and branch, colours nodes by branch and frames them', () => {
    const layout = layoutTimeline(
      [...chain(OWN, 'a', 0, 3), ...chain('m2', 'b', 4, 5, 'a3'), row(4, 'c4@machineOwn', 'a3')],
      OWN,
    );
    const byId = new Map(layout.nodes.map((node) => [node.transaction.internalId, node]));
    expect([byId.get('b5')!.x, byId.get('b5')!.y, byId.get('b5')!.branchIndex]).toEqual([320, 20, 0]);
    expect([byId.get('c4')!.x, byId.get('c4')!.y, byId.get('c4')!.branchIndex]).toEqual([260, 80, 1]);
    expect(byId.get('c4')!.branchColor).toBe('var(--modi-lila)');
    expect(byId.get('a0')!.machineName).toBe('This Computer');
    expect(byId.get('a3')!.children.map((node) => node.transaction.internalId)).toEqual(['b4', 'c4']);
    expect(layout.viewBox).toEqual({ x: -8, y: -8, width: 356, height: 116 });
  });

  it('marks deleted rows and names nodes of machines that end no branch with nothing', () => {
    const layout = layoutTimeline(
      [...chain('m2', 'a', 0, 2), row(3, 'b3@m3'), row(2, 'd2@machineOwn~', 'a1')].map((each) =>
        each.internalId === 'b3' ? { ...each, basedOn: 'a2' } : each,
      ),
      OWN,
    );
    const byId = new Map(layout.nodes.map((node) => [node.transaction.internalId, node]));
    expect(byId.get('d2')!.deleted).toBe(true);
    expect(byId.get('a2')!.deleted).toBe(false);
    expect(byId.get('a0')!.machineName).toBe('');
  });
});

describe('pathThrough', () => {
  const forked = () =>
    layoutTimeline([...chain(OWN, 'a', 0, 3), ...chain('m2', 'b', 4, 5, 'a3'), row(4, 'c4@machineOwn', 'a3')], OWN);
  const node = (layout: TimelineLayout, id: string) => layout.nodes.find((each) => each.transaction.internalId === id)!;
  const ids = (layout: TimelineLayout, id: string) => pathThrough(node(layout, id)).map((each) => each.transaction.internalId);

  it.each([
    ['c4', 'a0 a1 a2 a3 c4'],
    ['b4', 'a0 a1 a2 a3 b4 b5'],
    ['b5', 'a0 a1 a2 a3 b4 b5'],
  ])('from %s selects %s', (id, expected) => {
    expect(ids(forked(), id).join(' ')).toBe(expected);
  });

  it('refuses the node where the fork begins, and a branch that does not start with 0', () => {
    expect(() => ids(forked(), 'a3')).toThrow(MULTIPLE_CHILDREN);
    expect(() => ids(layoutTimeline(chain(OWN, 'a', 1, 3), OWN), 'a2')).toThrow(NOT_FROM_ZERO);
  });
});
