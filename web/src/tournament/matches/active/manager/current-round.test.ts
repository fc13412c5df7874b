import { distinctStages, hasPlannedRounds } from './current-round';

describe('hasPlannedRounds', () => {
  it.each([
    { preDraw: true, options: { preDrawMatches: true, numRoundsPlanned: 5 }, expected: true },
    { preDraw: true, options: { preDrawMatches: false, numRoundsPlanned: 5 }, expected: false },
    { preDraw: true, options: { numRoundsPlanned: 5 }, expected: false },
    { preDraw: true, options: { preDrawMatches: true }, expected: false },
    { preDraw: false, options: { numRoundsPlanned: 3 }, expected: true },
    { preDraw: false, options: {}, expected: false },
    { preDraw: false, options: undefined, expected: false },
  ])('a mode drawing ahead: $preDraw, options $options: $expected', ({ preDraw, options, expected }) => {
    expect(hasPlannedRounds(options, { supportsPreDraw: preDraw })).toBe(expected);
  });
});

describe('distinctStages', () => {
  it('lists a shared stage once and skips disciplines without one', () => {
    const [a, b] = [{ _id: 'A' }, { _id: 'B' }] as never[];
    expect(distinctStages([a, null, b, a]).map((stage) => stage._id)).toEqual(['A', 'B']);
  });
});
