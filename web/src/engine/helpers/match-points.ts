import { EncounterResult } from '../records/match';
import { callHelper } from './engine-helper';

/** The two numbers of a result, left first; null for a number that is missing. */
export type MatchPoints = [left: number | null, right: number | null];

/**
 * The match points of encounters as a result shows them: a single set's scores, else the sets or encounters each
 * side won; null without encounters. A single set's unreadable score stays missing; anything but a whole number
 * counts as unreadable.
 */
export function matchPoints(encounters: readonly EncounterResult[]): MatchPoints | null {
    return callHelper<MatchPoints | null>('matchPoints', [encounters]);
}
