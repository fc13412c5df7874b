import type { MatchConfiguration } from '../../engine/records/competition';
import { randomResult } from './random-result';

const configuration = (draw: boolean): MatchConfiguration => ({
  name: 'Match',
  draw,
  numPoints: 7,
  numSets: 1,
  twoAhead: false,
  quickEntry: false,
});

/** A random source answering the given numbers in turn. */
const drawn = (...numbers: number[]) => () => numbers.shift() ?? 0;

describe('the random result of the debug actions', () => {
  it.each([
    ['draws allowed, level drawn', true, [0.1], [[6, 6]]],
    ['draws allowed, a win with the loser up to 4', true, [0.5, 0.99, 0.2], [[7, 4]]],
    ['draws refused, a win with the loser up to 5', false, [0.99, 0.7], [[5, 7]]],
    ['draws refused, the loser at 0', false, [0, 0.1], [[7, 0]]],
  ])('%s', (_, draw, numbers, expected) => {
    expect(randomResult([configuration(draw)], drawn(...numbers))).toEqual([expected]);
  });

  it('never gives a level result where draws are refused', () => {
    for (let run = 0; run < 500; run += 1) {
      const [[[left, right]]] = randomResult([configuration(false)]);
      expect(left === 7 || right === 7).toBe(true);
      expect(left).not.toBe(right);
    }
  });
});
