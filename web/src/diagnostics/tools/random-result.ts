import type { MatchConfiguration } from '../../engine/records/competition';
import type { EncounterResult } from '../../engine/records/match';

export const LEVEL_PROBABILITY = 0.3;

/**
 * A random one-set result for each configuration: now and then level, where the configuration allows a draw,
 * else a win by `numPoints` against a lower score.
 */
export function randomResult(configurations: readonly MatchConfiguration[], random: () => number = Math.random): EncounterResult[] {
  return configurations.map(({ numPoints, draw }) => {
    if (draw && random() < LEVEL_PROBABILITY) return [[numPoints - 1, numPoints - 1]];
    const highestLosing = draw ? numPoints - 3 : numPoints - 2;
    const losing = Math.floor(random() * (Math.max(highestLosing, 0) + 1));
    return random() < 0.5 ? [[numPoints, losing]] : [[losing, numPoints]];
  });
}
