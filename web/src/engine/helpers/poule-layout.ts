import type { EntryId } from '../records/ids';
import type { MatchSide } from '../records/match';
import { callHelper } from './engine-helper';

/** Whether that many entries fill poules of 3 and 4. */
export function isValidPouleCount(count: number): boolean {
    return callHelper<boolean>('isValidPouleCount', [count]);
}

/** The size of every poule the snake makes of that many entries. */
export function calculatePouleSizes(count: number): number[] {
    return callHelper<number[]>('calculatePouleSizes', [count]);
}

/** Items in rank order dealt into poules; an impossible count fails with the engine's error. */
export function snakeDistribution<T>(items: readonly T[]): T[][] {
    return callHelper<T[][]>('snakeDistribution', [items]);
}

/** "A", "B", "C" … */
export function pouleName(index: number): string {
    return callHelper<string>('pouleName', [index]);
}

/** The first round of one poule's entries. */
export function createPouleSeed(entryIds: readonly EntryId[]): MatchSide[][] {
    return callHelper<MatchSide[][]>('createPouleSeed', [entryIds]);
}

/** The groups filled, each item to the group with the fewest members; with consume the items dealt are gone. */
export function addOrderedTeamsToGroups(
    items: readonly EntryId[],
    groups: readonly (readonly EntryId[])[],
    consume: boolean,
): { items: EntryId[]; groups: EntryId[][] } {
    return callHelper('addOrderedTeamsToGroups', [items, groups, consume]);
}

/** Every member dealt again at random by the engine's random source. */
export function shuffleGroups(groups: readonly (readonly EntryId[])[]): EntryId[][] {
    return callHelper<EntryId[][]>('shuffleGroups', [groups]);
}
