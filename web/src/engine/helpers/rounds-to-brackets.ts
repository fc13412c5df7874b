import type { RoundId } from '../records/ids';
import { callHelper } from './engine-helper';

/** A double elimination's levels: the winner bracket with null for its unused third-place level, and the loser bracket. */
export interface DoubleEliminationLevels {
    winnerBracket: (RoundId | null)[];
    /** Its last level is the grand final. */
    loserBracket: RoundId[];
}

/** A double-elimination group's round ids, in the order the group stores them, split into both brackets. */
export function roundsToBrackets(roundIds: readonly RoundId[]): DoubleEliminationLevels {
    return callHelper<DoubleEliminationLevels>('roundsToBrackets', [roundIds]);
}
