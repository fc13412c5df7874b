import type { Match } from '../../engine';
import { pouleBracketLayout } from './poule-bracket-layout';

const match = (id: string, left: string | null, right: string | null) => ({ _id: id, entries: [left, right] }) as unknown as Match;

const fourEntries = () => [
  [match('a', 'P1', 'P4'), match('b', 'P2', 'P3')],
  [match('w', 'P1', 'P2'), match('l', 'P4', 'P3')],
  [match('x', null, null)],
];

describe('pouleBracketLayout', () => {
  it('places a four-entry poule as the worked example', () => {
    const layout = pouleBracketLayout(fourEntries())!;
    expect([layout.width, layout.height]).toEqual([769, 446]);
    expect(layout.boxes.map((box) => [box.match._id, box.x, box.y])).toEqual([
      ['a', 96, 54],
      ['b', 96, 164],
      ['w', 425, 109],
      ['l', 96, 342],
      ['x', 425, 342],
    ]);
    expect(layout.headers.map((header) => [header.label, header.x, header.y])).toEqual([
      ['POULE_ROUND', 96, 10],
      ['POULE_ROUND_WINNERS', 425, 10],
      ['POULE_BARRAGE', 425, 298],
      ['POULE_ROUND_LOSERS', 96, 298],
    ]);
    expect(layout.boxes.map((box) => box.numberBadge ?? box.sourceBadges?.join(' '))).toEqual(['1', '2', 'W1 W2', 'L1 L2', 'WL LW']);
    expect(layout.boxes.map((box) => box.clickable)).toEqual([true, true, true, true, false]);
    expect(layout.linePaths).toHaveLength(5);
    expect(layout.linePaths[2]).toBe('M 96 101 H 72 A 8 8 0 0 0 64 109 V 203 A 8 8 0 0 0 72 211 H 96');
    expect(layout.linePaths[4]).toBe('M 344 389 H 425');
  });

  it.each([
    ['a full first match', match('a', 'P1', 'P2'), 'L1'],
    ['a first match without its second entry', match('a', 'P1', null), 'L2'],
  ])('draws a three-entry poule with %s: four boxes, no losers, the barrage fed by L3 and %s', (_case, first, source) => {
    const layout = pouleBracketLayout([
      [first, match('b', 'P3', null)],
      [match('w', 'P3', 'P1'), match('l', 'P2', null)],
      [match('x', 'P2', null)],
    ])!;
    expect(layout.boxes.map((box) => box.match._id)).toEqual(['a', 'b', 'w', 'x']);
    expect(layout.boxes.map((box) => box.numberBadge)).toEqual(['1', '2', '3', undefined]);
    expect(layout.boxes[3].sourceBadges).toEqual(['L3', source]);
    expect(layout.headers.map((header) => [header.label, header.params])).toEqual([
      ['POULE_ROUND', { index: 1 }],
      ['POULE_ROUND', { index: 2 }],
      ['POULE_BARRAGE', undefined],
    ]);
    expect(layout.linePaths).toHaveLength(2);
  });

  it.each([
    ['no rounds', []],
    ['two rounds', fourEntries().slice(0, 2)],
    ['a first round of one match', [[match('a', 'P1', 'P2')], ...fourEntries().slice(1)]],
    ['an empty barrage round', [...fourEntries().slice(0, 2), []]],
  ])('is undefined with %s', (_case, rounds) => {
    expect(pouleBracketLayout(rounds)).toBeUndefined();
  });
});
