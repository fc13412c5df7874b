import { callHelper } from './engine-helper';

/** The first item of every list, then the second of every list, and so on; shorter lists are skipped when done. */
export function interleave<T extends string>(lists: readonly (readonly T[])[]): T[] {
    return callHelper<T[]>('interleave', [lists]);
}
