import type { EntryType } from '../records/states';
import type { JsonRecord } from '../records/json';
import { callHelper } from './engine-helper';

/** A mode's static flags as the engine defines them; flags the engine leaves out read as false. */
export interface ModeCapabilities {
    supportedEntryTypes: EntryType[];
    drawAllowed: boolean;
    removeLastRoundAllowed: boolean;
    fixedRoundLength: boolean;
    elimination: boolean;
    extraThirdPlaceMatch: boolean;
    groupsSupported: boolean;
    seedOnGroupStart: boolean;
    autoManagedRounds: boolean;
    transientTeams: boolean;
    supportsByeRating: boolean;
    supportsRandomizeEntries: boolean;
    requiresSeedingOrder: boolean;
    reverseRoundOrder: boolean;
    supportsLateCheckIn: boolean;
    supportsPreDraw: boolean;
    userDefinedPreDraw: boolean;
    supportsDynamicEntryCount: boolean;
    pouleBracket: boolean;
    /** Each `categoryId` with its `buckets`, each a `bucketId`. */
    bucketCategories: JsonRecord[];
    supportsPairingStyle: boolean;
}

export type ModeCategory = 'qualifying' | 'elimination' | 'poules';

/** The mode's flags; an unknown mode fails with the engine's error. */
export function modeConfig(mode: string): ModeCapabilities {
    return callHelper<ModeCapabilities>('modeConfig', [mode]);
}

export function modeCategory(mode: string): ModeCategory {
    return callHelper<ModeCategory>('modeCategory', [mode]);
}
