import { InjectionToken } from '@angular/core';

import { DefaultStageOptions } from './app-config';

/** A complete stage-options record as the engine keeps it. */
export type StageOptions = DefaultStageOptions & Record<string, unknown>;

/** The engine's rules that the configuration's defaults are read through; the engine facade provides them. */
export interface StageOptionRules {
  /** The options with the engine's defaults filled in where the partial record has none. */
  completeStageOptions(partial: DefaultStageOptions): StageOptions;
  /** The ids of every standings column a mode offers under the options, in the engine's order. */
  availableColumns(mode: string, options: StageOptions): string[];
}

export const STAGE_OPTION_RULES = new InjectionToken<StageOptionRules>('STAGE_OPTION_RULES');
