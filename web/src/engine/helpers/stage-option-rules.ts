import type { StageOptionRules, StageOptions } from '../../config/stage-option-rules';
import { callHelper } from './engine-helper';

/** The engine's stage-option defaults and standings columns, for the sport configuration's defaults. */
export const engineStageOptionRules: StageOptionRules = {
    completeStageOptions: (partial) => callHelper<StageOptions>('completeStageOptions', [partial]),
    availableColumns: (mode, options) =>
        callHelper<{ _id: string }[]>('getAvailableColumns', [mode, options]).map((column) => column._id),
};
