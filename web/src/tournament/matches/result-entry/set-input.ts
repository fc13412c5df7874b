import type { EncounterResult, MatchConfiguration, SetScore } from '../../../engine';
import { encounterInputState } from '../../../engine/helpers/result-entry';

/** The side of a set that was picked: 0 left, 1 right. */
export type SetSide = 0 | 1;

/** The configuration fields a set input reads. */
export type SetConfiguration = Pick<MatchConfiguration, 'numPoints' | 'numSets' | 'draw' | 'twoAhead' | 'quickEntry'>;

/**
 * The score the other side gets when one side picks p: what it already has, else the score a regular set ends with
 * (level one below the target where draws are allowed, the target below it, two less above it with two ahead),
 * else none.
 */
export function autoFilledScore(other: number | null, picked: number, config: SetConfiguration): number | null {
  if (other !== null && other !== undefined) return other;
  const target = config.quickEntry ? 1 : config.numPoints;
  if (picked === target - 1 && config.draw) return target - 1;
  if (picked < target) return target;
  if (picked > target && config.twoAhead) return picked - 2;
  return null;
}

/** The set after side picked p: that side p, the other side by the auto-fill rule. */
export function pickedSet(set: SetScore, side: SetSide, picked: number, config: SetConfiguration): SetScore {
  const next: SetScore = [null, null];
  next[side] = picked;
  next[1 - side] = autoFilledScore(set[1 - side], picked, config);
  return next;
}

/** The sets with one set replaced, then one set more or less as the engine says the encounter needs. */
export function withSet(
  sets: EncounterResult,
  index: number,
  set: SetScore,
  config: MatchConfiguration,
): EncounterResult {
  const next = sets.map((each, at) => (at === index ? set : each));
  const state = encounterInputState(next, config);
  if (state === 1) return [...next, [null, null]];
  if (state === -1) return next.slice(0, -1);
  return next;
}

/** "a : b" of a set, "-" for a missing score. */
export function setText(set: SetScore): string {
  return `${scoreText(set[0])} : ${scoreText(set[1])}`;
}

export function scoreText(score: number | null | undefined): string {
  return score === null || score === undefined ? '-' : String(score);
}
