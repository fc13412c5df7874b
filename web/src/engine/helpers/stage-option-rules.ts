import type { StageOptions } from '../records/competition';
import { callHelper } from './engine-helper';

/**
 * A partial stage-options record, such as a sport's defaults: stage fields, and the flat fields of its one
 * encounter (numPoints, numSets, draw, quickEntry) unless it names `matchConfigurations`.
 */
export interface DefaultStageOptions {
    numPoints?: number;
    numSets?: number;
    pointsForWin?: number;
    pointsForDraw?: number;
    draw?: boolean;
    quickEntry?: boolean;
    byeRating?: boolean;
    pairingStyle?: 'monrad' | 'dutch';
}

/** The engine's rules that a sport configuration's stage defaults are read through. */
export interface StageOptionRules {
    /** Complete options: the partial's flat fields make the one encounter, the engine's defaults fill the rest. */
    completeStageOptions(partial: DefaultStageOptions): StageOptions;
    /** The ids of every standings column a mode offers under the options, in the engine's order. */
    availableColumns(mode: string, options: StageOptions): string[];
}

/** The engine's stage-option defaults and standings columns, for the sport configuration's defaults. */
export const engineStageOptionRules: StageOptionRules = {
    completeStageOptions: (partial) => callHelper<StageOptions>('completeStageOptions', [partial]),
    availableColumns: (mode, options) =>
        callHelper<{ _id: string }[]>('getAvailableColumns', [mode, options]).map((column) => column._id),
};
