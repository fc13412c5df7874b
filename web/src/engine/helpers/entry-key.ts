import { MatchSide } from '../records/match';
import { callHelper } from './engine-helper';

/**
 * A side's key: its entry id, or a drawn team's player ids sorted and joined
 * with "_" ("<null>" for an empty place or side).
 */
export function entryKey(side: MatchSide): string {
    return callHelper<string>('entryKey', [side]);
}
