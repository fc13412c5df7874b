import { StageOptions } from './competition';
import { Entry } from './entries';
import { MatchSide } from './match';

/** One group to create from a seed: a poule, or a bracket group built from its first round. */
export interface GroupSeed {
    name: string;
    tournamentMode: string;
    options?: StageOptions;
    /** The first round: pairs of sides, a single side for a bye. */
    seed: MatchSide[][];
    newEntries?: Entry[];
}
